#pragma once
// The JSON the pages read: search results a page at a time, and the state
// every page shows (the queue in the order of turns, what plays now).

#include <QByteArray>

namespace lyrova {

class TKaraokeNight;
struct TSongPage;

// {"total": n, "page": p, "pageSize": s, "songs": [{"code", "title", "singer"}]}
QByteArray SearchJson(const TSongPage& found, int page, int pageSize);

// {"playing": {"code", "title", "singer", "paused", "key", "tempo",
// "tempoPercent", "id"} or null, "queue": [{"id", "singer", "title", "code",
// "round", "guest", "key", "tempo", "tempoPercent"}], "singers": [{"name",
// "held", "waiting"}]}. Keys are semitones; tempos are steps faster (the
// slider's positions negated), with what they make of the song's own tempo
// in percent; an entry's are null when it keeps the song's own.
QByteArray StateJson(const TKaraokeNight& night);

}  // namespace lyrova
