/*
 * Decides which encoding a song file's texts are in and turns them into UTF-8. DetectEncoding
 * tries, in order, strict UTF-8 validation over all texts, uchardet fed every text, and a
 * neighbour count between CP1251 and CP1252. TextDecoder opens one iconv conversion for its
 * encoding and reuses it for each text passed to it. EncodingName and EncodingNamed give the
 * stored names, which differ from the names handed to iconv.
 */
#include "catalog/text_encoding.h"

#include <uchardet/uchardet.h>

#include <cerrno>
#include <memory>
#include <strings.h>

#include "catalog/utf8_text.h"

namespace lyrova {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The names iconv knows them by; CP932 is Shift-JIS as Windows writes it.
const char* IconvName(TextEncoding e) {
  switch (e) {
    case TextEncoding::Utf8: return "UTF-8";
    case TextEncoding::Cp1251: return "WINDOWS-1251";
    case TextEncoding::Cp1252: return "WINDOWS-1252";
    case TextEncoding::Cp1250: return "WINDOWS-1250";
    case TextEncoding::ShiftJis: return "CP932";
  }
  // Reached only for a value outside the enumerators; UTF-8 then.
  return "UTF-8";
}

// Detector names are matched without regard to case; a null answer or one not in the table gives
// nothing, sending DetectEncoding to its fallback.
std::optional<TextEncoding> FromDetector(const char* answer) {
  const struct {
    const char* name;
    TextEncoding encoding;
  } known[] = {
      {"UTF-8", TextEncoding::Utf8},           {"ASCII", TextEncoding::Utf8},
      {"WINDOWS-1251", TextEncoding::Cp1251},  {"MAC-CYRILLIC", TextEncoding::Cp1251},
      {"X-MAC-CYRILLIC", TextEncoding::Cp1251}, {"WINDOWS-1252", TextEncoding::Cp1252},
      {"ISO-8859-1", TextEncoding::Cp1252},    {"ISO-8859-15", TextEncoding::Cp1252},
      {"WINDOWS-1250", TextEncoding::Cp1250},  {"ISO-8859-2", TextEncoding::Cp1250},
      {"SHIFT_JIS", TextEncoding::ShiftJis},
  };
  for (const auto& k : known) {
    if (answer != nullptr && ::strcasecmp(answer, k.name) == 0) return k.encoding;
  }
  return std::nullopt;
}

bool IsAsciiLetter(unsigned char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }
bool IsCp1252Hole(unsigned char c) { return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D; }

// A Russian word in CP1251 is a run of high bytes; a French, German or
// Spanish one in CP1252 has its accented letters among ASCII letters. Each
// high byte votes by its neighbours; a byte CP1252 lacks settles it.
TextEncoding CyrillicOrWestern(const std::vector<std::string_view>& texts) {
  long cyrillic = 0;
  long western = 0;
  for (std::string_view t : texts) {
    for (std::size_t i = 0; i < t.size(); ++i) {
      const auto b = static_cast<unsigned char>(t[i]);
      if (b < 0x80) continue;
      if (IsCp1252Hole(b)) return TextEncoding::Cp1251;
      // In "caf" followed by a high byte, the left neighbour f is a letter, one western vote; two
      // high bytes side by side each give a cyrillic vote.
      for (std::size_t j : {i - 1, i + 1}) {
        if (j >= t.size()) continue;  // i - 1 wraps round at the start
        const auto n = static_cast<unsigned char>(t[j]);
        if (n >= 0x80) ++cyrillic;
        else if (IsAsciiLetter(n)) ++western;
      }
    }
  }
  // A tie, including texts with no high bytes at all, gives CP1251.
  return western > cyrillic ? TextEncoding::Cp1252 : TextEncoding::Cp1251;
}

// Held in a unique_ptr so the detector is freed on every return path.
struct DetectorDeleter {
  void operator()(uchardet_t d) const { uchardet_delete(d); }
};

}  // namespace

std::string_view EncodingName(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf8: return "UTF-8";
    case TextEncoding::Cp1251: return "windows-1251";
    case TextEncoding::Cp1252: return "windows-1252";
    case TextEncoding::Cp1250: return "windows-1250";
    case TextEncoding::ShiftJis: return "Shift_JIS";
  }
  return "UTF-8";
}

