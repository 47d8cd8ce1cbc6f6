/*
 * Owns the web remote for the running program: a random four-digit PIN, the request handler and
 * the server it feeds. The night's change signals feed PushSoon, which merges all changes made
 * during one pass of the event loop into one broadcast to the pages; a change of what plays is
 * pushed again once the engine has settled.
 */
#include "remote/remote_control.h"

#include <QNetworkInterface>
#include <QRandomGenerator>
#include <utility>

#include "session/karaoke_night.h"

namespace lyrova {

namespace {

constexpr int kSettleMs = 400;

}  // namespace

TRemoteControl::TRemoteControl(TKaraokeNight& night, QObject* parent)
    : QObject(parent),
      pin_(QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(10000), 4, 10, QLatin1Char('0'))),
      api_(std::make_unique<TRemoteApi>(night, pin_)),
      server_(std::make_unique<TRemoteServer>(*api_)) {
  connect(&night, &TKaraokeNight::changed, this, &TRemoteControl::PushSoon);
  settled_.setSingleShot(true);
  settled_.setInterval(kSettleMs);
  connect(&settled_, &QTimer::timeout, this, &TRemoteControl::PushSoon);
  connect(&night, &TKaraokeNight::playingChanged, this, [this] {
    PushSoon();
    // Restarting the timer on each change of song means only the last of several quick changes
    // gets the second push, 400 ms later.
    settled_.start();
  });
}

void TRemoteControl::PushSoon() {
  // Only the first call before the broadcast runs schedules one; later calls see the flag set and
  // return.
  if (std::exchange(pushing_, true)) return;
  QTimer::singleShot(0, this, [this] {
    // Cleared before broadcasting, so a change made after this point schedules a new push.
    pushing_ = false;
    server_->Broadcast();
  });
}

TRemoteControl::~TRemoteControl() = default;

bool TRemoteControl::Start(const QHostAddress& address, quint16 port) {
  address_ = address;
  return server_->Start(address, port);
}

QString TRemoteControl::Url() const {
  QString host = address_.toString();
  // An IPv6 address must be bracketed in a URL so its colons are not read as the port.
  if (address_.protocol() == QAbstractSocket::IPv6Protocol) host = QLatin1Char('[') + host + QLatin1Char(']');
  return QStringLiteral("http://%1:%2/").arg(host).arg(server_->Port());
}

QList<QHostAddress> RemoteAddresses() {
  QList<QHostAddress> v4, v6, loopback;
  for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
    if (a.isLoopback()) {
      loopback.push_back(a);
    } else if (a.protocol() == QAbstractSocket::IPv4Protocol) {
      v4.push_back(a);
    } else if (!a.isLinkLocal()) {
      v6.push_back(a);
    }
  }
  return v4 + v6 + loopback;
}

}  // namespace lyrova
