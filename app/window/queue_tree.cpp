/*
 * Shows the singer queue as a two-column tree and turns drags into move requests. Show rebuilds
 * every row from a TSingerQueue, tagging each row with an entry id and a singer name in item data
 * roles, and the chosen-row accessors read those roles back. Qt does not apply a drop: dropEvent
 * works out the target index and emits singerMoved or entryMoved, leaving the move to whoever
 * holds the queue.
 */
#include "app/window/queue_tree.h"

#include <QDropEvent>
#include <QHeaderView>
#include <map>

#include "session/singer_queue.h"
#include "session/slider_rules.h"
#include "playback/master_settings.h"

namespace lyrova {

namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// "0012 Калинка", and the entry's own key and tempo when it has them.
QString EntryText(const TQueueEntry& e, bool playing) {
  // The code is zero-padded to four digits, so code 12 shows as "0012", and a playing entry gets a
  // play mark in front.
  QString text = (playing ? QStringLiteral("▶ ") : QString()) +
                 QStringLiteral("%1 %2").arg(e.code, 4, 10, QLatin1Char('0')).arg(Text(e.title));
  QStringList own;
  if (e.key) own << TQueueTree::tr("key %1").arg(Text(KeyText(*e.key)));
  // The stored tempo is negated back to a slider position before its factor is shown.
  if (e.tempo) own << TQueueTree::tr("tempo %1").arg(Text(TempoText(TempoFactor(-*e.tempo))));
  if (!own.isEmpty()) text += QStringLiteral(" (") + own.join(QStringLiteral(", ")) + QLatin1Char(')');
  return text;
}

}  // namespace

TQueueTree::TQueueTree(QWidget* parent) : QTreeWidget(parent) {
  setColumnCount(2);
  setHeaderLabels({tr("Singer / song"), tr("Round")});
  header()->setStretchLastSection(false);
  header()->setSectionResizeMode(0, QHeaderView::Stretch);
  header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  setDragDropMode(QAbstractItemView::InternalMove);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setRootIsDecorated(true);
}

void TQueueTree::Show(const TSingerQueue& q, const std::vector<TTurn>& turns) {
  // The chosen row is noted before clear() and found again afterwards by entry id, or by name for
  // a singer row.
  const std::uint64_t chosenId = ChosenEntry();
  const std::string chosenName = ChosenSinger();
  std::map<std::uint64_t, int> rounds;
  for (const TTurn& t : turns) rounds[t.entry->id] = t.round;
  const TQueueEntry* playing = q.Playing();

  clear();
  QTreeWidgetItem* chosen = nullptr;
  for (const TQueueSinger& singer : q.Singers()) {
    auto* top = new QTreeWidgetItem(this);
    top->setText(0, Text(singer.name) + (singer.held ? tr(" (held)") : QString()));
    top->setData(0, kIdRole, 0);
    top->setData(0, kNameRole, Text(singer.name));
    top->setFlags(top->flags() | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
    if (singer.name == chosenName && chosenId == 0) chosen = top;
    for (const TQueueEntry& e : singer.songs) {
      auto* row = new QTreeWidgetItem(top);
      row->setText(0, EntryText(e, playing == &e));
      row->setToolTip(0, row->text(0));
      // The round column stays blank for the playing entry and for entries not among the turns.
      if (playing != &e && rounds.count(e.id)) row->setText(1, QString::number(rounds[e.id]));
      row->setData(0, kIdRole, QVariant::fromValue<qulonglong>(e.id));
      row->setData(0, kNameRole, Text(singer.name));
      // Song rows can be dragged but take no drops; singer rows take both.
      row->setFlags((row->flags() | Qt::ItemIsDragEnabled) & ~Qt::ItemIsDropEnabled);
      if (e.id == chosenId) chosen = row;
    }
  }
  expandAll();
  if (chosen) setCurrentItem(chosen);
}

std::uint64_t TQueueTree::ChosenEntry() const {
  const QTreeWidgetItem* item = currentItem();
  return item ? item->data(0, kIdRole).toULongLong() : 0;
}

std::string TQueueTree::ChosenSinger() const {
  const QTreeWidgetItem* item = currentItem();
  return item ? item->data(0, kNameRole).toString().toStdString() : std::string();
}

void TQueueTree::dropEvent(QDropEvent* event) {
  QTreeWidgetItem* dragged = currentItem();
  QTreeWidgetItem* target = itemAt(event->position().toPoint());
  // IgnoreAction with accept stops Qt from moving the items itself, so only the signal goes out.
  event->setDropAction(Qt::IgnoreAction);
  event->accept();
  if (!dragged || !target || dragged == target) return;
  const bool below = dropIndicatorPosition() == QAbstractItemView::BelowItem;
  if (!dragged->parent()) {
    // A singer dropped on a song goes to that song's singer's place.
    QTreeWidgetItem* place = target->parent() ? target->parent() : target;
    int to = indexOfTopLevelItem(place) + (below && !target->parent() ? 1 : 0);
    // The index counts as if the dragged row were already taken out: singer 0 dropped below singer
    // 2 gives 3, then 2.
    if (to > indexOfTopLevelItem(dragged)) --to;
    emit singerMoved(dragged->data(0, kNameRole).toString().toStdString(), to);
    return;
  }
  // Songs move only among their singer's own.
  if (target->parent() != dragged->parent()) return;
  QTreeWidgetItem* parent = dragged->parent();
  int to = parent->indexOfChild(target) + (below ? 1 : 0);
  if (to > parent->indexOfChild(dragged)) --to;
  emit entryMoved(dragged->data(0, kIdRole).toULongLong(), to);
}

}  // namespace lyrova
