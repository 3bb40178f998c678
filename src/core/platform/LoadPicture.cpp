#include "platform/LoadPicture.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/PictureProgress.h"

namespace zonemap {

namespace {

// Enough for the header of every format: a JPEG may put its frame header after a few
// kilobytes of other segments.
constexpr std::uintmax_t HeaderBytes = 256 * 1024;

struct TFileBytes {
  std::string Bytes;
  bool Whole = true;  // false: only the head of a file over the size limit
};

std::optional<TFileBytes> ReadFile(const std::string& fileName) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(fileName, error)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(fileName, error);
  if (error) return std::nullopt;
  std::ifstream file(fileName, std::ios::binary);
  if (!file) return std::nullopt;
  TFileBytes read;
  read.Whole = size <= MaxPictureFileSize;
  const std::uintmax_t wanted = read.Whole ? size : HeaderBytes;
  read.Bytes.assign(static_cast<std::size_t>(wanted), '\0');
  file.read(read.Bytes.data(), static_cast<std::streamsize>(wanted));
  // A file that shrank while it was read is taken as it was read.
  read.Bytes.resize(static_cast<std::size_t>(file.gcount()));
  return read;
}

bool OverLimit(TPictureSize size) {
  return size.Width > MaxPictureSide || size.Height > MaxPictureSide ||
         size.Width * size.Height > MaxPicturePixels;
}

}  // namespace

TPictureLoad LoadPicture(const std::string& fileName, TPicture& picture) {
  picture.Clear();
  TPictureLoad load;
  const TPictureCodec* named = CodecByExtension(fileName);
  if (named) load.Type = named->Type;
  const std::optional<TFileBytes> file = ReadFile(fileName);
  if (!file) {
    load.Problem = TPictureProblem::NotFound;
    return load;
  }
  if (!named) {
    load.Problem = TPictureProblem::NotSupported;
    return load;
  }
  const TPictureCodec* codec = CodecByContent(file->Bytes);
  if (codec) load.Type = codec->Type;
  const std::optional<TPictureSize> claimed = codec ? codec->HeaderSize(file->Bytes) : std::nullopt;
  if (claimed && OverLimit(*claimed)) {
    load.Problem = TPictureProblem::TooLarge;
    load.Claimed = *claimed;
    return load;
  }
  if (!file->Whole) {
    // A size the limit allows in a file larger than any such picture needs.
    load.Problem = TPictureProblem::TooLarge;
    return load;
  }
  if (codec) {
    const TPictureProgress report = PictureProgress;
    picture = codec->Decode(file->Bytes, report);
  }
  if (picture.Empty()) load.Problem = TPictureProblem::Damaged;
  return load;
}

std::string PictureProblemText(const TPictureLoad& load) {
  switch (load.Problem) {
    case TPictureProblem::None: return {};
    case TPictureProblem::NotFound: return "not found";
    case TPictureProblem::Damaged: return "damaged";
    case TPictureProblem::TooLarge:
      if (load.Claimed.Width <= 0 && load.Claimed.Height <= 0) return "too large";
      return "too large (" + std::to_string(load.Claimed.Width) + " \u00D7 " +
             std::to_string(load.Claimed.Height) + ")";
    case TPictureProblem::NotSupported: return "format not supported";
  }
  return {};
}

}  // namespace zonemap
