#pragma once
// A fresh folder under the system's temporary folder for tests that touch files,
// removed with everything in it (read-only folders made writable first).

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace zonemap {

class TScratchFolder {
public:
  TScratchFolder() {
    std::random_device seed;
    Path = std::filesystem::temp_directory_path() /
           ("zonemap-scratch-" + std::to_string(seed()) + "-" + std::to_string(seed()));
    std::filesystem::create_directories(Path);
  }
  ~TScratchFolder() {
    std::error_code ignored;
    for (auto it = std::filesystem::recursive_directory_iterator(Path, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored))
      if (it->is_directory(ignored)) ::chmod(it->path().c_str(), 0700);
    ::chmod(Path.c_str(), 0700);
    std::filesystem::remove_all(Path, ignored);
  }
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;

  std::string File(const std::string& name) const { return (Path / name).string(); }

  std::string Write(const std::string& name, std::string_view bytes) const {
    std::ofstream(Path / name, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return File(name);
  }

  static std::string Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // The names in the folder, to catch stray temporary files.
  std::size_t EntryCount() const {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(Path)) ++n;
    return n;
  }

  std::filesystem::path Path;
};

}  // namespace zonemap
