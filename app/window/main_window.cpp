/*
 * Builds the main window and connects it to a karaoke session it owns. It also handles the
 * window's first show, its close and a posted bad-video-file event, and filters events for the
 * search box, the three sliders and the singer's window. The constructor's order matters: `shell_`
 * must exist before `BuildWindow` hands it to the link strip, and the views must exist before
 * `ConnectSession`, the shortcuts and the hints use them. Keyboard focus is tracked through
 * `focusReturn_`: the lists and the search box record themselves when left, so the sliders and
 * dialogs can send the focus back there.
 */
#include "app/window/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QSlider>
#include <QTimer>

#include "app/widgets/link_actions.h"
#include "app/window/dialog_adapters.h"
#include "app/window/library_bar.h"
#include "app/window/song_export_job.h"
#include "app/window/song_view.h"
#include "app/window/timing_log.h"
#include "app/window/user_dialogs.h"
#include "catalog/cp1251.h"
#include "config/settings_path.h"
#include "program/version.h"
#include "translations/user_text_qt.h"
#include "resources/images/pictures.h"
#include "remote/remote_control.h"
#include "session/karaoke_night.h"
#include "session/song_player.h"
#include "video/video_form.h"
#include "video/video_messages.h"

namespace lyrova {

namespace {

// The background of the window as the colour value 0xC8D0D4 (0x00BBGGRR).
const QColor kFormColor(0xD4, 0xD0, 0xC8);

}  // namespace

// `setup_` is copied in the initializer list, so the program path is already in place when the
// session's settings path and folder are taken from it.
TForm1::TForm1(const TForm1Setup& setup, QWidget* parent)
    : QWidget(parent), setup_(setup), dialogs_(*setup.dialogs) {
  session_ = std::make_unique<TKaraokeSession>(TSessionSetup{SettingsPath(), ProgramFolder()});
  shell_ = std::make_unique<TFormShell>(dialogs_);
  setWindowTitle(QString::fromUtf8(ProgramTitle()) + QLatin1Char(' ') + QString::fromLatin1(kHomePageHost));
  setWindowIcon(ProgramIcon());
  QPalette colours = palette();
  colours.setColor(QPalette::Window, kFormColor);
  setPalette(colours);
  setAutoFillBackground(true);
  // The small type the window was laid out for: the search choices and the
  // playlist columns fit the narrow right column with it.
  setFont(QFont(QStringLiteral("Arial"), 8));
  BuildWindow();
  BuildQueue();
  // Binds the shortcuts for this window only; each window that should answer them gets its own set
  // of shortcut objects.
  BindShortcuts(this);
  AddShortcutHints();
  // The window opens at its designed size, and that size is also the smallest it can be made.
  resize(kClientWidth, kClientHeight);
  // The outer 800 x 600 of the window less its frame.
  setMinimumSize(kClientWidth, kClientHeight);
  ConnectSession();

  connect(listView1_, &TSongView::dblClick, this, &TForm1::ListView1DblClick);
  connect(listView2_, &TSongView::dblClick, this, &TForm1::ListView2DblClick);
  connect(listView1_, &TSongView::keyDown, this, &TForm1::ListView1KeyDown);
  connect(listView2_, &TSongView::keyDown, this, &TForm1::ListView2KeyDown);
  // Both song views share the context menu, the focus memory and the header-click sorting; the
  // handlers take the view as an argument to tell the two apart.
  for (TSongView* view : {listView1_, listView2_}) {
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this, [this, view](const QPoint& at) { ShowSongMenu(view, at); });
    // Records the view as the last one left, so the focus can later be returned to it.
    connect(view, &TSongView::exited, this, [this, view] { focusReturn_.Exited(view); });
    connect(view->header(), &QHeaderView::sectionClicked, this,
            [this, view](int column) { ListView1ColumnClick(view, column); });
  }
}

// Runs shutdown also when the window is destroyed without ever receiving a close event.
TForm1::~TForm1() { FormClose(); }

void TForm1::ConnectSession() {
  TKaraokeSession& s = *session_;
  listView1_->SetSongs(&s.Catalog());
  listView2_->SetSongs(&s.Playlist());
  // A session failure becomes a message box in the interface's language, after which the keyboard
  // goes back to where it was.
  connect(&s, &TKaraokeSession::failed, this, [this](const UserText& text) { Report(Translated(text)); });
  connect(&s, &TKaraokeSession::controlsChanged, this, &TForm1::ShowControls);
  connect(&s, &TKaraokeSession::playlistRowChosen, listView2_, &TSongView::SetCurrentRow);
  connect(&s, &TKaraokeSession::songStarting, this, [this](const TNowPlaying& song) {
    // `video_` is null until the singer's window has been created, so earlier songs reach only the
    // timing log.
    if (video_) video_->SongStarting(TSongTitle{song.code, song.title, song.singer});
    LogTicks("song-start");
  });
  connect(&s, &TKaraokeSession::songEnded, this, [this] { LogTicks("song-end"); });
  // The film stands still while the song does, and goes on with a new one.
  connect(&s, &TKaraokeSession::playingChanged, this, [this] {
    if (video_) video_->SetFilmPaused(session_->Paused());
  });
  connect(&s, &TKaraokeSession::libraryProgress, libraryBar_, &TLibraryBar::ShowProgress);
  // The current rows are saved before the song lists change, for use once the library has been
  // read again.
  connect(&s, &TKaraokeSession::songsAboutToChange, this, [this] {
    catalogRowBefore_ = listView1_->CurrentRow();
    playlistRowBefore_ = listView2_->CurrentRow();
  });
  connect(&s, &TKaraokeSession::libraryRead, this, &TForm1::ShowLibraryRead);
  connect(&s, &TKaraokeSession::exportFinished, this, [this](const QString& text) {
    // An empty text means the export has nothing to tell, so no box is shown.
    if (!text.isEmpty()) dialogs_.ShowMessage(text);
  });
}

