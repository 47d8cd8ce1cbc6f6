// The remote under a party's load, on loopback only: 50 phones, each from an
// address of its own (127.0.0.2 ...), search the full demo disc and 10,000
// library songs (by title, singer, code and words, for words of the songs'
// own titles and singers) and sign up for songs for 60 s (--seconds N to
// change), taking one back now and then, and at the end all take back what
// they still have. No entry may be lost or doubled, and the 95th percentile
// of the answers must stay under 50 ms. The server is the program's own
// night (session, queue, remote) on a thread of its own with a real queue
// file. Prints the figures and exits 1 when a bound is missed. Run once by
// scripts/test, while the real-PulseAudio test plays a song.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <set>

#include <unistd.h>

#include <QUrl>
#include <filesystem>

#include "remote/remote_control.h"
#include "tests/remote/party_night.h"

using namespace lyrova;

namespace {

constexpr int kPhones = 50;

// One phone: one keep-alive connection from its own address, one request at
// a time, each answer read by its Content-Length.
class TPhone : public QObject {
 public:
  TPhone(int index, quint16 port, const std::vector<QByteArray>& searches, const std::vector<qint64>& codes,
         std::vector<double>& latencies)
      : index_(index), port_(port), searches_(searches), codes_(codes), latencies_(latencies),
        token_(QByteArray::number(0x10000000 + index, 16).repeated(4)) {
    connect(&socket_, &QTcpSocket::readyRead, this, [this] { Read(); });
    connect(&socket_, &QTcpSocket::disconnected, this, [this] { ++errors; });
    socket_.bind(QHostAddress(QStringLiteral("127.0.0.%1").arg(2 + index_)));
    socket_.connectToHost(QHostAddress::LocalHost, port_);
  }

  // Plays until `until`, then takes everything back; `done` when it has.
  void Run(qint64 untilMs, QElapsedTimer& clock) {
    until_ = untilMs;
    clock_ = &clock;
    Next();
  }

  std::set<qint64> held;      // the entries this phone has signed up for and not taken back
  std::vector<qint64> added;  // every entry it was given
  int errors = 0;
  bool done = false;

 private:
  void Send(const QByteArray& verb, const QByteArray& path, const QByteArray& body = {}) {
    QByteArray request = verb + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Lyrova-Token: " + token_ + "\r\n";
    if (!body.isEmpty()) request += "Content-Type: application/json\r\n";
    request += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    sent_.start();
    socket_.write(request);
  }

  void Next() {
    auto* random = QRandomGenerator::global();
    if (clock_->elapsed() >= until_) {
      if (held.empty()) {
        done = true;
        return;
      }
      pending_ = Pending::TakeBack;
      pendingId_ = *held.begin();
      Send("DELETE", "/api/queue/" + QByteArray::number(pendingId_));
      return;
    }
    const int roll = random->bounded(10);
    if (roll < 6 || held.size() >= 5) {
      if (held.size() >= 5 && roll == 9) {
        pending_ = Pending::TakeBack;
        pendingId_ = *held.begin();
        Send("DELETE", "/api/queue/" + QByteArray::number(pendingId_));
        return;
      }
      pending_ = Pending::Search;
      const QByteArray& search = searches_[random->bounded(static_cast<quint32>(searches_.size()))];
      // Most look at the first page of what they found, some turn a page.
      Send("GET", "/api/search?" + search + "&page=" + QByteArray::number(random->bounded(4) == 0 ? 1 : 0));
      return;
    }
    pending_ = Pending::Add;
    const qint64 code = codes_[random->bounded(static_cast<quint32>(codes_.size()))];
    const QByteArray body =
        R"({"code":)" + QByteArray::number(code) + R"(,"singer":"Гость )" + QByteArray::number(index_) + "\"}";
    Send("POST", "/api/queue", body);
  }

  void Read() {
    buffer_ += socket_.readAll();
    const qsizetype head = buffer_.indexOf("\r\n\r\n");
    if (head < 0) return;
    qsizetype length = 0;
    for (const QByteArray& line : buffer_.left(head).split('\n'))
      if (line.toLower().startsWith("content-length:")) length = line.mid(15).trimmed().toLongLong();
    if (buffer_.size() < head + 4 + length) return;
    const int status = buffer_.mid(9, 3).toInt();
    const QByteArray body = buffer_.mid(head + 4, length);
    buffer_.remove(0, head + 4 + length);
    latencies_.push_back(static_cast<double>(sent_.nsecsElapsed()) / 1e6);
    if (pending_ == Pending::Add && status == 201) {
      const qint64 id = QJsonDocument::fromJson(body).object().value("id").toInteger();
      held.insert(id);
      added.push_back(id);
    } else if (pending_ == Pending::TakeBack && status == 204) {
      held.erase(pendingId_);
    } else if (status >= 400 && status != 429) {
      ++errors;
      if (pending_ == Pending::TakeBack) held.erase(pendingId_);
      std::fprintf(stderr, "phone %d: %d %s\n", index_, status, body.constData());
    }
    // A phone's thumb: a tenth to a third of a second between taps.
    QTimer::singleShot(QRandomGenerator::global()->bounded(100, 330), this, [this] { Next(); });
  }

  enum class Pending { Search, Add, TakeBack } pending_ = Pending::Search;
  int index_;
  quint16 port_;
  const std::vector<QByteArray>& searches_;
  const std::vector<qint64>& codes_;
  std::vector<double>& latencies_;
  QByteArray token_;
  QTcpSocket socket_;
  QByteArray buffer_;
  QElapsedTimer sent_;
  QElapsedTimer* clock_ = nullptr;
  qint64 until_ = 0;
  qint64 pendingId_ = 0;
};

