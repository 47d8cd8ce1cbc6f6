// The main window's regions: the link strip (with the singer queue's switch)
// on top; below it the catalogue with the player bar at its foot, the middle
// column of buttons and sliders, the right column with the playlist and the
// search, and the queue panel when it is shown.

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

#include "app/widgets/link_strip.h"
#include "app/widgets/picture_button.h"
#include "session/search_dispatch.h"
#include "app/window/dialog_adapters.h"
#include "app/window/library_bar.h"
#include "app/window/main_window.h"
#include "app/window/now_playing_line.h"
#include "app/window/song_view.h"
#include "app/window/sound_line.h"
#include "app/window/track_bar.h"
#include "playback/master_settings.h"
#include "playback/playback_engine.h"

namespace lyrova {

namespace {

// The player bar's fixed height, which the catalogue column gives up at its foot.
constexpr int kPlayerBarHeight = 50;
// Wide enough for the three sliders with their names and values under and
// over them.
constexpr int kSliderCellWidth = 40;
constexpr int kSliderHeight = 150;
// 3 × 40 + 4 gives 124 pixels for the middle column.
constexpr int kMiddleColumnWidth = 3 * kSliderCellWidth + 4;
constexpr int kRightColumnWidth = 188;

// Removes a layout's margins and spacing and returns it, so it can wrap the `new` expression
// directly.
QBoxLayout* Bare(QBoxLayout* layout) {
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  return layout;
}

// Tempo and key positions are negated because a vertical slider's top is its lowest value, so the
// top reads as faster or higher: a key position of -2 shows `KeyText(2)`. Volume uses the position
// as it is.
QString SliderValueText(TSliderKind kind, int position) {
  switch (kind) {
    case TSliderKind::Tempo: return QString::fromStdString(TempoText(TempoFactor(-position)));
    case TSliderKind::Key: return QString::fromStdString(KeyText(-position));
    case TSliderKind::Volume: return QString::fromStdString(VolumeText(VolumeHundredthsDb(position)));
  }
  return {};
}

}  // namespace

// `BuildRightColumn` must run before the tab order is set, because it creates `edit1_` and the
// search-mode buttons used there.
void TForm1::BuildWindow() {
  auto* root = Bare(new QVBoxLayout(this));
  // The singer queue's switch sits on the link strip, where the designed
  // window has room to spare.
  auto* top = Bare(new QHBoxLayout);
  queueButton_ = new QToolButton(this);
  queueButton_->setAutoRaise(true);
  queueButton_->setFixedHeight(TLinkStrip::kHeight);
  top->addWidget(queueButton_);
  // The link strip takes all the spare width, so the queue button keeps its natural size.
  top->addWidget(new TLinkStrip(*shell_, QString::fromStdString(ProgramFolder()), this), 1);
  root->addLayout(top);

  auto* body = Bare(new QHBoxLayout);
  auto* left = Bare(new QVBoxLayout);
  listView1_ = new TSongView(true, this);
  left->addWidget(listView1_, 1);
  libraryBar_ = new TLibraryBar([this] { ShowUnreadFiles(); }, this);
  left->addWidget(libraryBar_);
  nowPlayingLine_ = new TNowPlayingLine([this] { return session_->NowPlaying(); }, this);
  left->addWidget(nowPlayingLine_);
  left->addWidget(BuildPlayerBar());
  // Only the catalogue column stretches; the middle and right columns have fixed widths.
  body->addLayout(left, 1);
  body->addWidget(BuildMiddleColumn());
  body->addWidget(BuildRightColumn());
  // Stays empty until a panel of the evening is placed in it.
  sidePanel_ = Bare(new QVBoxLayout);
  body->addLayout(sidePanel_);
  root->addLayout(body, 1);

  // Tab goes round the two lists, the search box and the search mode; the
  // sliders are no stop (they would hand the focus straight back).
  QList<QWidget*> order{listView1_, listView2_, edit1_};
  for (QAbstractButton* radio : radioGroup1_->buttons()) order.push_back(radio);
  // Ending the list at the catalogue again closes the loop: Tab from the last search mode returns
  // to the first list. With six modes the list holds 10 entries, which gives 9 `setTabOrder`
  // calls.
  order.push_back(listView1_);
  for (int i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
}

QWidget* TForm1::BuildPlayerBar() {
  auto* bar = new QWidget(this);
  bar->setFixedHeight(kPlayerBarHeight);
  auto* row = Bare(new QHBoxLayout(bar));
  auto* stop = new TPictureButton(QStringLiteral("STOP"), bar);
  auto* pause = new TPictureButton(QStringLiteral("PAUSE"), bar);
  pause_ = pause;
  auto* config = new TPictureButton(QStringLiteral("CONFIG"), bar);
  auto* video = new TPictureButton(QStringLiteral("VIDEO"), bar);
  row->addWidget(stop);
  row->addWidget(pause);
  // Reports no status until the playback engine exists.
  soundLine_ = new TSoundLine(
      [this]() -> std::optional<TAudioStatus> {
        if (!engine_) return std::nullopt;
        return engine_->AudioStatus();
      },
      bar);
  row->addSpacing(8);
  // Beside two buttons the longer texts take two or three short lines.
  soundLine_->setWordWrap(true);
  row->addWidget(soundLine_, 1);
  row->addWidget(config);
  row->addWidget(video);
  // The buttons are stored in `images_` by their number (5 stop, 8 config, 7 video), which
  // `PictureButton` and the hints use. Pause is kept apart in `pause_`.
  images_[5] = stop;
  images_[8] = config;
  images_[7] = video;
  connect(stop, &TPictureButton::clicked, this, &TForm1::Button5Click);
  connect(pause, &TPictureButton::clicked, this, &TForm1::PauseClick);
  connect(video, &TPictureButton::clicked, this, &TForm1::Button7Click);
  connect(config, &TPictureButton::clicked, this, &TForm1::Button8Click);
  return bar;
}

QSlider* TForm1::NewTrackBar(TSliderKind kind, QBoxLayout* row) {
  const TSliderRule& rule = SliderRule(kind);
  auto* cell = new QWidget(this);
  cell->setFixedWidth(kSliderCellWidth);
  auto* stack = Bare(new QVBoxLayout(cell));
  auto* value = new QLabel(cell);
  auto* bar = new TTrackBar(rule, cell);
  bar->setFixedHeight(kSliderHeight);
  auto* label = new QLabel(QString::fromUtf8(rule.label), cell);
  for (QLabel* text : {value, label}) {
    text->setAlignment(Qt::AlignHCenter);
    stack->addWidget(text);
  }
  // Once the loop has added both labels, index 1 puts the slider between the value (index 0) and
  // the name. It takes the cell's spare height.
  stack->insertWidget(1, bar, 1, Qt::AlignHCenter);
  const auto show = [value, kind](int position) { value->setText(SliderValueText(kind, position)); };
  // Connecting to `valueChanged` does not show the starting value, so it is shown once by hand.
  show(rule.start);
  connect(bar, &QSlider::valueChanged, value, show);
  // The rule's hint comes first; `AddShortcutHints` later appends the shortcut keys after it.
  bar->setToolTip(QString::fromLatin1(rule.hint));
  // Lets `eventFilter` see the slider's focus and key events, so the focus can be sent back and
  // Enter or Delete forwarded.
  bar->installEventFilter(this);
  row->addWidget(cell);
  return bar;
}

QWidget* TForm1::BuildMiddleColumn() {
  auto* column = new QWidget(this);
  column->setFixedWidth(kMiddleColumnWidth);
  auto* stack = Bare(new QVBoxLayout(column));
  stack->setSpacing(4);
  auto* add = new TPictureButton(QStringLiteral("ADD"), column);
  auto* clear = new TPictureButton(QStringLiteral("CLEAR"), column);
  auto* reload = new TPictureButton(QStringLiteral("RELOAD"), column);
  clear->setToolTip(QStringLiteral("Очистить плейлист"));
  reload->setToolTip(QStringLiteral("Перезагрузить каталог"));
  for (QWidget* button : {static_cast<QWidget*>(add), static_cast<QWidget*>(clear), static_cast<QWidget*>(reload)})
    stack->addWidget(button, 0, Qt::AlignHCenter);
  images_[1] = add;
  images_[4] = clear;
  images_[6] = reload;
  connect(add, &TPictureButton::clicked, this, &TForm1::Button1Click);
  connect(clear, &TPictureButton::clicked, this, &TForm1::Button2Click);
  connect(reload, &TPictureButton::clicked, this, &TForm1::Button6Click);
  stack->addStretch(1);

  // The guide melody, for practising without the tune.
  auto* melodyLabel = new QLabel(QStringLiteral("Мелодия"), column);
  melodyLabel->setAlignment(Qt::AlignHCenter);
  stack->addWidget(melodyLabel);
  melody_ = new QComboBox(column);
  // Each item holds its melody percentage as data: `ShowControls` finds the item by that value,
  // and `MelodyChange` reads it.
  melody_->addItem(QStringLiteral("полная"), 100);
  melody_->addItem(QStringLiteral("вполовину"), 50);
  melody_->addItem(QStringLiteral("выключена"), 0);
  melody_->setToolTip(QStringLiteral("Громкость мелодии песни: тише, чтобы петь без подсказки"));
  stack->addWidget(melody_);
  // No Tab stop, like the sliders (Ctrl+M reaches it); the focus goes back
  // to the list once a choice is made.
  melody_->setFocusPolicy(Qt::ClickFocus);
  // `activated` fires only for a choice made by the user, never for `setCurrentIndex`, so the
  // session's own updates do not come back as changes.
  connect(melody_, &QComboBox::activated, this, [this](int) {
    MelodyChange();
    RetFocusEnter();
  });

  auto* bars = Bare(new QHBoxLayout);
  trackBar1_ = NewTrackBar(TSliderKind::Tempo, bars);
  trackBar2_ = NewTrackBar(TSliderKind::Key, bars);
  trackBar3_ = NewTrackBar(TSliderKind::Volume, bars);
  // TrackBar1Change, TrackBar2Change, TrackBar3Change: the session posts the
  // change, and keeps the key and tempo for the song.
  connect(trackBar1_, &QSlider::valueChanged, this, [this](int p) { Guarded([&] { session_->SetTempoPosition(p); }); });
  connect(trackBar2_, &QSlider::valueChanged, this, [this](int p) { Guarded([&] { session_->SetKeyPosition(p); }); });
  connect(trackBar3_, &QSlider::valueChanged, this, [this](int p) { Guarded([&] { session_->SetVolumePosition(p); }); });
  stack->addLayout(bars);
  return column;
}

QWidget* TForm1::BuildRightColumn() {
  auto* column = new QWidget(this);
  column->setFixedWidth(kRightColumnWidth);
  auto* stack = Bare(new QVBoxLayout(column));
  listView2_ = new TSongView(false, column);
  stack->addWidget(listView2_, 1);

  auto* files = Bare(new QHBoxLayout);
  auto* save = new TPictureButton(QStringLiteral("SAVE"), column);
  auto* load = new TPictureButton(QStringLiteral("LOAD"), column);
  files->addWidget(save);
  files->addStretch(1);
  files->addWidget(load);
  stack->addLayout(files);
  images_[2] = save;
  images_[3] = load;
  connect(save, &TPictureButton::clicked, this, &TForm1::SavePlaylist);
  connect(load, &TPictureButton::clicked, this, &TForm1::LoadPlaylist);

  auto* search = new QGroupBox(QStringLiteral(" Поиск: "), column);
  auto* searchStack = new QVBoxLayout(search);
  searchStack->setContentsMargins(4, 4, 4, 4);
  auto* line = Bare(new QHBoxLayout);
  edit1_ = new QLineEdit(search);
  // Lets `eventFilter` record when the search box is left and pass its keys to `Edit1KeyDown`.
  edit1_->installEventFilter(this);
  auto* go = new TPictureButton(QStringLiteral("SEARCH"), search);
  images_[9] = go;
  connect(go, &TPictureButton::clicked, this, &TForm1::Image9Click);
  line->addWidget(edit1_, 1);
  line->addSpacing(2);
  line->addWidget(go);
  searchStack->addLayout(line);

  radioBox_ = new QGroupBox(QStringLiteral(" где ищем? "), search);
  auto* radios = new QVBoxLayout(radioBox_);
  radios->setContentsMargins(6, 2, 6, 2);
  radios->setSpacing(0);
  // Each button's id is its index in `items`, so the checked id is the search mode.
  radioGroup1_ = new QButtonGroup(radioBox_);
  const char* items[] = {"Код", "Название", "Исполнитель", "Автор музыки", "Автор слов",
                         "В текстах песен (долго!)"};
  for (int i = 0; i < 6; ++i) {
    auto* radio = new QRadioButton(QString::fromUtf8(items[i]), radioBox_);
    radioGroup1_->addButton(radio, i);
    radios->addWidget(radio);
  }
  // Tab stops at the chosen mode only; the arrows move between the modes.
  connect(radioGroup1_, &QButtonGroup::buttonToggled, this, [](QAbstractButton* radio, bool checked) {
    radio->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
  });
  // All modes start without a Tab stop; checking the start mode on the next line then sets its Tab
  // stop through `buttonToggled`. Doing these two steps the other way round would leave no mode
  // reachable by Tab.
  for (QAbstractButton* radio : radioGroup1_->buttons()) radio->setFocusPolicy(Qt::ClickFocus);
  radioGroup1_->button(kStartSearchMode)->setChecked(true);
  // A click on a mode hands the focus straight back to the list or the search box left last.
  connect(radioGroup1_, &QButtonGroup::idClicked, this, [this](int) { RetFocusEnter(); });
  searchStack->addWidget(radioBox_);
  stack->addWidget(search);
  return column;
}

}  // namespace lyrova
