/*
 * Builds the singer queue panel, wires its buttons, tree and boxes to the night, and redraws from
 * the night on each change. Edits go through night_.Queue().Edit with a lambda on TSingerQueue,
 * while Refresh rebuilds the tree, the key and tempo boxes and the next-turns line from
 * night_.Singers(). Requests that need the main window leave as signals: signing up, saving
 * history, the countdown, the newcomer rule and the remote address. In the key and tempo boxes,
 * the lowest value means the song's own, and the tempo is stored as the negated slider position.
 */
#include "app/window/queue_panel.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <cmath>

#include "app/window/queue_tree.h"
#include "config/party_settings.h"
#include "playback/master_settings.h"
#include "session/karaoke_night.h"
#include "session/slider_rules.h"

namespace lyrova {

namespace {

constexpr int kCodeSide = 100;  // pixels of the QR code in the panel

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// Tempo steps shown as the song's tempo in percent, as the slider shows them;
// a percent typed in takes the nearest step.
class TTempoBox : public QSpinBox {
 public:
  using QSpinBox::QSpinBox;

 protected:
  // A step is shown as the tempo percent it gives, through the same TempoFactor and TempoText the
  // tree's rows use.
  QString textFromValue(int steps) const override { return QString::fromStdString(TempoText(TempoFactor(steps))); }
  int valueFromText(const QString& text) const override {
    // The special text maps back to the minimum, the value that stands for the song's own tempo.
    if (text == specialValueText()) return minimum();
    const double percent = Percent(text).value_or(100);
    // The search starts from step 0 and moves only to a step that is strictly closer, so a tie
    // keeps the lower step, and the minimum itself, the "own" value, is never picked. Text that
    // does not parse counts as 100 percent.
    int best = 0;
    for (int steps = minimum() + 1; steps <= maximum(); ++steps)
      if (std::abs(TempoFactor(steps) * 100 - percent) < std::abs(TempoFactor(best) * 100 - percent)) best = steps;
    return best;
  }
  QValidator::State validate(QString& text, int&) const override {
    // Anything that is not a number stays Intermediate, so the box cannot take it as a value while
    // typing still goes on.
    if (text == specialValueText() || Percent(text)) return QValidator::Acceptable;
    return QValidator::Intermediate;
  }

 private:
  static std::optional<double> Percent(QString text) {
    bool number = false;
    const double percent = text.remove(QLatin1Char('%')).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&number);
    return number ? std::optional<double>(percent) : std::nullopt;
  }
};

}  // namespace

