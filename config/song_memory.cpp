/*
 * Keeps per-song choices in an INI file beside the settings file: key and tempo slider positions
 * in [Songs] and chosen text encodings in [Encodings]. Entries are named by DiscSongKey for disc
 * songs and FileSongKey for library files. EncodingChoices reads the whole [Encodings] section
 * once and hands back a lookup that holds its own shared copy of the map.
 */
#include "config/song_memory.h"

#include <cstdio>
#include <map>
#include <memory>

namespace lyrova {
namespace {

constexpr char kSection[] = "Songs";
constexpr char kEncodings[] = "Encodings";

}  // namespace

std::string TSongMemory::DiscSongKey(std::uint32_t code) {
  char key[16];
  // At least four digits, zero-padded: 7 gives 0007, while 123456 stays 123456.
  std::snprintf(key, sizeof key, "%.4u", code);
  return key;
}

// A path may hold what an INI key cannot ("=", line ends, blanks at its
// ends) and keys match in any letter case, while file names do not: the key
// is a 64-bit FNV-1a hash of the path's bytes.
std::string TSongMemory::FileSongKey(const std::string& relativePath) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : relativePath) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  char key[24];
  std::snprintf(key, sizeof key, "F%016llX", static_cast<unsigned long long>(hash));
  return key;
}

TSongMemory::TSongMemory(const std::string& settingsPath) : ini_(PathBeside(settingsPath)) {}

std::string TSongMemory::PathBeside(const std::string& settingsPath) {
  const std::string ini = ".ini";
  const bool named = settingsPath.size() >= ini.size() &&
                     settingsPath.compare(settingsPath.size() - ini.size(), ini.size(), ini) == 0;
  // lyrova.ini gives lyrova-songs.ini; a name without a lowercase .ini suffix, such as
  // settings.INI, gets -songs.ini appended to the whole name.
  return (named ? settingsPath.substr(0, settingsPath.size() - ini.size()) : settingsPath) + "-songs.ini";
}

TSongChoice TSongMemory::Recall(const std::string& key) const {
  const std::string text = ini_.ReadString(kSection, key, "");
  TSongChoice choice;
  int keyPosition = 0, tempo = 0;
  char rest = 0;
  // Exactly two numbers are required: "3 -2" gives key 3 and tempo -2, while "3", "3 -2 x" or an
  // empty value leave both at 0.
  if (std::sscanf(text.c_str(), "%d %d %c", &keyPosition, &tempo, &rest) != 2) return choice;
  choice.keyPosition = keyPosition;
  choice.tempoPosition = tempo;
  return choice;
}

void TSongMemory::Remember(const std::string& key, const TSongChoice& choice) {
  ini_.WriteString(kSection, key,
                   std::to_string(choice.keyPosition) + " " + std::to_string(choice.tempoPosition));
}

std::optional<TextEncoding> TSongMemory::RecallEncoding(const std::string& key) const {
  return EncodingNamed(ini_.ReadString(kEncodings, key, ""));
}

void TSongMemory::RememberEncoding(const std::string& key, std::optional<TextEncoding> encoding) {
  // No encoding writes an empty value, which EncodingNamed matches to none, so RecallEncoding
  // reads it back as none.
  ini_.WriteString(kEncodings, key, encoding ? EncodingName(*encoding) : std::string_view());
}

EncodingChoice TSongMemory::EncodingChoices() const {
  auto byKey = std::make_shared<std::map<std::string, TextEncoding>>();
  for (const auto& [key, value] : ini_.Load().Entries(kEncodings)) {
    // Keys match in any letter case, as profile strings do.
    std::string upper = key;
    // FileSongKey yields uppercase hex after F, so upper-casing the stored keys lets a
    // hand-lowercased key still match.
    for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    // Values that name no known encoding are left out of the map.
    if (const auto encoding = EncodingNamed(value)) byKey->emplace(upper, *encoding);
  }
  return [byKey](const std::string& relativePath) -> std::optional<TextEncoding> {
    const auto it = byKey->find(FileSongKey(relativePath));
    return it == byKey->end() ? std::nullopt : std::optional(it->second);
  };
}

}  // namespace lyrova
