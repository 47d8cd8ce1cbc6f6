/*
 * Builds the song library from a folder: ScanLibrary lists the song files, loads the folder's
 * saved index, keeps each entry whose file and chosen encoding are unchanged and reads every other
 * file through ReadEntry, then rewrites the index if anything differs. Karaoke files are parsed
 * here; other files go to the caller's recorded reader. The songs are then numbered in file order
 * and the failures added to the broken files. The remaining functions go back to a song's files
 * later, for playing.
 */
#include "catalog/song_library.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <unordered_map>

#include "catalog/cache_folder.h"
#include "catalog/catalog_errors.h"
#include "catalog/file_path.h"
#include "catalog/library_index.h"
#include "catalog/song_image.h"

namespace lyrova {
namespace {

// Far beyond any karaoke file; a larger one is not read into memory.
constexpr std::uint64_t kMaxSongFileSize = 64ull << 20;

std::string_view BaseName(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

constexpr char kTooLarge[] = QT_TRANSLATE_NOOP("lyrova::UserText", "the file is too large for a song");

// The size is checked on the open file, so one that grew since the folder
// was read costs no more memory than the limit.
std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
  std::string bytes;
  const int error = ReadRegularFile(path, bytes, kMaxSongFileSize);
  // EFBIG from ReadRegularFile is taken as the file passing the limit, which gets its own message.
  if (error == EFBIG) throw Error(UserText(kTooLarge));
  if (error != 0) throw IoError(error);
  return {bytes.begin(), bytes.end()};
}

IndexEntry ReadEntry(const std::string& folder, const LibraryFile& file, const RecordedReader& recorded,
                     std::optional<TextEncoding> encoding) {
  IndexEntry e;
  e.file = file;
  e.encoding = encoding;
  // Anything not named as a karaoke file goes to the recorded reader, which is left to fill the
  // entry itself.
  if (LibraryFileKindOf(BaseName(file.path)) != LibraryFileKind::Karaoke) {
    if (recorded) {
      recorded(folder, e);
    } else {
      e.reason = "recorded songs are not read here";
    }
    return e;
  }
  // The listed size is checked first so an oversized file is never opened; ReadFileBytes checks
  // again in case it grew.
  if (file.size > kMaxSongFileSize) {
    e.reason = kTooLarge;
    return e;
  }
  std::vector<std::uint8_t> bytes;
  try {
    bytes = ReadFileBytes(JoinPath(folder, file.path));
  } catch (const Error& error) {
    // The error is kept as the reason, so a file that cannot be opened becomes a broken entry
    // instead of ending the scan.
    e.reason = std::string("the file cannot be read (") + error.what() + ")";
    return e;
  }
  KaraokeReadResult read = ReadKaraokeFile(bytes, BaseName(file.path), encoding);
  e.song = read.ok;
  if (read.ok) {
    e.fields = std::move(read.song.fields);
    e.words = std::move(read.song.words);
  } else {
    e.reason = std::move(read.reason);
  }
  return e;
}

std::vector<IndexEntry> CachedEntries(const std::string& folder, const std::string& cacheFile) {
  // An empty cache path means no index is used, so every file is read.
  if (cacheFile.empty()) return {};
  try {
    const std::string bytes = SongImage::ReadWholeFile(cacheFile);
    if (auto entries = ReadLibraryIndex(folder, bytes)) return std::move(*entries);
  } catch (const Error&) {
    // No index yet, or one that cannot be read: every file is read.
  }
  return {};
}

}  // namespace

SongLibrary ScanLibrary(const std::string& folder, const std::string& cacheFile, const ScanProgress& progress,
                        const RecordedReader& recorded, const EncodingChoice& encodingOf) {
  SongLibrary library;
  library.folder = folder;
  const std::vector<LibraryFile> files = ListLibraryFiles(folder, library.broken, progress);

  std::vector<IndexEntry> cached = CachedEntries(folder, cacheFile);
  std::unordered_map<std::string_view, std::size_t> byPath;
  for (std::size_t i = 0; i < cached.size(); ++i) byPath.emplace(cached[i].file.path, i);

  std::vector<IndexEntry> entries;
  entries.reserve(files.size());
  // Only a file that was read keeps its entry: one that failed (a permission
  // since mended, a copy still under way) is tried again by every scan.
  std::size_t reused = 0;
  bool changed = false;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::optional<TextEncoding> encoding = encodingOf ? encodingOf(files[i].path) : std::nullopt;
    const auto hit = byPath.find(files[i].path);
    // Reuse needs an equal path, size, modification time and CDG record and the same chosen
    // encoding; changing the encoding for a file therefore rereads it.
    if (hit != byPath.end() && cached[hit->second].song && cached[hit->second].file == files[i] &&
        cached[hit->second].encoding == encoding) {
      entries.push_back(std::move(cached[hit->second]));
      ++reused;
    } else {
      entries.push_back(ReadEntry(folder, files[i], recorded, encoding));
      // A newly read song means the index must be rewritten; a failed read does not, since
      // failures are never stored.
      changed = changed || entries.back().song;
    }
    if (progress) progress(i + 1, files.size());
  }
  // Fewer reuses than cached entries means some indexed song was removed or changed: with 10
  // cached and 9 reused, the index is rewritten even if nothing new was read.
  changed = changed || reused != cached.size();
  if (changed && !cacheFile.empty()) WriteCacheFile(cacheFile, WriteLibraryIndex(folder, entries));

