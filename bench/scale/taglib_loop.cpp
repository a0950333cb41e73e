// The yardstick for a first scan: walks a folder and reads every audio file's tags and
// properties with TagLib on N threads, nothing else. Prints the seconds it took.
#include <taglib/fileref.h>
#include <taglib/tag.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

bool isAudio(const std::filesystem::path& path) {
  std::string ext = path.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  for (const char* known : {".mp3", ".flac", ".ogg", ".m4a", ".opus", ".wav", ".aac", ".wma", ".aiff"})
    if (ext == known) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: taglib_loop FOLDER [THREADS]\n");
    return 2;
  }
  const unsigned threads = argc > 2 ? unsigned(std::stoul(argv[2])) : std::max(1u, std::thread::hardware_concurrency());
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[1]))
    if (entry.is_regular_file() && isAudio(entry.path())) files.push_back(entry.path().string());
  const auto walked = std::chrono::steady_clock::now();
  std::atomic<size_t> next{0};
  std::atomic<size_t> titled{0};
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t)
    pool.emplace_back([&] {
      for (size_t i = next++; i < files.size(); i = next++) {
        TagLib::FileRef ref(files[i].c_str());
        if (!ref.isNull() && ref.tag() && !ref.tag()->title().isEmpty()) ++titled;
      }
    });
  for (std::thread& t : pool) t.join();
  const auto done = std::chrono::steady_clock::now();
  const auto seconds = [](auto a, auto b) { return std::chrono::duration<double>(b - a).count(); };
  std::printf("%zu files (%zu with a title), %u threads: walk %.3f s, read %.3f s, total %.3f s\n", files.size(),
              titled.load(), threads, seconds(start, walked), seconds(walked, done), seconds(start, done));
  return 0;
}
