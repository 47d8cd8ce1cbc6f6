// The song rows' context menu: a song saved as a video or as its sound, on
// a worker thread, as the player plays and shows it at that moment; for a
// library song, the encoding its texts are read in.

#include <QActionGroup>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QSlider>
#include <algorithm>
#include <iterator>

#include "app/window/main_window.h"
#include "app/window/song_export_job.h"
#include "app/window/song_view.h"
#include "app/window/user_dialogs.h"
#include "config/file_filter.h"
#include "config/settings.h"
#include "video/settings_look.h"

namespace lyrova {
namespace {

// The video filters name the picture sizes, in the order of kVideoSizes.
constexpr char kVideoFilter[] = "Видео MP4, 1280 × 720|*.mp4|Видео MP4, 1920 × 1080|*.mp4";
constexpr QSize kVideoSizes[] = {{1280, 720}, {1920, 1080}};
constexpr char kSoundFilter[] = "Звук WAV|*.wav|Звук FLAC|*.flac";

}  // namespace

// The menu is parented to the view and deletes itself when closed, so each request builds a fresh
// one.
QMenu* TForm1::SongMenu(TSongView* view, int row) {
  auto* menu = new QMenu(view);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->addAction(QStringLiteral("Сохранить видео…"), this,
                  [this, view, row] { Guarded([&] { SaveSong(view, row, TExportKind::Video); }); });
  menu->addAction(QStringLiteral("Сохранить звук…"), this,
                  [this, view, row] { Guarded([&] { SaveSong(view, row, TExportKind::Sound); }); });
  const std::uint32_t code = view->Entry(row).code;
  // The encoding submenu appears only for songs the session finds in the library.
  if (const LibrarySong* song = session_->LibrarySongOf(code)) AddEncodingMenu(*menu, code, song->encoding);
  return menu;
}

void TForm1::AddEncodingMenu(QMenu& menu, std::uint32_t code, std::optional<TextEncoding> chosen) {
  QMenu* encodings = menu.addMenu(tr("Text encoding"));
  // A QActionGroup is exclusive by default, so one encoding is checked at a time; the action equal
  // to chosen starts checked, with nullopt standing for the program's own judgement.
  auto* group = new QActionGroup(encodings);
  const auto add = [&](const QString& text, std::optional<TextEncoding> encoding) {
    QAction* action = encodings->addAction(text, this, [this, code, encoding] {
      Guarded([&] { session_->ChooseEncoding(code, encoding); });
    });
    action->setCheckable(true);
    action->setChecked(encoding == chosen);
    group->addAction(action);
  };
  add(tr("As the program judges it"), std::nullopt);
  encodings->addSeparator();
  add(tr("UTF-8"), TextEncoding::Utf8);
  add(tr("Windows-1251 (Cyrillic)"), TextEncoding::Cp1251);
  add(tr("Windows-1252 (Western European)"), TextEncoding::Cp1252);
  add(tr("Windows-1250 (Central European)"), TextEncoding::Cp1250);
  add(tr("Shift-JIS (Japanese)"), TextEncoding::ShiftJis);
}

void TForm1::ShowSongMenu(TSongView* view, const QPoint& at) {
  // The menu key asks with no button held: the menu is the current row's.
  const bool fromKeyboard = QGuiApplication::mouseButtons() == Qt::NoButton;
  // From the keyboard the current row is used, with the mouse the row under the pointer; a click
  // beside the rows gives an invalid index and no menu.
  const QModelIndex index = fromKeyboard ? view->currentIndex() : view->indexAt(at);
  if (!index.isValid()) return;
  view->setCurrentIndex(index);
  // A keyboard menu opens at the centre of the row.
  const QPoint place = fromKeyboard ? view->visualRect(index).center() : at;
  SongMenu(view, index.row())->popup(view->viewport()->mapToGlobal(place));
}

void TForm1::SaveSong(TSongView* view, int row, TExportKind kind) {
  // Only one export may run at a time.
  if (session_->Export() && session_->Export()->Running()) {
    dialogs_.ShowMessage(QStringLiteral("Песня уже сохраняется: дождитесь конца или отмените."));
    return;
  }
  const std::uint32_t code = view->Entry(row).code;
  const bool video = kind == TExportKind::Video;
  int filter = 0;
  const auto target =
      dialogs_.SaveFileName(QString(), QtFileFilter(QString::fromUtf8(video ? kVideoFilter : kSoundFilter)),
                            QString::fromLatin1(video ? "mp4" : "wav"), &filter);
  // No target, as after a cancelled dialog, or a declined replace stops below; an existing file is
  // replaced only after Confirm.
  const bool replace = target && (!QFileInfo::exists(*target) ||
                                  dialogs_.Confirm(QStringLiteral("Файл \"%1\" уже есть. Заменить его?")
                                                       .arg(QDir::toNativeSeparators(*target))));
  // Focus goes back whether or not saving goes ahead.
  ReturnFocus();
  if (!replace) return;
  // The chosen filter's index picks the picture size, and the clamp keeps any index inside
  // kVideoSizes, so 5 gives 1; a sound filter's index picks a size the same way.
  const QSize size = kVideoSizes[std::clamp(filter, 0, static_cast<int>(std::size(kVideoSizes)) - 1)];
  SaveSongTo(code, kind, *target, size);
}

void TForm1::SaveSongTo(std::uint32_t code, TExportKind kind, const QString& target, QSize videoSize) {
  const TSettingsFile settings(SettingsPath(), ProgramFolder());
  // Read here, where the songs are: the worker needs no catalogue or folder.
  const TSongCollection& songs = session_->Songs();
  const std::optional<TSongRef> song = songs.Find(code);
  // A code the collection no longer finds ends the export silently.
  if (!song) return;
  const TSongEntry entry = songs.EntryOf(*song);
  TExportRequest request;
  request.song = songs.Load(*song);
  request.kind = kind;
  // encodeName gives the path in the file system's own encoding.
  request.target = QFile::encodeName(target).toStdString();
  request.videoSize = videoSize;
  request.film = settings.VideoFile();
  // Played as the player plays it now.
  TPlaySettings& play = request.play;
  play.soundFont = SoundFontPath(settings);
  play.tempo = session_->TempoPosition();
  play.pitch = session_->KeyPosition();
  play.volume = session_->VolumePosition();
  play.melodyPercent = session_->MelodyPercent();
  request.lyricOffsetMs = settings.LyricOffsetMs();
  request.look = LookFromSettings();
  request.title = {code, entry.texts[1], entry.texts[2]};
  // The previous job's view is dropped before a new export starts.
  exportView_.reset();
  // The request is moved into the task, so the worker thread holds its own copy and the task
  // captures nothing else.
  const bool started = session_->StartExport(target, [request = std::move(request)](const auto& progress, const auto& cancel) {
    return ExportSong(request, progress, cancel);
  });
  // A job view is made only when the export actually started.
  if (started) exportView_ = std::make_unique<TSongExportJob>(*session_->Export(), this);
}

}  // namespace lyrova