  // Codes go only to songs, in file order: a.kar read, b.kar broken, c.kar read gives a.kar 10001
  // and c.kar 10002.
  std::uint32_t code = kFirstLibraryCode;
  for (IndexEntry& e : entries) {
    if (!e.song) {
      // Added after the broken files and folders the listing already reported.
      library.broken.push_back({e.file.path, std::move(e.reason)});
      continue;
    }
    LibrarySong s;
    s.code = code++;
    s.file = std::move(e.file);
    s.fields = std::move(e.fields);
    s.words = std::move(e.words);
    s.kind = e.kind;
    s.parts = std::move(e.parts);
    s.encoding = e.encoding;
    library.songs.push_back(std::move(s));
  }
  return library;
}

std::string LibraryIndexFile(const std::string& folder) {
  const std::string cache = UserCacheFolder();
  if (cache.empty()) return {};
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
  // The absolute, normalised path keys the index so different spellings of one folder share it; if
  // it cannot be made, the folder is used as given.
  return cache + "/library-" + CacheKey(ec ? folder : absolute.lexically_normal().string()) + ".idx";
}

KaraokeReadResult ReadLibrarySong(const SongLibrary& library, const LibrarySong& song) {
  KaraokeReadResult result;
  try {
    return ReadKaraokeFile(LibrarySongBytes(library, song), BaseName(song.file.path), song.encoding);
  } catch (const Error& error) {
    // An error reading the bytes becomes the result's reason instead of escaping to the caller.
    result.reason = std::string("the file cannot be read (") + error.what() + ")";
  }
  return result;
}

TRecordedFiles RecordedFilesOf(const SongLibrary& library, const LibrarySong& song) {
  TRecordedFiles files;
  files.kind = song.kind;
  files.sound = JoinPath(library.folder, song.file.path);
  // Without a CDG part the result's cdg is left at its default.
  if (!song.parts.cdg.empty()) files.cdg = JoinPath(library.folder, song.parts.cdg);
  files.soundMember = song.parts.audioMember;
  files.cdgMember = song.parts.cdgMember;
  return files;
}

std::vector<std::uint8_t> LibrarySongBytes(const SongLibrary& library, const LibrarySong& song) {
  return ReadFileBytes(JoinPath(library.folder, song.file.path));
}

}  // namespace lyrova
