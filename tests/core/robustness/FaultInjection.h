#pragma once
// Runs a part of a test in a child process whose file system fails in one way: a folder
// that cannot be written, a file system that is full. Permissions do not bind root, and
// CI runs as root, so the child makes the fault real where it can: as root in a mount
// namespace of its own (a read-only bind mount, a tiny tmpfs), as another user in a
// user namespace. Where neither is allowed (a container without the privilege), it
// falls back to what still fails for everyone: root gives up root and writes as user
// nobody; the file-size limit stands in for a full disk. Each fault says which way it
// was made; the caller records it.
//
// Nothing of the child's namespaces reaches the parent or the machine: they end with it.

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

namespace zonemap::faults {

// What a child sends back: texts by name.
using TReport = std::map<std::string, std::string>;

namespace detail {

inline bool WriteText(const char* file, std::string_view text) {
  const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  return ok;
}

// A mount namespace of this process's own whose mounts go nowhere else. As root it is
// a plain one; otherwise a user namespace in which this user is root comes with it.
inline bool EnterOwnMountNamespace() {
  if (::geteuid() == 0) {
    if (::unshare(CLONE_NEWNS) != 0) return false;
  } else {
    const std::string uid = std::to_string(::geteuid());
    const std::string gid = std::to_string(::getegid());
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    if (!WriteText("/proc/self/setgroups", "deny") ||
        !WriteText("/proc/self/uid_map", "0 " + uid + " 1") ||
        !WriteText("/proc/self/gid_map", "0 " + gid + " 1"))
      return false;
  }
  return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

inline void PutAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

inline std::string Encode(const TReport& report) {
  std::string bytes;
  for (const auto& [key, value] : report)
    bytes += key + '\n' + std::to_string(value.size()) + '\n' + value;
  return bytes;
}

inline TReport Decode(std::string_view bytes) {
  TReport report;
  while (!bytes.empty()) {
    const auto keyEnd = bytes.find('\n');
    const auto sizeEnd = bytes.find('\n', keyEnd + 1);
    if (keyEnd == std::string_view::npos || sizeEnd == std::string_view::npos) break;
    const std::string key(bytes.substr(0, keyEnd));
    const std::size_t size = std::stoul(std::string(bytes.substr(keyEnd + 1, sizeEnd - keyEnd - 1)));
    report[key] = std::string(bytes.substr(sizeEnd + 1, size));
    bytes.remove_prefix(std::min(bytes.size(), sizeEnd + 1 + size));
  }
  return report;
}

}  // namespace detail

// Runs body (TReport&) in a forked child and gives what it reported. A child that did
// not end normally reports "child" with its wait status.
template <class Body>
TReport RunInChild(Body body) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return {{"child", "no pipe"}};
  const pid_t pid = ::fork();
  if (pid < 0) return {{"child", "no fork"}};
  if (pid == 0) {
    ::close(pipeFds[0]);
    TReport report;
    body(report);
    detail::PutAll(pipeFds[1], detail::Encode(report));
    ::close(pipeFds[1]);
    ::_exit(0);  // no destructors, no test framework teardown: the parent owns those
  }
  ::close(pipeFds[1]);
  std::string bytes;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
    if (n > 0) {
      bytes.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  TReport report = detail::Decode(bytes);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    report["child"] = "ended with wait status " + std::to_string(status);
  return report;
}

// In the child: makes `folder` read-only for the rest of its life. Gives how, or an
// empty text when no way worked.
inline std::string MakeFolderReadOnly(const std::string& folder) {
  if (detail::EnterOwnMountNamespace() &&
      ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
      ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0)
    return "read-only bind mount";
  if (::geteuid() == 0) {
    // The folder is root's; at 0755 user nobody may read it but not write it.
    constexpr uid_t Nobody = 65534;
    if (::chmod(folder.c_str(), 0755) == 0 && ::setgid(Nobody) == 0 && ::setuid(Nobody) == 0)
      return "user nobody";
    return {};
  }
  return ::chmod(folder.c_str(), 0555) == 0 ? "folder mode 0555" : std::string();
}

// In the child: makes the empty folder `folder` a file system with no room left, after
// prepare () has put the files the test needs in it. As a fallback, the file-size limit
// makes every write past a few bytes fail (EFBIG) instead. Gives how it was done.
template <class Prepare>
std::string MakeFullFileSystem(const std::string& folder, Prepare prepare) {
  if (detail::EnterOwnMountNamespace() &&
      ::mount("zonemap-full", folder.c_str(), "tmpfs", 0, "size=64k") == 0) {
    prepare();
    // Fills what is left to the last byte.
    const std::string filler = folder + "/filler";
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const std::string block(4096, 'f');
    while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
    }
    while (fd >= 0 && ::write(fd, block.data(), 1) > 0) {
    }
    if (fd >= 0) ::close(fd);
    return "full tmpfs";
  }
  prepare();
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = 16;
  return ::setrlimit(RLIMIT_FSIZE, &limit) == 0 ? "file-size limit" : std::string();
}

}  // namespace zonemap::faults
