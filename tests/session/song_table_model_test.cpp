// The song lists as a model: a sort keeps what the views selected with the
// songs it moved, and every change is announced.

#include "session/song_table_model.h"

#include <gtest/gtest.h>

#include <QItemSelectionModel>

namespace lyrova {
namespace {

// Builds an entry whose caption is the code padded with zeros to at least four digits, so 3 gives
// "0003" while 10001 stays "10001"; sixteen chars hold any 32-bit code, and the kind is MIDI
// unless given.
TSongEntry Song(std::uint32_t code, const char* title, const char* singer, SongKind kind = SongKind::Midi) {
  char caption[16];
  std::snprintf(caption, sizeof caption, "%.4u", code);
  return {code, {caption, title, singer, "", ""}, {}, kind};
}

TEST(SongTableModel, SortingMovesTheSelectionWithItsSongs) {
  TSongTableModel songs;
  int changes = 0;
  // Counts each changed signal; the test expects four in all: SetEntries, Append, the sort and
  // Remove(1), with Remove(7) adding none.
  QObject::connect(&songs, &TSongTableModel::changed, [&] { ++changes; });
  songs.SetEntries({Song(3, "Утро", "хор"), Song(1, "Ночь", "Альт"), Song(2, "Вечер", "Бас")});
  songs.Append({Song(10001, "Alpha", "Beatles")});
  EXPECT_EQ(songs.rowCount(), 4);
  EXPECT_EQ(songs.data(songs.index(0, 1)).toString(), QStringLiteral("Утро"));
  EXPECT_EQ(songs.data(songs.index(3, 0), TSongTableModel::kCodeRole).toUInt(), 10001u);
  EXPECT_EQ(songs.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Исполнитель"));

  // The selection is tied to the model, so after the sort the row of Утро should move from 0 to 3
  // and the current Alpha row from 3 to 0.
  QItemSelectionModel selection(&songs);
  selection.select(songs.index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);  // Утро
  selection.setCurrentIndex(songs.index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);  // Alpha
  // Column 2 holds the singer, so the codes become 10001, 1, 2, 3.
  songs.SortByColumn(2);  // Beatles, Альт, Бас, хор
  std::vector<std::uint32_t> codes;
  for (const TSongEntry& e : songs.Entries()) codes.push_back(e.code);
  EXPECT_EQ(codes, (std::vector<std::uint32_t>{10001, 1, 2, 3}));
  EXPECT_EQ(selection.currentIndex().row(), 0);
  std::vector<int> selected;
  for (const QModelIndex& index : selection.selectedRows()) selected.push_back(index.row());
  std::sort(selected.begin(), selected.end());
  EXPECT_EQ(selected, (std::vector<int>{0, 3}));

  // After the sort, row 1 is code 1; removing it shifts code 2 into row 1 and leaves rows 0 to 2,
  // so row 3 throws.
  songs.Remove(1);
  songs.Remove(7);  // no such row: nothing
  EXPECT_EQ(songs.Count(), 3);
  EXPECT_EQ(songs.Entry(1).code, 2u);
  EXPECT_THROW(songs.Entry(3), std::out_of_range);
  EXPECT_EQ(changes, 4);
}

TEST(SongTableModel, TheKindColumnNamesAndSortsWhatEachSongIsMadeOf) {
  TSongTableModel songs;
  // Kinds in entry order: Video, MIDI, CDG, Video, MIDI.
  songs.SetEntries({Song(10001, "A", "x", SongKind::Video), Song(1, "B", "y"), Song(10002, "C", "z", SongKind::Cdg),
                    Song(10003, "D", "w", SongKind::Video), Song(2, "E", "v")});
  EXPECT_EQ(songs.columnCount(), 6);
  EXPECT_EQ(songs.headerData(TSongTableModel::kKindColumn, Qt::Horizontal).toString(), QStringLiteral("Kind"));
  const int k = TSongTableModel::kKindColumn;
  EXPECT_EQ(songs.data(songs.index(0, k)).toString(), QStringLiteral("Video"));
  EXPECT_EQ(songs.data(songs.index(1, k)).toString(), QStringLiteral("MIDI"));
  EXPECT_EQ(songs.data(songs.index(2, k)).toString(), QStringLiteral("CDG"));
  // MIDI, then CDG, then video; songs of one kind keep their order.
  songs.SortByColumn(k);
  std::vector<std::uint32_t> codes;
  for (const TSongEntry& e : songs.Entries()) codes.push_back(e.code);
  // MIDI codes 1 and 2 keep their entry order, and videos 10001 before 10003 show the sort is
  // stable.
  EXPECT_EQ(codes, (std::vector<std::uint32_t>{1, 2, 10002, 10001, 10003}));
}

}  // namespace
}  // namespace lyrova
