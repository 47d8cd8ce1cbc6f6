#pragma once
// A night for the remote's tests, benchmarks and fuzz target: songs 1..count
// of a disc known by its catalogue alone, titled "Песня N" by "Хор" (odd N)
// or "Ансамбль" (even N); a player that plays nothing and notes what it is
// told; the queue kept in `folder` (empty: never written).

#include <QString>
#include <string>
#include <vector>

#include "catalog/catalog_resources.h"
#include "catalog/cp1251.h"
#include "session/karaoke_night.h"
#include "session/karaoke_session.h"
#include "tests/session/recording_player.h"

namespace lyrova::test {

inline CatalogDumps NumberedDisc(int count) {
  std::vector<TSongHeader> records;
  for (int i = 1; i <= count; ++i) {
    TSongHeader r;
    r.Code = static_cast<std::uint32_t>(i);
    r.Name = Utf8ToCp1251("Песня " + std::to_string(i));
    r.Singer = Utf8ToCp1251(i % 2 ? "Хор" : "Ансамбль");
    records.push_back(r);
  }
  return MakeCatalogDumps(records);
}

struct TRemoteWorld {
  // `settings`: the settings file the session reads (it need not exist).
  TRemoteWorld(int count, const QString& folder, const std::string& settings = "/nonexistent/lyrova.ini")
      : session({settings, "/nonexistent/"}), night(session, TQueueStore(folder)) {
    const CatalogDumps disc = NumberedDisc(count);
    session.SongsCatalog().LoadRecords(
        {disc.bin, {reinterpret_cast<const std::uint8_t*>(disc.txt.data()), disc.txt.size()}});
    session.AttachPlayer(&player);
    player.log.clear();
  }

  TKaraokeSession session;
  TRecordingPlayer player;
  TKaraokeNight night;
};

}  // namespace lyrova::test
