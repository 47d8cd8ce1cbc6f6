// A singer's recorded songs in the main window: an MP3 with its CDG and a
// karaoke video listed with their kind beside a karaoke file, each played
// from the list with its own picture on the singer's window in the film's
// place, and the film back once the song is stopped. With
// LYROVA_SCREENSHOT_DIR set it saves the singer's window for each.

#include <QDir>
#include <QTest>

#include "app/window/song_view.h"
#include "tests/app/test_catalog.h"
#include "tests/app/test_world.h"
#include "tests/catalog/smf_maker.h"
#include "tests/media/command.h"
#include "tests/media/media_samples.h"
#include "tests/support/temp_dir.h"
#include "tools/cdg/cdg_writer.h"
#include "video/song_picture.h"
#include "video/video_form.h"

namespace lyrova::test {

namespace {

const TTestCatalog& Songs() {
  static const TTestCatalog songs({{1, "Калинка", "Народные", "Народная", "хор"}});
  return songs;
}

// Blue border, red screen, a row of yellow and white blocks across it.
std::string Graphics() {
  TCdgWriter w;
  w.LoadColours(false, {TCdgColour{10, 0, 0}, TCdgColour{0, 0, 12}, TCdgColour{15, 15, 0}, TCdgColour{15, 15, 15}});
  w.MemoryPreset(0);
  w.BorderPreset(1);
  constexpr std::array<std::uint8_t, 12> kBlock{0x1E, 0x1E, 0x33, 0x33, 0x3F, 0x3F, 0x33, 0x33, 0x33, 0x33, 0x00, 0x00};
  for (int column = 2; column < 48; ++column) w.Tile(8, column, 0, column % 2 ? 2 : 3, kBlock);
  w.Wait(300 * 20);
  return {w.Bytes().begin(), w.Bytes().end()};
}

bool Near(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) < 40 && std::abs(qGreen(a) - qGreen(b)) < 40 && std::abs(qBlue(a) - qBlue(b)) < 40;
}

}  // namespace

class RecordedWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();
  void theListSaysEachSongsKind();
  void aCdgSongShowsItsGraphicsSharpWithTheirBorder();
  void aVideoSongReplacesTheFilm();

 private:
  QString SongsDir() const { return world_->ProgramDir() + "/songs"; }
  int RowOf(const QString& title) const {
    TSongView* view = form_->ListView1();
    for (int r = 0; r < view->RowCount(); ++r)
      if (view->Songs()->data(view->Songs()->index(r, 1)).toString() == title) return r;
    return -1;
  }
  void Play(const QString& title) {
    TSongView* view = form_->ListView1();
    view->clearSelection();
    view->SelectRow(RowOf(title), true);
    form_->ListView1DblClick();
  }
  QImage Shown() const { return form_->VideoForm()->PresentedFrame(); }
  void Screenshot(const char* name) const {
    if (const QByteArray dir = qgetenv("LYROVA_SCREENSHOT_DIR"); !dir.isEmpty())
      QVERIFY(Shown().save(QDir(QString::fromLocal8Bit(dir)).filePath(name)));
  }

  std::unique_ptr<TTestWorld> world_;
  testing::TempDir samples_;
  TScriptedDialogs dialogs_;
  std::unique_ptr<TForm1> form_;
};

void RecordedWindowTest::initTestCase() {
  world_ = std::make_unique<TTestWorld>();
  TTestWorld::WriteImage(world_->ProgramDir(), kImageSize, kVersionMark, Songs().Blocks());
  world_->WriteSetting("Paths", "VideoFile", QFile::encodeName(TTestWorld::FilmPath()).toStdString());
  QVERIFY(QDir().mkpath(SongsDir()));
  const std::string songs = QFile::encodeName(SongsDir()).toStdString();
  testing::WriteToneWav(samples_.File("t.wav"), 440, 20);
  testing::Encode(samples_.File("t.wav"), songs + "/Some_Singer - Some_Song.mp3");
  testing::WriteFile(songs + "/some_singer - some_song.CDG", Graphics());
  testing::RunCommand("ffmpeg -v error -y -f lavfi -i color=c=red:s=640x240:r=25:d=20 -i " + samples_.File("t.wav") +
                      " -shortest -c:v libx264 -pix_fmt yuv420p -c:a aac '" + songs + "/Clip Singer - Clip.mp4'");
  testing::SmfTrack track;
  track.Text(0, "@TKaraoke").Lyric(0, "la").NoteOn(0, 60).NoteOff(768, 60);
  const std::vector<std::uint8_t> kar = testing::MakeSmf(384, {track});
  testing::WriteFile(songs + "/karaoke.kar", std::string(kar.begin(), kar.end()));
  world_->WriteSetting("Paths", "SongsFolder", QFile::encodeName(SongsDir() + "/").toStdString());
  form_ = world_->MakeForm(dialogs_, Songs().Resources());
  QVERIFY(TTestWorld::Start(*form_));
  QVERIFY(QTest::qWaitFor(
      [&] { return !form_->Session().LibraryScanning() && form_->ListView1()->RowCount() == 4; }, 20000));
}

