// One evening of the singer queue through the session, without a window:
// each entry starts in its own key and tempo (and the next singer does not
// inherit it), a song's end moves the run on while a stale end does not, the
// host's skip counts as sung, and a stop, a song from the lists or a song
// file gone since the sign-up ends the run with the entry waiting again.

#include "session/karaoke_night.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "session/karaoke_session.h"
#include "tests/app/test_catalog.h"
#include "tests/session/event_loop.h"
#include "tests/session/recording_player.h"
#include "tests/session/words_song.h"
#include "tests/support/temp_dir.h"

namespace lyrova {
namespace {

namespace fs = std::filesystem;
using Log = std::vector<std::string>;

void Drain() { QCoreApplication::processEvents(); }

class KaraokeNightTest : public ::testing::Test {
 protected:
  KaraokeNightTest()
      : disc_({{1, "Калинка", "Народные", "Народная", "Хор"}}),
        session_({dir_.File("lyrova.ini"), dir_.path() + "/"}),
        night_(session_, TQueueStore(QString::fromStdString(dir_.File("data")))) {
    ::setenv("XDG_CACHE_HOME", dir_.File("cache").c_str(), 1);
    session_.SongsCatalog().LoadRecords(disc_.Resources());
    const std::string folder = dir_.File("songs/");
    fs::create_directories(folder);
    for (const char* title : {"Alpha", "Bravo", "Charlie"}) {
      const auto bytes = test::WordsSong(title, std::string(title) + " words");
      testing::WriteFile(folder + title + ".kar", std::string(bytes.begin(), bytes.end()));
    }
    ReadLibrary(folder);
    session_.AttachPlayer(&player_);
    QObject::connect(&night_, &TKaraokeNight::failed, [this](const UserText& t) { failures_.push_back(t.English()); });
    night_.Runner().SetCountdown(2);
  }

  void ReadLibrary(const std::string& folder) {
    bool read = false;
    const auto c = QObject::connect(&session_, &TKaraokeSession::libraryRead, [&] { read = true; });
    session_.ReadLibrary(folder);
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return read; }));
    QObject::disconnect(c);
  }
  // What the player was told for the song just started: from its stop to its play.
  Log Start() {
    player_.log.clear();
    Drain();
    Log told = player_.log;
    const auto play = std::find_if(told.begin(), told.end(), [](const std::string& s) { return s.rfind("play ", 0) == 0; });
    if (play != told.end()) told.erase(play + 1, told.end());
    return told;
  }
  void EndSong(std::uint32_t serial) {
    player_.playing = false;
    session_.WMSongEnd(serial);
    Drain();
  }
  void CountDown() {
    for (int i = 0; i < 2; ++i) night_.Runner().Tick();
  }
  std::vector<std::string> Waiting() const {
    std::vector<std::string> titles;
    for (const TTurn& t : night_.Singers().Upcoming()) titles.push_back(t.entry->singer + ":" + t.entry->title);
    return titles;
  }
  std::vector<std::string> Sung() const {
    std::vector<std::string> titles;
    for (const TSungSong& s : night_.Singers().History()) titles.push_back(s.singer + ":" + s.title);
    return titles;
  }

  testing::TempDir dir_;
  test::TTestCatalog disc_;
  test::TRecordingPlayer player_;
  TKaraokeSession session_;
  TKaraokeNight night_;
  std::vector<std::string> failures_;
};