std::optional<TextEncoding> EncodingNamed(std::string_view name) {
  for (TextEncoding e : kTextEncodings) {
    const std::string_view known = EncodingName(e);
    // Lengths are compared first since strncasecmp looks only at name.size() bytes; without it a
    // prefix such as "UTF" would match "UTF-8".
    if (known.size() == name.size() && ::strncasecmp(known.data(), name.data(), name.size()) == 0) return e;
  }
  return std::nullopt;
}

bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    std::size_t n = 0;
    char32_t c = 0;
    char32_t min = 0;
    // The lead byte fixes how many continuation bytes follow and the least code point allowed for
    // that length; 0xC0, 0xC1 and 0xF5 upward are never leads.
    if (b >= 0xC2 && b <= 0xDF) n = 1, c = b & 0x1F, min = 0x80;
    else if (b >= 0xE0 && b <= 0xEF) n = 2, c = b & 0x0F, min = 0x800;
    else if (b >= 0xF0 && b <= 0xF4) n = 3, c = b & 0x07, min = 0x10000;
    else return false;
    for (std::size_t k = 1; k <= n; ++k) {
      if (i + k >= text.size()) return false;
      const auto t = static_cast<unsigned char>(text[i + k]);
      if ((t & 0xC0) != 0x80) return false;
      c = c << 6 | (t & 0x3F);
    }
    // C3 A9 gives 0x03 << 6 | 0x29 = 0xE9, accepted; E0 80 80 gives 0, below 0x800, an overlong
    // form and rejected. Surrogates and values past U+10FFFF are refused too.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += n + 1;
  }
  return true;
}

TextEncoding DetectEncoding(const std::vector<std::string_view>& texts) {
  bool utf8 = true;
  for (std::string_view t : texts) utf8 = utf8 && IsValidUtf8(t);
  if (utf8) return TextEncoding::Utf8;
  const std::unique_ptr<std::remove_pointer_t<uchardet_t>, DetectorDeleter> detector(uchardet_new());
  if (detector) {
    for (std::string_view t : texts) {
      // Apart, so that the end of one text and the start of the next make no word.
      uchardet_handle_data(detector.get(), t.data(), t.size());
      uchardet_handle_data(detector.get(), "\n", 1);
    }
    uchardet_data_end(detector.get());
    if (const auto known = FromDetector(uchardet_get_charset(detector.get()))) {
      // Not every text is UTF-8, whatever the detector makes of the rest.
      if (*known != TextEncoding::Utf8) return *known;
    }
  }
  return CyrillicOrWestern(texts);
}

TextDecoder::TextDecoder(TextEncoding encoding)
    : encoding_(encoding), iconv_(::iconv_open("UTF-8", IconvName(encoding))) {}

TextDecoder::~TextDecoder() {
  if (iconv_ != reinterpret_cast<iconv_t>(-1)) ::iconv_close(iconv_);
}

std::string TextDecoder::operator()(std::string_view text) const {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  // UTF-8 text is passed through unchecked, as is any text when iconv_open failed for this
  // encoding.
  if (encoding_ == TextEncoding::Utf8 || iconv_ == reinterpret_cast<iconv_t>(-1)) return std::string(text);
  std::string out;
  char buffer[256];
  char* in = const_cast<char*>(text.data());
  std::size_t left = text.size();
  ::iconv(iconv_, nullptr, nullptr, nullptr, nullptr);
  while (left > 0) {
    char* to = buffer;
    std::size_t room = sizeof buffer;
    const std::size_t rc = ::iconv(iconv_, &in, &left, &to, &room);
    out.append(buffer, static_cast<std::size_t>(to - buffer));
    // Success ends the loop with nothing left; E2BIG only means the buffer filled, and what was
    // converted has already been appended.
    if (rc != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
    // EILSEQ, or EINVAL for a sequence cut by the text's end: one byte is no character.
    AppendUtf8(out, U'\uFFFD');
    // Skipping one byte and resetting the state lets the conversion resume at the next byte, so
    // each bad byte yields one U+FFFD.
    ++in;
    --left;
    ::iconv(iconv_, nullptr, nullptr, nullptr, nullptr);
  }
  return out;
}

// Opens a fresh iconv conversion per call; a TextDecoder reuses one across many texts.
std::string DecodeToUtf8(std::string_view text, TextEncoding encoding) { return TextDecoder(encoding)(text); }

}  // namespace lyrova
