// The library scan over folders made here: which files are songs, their
// order and codes, links, broken files and the index.

#include "catalog/song_library.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "catalog/library_index.h"
#include "catalog/library_search.h"
#include "tests/catalog/smf_maker.h"
#include "tests/support/temp_dir.h"
#include "tests/support/unprivileged.h"

namespace lyrova {
namespace {

namespace fs = std::filesystem;

// Builds a one-track file at division 384 holding an @T title and one lyric, returned as raw bytes
// in a string for writing.
std::string SongFile(const std::string& title, const std::string& words) {
  const std::vector<std::uint8_t> b =
      testing::MakeSmf(384, {testing::SmfTrack().Text(0, "@T" + title).Lyric(0, words)});
  return std::string(b.begin(), b.end());
}

// Lists each song as its code followed by its path relative to the scanned folder.
std::vector<std::string> Paths(const SongLibrary& l) {
  std::vector<std::string> out;
  for (const LibrarySong& s : l.songs) out.push_back(std::to_string(s.code) + " " + s.file.path);
  return out;
}

class SongLibraryTest : public ::testing::Test {
 protected:
  // The tree holds four songs at three depths with mixed-case extensions and one .kar that is not
  // MIDI. It also holds song bytes under .txt and .kar.bak names that must not be taken, a link to
  // a song file, and a link from a/loop back to the root.
  void SetUp() override {
    root_ = dir_.File("songs");
    fs::create_directories(root_ + "/a/deep");
    Put("Zeta.kar", SongFile("Zeta", "z"));
    Put("a/b.mid", SongFile("B", "b"));
    Put("a/deep/Y.MIDI", SongFile("Y", "y"));
    Put("broken.kar", "not a midi file");
    Put("c.Midi", SongFile("C", "c"));
    Put("notes.txt", SongFile("txt", "t"));
    Put("a.kar.bak", SongFile("bak", "t"));
    fs::create_symlink(root_ + "/Zeta.kar", root_ + "/link.kar");
    fs::create_directory_symlink(root_, root_ + "/a/loop");
    cache_ = dir_.File("cache/library.idx");
  }
  void Put(const std::string& path, const std::string& bytes) { testing::WriteFile(root_ + "/" + path, bytes); }

