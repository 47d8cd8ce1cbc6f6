/*
 * Turns a folder's song entries into a flat byte string and back, so a scan can skip files that
 * have not changed. WriteLibraryIndex emits the magic line, the folder, a count of song entries
 * and then each song's fields in a fixed order; ReadLibraryIndex walks the same order through
 * Reader and gives up on any shortfall or mismatch. A change to one order must be made to the
 * other, with the magic number raised.
 */
#include "catalog/library_index.h"

#include <algorithm>
#include <cstring>

namespace lyrova {
namespace {

// The number changes whenever reading a file gives something else, so that
// an index written by an earlier version is read again; 3 keeps each song's
// CDG, kind and parts, 4 the encoding chosen for its texts.
constexpr char kMagic[] = "lyrova library index 4\n";

// Eight bytes, lowest first: 300 (0x12C) gives 0x2C, 0x01 and six zero bytes.
void PutNumber(std::string& out, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) out += static_cast<char>(v >> (8 * i));
}
// A length then the raw bytes, so a text may hold any byte, newlines and zeros included.
void PutText(std::string& out, std::string_view s) {
  PutNumber(out, s.size());
  out += s;
}

// Each call takes its field off the front of the remaining bytes; on false the caller abandons the
// whole index, so whatever is left over no longer matters.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : in_(bytes) {}
  bool Number(std::uint64_t& v) {
    if (in_.size() < 8) return false;
    v = 0;
    for (int i = 0; i < 8; ++i) v |= std::uint64_t{static_cast<unsigned char>(in_[i])} << (8 * i);
    in_.remove_prefix(8);
    return true;
  }
  bool Text(std::string& s) {
    std::uint64_t n = 0;
    // A length beyond the bytes left marks a cut or damaged index.
    if (!Number(n) || n > in_.size()) return false;
    s.assign(in_.substr(0, n));
    in_.remove_prefix(n);
    return true;
  }
  bool Prefix(std::string_view p) {
    if (in_.substr(0, p.size()) != p) return false;
    in_.remove_prefix(p.size());
    return true;
  }
  bool Empty() const { return in_.empty(); }

 private:
  std::string_view in_;
};

}  // namespace

std::string WriteLibraryIndex(const std::string& folder, const std::vector<IndexEntry>& entries) {
  std::string out = kMagic;
  PutText(out, folder);
  // The count covers only song entries, matching the skip in the loop below, so the reader knows
  // how many records follow.
  PutNumber(out, static_cast<std::uint64_t>(std::count_if(entries.begin(), entries.end(),
                                                          [](const IndexEntry& e) { return e.song; })));
  for (const IndexEntry& e : entries) {
    if (!e.song) continue;
    PutText(out, e.file.path);
    PutNumber(out, e.file.size);
    // The signed times go out as their unsigned bit pattern and are cast back on reading, so a
    // negative time survives the round trip.
    PutNumber(out, static_cast<std::uint64_t>(e.file.mtimeNs));
    PutText(out, e.file.cdg);
    PutNumber(out, e.file.cdgSize);
    PutNumber(out, static_cast<std::uint64_t>(e.file.cdgMtimeNs));
    PutNumber(out, static_cast<std::uint64_t>(e.kind));
    // An empty text stands for no chosen encoding; every stored name is non-empty.
    PutText(out, e.encoding ? EncodingName(*e.encoding) : std::string_view());
    for (const std::string* s : {&e.fields.title, &e.fields.singer, &e.fields.musicAuthor, &e.fields.lyricAuthor,
                                 &e.words, &e.parts.cdg, &e.parts.audioMember, &e.parts.cdgMember}) {
      PutText(out, *s);
    }
  }
  return out;
}

std::optional<std::vector<IndexEntry>> ReadLibraryIndex(const std::string& folder, std::string_view bytes) {
  Reader in(bytes);
  std::string storedFolder;
  std::uint64_t count = 0;
  // An index written for another folder, or in another format, is treated as absent rather than
  // partly used.
  if (!in.Prefix(kMagic) || !in.Text(storedFolder) || storedFolder != folder || !in.Number(count)) {
    return std::nullopt;
  }
  std::vector<IndexEntry> entries;
  // Each entry takes at least 120 bytes, so a damaged count cannot claim much memory.
  entries.reserve(std::min<std::uint64_t>(count, bytes.size() / 120));
  for (std::uint64_t i = 0; i < count; ++i) {
    IndexEntry e;
    std::uint64_t mtime = 0;
    std::uint64_t cdgMtime = 0;
    std::uint64_t kind = 0;
    if (!in.Text(e.file.path) || !in.Number(e.file.size) || !in.Number(mtime) || !in.Text(e.file.cdg) ||
        !in.Number(e.file.cdgSize) || !in.Number(cdgMtime) || !in.Number(kind) ||
        kind > static_cast<std::uint64_t>(SongKind::Video)) {
      return std::nullopt;
    }
    e.file.mtimeNs = static_cast<std::int64_t>(mtime);
    e.file.cdgMtimeNs = static_cast<std::int64_t>(cdgMtime);
    e.kind = static_cast<SongKind>(kind);
    // Only songs are written, so every record read back is one.
    e.song = true;
    std::string encoding;
    if (!in.Text(encoding)) return std::nullopt;
    if (!encoding.empty()) {
      // A name this program does not know fails the whole index, so every file is read again.
      e.encoding = EncodingNamed(encoding);
      if (!e.encoding) return std::nullopt;
    }
    for (std::string* s : {&e.fields.title, &e.fields.singer, &e.fields.musicAuthor, &e.fields.lyricAuthor,
                           &e.words, &e.parts.cdg, &e.parts.audioMember, &e.parts.cdgMember}) {
      if (!in.Text(*s)) return std::nullopt;
    }
    entries.push_back(std::move(e));
  }
  // Bytes after the last record mean the count is wrong.
  if (!in.Empty()) return std::nullopt;
  return entries;
}

}  // namespace lyrova
