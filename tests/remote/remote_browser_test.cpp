// The phone remote in a real browser: the program runs offscreen on the demo
// disc with the remote on, and headless Chromium drives two pages, a phone
// (360 x 740) and a desktop (1280 x 800), through a search, signing up, the
// queue arriving on the other page by itself, and the host's skip. With
// LYROVA_SCREENSHOT_DIR set it saves both pages there.

#include <QDir>
#include <QFile>
#include <QJsonValue>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include "app/window/main_window.h"
#include "config/ini_file.h"
#include "remote/remote_control.h"
#include "resources/catalog/built_in_catalog.h"
#include "session/karaoke_night.h"
#include "tests/app/save_shot.h"
#include "tests/app/scripted_dialogs.h"
#include "tests/remote/web_driver.h"

namespace lyrova::test {

namespace {

QString PageText(TWebDriver& web, const QString& session, const char* id) {
  return web.Run(session, QStringLiteral("return document.getElementById('%1').innerText;").arg(id)).toString();
}

}  // namespace

class RemoteBrowserTest : public QObject {
  Q_OBJECT

 private slots:
  void guestsSignUpAndTheHostSkips();
};

void RemoteBrowserTest::guestsSignUpAndTheHostSkips() {
  QTemporaryDir root;
  qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath("data")));
  const std::string programPath = QFile::encodeName(root.filePath("lyrova")).toStdString();
  TIniFile settings(programPath + ".ini");
  settings.WriteString("Paths", "rMidiPath", DEMO_DISC_DIR "/");
  settings.WriteString("Paths", "VideoFile", DEMO_DISC_DIR "/rmoving.img");
  settings.WriteInteger("Party", "Remote", 1);
  settings.WriteString("Party", "RemoteAddress", "127.0.0.1");
  {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    settings.WriteInteger("Party", "RemotePort", probe.serverPort());
  }
  TScriptedDialogs dialogs;
  TForm1Setup setup;
  setup.dialogs = &dialogs;
  setup.programPath = programPath;
  setup.catalog = BuiltInCatalog();
  setup.audio = TAudioMode::Silent;
  TForm1 form(setup);
  form.show();
  QVERIFY(QTest::qWaitFor([&] { return form.Started(); }, 10000));
  QVERIFY2(form.Remote(), qPrintable(dialogs.messages.join('\n')));
  const QString url = form.Remote()->Url();

  TWebDriver web;
  QVERIFY(web.Start(CHROMEDRIVER, CHROMIUM));
  const QString phone = web.NewSession(360, 740);
  const QString desk = web.NewSession(1280, 800);
  QVERIFY(!phone.isEmpty() && !desk.isEmpty());
  QVERIFY(web.SetViewport(phone, 360, 740, true));
  QVERIFY(web.SetViewport(desk, 1280, 800, false));
  QVERIFY(web.Navigate(phone, url));
  QVERIFY(web.Navigate(desk, url));
  // The browser asks for Russian, and the page answers in it.
  QCOMPARE(web.Run(phone, "return document.documentElement.lang;").toString(), QString("ru"));
  QVERIFY(WaitUntil([&] { return PageText(web, desk, "queue").contains("Очередь пуста"); }, 10000));

  // The guest searches by title, a page of results, and signs up for one.
  QVERIFY(web.Type(phone, web.Find(phone, "#name"), "Аня"));
  QVERIFY(web.Type(phone, web.Find(phone, "#query"), "а"));
  QVERIFY(web.Click(phone, web.Find(phone, "#go")));
  const QString add = web.Find(phone, "#results li button", 10000);
  QVERIFY(!add.isEmpty());
  QVERIFY(PageText(web, phone, "found").startsWith("Найдено песен:"));
  QVERIFY(web.Run(phone, "return document.querySelectorAll('#results li').length;").toInt() <= 20);
  QVERIFY(web.Click(phone, add));
  QVERIFY(WaitUntil([&] { return form.Night().Singers().Size() == 1; }, 10000));
  const std::string title = form.Night().Singers().Singers()[0].songs[0].title;

  // The other page hears of it without asking; the guest sees their place.
  QVERIFY(WaitUntil([&] { return PageText(web, desk, "queue").contains("Аня"); }, 5000));
  QVERIFY(PageText(web, desk, "queue").contains(QString::fromStdString(title)));
  QVERIFY(WaitUntil([&] { return PageText(web, phone, "place") == "Ваша очередь: 1"; }, 5000));
  QVERIFY(PageText(web, desk, "place").contains("Ваших песен в очереди нет"));
  QCOMPARE(web.Run(phone, "return window.innerWidth;").toInt(), 360);
  // Nothing wider than the phone: no sideways scrolling.
  QCOMPARE(web.Run(phone, "return document.documentElement.scrollWidth;").toInt(), 360);
  SaveShot(web.Screenshot(phone), "remote-phone.png");

  // The host: the PIN from the main window, then a skip of the song playing.
  QVERIFY(form.Night().Runner().StartNext());
  QVERIFY(QTest::qWaitFor([&] { return form.Engine()->SongPlaying(); }, 10000));
  web.Run(desk, "document.getElementById('hostDetails').open = true;");
  QVERIFY(web.Type(desk, web.Find(desk, "#pin"), form.Remote()->Pin()));
  QVERIFY(web.Click(desk, web.Find(desk, "#pinForm button")));
  const QString skip = web.Find(desk, "#hostControls:not([hidden]) [data-action=skip]", 10000);
  QVERIFY(!skip.isEmpty());
  QVERIFY(WaitUntil([&] { return PageText(web, desk, "playing").contains(QString::fromStdString(title)); }, 5000));
  SaveShot(web.Screenshot(desk), "remote-desktop.png");
  QVERIFY(web.Click(desk, skip));
  QVERIFY(WaitUntil([&] { return form.Night().Singers().History().size() == 1; }, 5000));
  QCOMPARE(form.Night().Singers().History()[0].singer, std::string("Аня"));
  QVERIFY(WaitUntil([&] { return !form.Engine()->SongPlaying(); }, 5000));
  QVERIFY(WaitUntil([&] { return PageText(web, phone, "queue").contains("Очередь пуста"); }, 5000));
  QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join('\n')));
  form.close();
}

}  // namespace lyrova::test

QTEST_MAIN(lyrova::test::RemoteBrowserTest)
#include "remote_browser_test.moc"