  testing::TempDir dir_;
  std::string root_;
  std::string cache_;
};

// Songs sort by the byte order of their paths, so "Zeta.kar" comes before "a/b.mid". The link,
// .txt and .bak files are absent, and broken.kar is reported separately with a reason.
TEST_F(SongLibraryTest, SongsAreOrderedByPathAndNumberedFrom10001) {
  const SongLibrary l = ScanLibrary(root_, "");
  EXPECT_EQ(Paths(l), (std::vector<std::string>{"10001 Zeta.kar", "10002 a/b.mid", "10003 a/deep/Y.MIDI",
                                                 "10004 c.Midi"}));
  ASSERT_EQ(l.broken.size(), 1u);
  EXPECT_EQ(l.broken[0].path, "broken.kar");
  EXPECT_FALSE(l.broken[0].reason.empty());
  EXPECT_EQ(l.songs[1].fields.title, "B");
  EXPECT_EQ(l.songs[1].words, "b");
}

TEST_F(SongLibraryTest, TheIndexIsUsedForUnchangedFilesAndNoticesChangedOnes) {
  const SongLibrary first = ScanLibrary(root_, cache_);
  ASSERT_TRUE(fs::exists(cache_));
  EXPECT_EQ(ScanLibrary(root_, cache_).songs[0].fields.title, "Zeta");

  // Same size and time: the index is believed, the file not read again.
  const std::string path = root_ + "/Zeta.kar";
  // "Zetb" keeps the file's size, and restoring the old times makes the file look unchanged to the
  // index.
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  Put("Zeta.kar", SongFile("Zetb", "z"));
  const timespec times[2] = {st.st_atim, st.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  EXPECT_EQ(ScanLibrary(root_, cache_).songs[0].fields.title, "Zeta");

  // A longer title changes the size. Removing c.Midi and mending broken.kar renumbers the songs:
  // broken.kar now sorts fourth and takes 10004.
  Put("Zeta.kar", SongFile("Zeta, new", "z"));
  fs::remove(root_ + "/c.Midi");
  Put("broken.kar", SongFile("Mended", "m"));
  const SongLibrary changed = ScanLibrary(root_, cache_);
  EXPECT_EQ(changed.songs[0].fields.title, "Zeta, new");
  EXPECT_EQ(Paths(changed), (std::vector<std::string>{"10001 Zeta.kar", "10002 a/b.mid", "10003 a/deep/Y.MIDI",
                                                      "10004 broken.kar"}));
  EXPECT_TRUE(changed.broken.empty());

  // A header line followed by a damaged body is not trusted; the files are read again and give the
  // same result.
  testing::WriteFile(cache_, "lyrova library index 4\ndamaged");
  EXPECT_EQ(Paths(ScanLibrary(root_, cache_)), Paths(changed));
}

TEST_F(SongLibraryTest, AFileThatFailedIsReadAgainByTheNextScan) {
  // Each is mended with its size and time unchanged.
  const std::string song = SongFile("Late", "l");
  const std::string path = root_ + "/late.kar";
  const struct {
    const char* how;
    std::function<void()> spoil, mend;
  } cases[] = {
      {"a file whose first bytes came late", [&] { Put("late.kar", "X" + song.substr(1)); },
       [&] { Put("late.kar", song); }},
      {"a file nobody may read", [&] { Put("late.kar", song), ::chmod(path.c_str(), 0); },
       [&] { ::chmod(path.c_str(), 0644); }},
  };
  auto brokenPaths = [](const SongLibrary& l) {
    std::vector<std::string> out;
    for (const BrokenFile& b : l.broken) out.push_back(b.path);
    return out;
  };
  // The run is unprivileged because a privileged user can read a file with mode 0 anyway.
  testing::AsUnprivilegedUser([&] {
    for (const auto& c : cases) {
      fs::remove(cache_);
      c.spoil();
      struct stat st {};
      ASSERT_EQ(::stat(path.c_str(), &st), 0);
      EXPECT_EQ(brokenPaths(ScanLibrary(root_, cache_)), (std::vector<std::string>{"broken.kar", "late.kar"}))
          << c.how;

      c.mend();
      const timespec times[2] = {st.st_atim, st.st_mtim};
      ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
      // The failed scan has written an index. The mended file has the same size and times, yet
      // this scan must read late.kar again rather than repeat the failure.
      const SongLibrary mended = ScanLibrary(root_, cache_);
      EXPECT_EQ(brokenPaths(mended), (std::vector<std::string>{"broken.kar"})) << c.how;
      // late.kar sorts after c.Midi, so it is the fifth song.
      ASSERT_EQ(mended.songs.size(), 5u) << c.how;
      EXPECT_EQ(mended.songs[4].fields.title, "Late") << c.how;
    }
  }, {dir_.path()});
}

TEST_F(SongLibraryTest, AChosenEncodingReadsTheFileAgainAndIsKeptWithIt) {
  Put("Zeta.kar", SongFile("Caf\xE9", "caf\xE9"));
  EXPECT_EQ(ScanLibrary(root_, cache_).songs[0].words, "café");
  const auto cyrillicZeta = [](const std::string& path) {
    return path == "Zeta.kar" ? std::optional(TextEncoding::Cp1251) : std::nullopt;
  };
  // Without a chooser the file is read by detection. The chooser then asks for Cp1251 for Zeta.kar
  // alone, which gives another reading and is stored on that song.
  const SongLibrary l = ScanLibrary(root_, cache_, {}, {}, cyrillicZeta);
  EXPECT_EQ(l.songs[0].fields.title, "Cafй");
  EXPECT_EQ(l.songs[0].encoding, TextEncoding::Cp1251);
  // ReadLibrarySong reads the file again with the encoding kept on its entry.
  EXPECT_EQ(ReadLibrarySong(l, l.songs[0]).song.words, "cafй");
  EXPECT_FALSE(l.songs[1].encoding);
  // The index keeps the choice each entry was read with.
  const auto index = ReadLibraryIndex(root_, testing::ReadFile(cache_));
  ASSERT_TRUE(index);
  EXPECT_EQ(index->front().encoding, TextEncoding::Cp1251);
  EXPECT_FALSE(index->back().encoding);
  // A later scan without the chooser reads Zeta.kar by detection again, even though its index
  // entry was made with Cp1251.
  EXPECT_EQ(ScanLibrary(root_, cache_).songs[0].words, "café");
}

TEST_F(SongLibraryTest, UnreadableFoldersAreReportedAndTheRestIsRead) {
  testing::AsUnprivilegedUser([&] {
    fs::permissions(root_ + "/a", fs::perms::none);
    // Folder a holds b.mid and a/deep/Y.MIDI, so with it closed only the two root songs are found;
    // broken holds broken.kar and one entry for the folder.
    const SongLibrary l = ScanLibrary(root_, "");
    // Access is restored straight after the scan so the tree can be removed whatever the checks
    // find.
    fs::permissions(root_ + "/a", fs::perms::owner_all);
    EXPECT_EQ(Paths(l), (std::vector<std::string>{"10001 Zeta.kar", "10002 c.Midi"}));
    EXPECT_EQ(l.broken.size(), 2u);
  }, {dir_.path()});
}

TEST_F(SongLibraryTest, ListingTellsOfEachFolderSoAReadingCanBeLeftThere) {
  std::vector<std::size_t> listed;
  std::vector<std::size_t> read;
  // While listing, the callback gets a total of 0; while reading, it gets the number done and the
  // total.
  ScanLibrary(root_, "", [&](std::size_t done, std::size_t total) { (total == 0 ? listed : read).push_back(done); });
  // The folder, "a" and "a/deep" (the link to a folder is not entered); then each song file.
  EXPECT_EQ(listed.size(), 3u);
  // Five files have song extensions: the four songs and broken.kar.
  EXPECT_EQ(read.back(), 5u);
  struct Left {};
  int calls = 0;
  // The exception thrown on the second call leaves ScanLibrary, and no index file is written.
  EXPECT_THROW(ScanLibrary(root_, cache_, [&](std::size_t, std::size_t) {
                 if (++calls == 2) throw Left{};
               }),
               Left);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(fs::exists(cache_));
}

TEST_F(SongLibraryTest, AMissingFolderIsReported) {
  // A missing folder gives no songs and one broken entry for the folder.
  const SongLibrary l = ScanLibrary(dir_.File("none"), "");
  EXPECT_TRUE(l.songs.empty());
  EXPECT_EQ(l.broken.size(), 1u);
}

TEST_F(SongLibraryTest, SearchesSetTheFoundFlags) {
  SongLibrary l = ScanLibrary(root_, "");
  const auto found = [&l] {
    std::string s;
    for (const LibrarySong& song : l.songs) s += song.found ? '1' : '0';
    return s;
  };
  // Each search resets every flag. Only "Zeta" has an "e" in its title, and the words search for
  // "Y" finds the song whose words are "y". An empty singer search marks none, and the code search
  // returns the index of song 10002 and marks it alone.
  SearchLibraryField(l, &KaraokeFields::title, "e");
  EXPECT_EQ(found(), "1000");
  SearchLibraryWords(l, "Y");
  EXPECT_EQ(found(), "0010");
  SearchLibraryField(l, &KaraokeFields::singer, "");
  EXPECT_EQ(found(), "0000");
  EXPECT_EQ(SearchLibraryCode(l, 10002, true), 1);
  EXPECT_EQ(found(), "0100");
}

}  // namespace
}  // namespace lyrova
