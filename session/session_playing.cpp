// The session's playing: a song's start from its code (looked up once), its
// end and the playlist going on, stop and pause, the three controls with the
// key and tempo kept per song, and the guide melody.

#include <algorithm>
#include <cstdio>
#include <utility>

#include "catalog/errors.h"
#include "config/settings.h"
#include "config/song_memory.h"
#include "session/karaoke_session.h"
#include "session/slider_rules.h"
#include "session/song_player.h"
#include "session/window_messages.h"

namespace lyrova {
namespace {

int Clamped(TSliderKind kind, int position) {
  const TSliderRule& rule = SliderRule(kind);
  return std::clamp(position, rule.minimum, rule.maximum);
}

}  // namespace

void TKaraokeSession::AttachPlayer(ISongPlayer* player) {
  player_ = player;
  if (!player_) return;
  melody_ = TSettingsFile(setup_.settingsPath, setup_.programFolder).MelodyPercent();
  player_->SetMelodyLevel(melody_);
  emit controlsChanged();
}

// Looks the code up once, so the entry, the memory key and the loaded data all come from the same
// reference. songStarting goes out before the player check, so the lists hear of the start even
// with no player attached. playing_ changes only after Play returns, so a Load that throws leaves
// the previous song's record in place.
void TKaraokeSession::WMPlaySong(std::uint32_t code) {
  const std::optional<TSongRef> song = songs_.Find(code);
  if (!song) {
    char text[16];
    // %.4u pads the code to at least four digits: code 7 reads "0007", code 10001 stays "10001".
    std::snprintf(text, sizeof text, "%.4u", code);
    throw Error(UserText(QT_TRANSLATE_NOOP("lyrova::UserText", "There is no song with the code %1 in the catalogue."),
                         {UserText::Plain(text)}));
  }
  const TSongEntry entry = songs_.EntryOf(*song);
  TNowPlaying starting;
  starting.code = code;
  // texts[0] is the code caption, so the title and singer sit at indices 1 and 2.
  starting.title = entry.texts[1];
  starting.singer = entry.texts[2];
  emit songStarting(starting);
  if (!player_) return;
  // What plays stops before the next song is read, even when that fails.
  player_->Stop();
  // A disc song has no file, so its memory key comes from its code; a library song's key follows
  // its file, which keeps its key and tempo when its code moves.
  playingKey_ = entry.file.empty() ? TSongMemory::DiscSongKey(code) : TSongMemory::FileSongKey(entry.file);
  RecallSongChoice();
  SongHandedOver(player_->Play(songs_.Load(*song)));
  playing_ = starting;
  emit playingChanged();
}

void TKaraokeSession::WMStopSong() {
  if (player_) player_->Stop();
  emit songStopped();
  emit playingChanged();
}

void TKaraokeSession::WMSongEnd(std::uint32_t serial) {
  // The end of a song that another one has replaced meanwhile is past: it
  // must not count as the new one's end.
  if (serial == 0 || serial != origin_.serial) {
    emit playingChanged();
    return;
  }
  emit songEnded();
  emit playingChanged();
  // Only a non-negative row is played; otherwise the playlist stops after this song.
  const int next = NextPlaylistRow(origin_, playlist_.Count(), serial);
  if (next >= 0) PlayPlaylistRow(next);
}

bool TKaraokeSession::SetPaused(bool paused) {
  // Returns false with no player or when the player refuses, and then no playingChanged is sent.
  if (!player_ || !player_->SetPaused(paused)) return false;
  emit playingChanged();
  return true;
}

bool TKaraokeSession::Paused() const { return player_ && player_->Paused(); }

std::optional<TNowPlaying> TKaraokeSession::NowPlaying() const {
  // Gives nullopt while the player reports no progress, so callers can tell that nothing plays.
  if (!player_) return std::nullopt;
  const std::optional<ISongPlayer::TProgress> progress = player_->Progress();
  if (!progress) return std::nullopt;
  TNowPlaying song = playing_;
  song.elapsed = progress->elapsed;
  song.remaining = progress->remaining;
  // The key slider stores the negated pitch, the same way it is posted: a key position of 2
  // reports -2 semitones.
  song.semitones = -key_;
  song.paused = player_->Paused();
  return song;
}

bool TKaraokeSession::MovePosition(TSliderKind kind, int& position, int to) {
  // Clamping comes before the comparison, so a request past the range that lands on the current
  // end counts as no change. Callers then skip posting and remembering.
  to = Clamped(kind, to);
  if (to == position) return false;
  position = to;
  emit controlsChanged();
  return true;
}

void TKaraokeSession::SetTempoPosition(int position) {
  if (!MovePosition(TSliderKind::Tempo, tempo_, position)) return;
  // The player gets the change through a posted message and applies it later in WMTempo. The key
  // below takes the same route.
  Post(TMessage::Tempo, -tempo_);
  RememberSongChoice();
}

void TKaraokeSession::SetKeyPosition(int position) {
  if (!MovePosition(TSliderKind::Key, key_, position)) return;
  Post(TMessage::Pitch, -key_);
  RememberSongChoice();
}

void TKaraokeSession::SetVolumePosition(int position) {
  // Volume is neither negated nor remembered per song.
  if (MovePosition(TSliderKind::Volume, volume_, position)) Post(TMessage::Volume, volume_);
}

void TKaraokeSession::SetMelodyPercent(int percent) {
  // The percent is stored as given; nothing here limits its range.
  TSettingsFile(setup_.settingsPath, setup_.programFolder).SetMelodyPercent(percent);
  melody_ = percent;
  if (player_) player_->SetMelodyLevel(percent);
  emit controlsChanged();
}

void TKaraokeSession::WMTempo(int a) {
  if (player_) player_->SetTempo(a);
}

void TKaraokeSession::WMPitch(int n) {
  if (player_) player_->SetPitch(n);
}

void TKaraokeSession::WMVolume(int p) {
  if (player_) player_->SetVolume(p);
}

void TKaraokeSession::RecallSongChoice() {
  // std::exchange takes the one-time key and tempo and clears them, so they apply to this song
  // only. With song memory off and none of these set, key and tempo keep their current positions.
  const std::optional<TOwnKeyTempo> own = std::exchange(own_, std::nullopt);
  const bool kept = TSettingsFile(setup_.settingsPath, setup_.programFolder).SongMemory();
  if (!kept && !own) return;
  TSongChoice choice = kept ? TSongMemory(setup_.settingsPath).Recall(playingKey_) : TSongChoice{};
  if (own) {
    choice.keyPosition = own->keyPosition.value_or(choice.keyPosition);
    choice.tempoPosition = own->tempoPosition.value_or(choice.tempoPosition);
  }
  // recalling_ stops RememberSongChoice from writing the recalled values straight back. The direct
  // player calls below are still needed: a position equal to the current one posts nothing. They
  // assume an attached player, which WMPlaySong's check ensures.
  recalling_ = true;
  SetKeyPosition(choice.keyPosition);
  SetTempoPosition(choice.tempoPosition);
  recalling_ = false;
  // Ahead of the song itself, so that its first note is already in its key.
  player_->SetPitch(-key_);
  player_->SetTempo(-tempo_);
}

void TKaraokeSession::RememberSongChoice() {
  // Stores the slider positions, not the negated values the player receives. It needs a song
  // playing, a key, and song memory switched on.
  if (recalling_ || !player_ || !player_->SongPlaying() || playingKey_.empty()) return;
  if (!TSettingsFile(setup_.settingsPath, setup_.programFolder).SongMemory()) return;
  TSongMemory(setup_.settingsPath).Remember(playingKey_, {key_, tempo_});
}

}  // namespace lyrova
