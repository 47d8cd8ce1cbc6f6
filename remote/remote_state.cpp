/*
 * Builds the two JSON documents the pages read: one page of search results and the shared state of
 * the night. The state lists the upcoming turns with their owners' hashes, every singer with the
 * number of songs they have waiting, and what plays now or null. Keys and tempos go through
 * PutKeyTempo, which shows tempo as steps faster, the stored slider position negated.
 */
#include "remote/remote_state.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <optional>

#include "playback/master_settings.h"
#include "session/karaoke_night.h"
#include "session/karaoke_session.h"

namespace lyrova {

namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// A tenth of a percent is the finest step the slider makes.
double TempoPercent(int steps) { return std::round(TempoFactor(steps) * 1000.0) / 10.0; }

void PutKeyTempo(QJsonObject& into, std::optional<int> key, std::optional<int> tempoPosition) {
  // An empty key becomes JSON null, meaning the song's own key.
  into.insert("key", key ? QJsonValue(*key) : QJsonValue());
  if (tempoPosition) {
    // A slider position of -3 is shown as tempo 3, with the percent that three steps faster make.
    into.insert("tempo", -*tempoPosition);
    into.insert("tempoPercent", TempoPercent(-*tempoPosition));
  } else {
    into.insert("tempo", QJsonValue());
    into.insert("tempoPercent", QJsonValue());
  }
}

}  // namespace

QByteArray SearchJson(const TSongPage& found, int page, int pageSize) {
  QJsonArray songs;
  for (const TSongEntry& song : found.songs)
    songs.append(QJsonObject{{"code", static_cast<qint64>(song.code)},
                             {"title", Text(song.texts[1])},
                             {"singer", Text(song.texts[2])}});
  const QJsonObject root{{"total", found.total}, {"page", page}, {"pageSize", pageSize}, {"songs", songs}};
  return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

QByteArray StateJson(const TKaraokeNight& night) {
  const TSingerQueue& queue = night.Singers();
  QJsonArray turns;
  for (const TTurn& turn : queue.Upcoming()) {
    const TQueueEntry& e = *turn.entry;
    QJsonObject entry{{"id", static_cast<qint64>(e.id)}, {"singer", Text(e.singer)}, {"title", Text(e.title)},
                      {"code", static_cast<qint64>(e.code)}, {"round", turn.round}, {"guest", Text(e.owner)}};
    PutKeyTempo(entry, e.key, e.tempo);
    turns.append(entry);
  }
  QJsonArray singers;
  for (const TQueueSinger& s : queue.Singers())
    singers.append(QJsonObject{{"name", Text(s.name)}, {"held", s.held}, {"waiting", static_cast<int>(s.songs.size())}});
  QJsonValue now;
  if (const std::optional<TNightPlaying> playing = night.Playing()) {
    QJsonObject p{{"code", static_cast<qint64>(playing->song.code)},
                  {"title", Text(playing->song.title)},
                  {"singer", Text(playing->singer)},
                  {"paused", playing->song.paused}};
    PutKeyTempo(p, playing->song.semitones, playing->tempoPosition);
    // The id is added only when the playing song came with a nonzero entry id.
    if (playing->entry) p.insert("id", static_cast<qint64>(playing->entry));
    now = p;
  }
  const QJsonObject root{{"playing", now}, {"queue", turns}, {"singers", singers}};
  return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

}  // namespace lyrova
