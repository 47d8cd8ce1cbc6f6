#pragma once
// TQueueTree: the rotation as a tree, singers on top and their songs below.
// A drop is not carried out by the tree: it says which singer or song goes
// to which place, the queue moves it, and the tree is filled again.

#include <QTreeWidget>
#include <cstdint>
#include <string>
#include <vector>

namespace lyrova {

class TSingerQueue;
struct TTurn;

class TQueueTree : public QTreeWidget {
  Q_OBJECT

 public:
  static constexpr int kIdRole = Qt::UserRole;      // an entry's id; 0 on a singer's row
  static constexpr int kNameRole = Qt::UserRole + 1;  // the singer's name (UTF-8)

  explicit TQueueTree(QWidget* parent = nullptr);

  // Fills the tree with the queue, `turns` its order of turns (for the
  // rounds), keeping the row chosen.
  void Show(const TSingerQueue& queue, const std::vector<TTurn>& turns);
  // The entry or the singer of the row chosen: 0 or empty when none is.
  std::uint64_t ChosenEntry() const;
  std::string ChosenSinger() const;

 signals:
  void singerMoved(const std::string& name, int to);
  void entryMoved(std::uint64_t id, int to);

 protected:
  void dropEvent(QDropEvent* event) override;
};

}  // namespace lyrova
