#pragma once
// The songs of a big party for the load test and the benchmarks: the full
// demo disc (every code of its catalogue, made by lyrova-demo-disc --full)
// and a song library of `count` files in 100 folders, copies of the demo
// songs (made by lyrova-demo-songs) under names of their own.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace lyrova::testing {

// `tool` is lyrova-demo-songs; `seeds` takes its songs.
inline bool MakeDemoLibrary(const std::filesystem::path& seeds, const std::filesystem::path& library,
                            const char* tool, int count) {
  namespace fs = std::filesystem;
  const std::string command = std::string("'") + tool + "' '" + seeds.string() + "' >/dev/null";
  if (std::system(command.c_str()) != 0) return false;
  std::vector<fs::path> songs;
  for (const auto& e : fs::directory_iterator(seeds)) songs.push_back(e.path());
  if (songs.empty()) return false;
  for (int i = 0; i < count; ++i) {
    const fs::path folder = library / ("folder " + std::to_string(i % 100));
    fs::create_directories(folder);
    const fs::path& seed = songs[static_cast<std::size_t>(i) % songs.size()];
    fs::copy_file(seed, folder / ("Singer " + std::to_string(i) + " - " + seed.filename().string()));
  }
  return true;
}

// `tool` is lyrova-demo-disc.
inline bool MakeFullDemoDisc(const std::filesystem::path& folder, const char* tool) {
  std::filesystem::create_directories(folder);
  const std::string command = std::string("'") + tool + "' '" + folder.string() + "' --full >/dev/null";
  return std::system(command.c_str()) == 0;
}

}  // namespace lyrova::testing