// What phones ask for: searches by words of the songs' own titles and
// singers, by their codes and by words of the titles in the lyrics.
struct TAsks {
  std::vector<QByteArray> searches;
  std::vector<qint64> codes;
};

TAsks AsksOf(const std::vector<TSongEntry>& songs) {
  TAsks asks;
  auto* random = QRandomGenerator::global();
  const auto firstWord = [](const std::string& text) {
    const QString word = QString::fromStdString(text).section(QLatin1Char(' '), 0, 0);
    return QUrl::toPercentEncoding(word.left(6));
  };
  for (int i = 0; i < 400 && !songs.empty(); ++i) {
    const TSongEntry& song = songs[random->bounded(static_cast<quint32>(songs.size()))];
    asks.codes.push_back(song.code);
    const int kind = i % 20;
    if (kind < 10) {
      asks.searches.push_back("by=title&q=" + firstWord(song.texts[1]));
    } else if (kind < 15) {
      asks.searches.push_back("by=singer&q=" + firstWord(song.texts[2]));
    } else if (kind < 18) {
      asks.searches.push_back("by=code&q=" + QByteArray::number(song.code));
    } else {
      asks.searches.push_back("by=words&q=" + firstWord(song.texts[1]));
    }
  }
  std::erase_if(asks.searches, [](const QByteArray& s) { return s.endsWith("q="); });
  return asks;
}

// The server side: the program's night on the party's songs, on its own thread.
struct TServer {
  std::filesystem::path root;
  QTemporaryDir dir;
  std::atomic<quint16> port{0};
  std::atomic<bool> failed{false};
  std::atomic<std::size_t> size{0};
  TAsks asks;
  QThread* thread = nullptr;
  QEventLoop* loop = nullptr;

  void Start() {
    thread = QThread::create([this] {
      test::TPartyNight party(root, dir.path());
      asks = AsksOf(party.session.Songs().Entries());
      TRemoteControl remote(party.night);
      if (!remote.Start(QHostAddress::LocalHost, 0)) {
        failed = true;
        return;
      }
      TKaraokeNight& night = party.night;
      QObject::connect(&night, &TKaraokeNight::changed, [&] { size = night.Singers().Size(); });
      QEventLoop events;
      loop = &events;
      port = remote.Server().Port();
      events.exec();
      loop = nullptr;
    });
    thread->start();
    while (port == 0 && !failed && !thread->isFinished()) QThread::msleep(10);
  }
  void Stop() {
    QMetaObject::invokeMethod(loop, [this] { loop->quit(); });
    thread->wait();
    delete thread;
  }
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int seconds = 60;
  for (int i = 1; i + 1 < argc; ++i)
    if (QByteArray(argv[i]) == "--seconds") seconds = std::clamp(QByteArray(argv[i + 1]).toInt(), 1, 600);

  TServer server;
  server.root = std::filesystem::temp_directory_path() / ("lyrova-remote-load-" + std::to_string(::getpid()));
  const bool made = test::MakePartySongs(server.root, LYROVA_DEMO_DISC_TOOL, LYROVA_DEMO_SONGS_TOOL);
  if (made) server.Start();
  if (server.port == 0) {
    std::puts("remote load: the server did not start");
    std::filesystem::remove_all(server.root);
    return 1;
  }
  std::vector<double> latencies;
  std::vector<std::unique_ptr<TPhone>> phones;
  for (int i = 0; i < kPhones; ++i)
    phones.push_back(std::make_unique<TPhone>(i, server.port, server.asks.searches, server.asks.codes, latencies));
  QElapsedTimer clock;
  clock.start();
  for (auto& phone : phones) phone->Run(seconds * 1000, clock);
  // Bounded: the phones' own time and as long again to take everything back.
  const qint64 limit = 2 * seconds * 1000 + 30000;
  std::size_t before = 0;
  bool sampled = false;
  while (clock.elapsed() < limit &&
         !std::all_of(phones.begin(), phones.end(), [](const auto& p) { return p->done; })) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!sampled && clock.elapsed() >= seconds * 1000) {
      sampled = true;
      before = server.size;
    }
  }
  const bool finished = std::all_of(phones.begin(), phones.end(), [](const auto& p) { return p->done; });
  const std::size_t after = server.size;
  server.Stop();
  std::filesystem::remove_all(server.root);

  std::set<qint64> ids;
  std::size_t added = 0;
  int errors = 0;
  for (const auto& p : phones) {
    ids.insert(p->added.begin(), p->added.end());
    added += p->added.size();
    errors += p->errors;
  }
  std::sort(latencies.begin(), latencies.end());
  const auto at = [&](double q) { return latencies.empty() ? 0.0 : latencies[static_cast<std::size_t>(q * (latencies.size() - 1))]; };
  std::printf("remote load: %d phones, %d s, %zu requests (%.0f a second), %zu songs signed up, "
              "median %.2f ms, 95th percentile %.2f ms, largest %.2f ms; %zu waiting at the end of the "
              "sign-up time, %zu after taking back; %d errors\n",
              kPhones, seconds, latencies.size(), latencies.size() / (clock.elapsed() / 1000.0), added, at(0.5),
              at(0.95), latencies.empty() ? 0.0 : latencies.back(), before, after, errors);
  bool ok = finished && errors == 0 && after == 0 && ids.size() == added && added > 0 && at(0.95) < 50.0;
  std::puts(ok ? "remote load: passed" : "remote load: FAILED");
  return ok ? 0 : 1;
}
