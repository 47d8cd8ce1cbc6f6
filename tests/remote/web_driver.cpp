/*
 * Drives chromedriver through its HTTP JSON protocol. Start takes a free loopback port, launches
 * the driver on it and polls /status until the driver reports ready. Every session command then
 * goes through Call, which sends one request, keeps the event loop running until the reply arrives
 * and returns the parsed object. Sessions from NewSession are recorded so the destructor can quit
 * each one before ending the driver, and each session's temporary profile lives as long as this
 * object.
 */
#include "tests/remote/web_driver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QTcpServer>
#include <QThread>

namespace lyrova::test {

namespace {

// The W3C name of an element reference in a response.
constexpr char kElement[] = "element-6066-11e4-a52e-4f735466cecf";

}  // namespace

// Returns true once done() holds and false after more than ms; the short sleep keeps the poll from
// spinning while events still get processed.
bool WaitUntil(const std::function<bool()>& done, int ms) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return true;
}

bool TWebDriver::Start(const QString& driver, const QString& browser) {
  browser_ = browser;
  {
    // The probe lets the system pick a free port and releases it when this scope ends, so
    // chromedriver can bind it.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    port_ = probe.serverPort();
  }
  driver_.setProgram(driver);
  driver_.setArguments({QStringLiteral("--port=%1").arg(port_), QStringLiteral("--allowed-ips=127.0.0.1")});
  driver_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  driver_.start();
  if (!driver_.waitForStarted(5000)) return false;
  // A failed or unparsable reply reads as not ready, so polling goes on for up to 10 s.
  return WaitUntil([&] { return Call("GET", "/status").value("value").toObject().value("ready").toBool(); }, 10000);
}

TWebDriver::~TWebDriver() {
  // Iterates over a copy because Quit removes the session from sessions_.
  for (const QString& s : QStringList(sessions_)) Quit(s);
  driver_.terminate();
  // Kill is used only when terminate was not obeyed within 3 s; the last wait collects the killed
  // process.
  if (!driver_.waitForFinished(3000)) driver_.kill();
  driver_.waitForFinished(1000);
}

QJsonObject TWebDriver::Call(const QByteArray& verb, const QString& path, const QJsonObject& body) {
  QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path)));
  request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
  request.setTransferTimeout(60000);
  // GET goes without a body; other verbs send compact JSON, which is an empty object when no body
  // is given.
  const QByteArray bytes = verb == "GET" ? QByteArray() : QJsonDocument(body).toJson(QJsonDocument::Compact);
  QNetworkReply* reply = net_.sendCustomRequest(request, verb, bytes);
  // The wait is longer than the 60 s transfer timeout, so a stalled reply ends as an error before
  // the wait gives up.
  WaitUntil([reply] { return reply->isFinished(); }, 65000);
  // An error or non-JSON reply parses to an empty object, so callers read its missing values as
  // failure.
  const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
  reply->deleteLater();
  return answer;
}

QString TWebDriver::NewSession(int width, int height) {
  // Heap-held so each profile directory stays on disk until the driver object is destroyed.
  profiles_.push_back(std::make_unique<QTemporaryDir>());
  const QJsonArray args{"--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                        "--disable-background-networking", "--disable-component-update", "--disable-sync",
                        "--lang=ru-RU", QStringLiteral("--window-size=%1,%2").arg(width).arg(height),
                        "--user-data-dir=" + profiles_.back()->path()};
  const QJsonObject chrome{{"binary", browser_},
                           {"args", args},
                           {"prefs", QJsonObject{{"intl.accept_languages", "ru-RU,ru"}}}};
  const QJsonObject caps{{"alwaysMatch", QJsonObject{{"goog:chromeOptions", chrome}}}};
  const QString session =
      Call("POST", "/session", {{"capabilities", caps}}).value("value").toObject().value("sessionId").toString();
  if (!session.isEmpty()) sessions_ << session;
  return session;
}

bool TWebDriver::SetViewport(const QString& session, int width, int height, bool mobile) {
  const QJsonObject params{{"width", width}, {"height", height}, {"deviceScaleFactor", 1}, {"mobile", mobile}};
  return Call("POST", "/session/" + session + "/goog/cdp/execute",
              {{"cmd", "Emulation.setDeviceMetricsOverride"}, {"params", params}})
      .value("value")
      .isObject();
}

bool TWebDriver::Navigate(const QString& session, const QString& url) {
  // A W3C command with no result answers with a null value; a missing value is undefined, not
  // null, so it reads as failure.
  return Call("POST", "/session/" + session + "/url", {{"url", url}}).value("value").isNull();
}

QString TWebDriver::Find(const QString& session, const QString& css, int ms) {
  QString element;
  WaitUntil(
      [&] {
        const QJsonObject found = Call("POST", "/session/" + session + "/element",
                                       {{"using", "css selector"}, {"value", css}})
                                      .value("value")
                                      .toObject();
        // A "no such element" reply lacks this key, so the poll retries until ms has passed.
        element = found.value(kElement).toString();
        return !element.isEmpty();
      },
      ms);
  return element;
}

bool TWebDriver::Click(const QString& session, const QString& element) {
  return Call("POST", "/session/" + session + "/element/" + element + "/click").value("value").isNull();
}

bool TWebDriver::Type(const QString& session, const QString& element, const QString& text) {
  return Call("POST", "/session/" + session + "/element/" + element + "/value", {{"text", text}})
      .value("value")
      .isNull();
}

QJsonValue TWebDriver::Run(const QString& session, const QString& script) {
  return Call("POST", "/session/" + session + "/execute/sync", {{"script", script}, {"args", QJsonArray()}})
      .value("value");
}

QImage TWebDriver::Screenshot(const QString& session) {
  const QString png = Call("GET", "/session/" + session + "/screenshot").value("value").toString();
  // A failed call gives an empty string, which turns into a null image.
  return QImage::fromData(QByteArray::fromBase64(png.toLatin1()), "PNG");
}

void TWebDriver::Quit(const QString& session) {
  Call("DELETE", "/session/" + session);
  // The session is dropped even when the DELETE failed, so the destructor does not try it again.
  sessions_.removeAll(session);
}

}  // namespace lyrova::test