TQueuePanel::TQueuePanel(TKaraokeNight& night, QWidget* parent)
    : QWidget(parent), night_(night) {
  auto* stack = new QVBoxLayout(this);
  stack->setContentsMargins(4, 4, 4, 4);
  stack->setSpacing(4);
  auto* title = new QLabel(tr("Singer queue"), this);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  stack->addWidget(title);

  auto* signUp = new QHBoxLayout;
  name_ = new QLineEdit(this);
  // The field caps the typed name at the queue's own length limit.
  name_->setMaxLength(TSingerQueue::kMaxNameLength);
  name_->setPlaceholderText(tr("Singer's name"));
  add_ = new QPushButton(tr("Sign up"), this);
  add_->setToolTip(tr("Sign the singer up for the songs chosen in the catalogue"));
  signUp->addWidget(name_, 1);
  signUp->addWidget(add_);
  stack->addLayout(signUp);

  tree_ = new TQueueTree(this);
  stack->addWidget(tree_, 1);
  next_ = new QLabel(this);
  next_->setWordWrap(true);
  next_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Room for the next three turns and the countdown without pushing the rest.
  next_->setMinimumHeight(4 * next_->fontMetrics().lineSpacing());
  stack->addWidget(next_);

  // The chosen song's own key and tempo; the lowest value is the song's own.
  const TSliderRule& keys = SliderRule(TSliderKind::Key);
  const TSliderRule& tempos = SliderRule(TSliderKind::Tempo);
  auto* own = new QHBoxLayout;
  key_ = new QSpinBox(this);
  // One below the slider's range is the "own" value, since QSpinBox shows its special value text
  // at its minimum.
  key_->setRange(keys.minimum - 1, keys.maximum);
  key_->setSpecialValueText(tr("own"));
  key_->setToolTip(tr("The chosen song's key for this singer, in semitones"));
  tempo_ = new TTempoBox(this);
  // The tempo box uses the same scheme: its minimum, one below the slider's range, means the
  // song's own tempo.
  tempo_->setRange(tempos.minimum - 1, tempos.maximum);
  tempo_->setSpecialValueText(tr("own"));
  tempo_->setToolTip(tr("The chosen song's tempo for this singer"));
  own->addWidget(new QLabel(tr("Key:"), this));
  own->addWidget(key_, 1);
  own->addWidget(new QLabel(tr("Tempo:"), this));
  own->addWidget(tempo_, 1);
  stack->addLayout(own);

  auto* buttons = new QGridLayout;
  auto* start = new QPushButton(tr("Start"), this);
  start->setToolTip(tr("Sing the queue's song chosen, or the next turn"));
  auto* sung = new QPushButton(tr("Sung"), this);
  auto* hold = new QPushButton(tr("Hold"), this);
  hold->setToolTip(tr("Pass the singer over until released; press again to release"));
  auto* remove = new QPushButton(tr("Remove"), this);
  auto* history = new QPushButton(tr("History…"), this);
  history->setToolTip(tr("Save who sang what to a CSV file"));
  buttons->addWidget(start, 0, 0);
  buttons->addWidget(sung, 0, 1);
  buttons->addWidget(hold, 0, 2);
  buttons->addWidget(remove, 1, 0);
  buttons->addWidget(history, 1, 1, 1, 2);
  stack->addLayout(buttons);

  auto* countdownRow = new QHBoxLayout;
  countdownRow->addWidget(new QLabel(tr("Before a song, s:"), this));
  countdown_ = new QSpinBox(this);
  countdown_->setRange(0, TPartySettings::kMostUpNextSeconds);
  // A countdown of 0 shows as the special text and means waiting for the host; the upper bound is
  // the settings' own limit.
  countdown_->setSpecialValueText(tr("wait"));
  countdown_->setToolTip(tr("How long \"up next\" shows before a song; 0 waits for the host"));
  countdownRow->addWidget(countdown_);
  stack->addLayout(countdownRow);
  newcomer_ = new QCheckBox(tr("Newcomers from the next round"), this);
  stack->addWidget(newcomer_);

  remoteLine_ = new QLabel(this);
  remoteLine_->setWordWrap(true);
  remoteLine_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  remoteCode_ = new QLabel(this);
  remoteCode_->setFixedSize(kCodeSide, kCodeSide);
  address_ = new QComboBox(this);
  address_->setToolTip(tr("The address on which the remote waits for the guests' phones"));
  // The code beside the address choice, so that the tree keeps its height;
  // the address and the PIN in full under them.
  auto* remoteRow = new QHBoxLayout;
  auto* remoteChoice = new QVBoxLayout;
  remoteChoice->addWidget(address_);
  pin_ = new QLabel(this);
  QFont large = pin_->font();
  large.setBold(true);
  large.setPointSizeF(large.pointSizeF() * 1.5);
  pin_->setFont(large);
  pin_->setMinimumHeight(2 * pin_->fontMetrics().lineSpacing());
  remoteChoice->addWidget(pin_);
  remoteChoice->addStretch(1);
  remoteRow->addWidget(remoteCode_);
  remoteRow->addLayout(remoteChoice, 1);
  stack->addLayout(remoteRow);
  stack->addWidget(remoteLine_);
  // The remote starts hidden until the main window fills it in.
  ShowRemote({}, {}, {});
  // Tab keeps going round the song lists and the search; the panel is
  // reached by a click.
  for (QWidget* child : findChildren<QWidget*>())
    if (child->focusPolicy() & Qt::TabFocus) child->setFocusPolicy(Qt::ClickFocus);

  // Both the button and Enter send the typed name as it stands; the main window checks it.
  connect(add_, &QPushButton::clicked, this, [this] { emit addRequested(name_->text()); });
  connect(name_, &QLineEdit::returnPressed, this, [this] { emit addRequested(name_->text()); });
  connect(start, &QPushButton::clicked, this, &TQueuePanel::StartClick);
  connect(sung, &QPushButton::clicked, this, &TQueuePanel::SungClick);
  connect(hold, &QPushButton::clicked, this, &TQueuePanel::HoldClick);
  connect(remove, &QPushButton::clicked, this, &TQueuePanel::RemoveClick);
  connect(history, &QPushButton::clicked, this, &TQueuePanel::saveHistoryRequested);
  connect(countdown_, &QSpinBox::valueChanged, this, &TQueuePanel::countdownChanged);
  connect(newcomer_, &QCheckBox::toggled, this, &TQueuePanel::newcomerRuleChanged);
  connect(address_, &QComboBox::textActivated, this, &TQueuePanel::addressChosen);
  connect(key_, &QSpinBox::valueChanged, this, &TQueuePanel::KeyTempoChanged);
  connect(tempo_, &QSpinBox::valueChanged, this, &TQueuePanel::KeyTempoChanged);
  // Choosing another row reloads the key and tempo boxes with that entry's values.
  connect(tree_, &QTreeWidget::currentItemChanged, this, &TQueuePanel::ShowChosenKeyTempo);
  connect(tree_, &TQueueTree::singerMoved, this, [this](const std::string& name, int to) {
    // The tree only reports a move; the queue carries it out, and the rows are rebuilt by Refresh
    // when the night reports a change.
    night_.Queue().Edit([&](TSingerQueue& q) { return q.MoveSinger(name, to); });
  });
  connect(tree_, &TQueueTree::entryMoved, this, [this](std::uint64_t id, int to) {
    night_.Queue().Edit([&](TSingerQueue& q) { return q.MoveEntry(id, to); });
  });
  connect(&night_, &TKaraokeNight::changed, this, &TQueuePanel::Refresh);
  // First fill, before any change has been reported.
  Refresh();
}

