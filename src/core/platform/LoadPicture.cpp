#include "platform/LoadPicture.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/GifDecoder.h"
#include "platform/JpegDecoder.h"
#include "platform/PictureProgress.h"

namespace zonemap {

namespace {

// The extension of the file name (after the last "/"), from its last dot, upper-cased
// in ASCII only.
std::string UpperExtension(const std::string& fileName) {
  const std::size_t slash = fileName.rfind('/');
  const std::size_t dot = fileName.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string extension = fileName.substr(dot);
  for (char& c : extension)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return extension;
}

std::optional<std::string> ReadWholeFile(const std::string& fileName) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(fileName, error)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(fileName, error);
  if (error || size > MaxPictureFileSize) return std::nullopt;
  std::ifstream file(fileName, std::ios::binary);
  if (!file) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  file.read(bytes.data(), static_cast<std::streamsize>(size));
  // A file that shrank while it was read is taken as it was read.
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  return bytes;
}

}  // namespace

void LoadPicture(const std::string& fileName, TPicture& picture) {
  picture.Clear();
  const std::string extension = UpperExtension(fileName);
  const bool gif = extension == ".GIF";
  if (!gif && extension != ".JPG" && extension != ".JPEG") return;
  const std::optional<std::string> bytes = ReadWholeFile(fileName);
  if (!bytes) return;
  const TPictureProgress report = PictureProgress;
  picture = gif ? DecodeGif(*bytes, report) : DecodeJpeg(*bytes, report);
}

}  // namespace zonemap
