// The session's songs, searches and playlist, and its private messages.

#include "session/karaoke_session.h"

#include <QCoreApplication>
#include <algorithm>

#include "catalog/errors.h"
#include "session/library_scan.h"
#include "session/playlist_file.h"
#include "session/slider_rules.h"
#include "session/window_messages.h"

namespace lyrova {

TKaraokeSession::TKaraokeSession(TSessionSetup setup, QObject* parent)
    : QObject(parent), setup_(std::move(setup)), volume_(SliderRule(TSliderKind::Volume).start) {
  RegisterWindowMessages();
}

TKaraokeSession::~TKaraokeSession() { Close(); }

void TKaraokeSession::Close() {
  // An end-of-song thread waiting for the session must not hold up the stop.
  songEnd_.Close();
  // Resetting the scan destroys it, and its destructor joins every worker, so no library arrives
  // after Close.
  scan_.reset();
  export_.reset();
}

void TKaraokeSession::ShowAllSongs() {
  shownSearch_.reset();
  catalog_.SetEntries(songs_.Entries());
}

bool TKaraokeSession::Search(int item, const std::string& query) {
  const bool searched = songs_.Search(item, query);
  // A refused search keeps the previous shownSearch_ but still refills the list from the
  // collection's found entries.
  if (searched) shownSearch_ = TShownSearch{item, query};
  catalog_.SetEntries(songs_.FoundEntries());
  return searched;
}

TSongPage TKaraokeSession::FindSongs(int item, const std::string& query, int offset, int limit) {
  TSongPage page;
  // Runs the same collection search as Search but leaves the catalogue model alone. A refused
  // search gives total 0 and no songs.
  if (!songs_.Search(item, query)) return page;
  page.total = static_cast<int>(songs_.FoundCount());
  // A negative offset or limit counts as 0.
  page.songs = songs_.FoundEntries(static_cast<std::size_t>(std::max(offset, 0)),
                                   static_cast<std::size_t>(std::max(limit, 0)));
  return page;
}

void TKaraokeSession::AddToPlaylist(const std::vector<int>& catalogRows) {
  std::vector<TSongEntry> added;
  for (int row : catalogRows) {
    // Out-of-range rows are dropped silently. The rest are appended in the given order, duplicates
    // included.
    if (row >= 0 && row < catalog_.Count()) added.push_back(catalog_.Entry(row));
  }
  playlist_.Append(added);
}

int TKaraokeSession::RemovePlaylistRow(int row) {
  if (row < 0 || row >= playlist_.Count()) return -1;
  playlist_.Remove(row);
  // Removing row 4 of 5 leaves 4 rows and gives 3. Removing the only row gives -1.
  return std::min(row, playlist_.Count() - 1);
}

void TKaraokeSession::ClearPlaylist() { playlist_.SetEntries({}); }

void TKaraokeSession::SavePlaylist(const std::string& path) const { SavePlaylistFile(path, playlist_.Entries()); }

void TKaraokeSession::LoadPlaylist(const std::string& path) {
  std::vector<TSongEntry> rows = playlist_.Entries();
  try {
    // Only a kLoaded result replaces the rows. Any other result leaves the playlist model
    // untouched.
    if (LoadPlaylistFile(path, songs_, rows) == PlaylistLoad::kLoaded) playlist_.SetEntries(std::move(rows));
  } catch (...) {
    // The rows read before the faulty entry stay, as the file had them.
    playlist_.SetEntries(std::move(rows));
    // Rethrown so the caller reports the error once the rows read so far are in place.
    throw;
  }
}

void TKaraokeSession::PlayCatalogRow(int row) {
  if (row < 0 || row >= catalog_.Count()) return;
  // The origin is set before posting so that PlayNext and the song's end see which list started
  // it.
  origin_ = {kCatalogView, row};
  // A list song takes the kept key and tempo, not those of the last queue entry.
  own_.reset();
  Post(TMessage::PlaySong, static_cast<std::int32_t>(catalog_.Entry(row).code));
}

void TKaraokeSession::PlayPlaylistRow(int row) {
  if (row < 0 || row >= playlist_.Count()) return;
  origin_ = {kPlaylistView, row};
  own_.reset();
  emit playlistRowChosen(row);
  Post(TMessage::PlaySong, static_cast<std::int32_t>(playlist_.Entry(row).code));
}

void TKaraokeSession::PlaySong(std::uint32_t code, TOwnKeyTempo own) {
  origin_ = {};
  // The cleared origin marks the song as one from elsewhere. own_ holds its key and tempo until
  // the posted play uses them.
  own_ = own;
  Post(TMessage::PlaySong, static_cast<std::int32_t>(code));
}

void TKaraokeSession::PlayNext() {
  // After playlist row 3 this plays row 4. After a catalogue or queue song it plays row 0. A row
  // past the end is ignored by PlayPlaylistRow.
  PlayPlaylistRow(origin_.PlayedFrom == kPlaylistView ? origin_.PlayedIndex + 1 : 0);
}

void TKaraokeSession::Stop() { Post(TMessage::StopSong, 0); }

void TKaraokeSession::Post(TMessage message, std::int32_t wParam) {
  // Queued on the event loop, so the song loads after the current event, and event() routes it to
  // Dispatch.
  QCoreApplication::postEvent(this, new TMessageEvent(message, wParam));
}

bool TKaraokeSession::event(QEvent* event) {
  const int type = event->type();
  // Depends on the private message types being contiguous from PlaySong to Volume.
  if (type >= static_cast<int>(TMessage::PlaySong) && type <= static_cast<int>(TMessage::Volume)) {
    Dispatch(*static_cast<const TMessageEvent*>(event));
    return true;
  }
  return QObject::event(event);
}

void TKaraokeSession::Dispatch(const TMessageEvent& message) {
  const std::int32_t w = message.WParam();
  try {
    switch (message.Message()) {
      case TMessage::PlaySong: WMPlaySong(static_cast<std::uint32_t>(w)); break;
      case TMessage::StopSong: WMStopSong(); break;
      case TMessage::SongEnd: WMSongEnd(static_cast<std::uint32_t>(w)); break;
      case TMessage::Pitch: WMPitch(w); break;
      case TMessage::Tempo: WMTempo(w); break;
      case TMessage::Volume: WMVolume(w); break;
    }
  } catch (const Error& e) {
    emit failed(e.Text());
  } catch (const std::exception& e) {
    emit failed(UserText::Plain(e.what()));
  }
  // The end-of-song thread waits for this, whatever the handler did.
  if (message.Message() == TMessage::SongEnd) songEnd_.Handled();
}

bool TKaraokeSession::StartExport(const QString& target, TExportJob::Work work) {
  // Only a job still running refuses. A finished one is replaced and destroyed.
  if (export_ && export_->Running()) return false;
  export_ = std::make_unique<TExportJob>(target, std::move(work));
  connect(export_.get(), &TExportJob::finished, this, &TKaraokeSession::exportFinished);
  return true;
}

}  // namespace lyrova