QTreeWidget* TQueuePanel::Tree() const { return tree_; }

std::uint64_t TQueuePanel::ChosenEntry() const { return tree_->ChosenEntry(); }

std::string TQueuePanel::ChosenSinger() const { return tree_->ChosenSinger(); }

void TQueuePanel::SetAddresses(const QStringList& addresses, const QString& current) {
  // No signal leaves the combo box while it is cleared and refilled.
  const QSignalBlocker quiet(address_);
  address_->clear();
  address_->addItems(addresses);
  address_->setCurrentText(current);
}

void TQueuePanel::ShowRemote(const QString& url, const QString& pin, const QImage& code) {
  // An empty url hides the line, the PIN and the address box; the code label hides only when the
  // image is null.
  remoteLine_->setVisible(!url.isEmpty());
  pin_->setVisible(!url.isEmpty());
  address_->setVisible(!url.isEmpty());
  remoteCode_->setVisible(!code.isNull());
  if (url.isEmpty()) return;
  remoteLine_->setText(tr("Remote: %1").arg(url));
  pin_->setText(tr("Host's PIN:\n%1").arg(pin));
  if (!code.isNull())
    remoteCode_->setPixmap(
        QPixmap::fromImage(code.scaled(kCodeSide, kCodeSide, Qt::KeepAspectRatio, Qt::FastTransformation)));
}

