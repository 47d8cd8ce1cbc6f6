/*
 * Joins the singer queue to the session. The runner starts entries through PlayEntry, and queue
 * edits and runner changes are re-emitted as changed(). The session's start, end and stop signals
 * decide whether the run goes on. Two flags carry state between calls: ours_ marks that what plays
 * was started by the queue, and skipping_ marks that the next songStopped comes from Skip. A
 * natural end advances the runner only while ours_ is set. A stop clears ours_ and halts the run
 * unless a skip is pending.
 */
#include "session/karaoke_night.h"

#include <algorithm>
#include <utility>

#include "session/karaoke_session.h"
#include "session/slider_rules.h"

namespace lyrova {

TKaraokeNight::TKaraokeNight(TKaraokeSession& session, TQueueStore store, QObject* parent)
    : QObject(parent),
      session_(session),
      queue_(std::move(store)),
      runner_(queue_, [this](const TQueueEntry& entry) { PlayEntry(entry); }) {
  connect(&queue_, &TQueueKeeper::changed, this, &TKaraokeNight::changed);
  connect(&runner_, &TQueueRunner::upNextChanged, this, &TKaraokeNight::changed);
  connect(&session_, &TKaraokeSession::songStarting, this, &TKaraokeNight::SongStarting);
  connect(&session_, &TKaraokeSession::songEnded, this, [this] {
    // std::exchange reads and clears ours_ in one step. A list song's natural end is ignored, and
    // the queue song's end is counted once.
    if (!std::exchange(ours_, false)) return;
    runner_.SongEnded();
  });
  connect(&session_, &TKaraokeSession::songStopped, this, [this] {
    ours_ = false;
    // Skip has already told the runner the song was sung, so this stop must not also halt the run.
    // The flag is spent on this one stop.
    if (std::exchange(skipping_, false)) return;
    runner_.Halt();
  });
  connect(&session_, &TKaraokeSession::playingChanged, this, &TKaraokeNight::playingChanged);
  // A control move also re-emits playingChanged, since Playing() reports the tempo position.
  connect(&session_, &TKaraokeSession::controlsChanged, this, &TKaraokeNight::playingChanged);
}

std::uint64_t TKaraokeNight::SignUp(std::uint32_t code, const std::string& singer, const std::string& owner) {
  const std::optional<TSongEntry> song = session_.Songs().EntryOf(code);
  // An unknown code gives 0, which callers take as refusal.
  if (!song) return 0;
  TQueueEntry entry;
  entry.code = code;
  // The file is kept so PlayEntry can find the song again after its code has moved. The title is
  // taken from texts[1].
  entry.libraryFile = song->file;
  entry.title = song->texts[1];
  entry.singer = singer;
  entry.owner = owner;
  // The keeper's Edit passes back the lambda's result here, which is Add's id.
  return queue_.Edit([&](TSingerQueue& q) { return q.Add(entry); });
}

bool TKaraokeNight::SetKeyTempo(std::uint64_t id, std::optional<int> key, std::optional<int> tempo) {
  const TSliderRule& keys = SliderRule(TSliderKind::Key);
  const TSliderRule& tempos = SliderRule(TSliderKind::Tempo);
  // Semitones are the key slider's positions negated.
  if (key) key = std::clamp(*key, -keys.maximum, -keys.minimum);
  if (tempo) tempo = std::clamp(*tempo, tempos.minimum, tempos.maximum);
  const TQueueEntry* entry = queue_.Queue().Find(id);
  if (!entry) return false;
  // Nothing changed: the call succeeds without editing the queue.
  if (entry->key == key && entry->tempo == tempo) return true;
  queue_.Edit([&](TSingerQueue& q) { return q.SetKeyTempo(id, key, tempo); });
  // Only the queue's song playing now hears the change at once. Other entries take their key and
  // tempo when PlayEntry starts them.
  if (entry == PlayingEntry()) {
    // Semitones +2 become key position -2. No key or no tempo sets position 0.
    session_.SetKeyPosition(key ? -*key : 0);
    session_.SetTempoPosition(tempo.value_or(0));
  }
  return true;
}

void TKaraokeNight::SetNewcomer(TNewcomer rule) {
  queue_.Edit([&](TSingerQueue& q) {
    q.SetNewcomer(rule);
    return false;
  });
}

void TKaraokeNight::PlayEntry(const TQueueEntry& entry) {
  std::uint32_t code = entry.code;
  // A library song's code moves when files come and go; its file does not.
  if (!entry.libraryFile.empty()) {
    const LibrarySong* song = session_.Songs().LibrarySongAt(entry.libraryFile);
    // A vanished file halts the run instead of moving to the next turn, and failed() names the
    // title and the path.
    if (!song) {
      runner_.Halt();
      emit failed(UserText(QT_TRANSLATE_NOOP("lyrova::UserText", "The song \"%1\" is no longer in the song folder: %2"),
                           {UserText::Plain(entry.title), UserText::Plain(entry.libraryFile)}));
      return;
    }
    code = song->code;
  }
  // Set before PlaySong so that the songStarting and songEnded that follow are credited to the
  // queue.
  ours_ = true;
  TOwnKeyTempo own;
  // An entry's +3 semitones becomes key position -3. A missing key or tempo lets the session use
  // its kept choice.
  if (entry.key) own.keyPosition = -*entry.key;
  own.tempoPosition = entry.tempo;
  session_.PlaySong(code, own);
}

void TKaraokeNight::SongStarting() {
  // The queue's songs come from elsewhere than the lists; a song started
  // from the lists ends the run.
  if (session_.PlayOrigin().PlayedFrom.empty()) return;
  ours_ = false;
  // Halting also puts a playing queue entry back in its place.
  if (runner_.Running() || runner_.PlayingId()) runner_.Halt();
}

void TKaraokeNight::Skip() {
  if (ours_ && runner_.PlayingId()) {
    // Sung as far as it went: the run goes on to the next turn.
    ours_ = false;
    skipping_ = true;
    runner_.SongEnded();
  }
  // The stop still goes through the session. Its songStopped then finds skipping_ set and leaves
  // the run going. With no queue song playing, Skip is a plain stop.
  session_.Stop();
}

void TKaraokeNight::Stop() { session_.Stop(); }

bool TKaraokeNight::TogglePause() { return session_.TogglePause(); }

// Positions are semitones negated, so raising the key by 2 lowers the position by 2.
void TKaraokeNight::ChangeKey(int semitones) { session_.SetKeyPosition(session_.KeyPosition() - semitones); }

// The tempo's positions are its steps faster negated, as the key's are its semitones.
void TKaraokeNight::ChangeTempo(int steps) { session_.SetTempoPosition(session_.TempoPosition() - steps); }

// Queue().Playing() alone is not enough: once a list song replaces the queue's, ours_ is false and
// no entry is reported.
const TQueueEntry* TKaraokeNight::PlayingEntry() const { return ours_ ? queue_.Queue().Playing() : nullptr; }

std::optional<TNightPlaying> TKaraokeNight::Playing() const {
  const std::optional<TNowPlaying> now = session_.NowPlaying();
  if (!now) return std::nullopt;
  // Starts from the song's own performer and entry 0. A queue song overrides both.
  TNightPlaying playing{*now, now->singer, session_.TempoPosition(), 0};
  if (const TQueueEntry* entry = PlayingEntry()) {
    playing.singer = entry->singer;
    playing.entry = entry->id;
  }
  return playing;
}

}  // namespace lyrova
