#pragma once
// The night of a big party for the remote's load test and benchmark: a
// session on the full demo disc and a library of 10,000 songs (made under a
// folder by MakePartySongs), a player that plays nothing, and the queue kept
// in a folder of its own, as the program keeps it.

#include <QString>
#include <cstdint>
#include <filesystem>
#include <string>

#include "catalog/disc_catalog.h"
#include "catalog/song_library.h"
#include "session/karaoke_night.h"
#include "session/karaoke_session.h"
#include "tests/session/recording_player.h"
#include "tests/support/party_songs.h"

namespace lyrova::test {

inline constexpr int kPartyLibrarySongs = 10'000;

// The disc and the library under `root`; `discTool` and `songsTool` are
// lyrova-demo-disc and lyrova-demo-songs.
inline bool MakePartySongs(const std::filesystem::path& root, const char* discTool, const char* songsTool) {
  return testing::MakeFullDemoDisc(root / "disc", discTool) &&
         testing::MakeDemoLibrary(root / "seeds", root / "library", songsTool, kPartyLibrarySongs);
}

struct TPartyNight {
  TPartyNight(const std::filesystem::path& root, const QString& queueFolder)
      : session({(root / "lyrova.ini").string(), root.string() + "/"}), night(session, TQueueStore(queueFolder)) {
    static constexpr std::uint8_t kNoRecords[4] = {};
    LoadDiscCatalog(session.SongsCatalog(), (root / "disc").string() + "/", {kNoRecords, {}},
                    (root / "cache").string());
    session.Songs().SetLibrary(ScanLibrary((root / "library").string(), (root / "cache" / "library.idx").string()));
    session.AttachPlayer(&player);
  }

  TKaraokeSession session;
  TRecordingPlayer player;
  TKaraokeNight night;
};

}  // namespace lyrova::test
