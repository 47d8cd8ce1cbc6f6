#pragma once
// A WebDriver client for the browser tests: starts chromedriver on a
// loopback port of its own and opens headless Chromium sessions through it,
// each with a fresh profile. Every call waits with the event loop running,
// so a server in the same process goes on answering; every process it
// starts ends with it.

#include <QImage>
#include <QJsonObject>
#include <QJsonValue>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace lyrova::test {

class TWebDriver {
 public:
  // False when chromedriver did not come up.
  bool Start(const QString& driver, const QString& browser);
  ~TWebDriver();

  // A new browser at width x height; its session id, or empty on failure.
  QString NewSession(int width, int height);
  // The page's viewport exactly (headless windows have a least size of
  // their own), as a phone's when `mobile`.
  bool SetViewport(const QString& session, int width, int height, bool mobile);
  bool Navigate(const QString& session, const QString& url);
  // The first element matching `css`, waiting up to `ms` for it; empty when none.
  QString Find(const QString& session, const QString& css, int ms = 5000);
  bool Click(const QString& session, const QString& element);
  bool Type(const QString& session, const QString& element, const QString& text);
  // Runs `script` (a function body) in the page; its return value.
  QJsonValue Run(const QString& session, const QString& script);
  QImage Screenshot(const QString& session);
  void Quit(const QString& session);

 private:
  QJsonObject Call(const QByteArray& verb, const QString& path, const QJsonObject& body = {});

  QProcess driver_;
  quint16 port_ = 0;
  QString browser_;
  QNetworkAccessManager net_;
  std::vector<std::unique_ptr<QTemporaryDir>> profiles_;
  QStringList sessions_;
};

// Polls `done` with the event loop running; false when `ms` pass first.
bool WaitUntil(const std::function<bool()>& done, int ms);

}  // namespace lyrova::test
