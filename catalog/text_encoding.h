#pragma once
// Texts of song files made elsewhere. Their encoding is judged once over all
// of a file's texts by uchardet, or chosen by the user for that file; the
// texts are then read into UTF-8 by iconv.

#include <iconv.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lyrova {

enum class TextEncoding { Utf8, Cp1251, Cp1252, Cp1250, ShiftJis };

// Every encoding, in the order the song menu offers them.
inline constexpr TextEncoding kTextEncodings[] = {TextEncoding::Utf8, TextEncoding::Cp1251, TextEncoding::Cp1252,
                                                  TextEncoding::Cp1250, TextEncoding::ShiftJis};

// The name an encoding is stored under: "UTF-8", "windows-1251",
// "windows-1252", "windows-1250", "Shift_JIS"; EncodingNamed reads it back
// without regard to letter case.
std::string_view EncodingName(TextEncoding encoding);
std::optional<TextEncoding> EncodingNamed(std::string_view name);

bool IsValidUtf8(std::string_view text);

// UTF-8 when every text is, else uchardet's answer for all the texts
// together; its "x-mac-cyrillic" is CP1251 (the two share their letters'
// places but for a few), its ISO-8859-1 and -15 are CP1252, its ISO-8859-2
// CP1250. An answer outside these (a short text may be taken for Greek or
// Hebrew) falls back to telling CP1251 from CP1252 by how the letters sit
// in the words.
TextEncoding DetectEncoding(const std::vector<std::string_view>& texts);

// Reads texts of one encoding into UTF-8; a byte that is not a character
// there becomes U+FFFD, and a UTF-8 byte-order mark is dropped.
class TextDecoder {
 public:
  explicit TextDecoder(TextEncoding encoding);
  ~TextDecoder();
  TextDecoder(const TextDecoder&) = delete;
  TextDecoder& operator=(const TextDecoder&) = delete;
  std::string operator()(std::string_view text) const;

 private:
  TextEncoding encoding_;
  iconv_t iconv_;
};

std::string DecodeToUtf8(std::string_view text, TextEncoding encoding);

}  // namespace lyrova
