// The host's actions from a phone: each needs the PIN, and a wrong PIN makes
// the next try from that address wait longer.

#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "remote/remote_api.h"
#include "remote/remote_state.h"
#include "session/karaoke_night.h"

namespace lyrova {

namespace {

TRemoteReply Error(int status, const char* error) {
  return {status, "application/json",
          QJsonDocument(QJsonObject{{"error", QLatin1String(error)}}).toJson(QJsonDocument::Compact), 0};
}

TRemoteReply Done() { return {204, "application/json", {}, 0}; }

// Compares all of both texts, so the time taken tells nothing of the PIN.
bool SamePin(const QByteArray& given, const QByteArray& pin) {
  // A length mismatch marks the PIN wrong from the start, yet the loop still runs over every given
  // byte.
  unsigned differ = given.size() == pin.size() ? 0u : 1u;
  // The modulo keeps the index inside the PIN when the given text is longer.
  for (qsizetype i = 0; i < given.size(); ++i) differ |= static_cast<unsigned>(given[i] ^ pin[i % std::max<qsizetype>(pin.size(), 1)]);
  // An empty PIN never matches, even an empty given text.
  return differ == 0 && !pin.isEmpty();
}

// A whole number of at most `largest` either way.
std::optional<int> Step(const QJsonValue& v, int largest) {
  // Both directions are bounded, so with 12 any whole number from -12 to 12 passes, and 1.5 or 13
  // does not.
  if (!v.isDouble() || v.toDouble() != std::floor(v.toDouble()) || std::abs(v.toDouble()) > largest) return std::nullopt;
  return v.toInt();
}

// An entry's own key or tempo: a step, or null for the song's own.
bool OwnValue(const QJsonObject& body, const char* name, int largest, std::optional<int>& value) {
  const QJsonValue v = body.value(QLatin1String(name));
  // Null and absent both mean the song's own value and leave value empty.
  if (v.isNull() || v.isUndefined()) return true;
  // A present value that is no allowed step clears value, which makes the caller refuse the
  // request.
  value = Step(v, largest);
  return value.has_value();
}

}  // namespace

QByteArray TRemoteApi::StateJson() const { return lyrova::StateJson(night_); }

TRemoteReply TRemoteApi::Host(const TRemoteRequest& request, const QString& action) {
  const Clock::time_point now = clock_();
  // While an address must wait, its tries are not even compared; a wait of 2.3 seconds is sent as
  // Retry-After 3.
  if (const double wait = guard_.PinWait(request.address, now); wait > 0) {
    TRemoteReply reply = Error(429, "pin-wait");
    reply.retryAfter = static_cast<int>(std::ceil(wait));
    return reply;
  }
  if (!SamePin(request.pin, pin_.toUtf8())) {
    // Every wrong PIN is recorded, which lengthens the next wait from that address.
    guard_.PinWrong(request.address, now);
    return Error(403, "wrong-pin");
  }
  guard_.PinRight(request.address);
  QJsonObject body;
  // An empty body stands for an empty object, which the actions without parameters need.
  if (!request.body.isEmpty()) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(request.body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return Error(400, "bad-json");
    body = doc.object();
  }
  if (action == QLatin1String("check")) return Done();
  // The comma operator runs the night's action, then returns its 204.
  if (action == QLatin1String("pause")) return night_.TogglePause(), Done();
  if (action == QLatin1String("skip")) return night_.Skip(), Done();
  if (action == QLatin1String("stop")) return night_.Stop(), Done();
  if (action == QLatin1String("key") || action == QLatin1String("tempo")) {
    // Shifts of the current song, at most 12 either way.
    const std::optional<int> by = Step(body.value("by"), 12);
    if (!by) return Error(400, "bad-step");
    if (action == QLatin1String("key")) {
      night_.ChangeKey(*by);
    } else {
      night_.ChangeTempo(*by);
    }
    return Done();
  }
  if (action == QLatin1String("entry")) {
    // Semitones and steps faster, as the state shows them.
    std::optional<int> key, tempo;
    if (!OwnValue(body, "key", 8, key) || !OwnValue(body, "tempo", 40, tempo)) return Error(400, "bad-step");
    const QJsonValue id = body.value("id");
    if (!id.isDouble()) return Error(400, "bad-id");
    // The state reports tempos as steps faster, while the entry stores slider positions, so the
    // sign is flipped here and flipped back in StateJson.
    if (tempo) *tempo = -*tempo;
    if (!night_.SetKeyTempo(static_cast<std::uint64_t>(id.toInteger()), key, tempo)) return Error(404, "unknown-entry");
    return Done();
  }
  // A missing singer reads as an empty name, which the queue then reports as unknown.
  const std::string singer = body.value("singer").toString().toStdString();
  if (action == QLatin1String("move")) {
    const QJsonValue to = body.value("to");
    // The bounds keep toInt within range; 3.7 is not refused here and toInt turns it into a whole
    // place.
    if (!to.isDouble() || to.toDouble() < 0 || to.toDouble() > 10000) return Error(400, "bad-place");
    if (!night_.Queue().Edit([&](TSingerQueue& q) { return q.MoveSinger(singer, to.toInt()); }))
      return Error(404, "unknown-singer");
    return Done();
  }
  if (action == QLatin1String("hold")) {
    if (!body.value("held").isBool()) return Error(400, "bad-json");
    if (!night_.Queue().Edit([&](TSingerQueue& q) { return q.SetHeld(singer, body.value("held").toBool()); }))
      return Error(404, "unknown-singer");
    return Done();
  }
  if (action == QLatin1String("remove")) {
    const QJsonValue id = body.value("id");
    if (!id.isDouble()) return Error(400, "bad-id");
    if (!night_.Queue().Edit([&](TSingerQueue& q) { return q.Remove(static_cast<std::uint64_t>(id.toInteger())); }))
      return Error(404, "unknown-entry");
    return Done();
  }
  return Error(404, "not-found");
}

}  // namespace lyrova
