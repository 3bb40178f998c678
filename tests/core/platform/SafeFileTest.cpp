/*
 * Writes and reads real files in a scratch folder to pin down what WriteFileSafely and
 * ReadFileBytes promise. A write test sets up the old state, writes, then looks at contents, mode
 * or the number of entries, where a forgotten temporary file counts as one too many. Refused
 * writes must throw EFileError, which ExpectWriteFails checks in detail. The umask, the file-size
 * limit and the signal handler belong to the whole process, so code that changes them puts them
 * back.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <filesystem>

#include "fakes/ScratchFolder.h"
#include "platform/FileError.h"
#include "platform/SafeFile.h"

using namespace zonemap;

namespace {

// Follows links, so a link gives the mode of its target. The mask drops the file type bits and
// keeps the permissions with setuid, setgid and sticky.
mode_t ModeOf(const std::string& file) {
  struct stat info {};
  EXPECT_EQ(::stat(file.c_str(), &info), 0);
  return info.st_mode & 07777;
}

mode_t CurrentUmask() {
  // The umask can only be read by setting it, so it is 0 for a moment; no other thread may create
  // files meanwhile.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

bool RunningAsRoot() { return ::geteuid() == 0; }

// Expects the write to fail with an error that names the file and says why.
void ExpectWriteFails(const std::string& file, std::string_view bytes) {
  // An exception of another type is not caught here and fails the test.
  try {
    WriteFileSafely(file, bytes);
    ADD_FAILURE() << "no error for " << file;
  } catch (const EFileError& error) {
    EXPECT_EQ(error.FileName(), file);
    EXPECT_FALSE(error.Reason().empty());
    EXPECT_NE(std::string(error.what()).find(file), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find(error.Reason()), std::string::npos);
  }
}

}  // namespace

TEST(WriteFileSafely, CreatesThenReplacesLeavingNoTemporaryFile) {
  TScratchFolder folder;
  const std::string file = folder.File("page.html");
  // The length is needed because of the zero byte: without it the string would end after "<A>".
  // The bytes also show that nothing is converted as text.
  const std::string bytes("<A>\0\xff\r\n", 7);
  WriteFileSafely(file, bytes);
  EXPECT_EQ(TScratchFolder::Read(file), bytes);
  // A new file gets the mode of an ordinary one: 0644 under a umask of 022.
  EXPECT_EQ(ModeOf(file), 0666 & ~CurrentUmask());

  // Empty contents are a valid write and must empty the old file.
  WriteFileSafely(file, "");
  EXPECT_EQ(TScratchFolder::Read(file), "");
  WriteFileSafely(file, "second");
  EXPECT_EQ(TScratchFolder::Read(file), "second");
  EXPECT_EQ(folder.EntryCount(), 1u);
}

TEST(WriteFileSafely, ReplacedFileKeepsItsMode) {
  TScratchFolder folder;
  // Under a umask of 022 a new file would get 0644, which is none of these, so a mode that is not
  // carried over shows.
  for (mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0755}, mode_t{0604}}) {
    const std::string file = folder.Write("keep", "old");
    ASSERT_EQ(::chmod(file.c_str(), mode), 0);
    WriteFileSafely(file, "new");
    EXPECT_EQ(TScratchFolder::Read(file), "new");
    EXPECT_EQ(ModeOf(file), mode) << std::oct << mode;
  }
}

TEST(WriteFileSafely, WritesThroughSymbolicLinks) {
  TScratchFolder folder;
  std::filesystem::create_directory(folder.Path / "real");
  const std::string target = folder.Write("real/page.html", "old");
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  // A relative link, and a link to that link.
  std::filesystem::create_symlink("real/page.html", folder.Path / "link.html");
  std::filesystem::create_symlink(folder.Path / "link.html", folder.Path / "link2.html");

  // The path goes from link2.html to link.html to real/page.html. Replacing either link by a file
  // would leave the target old, so the links and the target are both checked.
  WriteFileSafely(folder.File("link2.html"), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(folder.Path / "link.html"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder.Path / "link2.html"));
  EXPECT_EQ(TScratchFolder::Read(target), "new");
  EXPECT_EQ(ModeOf(target), 0640);
  EXPECT_EQ(std::filesystem::directory_iterator(folder.Path / "real")->path(), target);

  // A dangling link gets its target made.
  std::filesystem::create_symlink("real/made.html", folder.Path / "dangling.html");
  WriteFileSafely(folder.File("dangling.html"), "made");
  EXPECT_EQ(TScratchFolder::Read(folder.File("real/made.html")), "made");

  // A link to itself never reaches a file; the write must give up with an error.
  std::filesystem::create_symlink("loop", folder.Path / "loop");
  ExpectWriteFails(folder.File("loop"), "x");
}

TEST(WriteFileSafely, RefusesWhatIsNoFileItCanWrite) {
  TScratchFolder folder;
  std::filesystem::create_directory(folder.Path / "dir");
  folder.Write("plain", "x");
  // In turn: the parent folder is missing, the parent is a plain file, the name is a folder, the
  // name is empty.
  ExpectWriteFails(folder.File("missing/page.html"), "x");
  ExpectWriteFails(folder.File("plain/page.html"), "x");
  ExpectWriteFails(folder.File("dir"), "x");
  ExpectWriteFails("", "x");
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path / "dir"));
  // Only "dir" and "plain" remain, so the refused writes left no temporary file.
  EXPECT_EQ(folder.EntryCount(), 2u);
}

TEST(WriteFileSafely, ReadOnlyFolderOrFileLeavesTheOldFile) {
  if (RunningAsRoot()) GTEST_SKIP() << "permissions do not bind root";
  TScratchFolder folder;
  const std::string file = folder.Write("page.html", "old");
  // Without write permission on the folder no entry can be created or renamed in it, even though
  // the file itself may be written.
  ASSERT_EQ(::chmod(folder.Path.c_str(), 0500), 0);
  ExpectWriteFails(file, "new");
  // Gives the permission back so that the folder's entries can be removed again.
  ASSERT_EQ(::chmod(folder.Path.c_str(), 0700), 0);
  EXPECT_EQ(TScratchFolder::Read(file), "old");
}

// A file marked read-only is refused by its mode, for every user, root included.
TEST(WriteFileSafely, AReadOnlyFileIsRefusedForEveryUser) {
  TScratchFolder folder;
  const std::string file = folder.Write("page.html", "old");
  ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
  // Renaming over a file needs write permission on the folder only, which is there, so the refusal
  // must come from looking at the file's own mode.
  ExpectWriteFails(file, "new");
  EXPECT_EQ(TScratchFolder::Read(file), "old");
  EXPECT_EQ(folder.EntryCount(), 1u);
}

// A write killed half way leaves its temporary file; the next write beside it removes
// such leftovers of our own naming, and nothing else.
TEST(WriteFileSafely, StaleTemporariesOfTheFileAreRemoved) {
  TScratchFolder folder;
  const std::string file = folder.Write("page.html", "old");
  const timespec hourAgo[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
  const char* const names[] = {
      ".page.html.tmpab12cd",   // stale, ours: removed
      ".page.html.tmpzz99zz",   // ours but fresh: a write that may be running now
      ".page.html.tmpAB12CD",   // not of our letters
      ".page.html.tmpab12cde",  // longer
      ".other.html.tmpab12cd",  // another file's
  };
  for (const char* name : names) folder.Write(name, "left over");
  // Ages all but names[1], which stays fresh. This has to follow the writing, which sets the time
  // to now.
  for (const char* name : {names[0], names[2], names[3], names[4]})
    ASSERT_EQ(::utimensat(AT_FDCWD, folder.File(name).c_str(), hourAgo, 0), 0);

  WriteFileSafely(file, "new");

  EXPECT_EQ(TScratchFolder::Read(file), "new");
  EXPECT_FALSE(std::filesystem::exists(folder.File(names[0])));
  for (const char* name : {names[1], names[2], names[3], names[4]})
    EXPECT_TRUE(std::filesystem::exists(folder.File(name))) << name;
}

// A disk that fills up half way: the file-size limit makes the write itself fail
// after the temporary file exists, also for root.
TEST(WriteFileSafely, FailedWriteRemovesTheTemporaryAndKeepsTheOldFile) {
  TScratchFolder folder;
  const std::string file = folder.Write("page.html", "old contents");
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default this signal ends the process when a write passes the limit; ignored, it lets the
  // write return an error instead.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered, so it can be raised again without privileges. 16 bytes is far
  // below the 4096 to be written.
  small.rlim_cur = 16;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  bool failed = false;
  try {
    WriteFileSafely(file, std::string(4096, 'x'));
  } catch (const EFileError& error) {
    failed = true;
    EXPECT_EQ(error.FileName(), file);
  }
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  // Checked only after the limit and the handler are back, so a missing exception cannot leave
  // them changed for later tests.
  EXPECT_TRUE(failed);
  EXPECT_EQ(TScratchFolder::Read(file), "old contents");
  EXPECT_EQ(folder.EntryCount(), 1u);
}

TEST(ReadFileBytes, ReadsRegularFilesOnly) {
  TScratchFolder folder;
  const std::string bytes("a\0b\x80\xff", 5);
  EXPECT_EQ(ReadFileBytes(folder.Write("f", bytes)), bytes);
  // An empty file gives an empty string, whereas a file that cannot be read gives nullopt; callers
  // can tell the two apart.
  EXPECT_EQ(ReadFileBytes(folder.Write("empty", "")), "");
  EXPECT_EQ(ReadFileBytes(folder.File("missing")), std::nullopt);
  EXPECT_EQ(ReadFileBytes(folder.Path.string()), std::nullopt);
  // A pipe nobody writes to must not hang the reader.
  ASSERT_EQ(::mkfifo(folder.File("pipe").c_str(), 0600), 0);
  // An ordinary open for reading waits until a writer appears, so a pipe has to be recognised
  // without such a wait.
  EXPECT_EQ(ReadFileBytes(folder.File("pipe")), std::nullopt);
}