void RecordedWindowTest::cleanupTestCase() {
  form_->close();
  form_.reset();
}

void RecordedWindowTest::theListSaysEachSongsKind() {
  const TSongTableModel* songs = form_->ListView1()->Songs();
  const auto kind = [&](const char* title) {
    return songs->data(songs->index(RowOf(title), TSongTableModel::kKindColumn)).toString();
  };
  QCOMPARE(kind("Калинка"), QString("MIDI"));
  QCOMPARE(kind("Karaoke"), QString("MIDI"));
  QCOMPARE(kind("Some Song"), QString("CDG"));
  QCOMPARE(kind("Clip"), QString::fromUtf8("Видео"));
  QCOMPARE(songs->data(songs->index(RowOf("Some Song"), 2)).toString(), QString("Some Singer"));
  QCOMPARE(songs->headerData(TSongTableModel::kKindColumn, Qt::Horizontal).toString(), QString::fromUtf8("Вид"));
}

void RecordedWindowTest::aCdgSongShowsItsGraphicsSharpWithTheirBorder() {
  const int messages = dialogs_.messages.size();
  Play("Some Song");
  QVERIFY(QTest::qWaitFor([&] { return form_->Engine()->SongTime() > 0; }, 5000));
  // A point of the graphics on the window: where they are placed, scaled.
  const auto at = [&](int x, int y) {
    const QImage shown = Shown();
    const QRect place = SharpPlacement({300, 216}, shown.size());
    return shown.pixel(place.x() + x * place.width() / 300, place.y() + y * place.height() / 216);
  };
  QVERIFY(QTest::qWaitFor([&] { return Near(at(150, 60), qRgb(170, 0, 0)); }, 3000));
  // Every block drawn: half a second of packets (300 a second) in.
  QVERIFY(QTest::qWaitFor([&] { return form_->Engine()->SongTime() > kRecordedMusicTimePerSecond / 2; }, 3000));
  QTest::qWait(100);
  Screenshot("singer-cdg.png");
  const QImage shown = Shown();
  QVERIFY(Near(shown.pixel(0, shown.height() - 1), qRgb(0, 0, 204)));  // the border colour around
  QVERIFY(Near(at(2, 100), qRgb(0, 0, 204)));           // and the graphics' own border
  // The blocks' row: yellow and white alternate, 46 blocks across.
  int blocks = 0;
  QRgb last = 0;
  for (int x = 0; x < 300; ++x) {
    const QRgb c = at(x, 100);
    if (c != last && (Near(c, qRgb(255, 255, 0)) || Near(c, qRgb(255, 255, 255)))) ++blocks;
    last = c;
  }
  QCOMPARE(blocks, 46);
  // The key and tempo sliders act on it as on a MIDI song.
  form_->Engine()->WMPitch(2);
  form_->Engine()->WMTempo(20);
  QVERIFY(form_->Engine()->Progress().has_value());
  form_->Engine()->WMTempo(0);
  form_->Engine()->WMPitch(0);
  QCOMPARE(dialogs_.messages.size(), messages);
  form_->Button5Click();
  QVERIFY(QTest::qWaitFor([&] { return !Near(at(150, 60), qRgb(170, 0, 0)); }, 3000));  // the film again
}

void RecordedWindowTest::aVideoSongReplacesTheFilm() {
  const int messages = dialogs_.messages.size();
  Play("Clip");
  QVERIFY(QTest::qWaitFor([&] { return form_->Engine()->SongTime() > 0; }, 5000));
  // A wide red picture in the 4:3 window: whole, with black bars above and below.
  const auto centre = [&] { return Shown().pixel(Shown().width() / 2, Shown().height() / 2); };
  QVERIFY(QTest::qWaitFor([&] { return Near(centre(), qRgb(255, 0, 0)); }, 3000));
  const QImage shown = Shown();
  QCOMPARE(shown.pixel(shown.width() / 2, 2), qRgb(0, 0, 0));
  QCOMPARE(shown.pixel(shown.width() / 2, shown.height() - 3), qRgb(0, 0, 0));
  QVERIFY(Near(shown.pixel(2, shown.height() / 2), qRgb(255, 0, 0)));
  Screenshot("singer-video.png");
  QCOMPARE(dialogs_.messages.size(), messages);
  form_->Button5Click();
}

}  // namespace lyrova::test

QTEST_MAIN(lyrova::test::RecordedWindowTest)
#include "recorded_window_test.moc"
