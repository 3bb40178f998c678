#pragma once
// Writing a file so that a failure never leaves it half written, and reading one whole.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zonemap {

// Replaces the file `path` with `bytes`: they go to a temporary file in the same folder,
// are flushed to the disk and then renamed over the old file, which keeps its
// permissions. A symbolic link is written through: its target gets the new contents
// and the link stays a link. A file that we may not write is refused, as a plain write
// would be. On any failure the temporary file is removed, the old file is untouched and
// EFileError names `path` and the reason.
void WriteFileSafely(const std::string& path, std::string_view bytes);

// What tells that a file was replaced or written without reading it: the file's
// identity, size and modification time.
struct TFileStamp {
  std::uintmax_t Device = 0;
  std::uintmax_t Inode = 0;
  std::intmax_t Size = 0;
  std::intmax_t ModifiedSeconds = 0;
  long ModifiedNanoseconds = 0;
  bool operator==(const TFileStamp&) const = default;
};
// The stamp of the file `path` (links followed), or nothing when it cannot be asked.
std::optional<TFileStamp> FileStampOf(const std::string& path);

// The whole contents of the regular file `path`, or nothing when it is missing, is not
// a regular file, cannot be read or holds more than maxSize bytes (then nothing of it is
// read, however it grows meanwhile). Never blocks on a pipe or a device.
std::optional<std::string> ReadFileBytes(const std::string& path,
                                         std::uintmax_t maxSize = UINTMAX_MAX);

}  // namespace zonemap
