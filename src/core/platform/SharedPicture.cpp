/*
 * Lets callers that ask for the same unchanged file share one decoded picture, through a
 * process-wide map guarded by a mutex. The map holds weak references, so it never keeps a picture
 * alive itself.
 */
#include "platform/SharedPicture.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

#include "platform/LoadPicture.h"

namespace zonemap {

namespace {

struct TSharedEntry {
  std::filesystem::file_time_type Time;
  std::uintmax_t Size = 0;
  std::weak_ptr<const TPicture> Picture;
  TPictureLoad Load;
};

// The pictures held by someone, by path. An entry whose picture went is dropped when
// another is added.
struct TSharedPictures {
  std::mutex Lock;
  std::map<std::string, TSharedEntry> Entries;
};

TSharedPictures& Shared() {
  static TSharedPictures shared;
  return shared;
}

TSharedPicture Decode(const std::string& fileName) {
  auto picture = std::make_shared<TPicture>();
  const TPictureLoad load = LoadPicture(fileName, *picture);
  return {std::move(picture), load};
}

}  // namespace

TSharedPicture LoadSharedPicture(const std::string& fileName) {
  std::error_code error;
  // Time and size are read before decoding, so a file rewritten meanwhile is stored under its old
  // stamp and a later call can notice the change.
  const auto time = std::filesystem::last_write_time(fileName, error);
  if (error) return Decode(fileName);
  const std::uintmax_t size = std::filesystem::file_size(fileName, error);
  if (error) return Decode(fileName);

  TSharedPictures& shared = Shared();
  {
    const std::lock_guard<std::mutex> hold(shared.Lock);
    if (const auto at = shared.Entries.find(fileName); at != shared.Entries.end())
      if (at->second.Time == time && at->second.Size == size)
        if (auto picture = at->second.Picture.lock()) return {std::move(picture), at->second.Load};
  }
  // Decoding runs without the lock, so other threads need not wait; two that miss on the same file
  // both decode it, and the later entry replaces the earlier.
  TSharedPicture decoded = Decode(fileName);
  const std::lock_guard<std::mutex> hold(shared.Lock);
  std::erase_if(shared.Entries, [](const auto& entry) { return entry.second.Picture.expired(); });
  shared.Entries[fileName] = TSharedEntry{time, size, decoded.Picture, decoded.Load};
  return decoded;
}

}  // namespace zonemap
