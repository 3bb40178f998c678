// Saving when the file system says no: a folder that cannot be written, a disk that is
// full, a target that is a symbolic link. Whatever fails, the file on the disk stays as
// it was, the error box names the file as the user named it, no temporary file is left
// and the document stays modified. The faults are real also for root (see
// FaultInjection.h); each test records how its fault was made.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "document/DocFiles.h"
#include "document/PageWorld.h"
#include "fakes/ScratchFolder.h"
#include "robustness/FaultInjection.h"

using namespace zonemap;
using namespace zonemap::testpages;
using zonemap::faults::TReport;

namespace {

const std::string Page =
    "<HTML>\r\n<BODY>\r\n"
    "<IMG SRC=\"a.gif\" USEMAP=\"#m1\" WIDTH=10 HEIGHT=10>\r\n"
    "<MAP NAME=\"m1\">\r\n"
    "     <AREA SHAPE=\"RECT\" HREF=\"#\" COORDS=\"1,1, 5,5\">\r\n"
    "</MAP>\r\n"
    "</BODY>\r\n</HTML>\r\n";

struct TSaveWorld : TPageWorld {
  TScratchFolder Folder;
  std::optional<std::string> Chosen;
  TSaveAsDialog SaveAs = [this] { return Chosen; };

  TSaveWorld() {
    const std::string file = Folder.Write("page.html", Page);
    EXPECT_TRUE(OpenDocument(Doc, file, SaveAs));
  }
  // A change that a save would write.
  void Change() {
    AreaAt(0, 0).SetAttr(AreaAttrIndex::Href, "changed.html");
    Doc.SetModified(true);
  }
};

const char* ResultName(TSaveResult result) {
  switch (result) {
    case TSaveResult::Saved: return "saved";
    case TSaveResult::NotSaved: return "not saved";
    case TSaveResult::Failed: return "failed";
  }
  return "?";
}

// In the child, after the fault is in place: the save command and what came of it.
void SaveAndReport(TSaveWorld& world, bool saveAs, TReport& report) {
  world.Ui.Answer(TMsgResult::OK);  // the error box
  const TSaveResult result =
      saveAs ? SaveAsCommand(world.Doc, world.SaveAs) : SaveCommand(world.Doc, world.SaveAs);
  report["result"] = ResultName(result);
  report["modified"] = world.Doc.Modified() ? "yes" : "no";
  report["boxes"] = std::to_string(world.Ui.Shown.size());
  if (!world.Ui.Shown.empty()) {
    report["text"] = world.Ui.Shown[0].Text;
    report["kind"] = world.Ui.Shown[0].Kind == TMsgKind::Error ? "error" : "other";
  }
}

// The failed save as the user sees it: one error box naming file, and a document that
// still has changes to save.
void ExpectFailedSave(const TReport& report, const std::string& file) {
  EXPECT_EQ(report.count("child"), 0u) << report.at("child");
  EXPECT_EQ(report.at("result"), "failed");
  EXPECT_EQ(report.at("modified"), "yes");
  ASSERT_EQ(report.at("boxes"), "1");
  EXPECT_EQ(report.at("kind"), "error");
  const std::string& text = report.at("text");
  EXPECT_TRUE(text.starts_with("Cannot write file \"" + file + "\": ")) << text;
  EXPECT_GT(text.size(), ("Cannot write file \"" + file + "\": ").size()) << "no reason";
}

}  // namespace

TEST(SaveFaults, IntoAReadOnlyFolderTheOldFileStays) {
  for (const char* name : {"page.html", "site.zon"}) {
    SCOPED_TRACE(name);
    TSaveWorld world;
    const std::string file = world.Folder.File(name);
    if (IsProjectFile(name)) SaveDocument(world.Doc, file);  // the project is the document now
    world.Change();
    const std::string before = TScratchFolder::Read(file);
    const std::size_t entries = world.Folder.EntryCount();

    const TReport report = faults::RunInChild([&](TReport& r) {
      r["fault"] = faults::MakeFolderReadOnly(world.Folder.Path.string());
      SaveAndReport(world, false, r);
    });

    ASSERT_FALSE(report.at("fault").empty()) << "no way to make the folder read-only";
    RecordProperty("fault", report.at("fault"));
    ExpectFailedSave(report, file);
    EXPECT_EQ(TScratchFolder::Read(file), before);
    EXPECT_EQ(world.Folder.EntryCount(), entries);
  }
}

TEST(SaveFaults, OntoAFullFileSystemTheOldFileStays) {
  for (const char* name : {"page.html", "site.zon"}) {
    SCOPED_TRACE(name);
    TSaveWorld world;
    world.Change();
    const std::string disk = world.Folder.File("disk");
    std::filesystem::create_directory(disk);
    const std::string file = disk + "/" + name;
    world.Chosen = file;
    const std::string old = "the old contents of the file";

    // The disk exists in the child alone, so the child looks at what is left on it.
    const TReport report = faults::RunInChild([&](TReport& r) {
      r["fault"] = faults::MakeFullFileSystem(disk, [&] { std::ofstream(file, std::ios::binary) << old; });
      const std::size_t entries = std::distance(std::filesystem::directory_iterator(disk), {});
      SaveAndReport(world, true, r);
      r["after"] = TScratchFolder::Read(file);
      r["stray"] = std::to_string(std::distance(std::filesystem::directory_iterator(disk), {}) -
                                  static_cast<long>(entries));
    });

    ASSERT_FALSE(report.at("fault").empty()) << "no way to fill the disk";
    RecordProperty("fault", report.at("fault"));
    ExpectFailedSave(report, file);
    EXPECT_EQ(report.at("after"), old);
    EXPECT_EQ(report.at("stray"), "0") << "a temporary file was left";
  }
}

TEST(SaveFaults, ThroughASymbolicLinkTheLinkAndItsTargetStay) {
  struct TCase {
    const char* Name;
    const char* Target;  // what the link points to, relative to the scratch folder
  } const cases[] = {
      {"into a read-only folder", "real/page.html"},
      {"in a loop", "link.html"},
      {"to a missing folder", "missing/page.html"},
      {"to a folder", "real"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TSaveWorld world;
    world.Change();
    const std::filesystem::path real = world.Folder.Path / "real";
    std::filesystem::create_directory(real);
    const std::string target = world.Folder.Write("real/page.html", "the old target");
    const std::string link = world.Folder.File("link.html");
    std::filesystem::create_symlink(c.Target, link);
    world.Chosen = link;

    const TReport report = faults::RunInChild([&](TReport& r) {
      r["fault"] = faults::MakeFolderReadOnly(real.string());
      SaveAndReport(world, true, r);
    });

    ASSERT_FALSE(report.at("fault").empty()) << "no way to make the folder read-only";
    RecordProperty("fault", report.at("fault"));
    ExpectFailedSave(report, link);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::filesystem::read_symlink(link), c.Target);
    EXPECT_EQ(TScratchFolder::Read(target), "the old target");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(real), {}), 1);
    EXPECT_FALSE(std::filesystem::exists(world.Folder.Path / "missing"));
  }
}