void TQueuePanel::Refresh() {
  const TSingerQueue& q = night_.Singers();
  // The turns in order serve the tree for its round column and the line below for who is next.
  const std::vector<TTurn> turns = q.Upcoming();
  tree_->Show(q, turns);
  ShowChosenKeyTempo();

  QStringList next;
  // At most three turns, joined by semicolons.
  for (std::size_t i = 0; i < turns.size() && i < 3; ++i)
    next << Text(turns[i].entry->singer) + QStringLiteral(" — ") + Text(turns[i].entry->title);
  QString line = next.isEmpty() ? tr("The queue is empty") : tr("Next: %1").arg(next.join(QStringLiteral("; ")));
  // The countdown line appears only while the runner has seconds left.
  if (const std::optional<int> left = night_.Runner().SecondsLeft())
    line += QLatin1Char('\n') + tr("Starts in %1 s").arg(*left);
  next_->setText(line);
}

void TQueuePanel::StartClick() {
  // A chosen entry plays directly only when nothing is playing; otherwise, and when a singer row
  // or nothing is chosen (id 0), the runner starts the next turn.
  if (const std::uint64_t id = ChosenEntry(); id != 0 && night_.Singers().Playing() == nullptr) {
    night_.Runner().Play(id);
  } else {
    night_.Runner().StartNext();
  }
}

void TQueuePanel::RemoveClick() {
  // An id of 0 means a singer row or nothing is chosen; the playing entry is never removed from
  // here.
  if (const std::uint64_t id = ChosenEntry()) {
    if (night_.Singers().Playing() && night_.Singers().Playing()->id == id) return;
    night_.Queue().Edit([&](TSingerQueue& q) { return q.Remove(id); });
  } else if (const std::string name = ChosenSinger(); !name.empty()) {
    night_.Queue().Edit([&](TSingerQueue& q) { return q.RemoveSinger(name); });
  }
}

void TQueuePanel::HoldClick() {
  const std::string name = ChosenSinger();
  // Looks up the chosen singer to flip its held flag; no match, including an empty name, does
  // nothing.
  for (const TQueueSinger& s : night_.Singers().Singers()) {
    if (s.name != name) continue;
    const bool held = !s.held;
    night_.Queue().Edit([&](TSingerQueue& q) { return q.SetHeld(name, held); });
    return;
  }
}

void TQueuePanel::SungClick() {
  const std::uint64_t id = ChosenEntry();
  // With nothing chosen, or with the entry the runner is playing chosen, nothing is marked sung.
  if (id == 0 || (night_.Runner().PlayingId() && *night_.Runner().PlayingId() == id)) return;
  night_.Queue().Edit([&](TSingerQueue& q) { return q.Done(id, TQueueKeeper::Now()); });
}

void TQueuePanel::ShowChosenKeyTempo() {
  const TQueueEntry* entry = night_.Singers().Find(ChosenEntry());
  // The blockers keep these programmatic setValue calls from reaching KeyTempoChanged, which would
  // write the values back to the entry.
  const QSignalBlocker quietKey(key_);
  const QSignalBlocker quietTempo(tempo_);
  key_->setEnabled(entry != nullptr);
  tempo_->setEnabled(entry != nullptr);
  // An entry without its own value shows the box minimum, read as "own"; the stored tempo is
  // negated back to a slider position.
  key_->setValue(entry && entry->key ? *entry->key : key_->minimum());
  tempo_->setValue(entry && entry->tempo ? -*entry->tempo : tempo_->minimum());
}

void TQueuePanel::KeyTempoChanged() {
  const std::uint64_t id = ChosenEntry();
  // A singer row or no row chosen gives id 0, and the boxes change nothing.
  if (id == 0) return;
  const auto own = [](const QSpinBox* box, int sign) {
    // The minimum gives nullopt, the song's own; any other value is multiplied by sign, so a tempo
    // box at 3 stores -3.
    return box->value() == box->minimum() ? std::nullopt : std::optional<int>(sign * box->value());
  };
  // Tempo steps faster are the slider's positions negated.
  night_.SetKeyTempo(id, own(key_, 1), own(tempo_, -1));
}

}  // namespace lyrova
