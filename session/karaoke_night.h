#pragma once
// TKaraokeNight: the singer queue playing through the session. It keeps the
// queue (saved after every change) and its run from song to song, starts
// the queue's songs through the session in their entries' own key and
// tempo, and follows what the session does: the queue's song ending by
// itself is sung and the run goes on; a stop, or a song started from the
// lists, ends the run and the queue's song waits again in its place.
//
// The main window's panel and the web remote are two views of this one
// object: both sign singers up, and both give the host's transport here.
// Main thread only.

#include <QObject>
#include <cstdint>
#include <optional>
#include <string>

#include "catalog/user_text.h"
#include "session/now_playing.h"
#include "session/queue_keeper.h"
#include "session/queue_runner.h"

namespace lyrova {

class TKaraokeSession;

// What plays now, with who sings it tonight.
struct TNightPlaying {
  TNowPlaying song;
  std::string singer;       // the queue's singer, else the song's performer
  int tempoPosition = 0;    // the tempo slider's
  std::uint64_t entry = 0;  // the queue's entry; 0 for a song from the lists
};

class TKaraokeNight : public QObject {
  Q_OBJECT

 public:
  TKaraokeNight(TKaraokeSession& session, TQueueStore store, QObject* parent = nullptr);

  TKaraokeSession& Session() { return session_; }
  TQueueKeeper& Queue() { return queue_; }
  const TSingerQueue& Singers() const { return queue_.Queue(); }
  TQueueRunner& Runner() { return runner_; }

  // The song `code` for `singer` (and the guest `owner`, empty for the
  // host), at the end of that singer's songs. The entry's id; 0 when no song
  // has the code or the name is refused (NameProblem).
  std::uint64_t SignUp(std::uint32_t code, const std::string& singer, const std::string& owner = {});
  // An entry's own key in semitones and tempo as a slider position (nothing:
  // the song's); heard at once when it is the song playing.
  bool SetKeyTempo(std::uint64_t id, std::optional<int> key, std::optional<int> tempo);
  void SetNewcomer(TNewcomer rule);

  // The host's transport. Skip: the queue's song counts as sung and the run
  // goes on; any other song just stops.
  void Skip();
  void Stop();
  bool TogglePause();
  // By this many semitones or tempo steps, within the sliders.
  void ChangeKey(int semitones);
  void ChangeTempo(int steps);

  std::optional<TNightPlaying> Playing() const;
  // The queue's entry playing now, if what plays is the queue's.
  const TQueueEntry* PlayingEntry() const;

 signals:
  // The queue or the countdown changed: the views show it again.
  void changed();
  // What plays, or its key or tempo, changed.
  void playingChanged();
  // A queue entry could not be started: the text for the user.
  void failed(const UserText& text);

 private:
  void PlayEntry(const TQueueEntry& entry);
  void SongStarting();

  TKaraokeSession& session_;
  TQueueKeeper queue_;
  TQueueRunner runner_;
  bool ours_ = false;      // what plays (or is on its way) is the queue's song
  bool skipping_ = false;  // the next stop is the host's skip
};

}  // namespace lyrova
