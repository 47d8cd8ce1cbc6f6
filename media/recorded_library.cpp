/*
 * Reads one library file into its index entry as a recorded song: an MP3 with a CDG beside it, a
 * zip holding both, or a video. Each reader opens the audio through the decoder to take its tags,
 * falls back to the "Artist - Title" parts of the file's name, and checks the CDG by rendering it.
 * Any Error thrown along the way is caught in ReadRecordedEntry and becomes the entry's reason.
 * ScanSongLibrary hands ReadRecordedEntry to ScanLibrary as the reader of each file.
 */
#include "media/recorded_library.h"

#include <filesystem>

#include "catalog/errors.h"
#include "catalog/file_path.h"
#include "catalog/song_image.h"
#include "catalog/text_encoding.h"
#include "media/audio_decoder.h"
#include "media/cdg_picture.h"
#include "media/zip_archive.h"

namespace lyrova {
namespace {

// Enough packets to tell CD+G graphics from anything else.
constexpr std::size_t kCdgProbeBytes = 24 * 600;

std::string BaseName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// Title and singer: the tags where they have them, else the file's name.
KaraokeFields Fields(const TMediaInput& input, const std::string& fileName) {
  // The name gives both fields first; each tag that is not empty then replaces its field, so an
  // empty tag keeps the name's value.
  KaraokeFields fields = FieldsFromFileName(fileName);
  if (std::string title = TagText(input.Tag("title")); !title.empty()) fields.title = title;
  if (std::string artist = TagText(input.Tag("artist")); !artist.empty()) fields.singer = artist;
  return fields;
}

void CheckCdg(SharedBytes bytes) {
  // Only the first 14,400 bytes, that is 600 packets of 24 bytes, are kept, so a long song is
  // checked without rendering all its graphics; shorter data is used whole.
  if (bytes->size() > kCdgProbeBytes)
    bytes = std::make_shared<const std::vector<std::uint8_t>>(bytes->begin(), bytes->begin() + kCdgProbeBytes);
  TCdgPicture picture(bytes);
  // Asking for the picture at the end of what it holds runs through every kept packet; any Error
  // this throws reaches the caller.
  picture.At(picture.DurationUs());
}

SharedBytes FileBytes(const std::string& path) {
  const std::string bytes = SongImage::ReadWholeFile(path);
  return std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
}

void ReadLooseCdg(const std::string& folder, IndexEntry& e) {
  const TAudioDecoder sound(TMediaInput::OpenFile(JoinPath(folder, e.file.path)));
  // The fields are set before the CDG check, so an entry whose CDG fails still keeps its title and
  // singer.
  e.fields = Fields(sound.Input(), BaseName(e.file.path));
  try {
    CheckCdg(FileBytes(JoinPath(folder, e.file.cdg)));
  } catch (const Error& error) {
    throw Error(std::string("its CDG cannot be played (") + error.what() + ")");
  }
  // Set only once the check has passed, so a failed entry names no CDG.
  e.parts.cdg = e.file.cdg;
}

void ReadZip(const std::string& folder, IndexEntry& e) {
  const TZipArchive zip = TZipArchive::OpenFile(JoinPath(folder, e.file.path));
  const TZipSong song = zip.FindSong();
  const TAudioDecoder sound(TMediaInput::OpenBytes(zip.Read(song.audio)));
  // The archive's own name first, as the user named it; the member's tags over it.
  e.fields = Fields(sound.Input(), BaseName(e.file.path));
  CheckCdg(zip.Read(song.cdg));
  e.parts.audioMember = song.audio;
  e.parts.cdgMember = song.cdg;
}

void ReadVideo(const std::string& folder, IndexEntry& e) {
  const TAudioDecoder sound(TMediaInput::OpenFile(JoinPath(folder, e.file.path)));
  // A negative result means the file has no video stream.
  if (av_find_best_stream(sound.Input().Context(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0) < 0)
    throw Error("it holds no picture");
  e.fields = Fields(sound.Input(), BaseName(e.file.path));
}

}  // namespace

std::string TagText(const std::string& utf8) {
  std::string bytes;
  bool high = false;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      bytes += static_cast<char>(c);
    } else if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size()) {
      // Turns a two-byte sequence for U+0080–U+00FF back into its one Latin-1 byte: "é" as C3 A9
      // gives (3 << 6) | 0x29 = 0xE9.
      bytes += static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
      high = true;
    } else {
      // Also taken when a lead byte 0xC2 or 0xC3 is the last byte, with nothing after it.
      return utf8;  // beyond Latin-1: the tag's own encoding was right
    }
  }
  // Plain ASCII needs no guessing.
  if (!high) return utf8;
  const TextEncoding encoding = DetectEncoding({bytes});
  // When the bytes read as Cp1252 the UTF-8 text is kept as it came; otherwise the bytes are
  // decoded in the code page detected.
  return encoding == TextEncoding::Cp1252 ? utf8 : DecodeToUtf8(bytes, encoding);
}

void ReadRecordedEntry(const std::string& folder, IndexEntry& e) {
  // An unknown extension gives no kind and falls through to the last branch.
  const std::optional<LibraryFileKind> kind = LibraryFileKindOf(BaseName(e.file.path));
  try {
    if (kind == LibraryFileKind::Mp3) {
      ReadLooseCdg(folder, e);
      e.kind = SongKind::Cdg;
    } else if (kind == LibraryFileKind::Zip) {
      ReadZip(folder, e);
      e.kind = SongKind::Cdg;
    } else if (kind == LibraryFileKind::Video) {
      ReadVideo(folder, e);
      e.kind = SongKind::Video;
    } else {
      throw Error("it is no song file");
    }
    e.song = true;
  } catch (const Error& error) {
    e.song = false;
    // Parts already set are cleared; fields read before the failure stay.
    e.parts = {};
    e.reason = error.what();
  }
}

SongLibrary ScanSongLibrary(const std::string& folder, const std::string& cacheFile, const ScanProgress& progress,
                            const EncodingChoice& encodingOf) {
  return ScanLibrary(folder, cacheFile, progress, ReadRecordedEntry, encodingOf);
}

}  // namespace lyrova
