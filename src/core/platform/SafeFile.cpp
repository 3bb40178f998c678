#include "platform/SafeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <random>

#include "platform/FileError.h"

namespace zonemap {

namespace {

// Links pointing to links are followed this far; the kernel gives up at the same depth.
constexpr int MaxLinkHops = 40;

[[noreturn]] void Fail(const std::string& path, int error) {
  throw EFileError(path, std::strerror(error));
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file that `path` finally names when it is a symbolic link (or a chain of them),
// else `path` itself. A dangling link names the file it would point to, so the write
// creates it there, as writing through the link would.
std::string FollowLinks(const std::string& path) {
  std::string current = path;
  for (int hops = 0;; ++hops) {
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    if (hops == MaxLinkHops) Fail(path, ELOOP);
    std::string target(info.st_size > 0 ? static_cast<std::size_t>(info.st_size) + 1 : 256, '\0');
    for (;;) {
      const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
      if (length < 0) Fail(path, errno);
      if (static_cast<std::size_t>(length) < target.size()) {
        target.resize(static_cast<std::size_t>(length));
        break;
      }
      target.resize(target.size() * 2);  // the link changed under us; try again
    }
    current = (!target.empty() && target[0] == '/') ? target : FolderOf(current) + target;
  }
}

// The temporary file beside the target: its descriptor and name, removed unless the
// write got through to the rename.
class TTempFile {
public:
  ~TTempFile() {
    if (Fd >= 0) ::close(Fd);
    if (!Name.empty()) ::unlink(Name.c_str());
  }
  int Fd = -1;
  std::string Name;
};

constexpr char TempLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t TempSuffixLength = 6;

// The start of the temporary files' names beside the target: ".NAME.tmp", the name cut
// so that a target with a name near the length limit still gets a temporary file.
std::string TempStem(const std::string& target) {
  const std::string folder = FolderOf(target);
  return "." + target.substr(folder.size(), 200) + ".tmp";
}

// A temporary file lives only while a write runs; one of ours older than this was left
// by a write that was killed half way and would otherwise stay beside the page forever.
constexpr std::time_t StaleTempSeconds = 60;

void RemoveStaleTemps(const std::string& target) {
  const std::string folder = FolderOf(target);
  const std::string stem = TempStem(target);
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return;
  const std::time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.size() != stem.size() + TempSuffixLength || name.substr(0, stem.size()) != stem ||
        name.substr(stem.size()).find_first_not_of(TempLetters) != std::string_view::npos)
      continue;
    const std::string file = folder + std::string(name);
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_uid != ::geteuid() || now - info.st_mtime < StaleTempSeconds)
      continue;
    ::unlink(file.c_str());
  }
  ::closedir(dir);
}

void CreateTemp(TTempFile& temp, const std::string& target, mode_t mode,
                const std::string& path) {
  const std::string folder = FolderOf(target);
  const std::string stem = TempStem(target);
  std::random_device seed;
  std::mt19937 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = folder + stem;
    for (std::size_t i = 0; i < TempSuffixLength; ++i)
      name += TempLetters[random() % (sizeof TempLetters - 1)];
    // O_EXCL and O_NOFOLLOW: never open something that another process put there.
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0) {
      temp.Fd = fd;
      temp.Name = std::move(name);
      return;
    }
    if (errno != EEXIST) Fail(path, errno);
  }
  Fail(path, EEXIST);
}

}  // namespace

void WriteFileSafely(const std::string& path, std::string_view bytes) {
  if (path.empty()) Fail(path, ENOENT);
  const std::string target = FollowLinks(path);

  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists) {
    if (S_ISDIR(old.st_mode)) Fail(path, EISDIR);
    if (!S_ISREG(old.st_mode)) throw EFileError(path, "Not a regular file");
    // Renaming over a file does not ask whether the file may be written; a file the
    // user made read-only is refused as an ordinary write would refuse it, and by its
    // mode also for root, whom access() lets write anything.
    if (::access(target.c_str(), W_OK) != 0) Fail(path, errno);
    if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) Fail(path, EACCES);
  } else if (errno != ENOENT) {
    Fail(path, errno);
  }

  RemoveStaleTemps(target);
  TTempFile temp;
  // A new file gets the usual mode less the umask; a replaced one keeps its own.
  CreateTemp(temp, target, exists ? (old.st_mode & 07777) : 0666, path);
  if (exists) {
    if (::fchmod(temp.Fd, old.st_mode & 07777) != 0) Fail(path, errno);
    // Keeping the owner only works for the owner's group or as root; a failure is fine.
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
      if (::fchown(temp.Fd, old.st_uid, old.st_gid) != 0) {
      }
    }
  }

  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(temp.Fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail(path, errno);
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  if (::fsync(temp.Fd) != 0) Fail(path, errno);
  const int fd = temp.Fd;
  temp.Fd = -1;
  if (::close(fd) != 0) Fail(path, errno);
  if (::rename(temp.Name.c_str(), target.c_str()) != 0) Fail(path, errno);
  temp.Name.clear();

  // Makes the rename itself durable; the new contents are in place either way.
  const std::string folder = FolderOf(target);
  const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

std::optional<TFileStamp> FileStampOf(const std::string& path) {
  struct stat info {};
  if (path.empty() || ::stat(path.c_str(), &info) != 0) return std::nullopt;
  TFileStamp stamp;
  stamp.Device = static_cast<std::uintmax_t>(info.st_dev);
  stamp.Inode = static_cast<std::uintmax_t>(info.st_ino);
  stamp.Size = static_cast<std::intmax_t>(info.st_size);
  stamp.ModifiedSeconds = static_cast<std::intmax_t>(info.st_mtim.tv_sec);
  stamp.ModifiedNanoseconds = info.st_mtim.tv_nsec;
  return stamp;
}

std::optional<std::string> ReadFileBytes(const std::string& path, std::uintmax_t maxSize) {
  // O_NONBLOCK: a pipe or a device named by mistake must not hang the reader.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  std::optional<std::string> bytes;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
      static_cast<std::uintmax_t>(info.st_size) <= maxSize) {
    bytes.emplace();
    bytes->reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
      const ssize_t got = ::read(fd, buffer, sizeof buffer);
      if (got == 0) break;
      if (got < 0) {
        if (errno == EINTR) continue;
        bytes.reset();
        break;
      }
      bytes->append(buffer, static_cast<std::size_t>(got));
      if (bytes->size() > maxSize) {  // it grew while it was read
        bytes.reset();
        break;
      }
    }
  }
  ::close(fd);
  return bytes;
}

}  // namespace zonemap
