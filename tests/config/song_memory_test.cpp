// The key and tempo kept for each song in the file beside the settings.

#include "config/song_memory.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace lyrova {
namespace {

using testing::TempDir;

TEST(SongMemory, LivesBesideTheSettingsFile) {
  // Only the trailing ".ini" is replaced by "-songs.ini", so the dot in "v1.57" stays; a name
  // without ".ini" just gets "-songs.ini" appended.
  EXPECT_EQ(TSongMemory::PathBeside("/home/me/.config/lyrova.ini"), "/home/me/.config/lyrova-songs.ini");
  EXPECT_EQ(TSongMemory::PathBeside("/opt/v1.57/lyrova.ini"), "/opt/v1.57/lyrova-songs.ini");
  EXPECT_EQ(TSongMemory::PathBeside("settings"), "settings-songs.ini");
}

TEST(SongMemory, EachSongGetsBackItsOwnChoice) {
  TempDir dir;
  const std::string settings = dir.File("lyrova.ini");
  const auto disc = TSongMemory::DiscSongKey;
  const auto file = TSongMemory::FileSongKey;
  TSongMemory memory(settings);
  // A song never chosen comes back at rest, with both positions 0.
  EXPECT_EQ(memory.Recall(disc(7)).keyPosition, 0);  // never chosen: at rest
  memory.Remember(disc(7), {-2, -4});
  memory.Remember(disc(3001), {3, 12});
  memory.Remember(disc(7), {-3, -4});  // the last choice counts
  // Library songs by their files, which differ in letter case alone.
  memory.Remember(file("Pop/Song.kar"), {1, 2});
  memory.Remember(file("pop/song.kar"), {-1, -2});
  // An "=" and spaces inside the path must survive as part of the key.
  memory.Remember(file("a=b/ Song .kar"), {4, 4});
  // A second TSongMemory on the same settings path must give back every choice the first one
  // remembered, and 0 for any song it did not.
  const TSongMemory again(settings);
  EXPECT_EQ(again.Recall(disc(7)).keyPosition, -3);
  EXPECT_EQ(again.Recall(disc(7)).tempoPosition, -4);
  EXPECT_EQ(again.Recall(disc(3001)).keyPosition, 3);
  EXPECT_EQ(again.Recall(disc(3001)).tempoPosition, 12);
  EXPECT_EQ(again.Recall(disc(2)).tempoPosition, 0);
  EXPECT_EQ(again.Recall(file("Pop/Song.kar")).keyPosition, 1);
  EXPECT_EQ(again.Recall(file("pop/song.kar")).keyPosition, -1);
  EXPECT_EQ(again.Recall(file("a=b/ Song .kar")).tempoPosition, 4);
  EXPECT_EQ(again.Recall(file("other.kar")).keyPosition, 0);
  // Disc song 7 is kept in section Songs under "0007", as the key position and the tempo position
  // separated by one space.
  EXPECT_EQ(TIniFile(again.FileName()).ReadString("Songs", "0007", ""), "-3 -4");
}

TEST(SongMemory, ABrokenLineIsAtRest) {
  TempDir dir;
  TSongMemory memory(dir.File("lyrova.ini"));
  // An empty value, one number, a word, three numbers, or two numbers joined by a comma each read
  // as key 0 and tempo 0.
  for (const char* broken : {"", "2", "x 3", "2 3 4", "2,3"}) {
    TIniFile(memory.FileName()).WriteString("Songs", "0005", broken);
    const TSongChoice choice = memory.Recall(TSongMemory::DiscSongKey(5));
    EXPECT_EQ(choice.keyPosition, 0) << '"' << broken << '"';
    EXPECT_EQ(choice.tempoPosition, 0) << '"' << broken << '"';
  }
}

TEST(SongMemory, ALibrarySongKeepsTheEncodingChosenForItsFile) {
  TempDir dir;
  const auto file = TSongMemory::FileSongKey;
  TSongMemory memory(dir.File("lyrova.ini"));
  memory.RememberEncoding(file("Pop/Song.kar"), TextEncoding::Cp1250);
  memory.RememberEncoding(file("pop/song.kar"), TextEncoding::ShiftJis);
  memory.RememberEncoding(file("back.kar"), TextEncoding::Utf8);
  memory.RememberEncoding(file("back.kar"), std::nullopt);  // the program judges it again
  // "koi8-u" is written by hand and is not taken as an encoding, so odd.kar has no choice.
  TIniFile(memory.FileName()).WriteString("Encodings", file("odd.kar"), "koi8-u");
  // The key for hand.kar gets "f" as its first character and the value is in upper case, and both
  // must still be found.
  TIniFile(memory.FileName()).WriteString("Encodings", "f" + file("hand.kar").substr(1), "WINDOWS-1251");

  const TSongMemory again(dir.File("lyrova.ini"));
  EXPECT_EQ(again.RecallEncoding(file("Pop/Song.kar")), TextEncoding::Cp1250);
  EXPECT_FALSE(again.RecallEncoding(file("back.kar")));
  // EncodingChoices gives a function from a file path to the encoding kept for it, or none.
  const EncodingChoice choice = again.EncodingChoices();
  EXPECT_EQ(choice("Pop/Song.kar"), TextEncoding::Cp1250);
  EXPECT_EQ(choice("pop/song.kar"), TextEncoding::ShiftJis);
  EXPECT_EQ(choice("hand.kar"), TextEncoding::Cp1251);  // a key and a name in other letter cases
  EXPECT_FALSE(choice("back.kar"));
  EXPECT_FALSE(choice("odd.kar"));
  EXPECT_FALSE(choice("never.kar"));
}

}  // namespace
}  // namespace lyrova