QWidget* TForm1::PictureButton(int number) const {
  // `images_` has ten slots but is filled only at 1..9, so any number outside that range,
  // including 0, gives null.
  return number >= 1 && number <= 9 ? images_[number] : nullptr;
}

// Keeps the trailing slash, so "/a/b/prog" gives "/a/b/"; a path with no slash gives "./".
std::string TForm1::ProgramFolder() const {
  const std::size_t slash = setup_.programPath.rfind('/');
  return slash == std::string::npos ? std::string("./") : setup_.programPath.substr(0, slash + 1);
}

std::string TForm1::SettingsPath() const { return SettingsFilePath(setup_.programPath); }

void TForm1::ShowError(const std::exception& e) { Report(ErrorText(e)); }

void TForm1::Report(const QString& text) {
  dialogs_.ShowMessage(text);
  ReturnFocus();
}

// `showEvent` runs on every show, for example after a restore from minimized, so `shown_` limits
// the centring and the start-up to the first one.
void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shown_) return;
  shown_ = true;
  // `rect()` is in the window's own coordinates, so subtracting its centre from the screen's
  // centre gives the top-left corner. For example, a 792-wide window on a 1920-wide area lands at
  // x = 960 - 395 = 565.
  if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
  // Start-up shows its own dialogs, so it runs once the window is on screen.
  QTimer::singleShot(0, this, &TForm1::FormShow);
}

void TForm1::closeEvent(QCloseEvent* event) {
  FormClose();
  // The close is accepted before `programEnded` is emitted, so the program ends only after the
  // window's own shutdown has run.
  event->accept();
  emit programEnded();
}

bool TForm1::event(QEvent* event) {
  // A bad video file is reported through a posted event of a custom type. It is handled under
  // `Guarded`, so an exception becomes a message box, and returning true marks the event as
  // handled.
  if (event->type() == kWMBadVidFile) {
    const auto* bad = static_cast<const TBadVidFileEvent*>(event);
    Guarded([&] { WMBadVidFile(bad->File(), bad->Reason()); });
    return true;
  }
  // Back in the player, perhaps after copying songs: the library looks again.
  if (event->type() == QEvent::WindowActivate && started_) session_->LibraryFolderMayHaveChanged();
  return QWidget::event(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  // The singer's window's events go to `VideoFormEvent` first; only the ones it does not consume
  // go on to the base filter.
  if (video_ && watched == video_.get()) return VideoFormEvent(event) || QWidget::eventFilter(watched, event);
  if (watched == edit1_) {
    // Leaving the search box records it as the last place, so the sliders and dialogs can give the
    // focus back to it.
    if (event->type() == QEvent::FocusOut) focusReturn_.Exited(edit1_);
    if (event->type() == QEvent::KeyPress) {
      bool consumed = false;
      // `Edit1KeyDown` decides through `consumed` whether the search box still receives the key.
      Edit1KeyDown(static_cast<QKeyEvent*>(event), consumed);
      if (consumed) return true;
    }
  } else if (watched == trackBar1_ || watched == trackBar2_ || watched == trackBar3_) {
    // A slider keeps the focus a click gave it, so the arrows move it; the
    // focus coming any other way goes back to the list.
    if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
      RetFocusEnter();
    // Enter and Delete act on the list left last, as they did before the click.
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Delete || key == Qt::Key_Escape) {
        RetFocusEnter();
        if (key != Qt::Key_Escape) {
          // After `RetFocusEnter` the focus widget is the list left last. The key is resent to it,
          // never to the slider itself, which would run the event back through this filter. Escape
          // only moves the focus.
          if (QWidget* list = QApplication::focusWidget(); list && list != watched)
            QCoreApplication::sendEvent(list, event);
        }
        // Returning true keeps these four keys from the slider.
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TForm1::LogTicks(const char* event) const {
  // There are no ticks before the playback engine exists, so nothing is logged then.
  if (!engine_) return;
  const TPlaybackEngine::TTickCount ticks = engine_->TickCount();
  LogTiming(event, "ticks " + std::to_string(ticks.cycles) + " late " + std::to_string(ticks.late));
}

}  // namespace lyrova
