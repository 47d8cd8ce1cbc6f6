#pragma once
// TQueuePanel: the singer queue in the main window. The host signs singers
// up for the songs chosen in the catalogue, drags singers and their songs
// into another order, removes, holds back, marks sung and starts the run;
// the panel shows the rotation (singers with their songs, the round each is
// sung in, an entry's own key and tempo), who is next, and the phone
// remote's address with its PIN and QR code. It shows the night's queue and
// hands it intent; the rules live in TSingerQueue, TQueueRunner and
// TKaraokeNight.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QCheckBox;
class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace lyrova {

class TKaraokeNight;
class TQueueTree;

class TQueuePanel : public QWidget {
  Q_OBJECT

 public:
  explicit TQueuePanel(TKaraokeNight& night, QWidget* parent = nullptr);

  QLineEdit* NameEdit() const { return name_; }
  QTreeWidget* Tree() const;
  QPushButton* AddButton() const { return add_; }
  QSpinBox* CountdownBox() const { return countdown_; }
  QCheckBox* NewcomerBox() const { return newcomer_; }
  QLabel* RemoteLine() const { return remoteLine_; }
  QLabel* PinLine() const { return pin_; }
  QLabel* NextLine() const { return next_; }
  // The chosen entry's own key (semitones) and tempo (steps faster); their
  // lowest value stands for the song's own.
  QSpinBox* KeyBox() const { return key_; }
  QSpinBox* TempoBox() const { return tempo_; }

  // The entry or the singer of the row chosen in the tree.
  std::uint64_t ChosenEntry() const;
  std::string ChosenSinger() const;

  // The addresses the remote may listen on, `current` chosen.
  void SetAddresses(const QStringList& addresses, const QString& current);
  QComboBox* AddressBox() const { return address_; }
  // The remote's address and PIN, and its QR code; empty hides them.
  void ShowRemote(const QString& url, const QString& pin, const QImage& code);

  // Shows the queue as it stands.
  void Refresh();

  // Actions of the buttons.
  void StartClick();
  void RemoveClick();
  void HoldClick();
  void SungClick();
  // The key and tempo boxes, typed or stepped: the chosen entry takes them.
  void KeyTempoChanged();

 signals:
  // "В очередь": the catalogue's chosen songs under this name.
  void addRequested(const QString& name);
  void saveHistoryRequested();
  void countdownChanged(int seconds);
  void newcomerRuleChanged(bool nextRound);
  void addressChosen(const QString& address);

 private:
  // The boxes show the entry chosen in the tree.
  void ShowChosenKeyTempo();

  TKaraokeNight& night_;
  QLineEdit* name_ = nullptr;
  QPushButton* add_ = nullptr;
  TQueueTree* tree_ = nullptr;
  QLabel* next_ = nullptr;
  QSpinBox* countdown_ = nullptr;
  QCheckBox* newcomer_ = nullptr;
  QLabel* remoteLine_ = nullptr;
  QLabel* remoteCode_ = nullptr;
  QLabel* pin_ = nullptr;
  QComboBox* address_ = nullptr;
  QSpinBox* key_ = nullptr;
  QSpinBox* tempo_ = nullptr;
};

}  // namespace lyrova
