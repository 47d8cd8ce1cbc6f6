// The singer queue in the main window, one evening: signing singers up for
// the catalogue's songs, the run from song to song with its countdown, the
// history saved as CSV, the phone remote switched on, and the queue back
// whole in a window started afresh.

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSpinBox>
#include <QTcpServer>
#include <QTest>
#include <QTreeWidget>

#include "app/window/queue_panel.h"
#include "app/window/song_view.h"
#include "config/party_settings.h"
#include "remote/remote_control.h"
#include "session/karaoke_night.h"
#include "tests/app/message_recorder.h"
#include "tests/app/save_shot.h"
#include "tests/app/test_catalog.h"
#include "tests/app/test_world.h"

namespace lyrova::test {

namespace {

const TTestCatalog& Songs() {
  static const TTestCatalog songs({{1, "Калинка", "Народные", "Народная", "хор"},
                                   {2, "Ночь", "Пушкин", "Глинка", "Бас"},
                                   {25, "Утро", "Фет", "Гурилёв", "ансамбль"}});
  return songs;
}

std::vector<std::string> Titles(const TSingerQueue& q) {
  std::vector<std::string> titles;
  for (const TTurn& t : q.Upcoming()) titles.push_back(t.entry->singer + ":" + t.entry->title);
  return titles;
}

quint16 FreePort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

}  // namespace

class QueueWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void anEveningFromTheMainWindow();
};

void QueueWindowTest::anEveningFromTheMainWindow() {
  TTestWorld world;
  TTestWorld::WriteImage(world.ProgramDir(), kImageSize, kVersionMark, Songs().Blocks());
  world.WriteSetting("Paths", "VideoFile", QFile::encodeName(TTestWorld::FilmPath()).toStdString());
  world.WriteSetting("Party", "Remote", "1");
  world.WriteSetting("Party", "RemoteAddress", "127.0.0.1");
  world.WriteSetting("Party", "RemotePort", std::to_string(FreePort()));
  TScriptedDialogs dialogs;
  auto form = world.MakeForm(dialogs, Songs().Resources());
  TMessageRecorder recorder(&form->Session(), {TMessage::PlaySong});
  std::uint32_t serial = 10;
  recorder.onCaught = [&](TMessage, int) { form->Session().SongHandedOver(++serial); };
  QVERIFY(TTestWorld::Start(*form));
  TQueuePanel* panel = form->QueuePanel();
  TSongView* catalogue = form->ListView1();
  TKaraokeNight& night = form->Night();
  // The remote is on: its panel shows beside the designed window, which grows by it.
  QVERIFY(form->QueuePanelShown());
  QCOMPARE(form->width(), TForm1::kClientWidth + TForm1::kQueueWidth);

  // Signing up: a name and songs chosen in the catalogue.
  catalogue->clearSelection();
  panel->NameEdit()->setText("Аня");
  QTest::mouseClick(panel->AddButton(), Qt::LeftButton);
  QCOMPARE(dialogs.messages, QStringList{"Выберите песни в каталоге"});
  catalogue->SelectRow(0, true);
  catalogue->SelectRow(2, true);
  panel->NameEdit()->setText("   ");
  QTest::mouseClick(panel->AddButton(), Qt::LeftButton);
  QCOMPARE(dialogs.messages.back(), QString("Введите имя певца"));
  panel->NameEdit()->setText("Аня");
  QTest::mouseClick(panel->AddButton(), Qt::LeftButton);
  catalogue->clearSelection();
  catalogue->SelectRow(1, true);
  panel->NameEdit()->setText("Борис");
  QTest::keyClick(panel->NameEdit(), Qt::Key_Return);
  QCOMPARE(Titles(night.Singers()),
           (std::vector<std::string>{"Аня:Калинка", "Борис:Ночь", "Аня:Утро"}));
  QCOMPARE(panel->Tree()->topLevelItemCount(), 2);
  QVERIFY(panel->NextLine()->text().contains("Аня — Калинка"));
  SaveShot(form->grab().toImage(), "main-window-queue.png");

  // The remote runs on the chosen address, its PIN shown in the panel only.
  TRemoteControl* remote = form->Remote();
  QVERIFY(remote);
  QVERIFY(remote->Url().startsWith("http://127.0.0.1:"));
  QVERIFY(panel->PinLine()->text().contains(remote->Pin()));
  QNetworkAccessManager net;
  QNetworkReply* state = net.get(QNetworkRequest(QUrl(remote->Url() + "api/state")));
  QTRY_VERIFY(state->isFinished());
  QVERIFY(state->readAll().contains("Калинка"));

  // The run: the first turn starts, ends, and the next follows the countdown.
  panel->CountdownBox()->setValue(1);
  QCOMPARE(TPartySettings(world.SettingsPath()).UpNextSeconds(), 1);
  panel->Tree()->setCurrentItem(nullptr);
  panel->StartClick();
  QTRY_COMPARE(recorder.WParams(TMessage::PlaySong), std::vector<int>{1});
  TMessageEvent end(TMessage::SongEnd, static_cast<int>(form->Session().PlayOrigin().serial));
  QCoreApplication::sendEvent(&form->Session(), &end);
  QCOMPARE(night.Singers().History().size(), std::size_t{1});
  QCOMPARE(night.Runner().SecondsLeft(), std::optional<int>(1));
  QTRY_COMPARE(recorder.WParams(TMessage::PlaySong), (std::vector<int>{1, 2}));
  // A stop ends the run; Борис's song waits again in its place.
  form->Button5Click();
  QTRY_VERIFY(!night.Runner().Running());
  QCOMPARE(Titles(night.Singers()), (std::vector<std::string>{"Борис:Ночь", "Аня:Утро"}));

  // The history as CSV.
  const QString csv = world.DataDir() + "/history.csv";
  dialogs.saveFiles.push_back(csv);
  form->SaveQueueHistory();
  QFile file(csv);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QVERIFY(QString::fromUtf8(file.readAll()).contains(",Аня,0001,Калинка"));

  // Held back: passed over, but kept.
  night.Queue().Edit([](TSingerQueue& q) { return q.SetHeld("Борис", true); });
  QCOMPARE(Titles(night.Singers()), std::vector<std::string>{"Аня:Утро"});
  form->close();
  form.reset();

  // A new start: the queue and the history are back whole.
  auto again = world.MakeForm(dialogs, Songs().Resources());
  const TSingerQueue& back = again->Night().Singers();
  QCOMPARE(Titles(back), std::vector<std::string>{"Аня:Утро"});
  QCOMPARE(back.Singers().size(), std::size_t{2});
  QVERIFY(back.Singers()[1].held);
  QCOMPARE(back.History().size(), std::size_t{1});
}

}  // namespace lyrova::test

QTEST_MAIN(lyrova::test::QueueWindowTest)
#include "queue_window_test.moc"
