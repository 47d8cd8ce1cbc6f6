/*
 * Parses a 32-bit integer written with optional leading spaces, an optional sign and either
 * decimal digits or hexadecimal ones after "$" or "0x", and returns nothing for an empty number,
 * any other character (trailing spaces included) or a value out of range. NotAnIntegerError builds
 * the user's message for text that failed.
 */
#include "catalog/integer_text.h"

#include <string>

namespace lyrova {
namespace {

int DigitValue(char c, int base) {
  int v = -1;
  if (c >= '0' && c <= '9') v = c - '0';
  else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
  return v < base ? v : -1;
}

}  // namespace

std::optional<std::int32_t> ParseInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // Rejects "", "-", "$" and "0x" alone.
  if (i == text.size()) return std::nullopt;
  // Decimal allows -2147483648 to 2147483647. Hexadecimal allows all 32 bits, so "$FFFFFFFF" wraps
  // to -1.
  const std::uint64_t limit = base == 16 ? 0xFFFFFFFFull : negative ? 0x80000000ull : 0x7FFFFFFFull;
  std::uint64_t value = 0;
  for (; i < text.size(); ++i) {
    const int digit = DigitValue(text[i], base);
    if (digit < 0) return std::nullopt;
    value = value * base + static_cast<unsigned>(digit);
    // Checked after every digit, so the 64-bit value never overflows.
    if (value > limit) return std::nullopt;
  }
  auto bits = static_cast<std::uint32_t>(value);
  // Two's complement negation, so "-2147483648" gives bits 0x80000000, which is INT_MIN.
  if (negative) bits = 0u - bits;
  return static_cast<std::int32_t>(bits);
}

Error NotAnIntegerError(std::string_view text) {
  return Error(UserText(QT_TRANSLATE_NOOP("lyrova::UserText", "'%1' is not a valid integer value"),
                        {UserText::Plain(std::string(text))}));
}

}  // namespace lyrova
