#pragma once
// A scratch folder for the benchmark programs' files, in memory (/dev/shm when it is
// there), so that a disk's flush does not hide the work of the code.

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace zonemap::bench {

// A new folder named prefix and a random number; its path ends with "/".
inline std::string MakeScratchFolder(const std::string& prefix) {
  std::error_code error;
  std::filesystem::path base = "/dev/shm";
  if (!std::filesystem::is_directory(base, error)) base = std::filesystem::temp_directory_path();
  std::random_device seed;
  const std::filesystem::path dir = base / (prefix + std::to_string(seed()));
  std::filesystem::create_directories(dir);
  return dir.string() + "/";
}

}  // namespace zonemap::bench