TEST_F(KaraokeNightTest, AnEveningOfTurns) {
  EXPECT_EQ(night_.SignUp(9999, "Аня"), 0u);  // no such song
  EXPECT_EQ(night_.SignUp(10001, " "), 0u);   // no name
  const std::uint64_t alpha = night_.SignUp(10001, "Аня");
  const std::uint64_t bravo = night_.SignUp(10002, "Аня");
  const std::uint64_t charlie = night_.SignUp(10003, "Борис");
  ASSERT_TRUE(alpha && bravo && charlie);
  EXPECT_EQ(night_.Singers().Find(alpha)->libraryFile, "Alpha.kar");
  EXPECT_EQ(Waiting(), (std::vector<std::string>{"Аня:Alpha", "Борис:Charlie", "Аня:Bravo"}));

  // Аня's Alpha two semitones up and four steps slower, set before its first note.
  ASSERT_TRUE(night_.SetKeyTempo(alpha, 2, 4));
  ASSERT_TRUE(night_.Runner().StartNext());
  EXPECT_EQ(Start(), (Log{"stop", "pitch 2", "tempo -4", "play Alpha words"}));
  ASSERT_TRUE(night_.Playing());
  EXPECT_EQ(night_.Playing()->singer, "Аня");
  EXPECT_EQ(night_.Playing()->entry, alpha);
  EXPECT_EQ(night_.Playing()->song.semitones, 2);
  const std::uint32_t alphaSerial = player_.serial;

  // An end from before this song moves nothing; its own end is sung and counts down.
  EndSong(alphaSerial - 1);
  EXPECT_TRUE(Sung().empty());
  EndSong(alphaSerial);
  EXPECT_EQ(Sung(), std::vector<std::string>{"Аня:Alpha"});
  EXPECT_EQ(night_.Runner().SecondsLeft(), 2);
  CountDown();
  // Борис sings in the song's own key, not in Аня's.
  EXPECT_EQ(Start(), (Log{"stop", "pitch 0", "tempo 0", "play Charlie words"}));
  EXPECT_EQ(session_.KeyPosition(), 0);
  // The playing entry's own key, changed, is heard at once; so is the host's step.
  ASSERT_TRUE(night_.SetKeyTempo(charlie, -3, std::nullopt));
  EXPECT_EQ(session_.KeyPosition(), 3);
  night_.ChangeKey(1);
  night_.ChangeTempo(2);
  EXPECT_EQ(session_.KeyPosition(), 2);
  EXPECT_EQ(session_.TempoPosition(), -2);

  // The host's skip: sung as far as it went, and the run goes on.
  night_.Skip();
  Drain();
  EXPECT_EQ(player_.log.back(), "stop");
  EXPECT_EQ(Sung(), (std::vector<std::string>{"Аня:Alpha", "Борис:Charlie"}));
  EXPECT_TRUE(night_.Runner().Running());
  CountDown();
  EXPECT_EQ(Start().back(), "play Bravo words");

  // A song from the lists ends the run; Bravo waits again in its place.
  session_.PlayCatalogRow(1);
  Drain();
  EXPECT_FALSE(night_.Runner().Running());
  EXPECT_FALSE(night_.Playing()->entry);
  EXPECT_EQ(Waiting(), std::vector<std::string>{"Аня:Bravo"});
  // So does a stop; the stopped song's end then moves nothing.
  ASSERT_TRUE(night_.Runner().StartNext());
  Drain();
  const std::uint32_t bravoSerial = player_.serial;
  night_.Stop();
  Drain();
  EXPECT_FALSE(night_.Runner().Running());
  EndSong(bravoSerial);
  EXPECT_EQ(Waiting(), std::vector<std::string>{"Аня:Bravo"});
  EXPECT_EQ(Sung().size(), 2u);
  EXPECT_TRUE(failures_.empty());
}

TEST_F(KaraokeNightTest, ASongFileGoneSinceTheSignUpIsToldAndNotPlayed) {
  const std::uint64_t bravo = night_.SignUp(10002, "Аня");
  night_.SignUp(10003, "Аня");
  fs::remove(dir_.File("songs/Bravo.kar"));
  ReadLibrary(dir_.File("songs/"));
  // Charlie now has Bravo's old code: the entry goes by its file, not its code.
  player_.log.clear();
  ASSERT_TRUE(night_.Runner().Play(bravo));
  Drain();
  EXPECT_TRUE(player_.log.empty());
  ASSERT_EQ(failures_.size(), 1u);
  EXPECT_NE(failures_[0].find("Bravo.kar"), std::string::npos) << failures_[0];
  EXPECT_FALSE(night_.Runner().Running());
  EXPECT_EQ(night_.Singers().Size(), 2u);
}

}  // namespace
}  // namespace lyrova
