/*
 * Presents a vector of TSongEntry as a flat Qt table: five text columns from each row's texts and
 * a sixth for the song's kind. SetEntries resets the whole model, Append inserts rows at the end
 * and Remove takes out one row. Each of them sends Qt's notifications first and changed
 * afterwards. SortByColumn reorders the rows as a layout change and remaps persistent indexes, so
 * the selection moves with its songs.
 */
#include "session/song_table_model.h"

#include <algorithm>

namespace lyrova {
namespace {

// Captions for the text columns by column index. The array holds kKindColumn items, and the kind
// column's caption comes from tr instead.
const char* const kCaptions[TSongTableModel::kKindColumn] = {"Код", "Название", "Исполнитель", "Музыка", "Слова"};

}  // namespace

// Rows exist only under the invisible root, so the model is a flat table.
int TSongTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }

int TSongTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant TSongTableModel::data(const QModelIndex& index, int role) const {
  // The role decides what a valid cell gives: DisplayRole returns the column's text, or the kind
  // name in the kind column. kCodeRole returns the code in every column, and other roles give
  // nothing.
  if (!index.isValid() || index.row() >= Count() || index.column() >= kColumnCount) return {};
  const TSongEntry& entry = entries_[static_cast<std::size_t>(index.row())];
  if (role == Qt::DisplayRole) {
    if (index.column() == kKindColumn) return KindName(entry.kind);
    return QString::fromStdString(entry.texts[static_cast<std::size_t>(index.column())]);
  }
  if (role == kCodeRole) return QVariant::fromValue(entry.code);
  return {};
}

QVariant TSongTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumnCount) return {};
  if (section == kKindColumn) return tr("Kind");
  return QString::fromUtf8(kCaptions[section]);
}

QString TSongTableModel::KindName(SongKind kind) {
  // Any kind other than CDG or video reaches the MIDI name at the end.
  switch (kind) {
    case SongKind::Cdg: return QStringLiteral("CDG");
    case SongKind::Video: return tr("Video");
    case SongKind::Midi: break;
  }
  return QStringLiteral("MIDI");
}

void TSongTableModel::SetEntries(std::vector<TSongEntry> entries) {
  beginResetModel();
  entries_ = std::move(entries);
  endResetModel();
  emit changed();
}

void TSongTableModel::Append(const std::vector<TSongEntry>& entries) {
  if (entries.empty()) return;
  // Qt takes an inclusive range: appending 2 rows to 3 inserts rows 3 to 4.
  beginInsertRows({}, Count(), Count() + static_cast<int>(entries.size()) - 1);
  entries_.insert(entries_.end(), entries.begin(), entries.end());
  endInsertRows();
  emit changed();
}

void TSongTableModel::Remove(int row) {
  if (row < 0 || row >= Count()) return;
  beginRemoveRows({}, row, row);
  entries_.erase(entries_.begin() + row);
  endRemoveRows();
  emit changed();
}

void TSongTableModel::SortByColumn(int column) {
  // order[r] is the old row that lands at new row r. The kind column sorts row indices stably by
  // kind; the other columns use SortedRowOrder on copies of the row texts.
  std::vector<int> order;
  if (column == kKindColumn) {
    order.resize(entries_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      return entries_[static_cast<std::size_t>(a)].kind < entries_[static_cast<std::size_t>(b)].kind;
    });
  } else {
    std::vector<SongRowTexts> rows;
    rows.reserve(entries_.size());
    for (const TSongEntry& e : entries_) rows.push_back(e.texts);
    order = SortedRowOrder(rows, column);
  }

  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  std::vector<int> newRow(order.size());
  std::vector<TSongEntry> sorted;
  sorted.reserve(order.size());
  for (std::size_t r = 0; r < order.size(); ++r) {
    // newRow inverts order: order {2,0,1} gives newRow[2]=0, newRow[0]=1 and newRow[1]=2.
    // Persistent indexes are then moved through it once the entries are replaced.
    newRow[static_cast<std::size_t>(order[r])] = static_cast<int>(r);
    sorted.push_back(std::move(entries_[static_cast<std::size_t>(order[r])]));
  }
  entries_ = std::move(sorted);
  const QModelIndexList before = persistentIndexList();
  QModelIndexList after;
  after.reserve(before.size());
  for (const QModelIndex& index : before) after.push_back(this->index(newRow[static_cast<std::size_t>(index.row())], index.column()));
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
  emit changed();
}

}  // namespace lyrova
