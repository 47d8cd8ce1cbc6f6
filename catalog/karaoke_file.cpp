/*
 * Turns a standard MIDI file's bytes into a song. The four fields come first from the file name,
 * then from "@T" text events. The words come from the events ChooseWordEvents picks, as syllables
 * in music time. Lines are broken automatically only when no syllable carries a mark.
 * BuildKaraokeWords then gives the text and timing, with the last note-off as the song's end.
 */
#include "catalog/karaoke_file.h"

#include <algorithm>
#include <limits>

#include "catalog/header_text.h"
#include "catalog/karaoke_words.h"
#include "catalog/line_breaks.h"
#include "catalog/smf_reader.h"
#include "catalog/text_encoding.h"
#include "catalog/word_source.h"

namespace lyrova {
namespace {

constexpr std::uint8_t kTextEvent = 0x01;
constexpr std::int64_t kMusicTimePerQuarter = 768;

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

std::string Field(std::string_view utf8) {
  std::string s = TrimControl(utf8);
  // An empty or control-only text becomes "нет данных".
  return s.empty() ? std::string(kNoDataUtf8) : s;
}

std::string DecodeName(std::string_view name) { return DecodeToUtf8(name, DetectEncoding({name})); }

// round(t × 768 / division), halves up, kept within the 32-bit music time.
std::int32_t MusicTime(std::uint64_t tick, std::uint16_t division) {
  // 128-bit so any 64-bit tick times 1536 fits. Adding division before dividing by 2×division
  // rounds halves up: tick 1 at division 5 gives (1536+5)/10 = 154, for 153.6.
  const unsigned __int128 scaled =
      (static_cast<unsigned __int128>(tick) * 2 * kMusicTimePerQuarter + division) / (2 * unsigned{division});
  constexpr auto kMax = static_cast<unsigned __int128>(std::numeric_limits<std::int32_t>::max());
  return static_cast<std::int32_t>(std::min(scaled, kMax));
}

}  // namespace

KaraokeFields FieldsFromFileName(std::string_view fileName) {
  std::string name = DecodeName(fileName);
  const std::size_t dot = name.rfind('.');
  // dot > 0 keeps a name such as ".kar" whole rather than emptying it.
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  // Names made for the web spell their spaces so: "A._Lavigne_-_Complicated".
  std::replace(name.begin(), name.end(), '_', ' ');
  KaraokeFields f;
  // The first " - " splits, so "A - B - C" gives singer "A" and title "B - C".
  const std::size_t dash = name.find(" - ");
  if (dash == std::string::npos) {
    f.title = Field(name);
    f.singer = kNoDataUtf8;
  } else {
    f.singer = Field(std::string_view(name).substr(0, dash));
    f.title = Field(std::string_view(name).substr(dash + 3));
  }
  f.musicAuthor = kNoDataUtf8;
  f.lyricAuthor = kNoDataUtf8;
  return f;
}

KaraokeReadResult ReadKaraokeFile(std::span<const std::uint8_t> bytes, std::string_view fileName,
                                  std::optional<TextEncoding> encoding) {
  KaraokeReadResult result;
  SmfResult smf = ReadSmf(bytes);
  if (!smf.ok) {
    result.reason = std::move(smf.reason);
    return result;
  }
  const SmfContents& c = smf.contents;

  // Detected over every text of the file, headers and words alike.
  if (!encoding) {
    std::vector<std::string_view> texts;
    texts.reserve(c.texts.size());
    for (const SmfText& t : c.texts) texts.push_back(t.text);
    encoding = DetectEncoding(texts);
  }
  const TextDecoder decode(*encoding);

  std::vector<std::string> headers;
  for (const SmfText& t : c.texts) {
    // Only plain text events (type 1) starting "@T" count. The prefix is cut before decoding.
    if (t.type == kTextEvent && StartsWith(t.text, "@T")) {
      headers.push_back(decode(std::string_view(t.text).substr(2)));
    }
  }
  KaraokeSong& song = result.song;
  song.fields = FieldsFromFileName(fileName);
  if (!headers.empty()) {
    song.fields.title = Field(headers[0]);
    // A single header resets the singer to no data, even when the file name named one.
    song.fields.singer = headers.size() > 1 ? Field(headers[1]) : std::string(kNoDataUtf8);
  }

  std::vector<KaraokeSyllable> syllables;
  for (const SmfText* t : ChooseWordEvents(c)) {
    KaraokeSyllable s;
    s.start = MusicTime(t->tick, c.division);
    std::string_view raw = t->text;
    // Soft Karaoke's marks, which files put in lyric events as well.
    if (!raw.empty() && (raw[0] == '\\' || raw[0] == '/')) {
      (raw[0] == '\\' ? s.newParagraph : s.newLine) = true;
      raw.remove_prefix(1);
    }
    s.text = decode(raw);
    syllables.push_back(std::move(s));
  }
  if (!HasLineMarks(syllables)) BreakIntoLines(syllables);
  KaraokeWords words = BuildKaraokeWords(syllables, MusicTime(c.lastNoteOff, c.division));
  song.words = std::move(words.text);
  song.timing = std::move(words.timing);
  result.ok = true;
  return result;
}

}  // namespace lyrova
