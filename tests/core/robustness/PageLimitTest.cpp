// The largest page or project file that is opened: a larger one is refused with an
// error box naming it, before the document is touched, and the readers themselves read
// nothing of it.

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "document/DocFiles.h"
#include "document/Import.h"
#include "document/PageWorld.h"
#include "fakes/ScratchFolder.h"
#include "platform/SafeFile.h"

using namespace zonemap;
using namespace zonemap::testpages;

namespace {

// A file of the given size that takes no room on the disk.
std::string SparseFile(const TScratchFolder& folder, const std::string& name, off_t size) {
  const std::string file = folder.Write(name, "<HTML><BODY>");
  EXPECT_EQ(::truncate(file.c_str(), size), 0);
  return file;
}

}  // namespace

TEST(PageLimit, OpenRefusesALargerFileAndKeepsTheDocument) {
  for (const char* name : {"big.html", "big.zon"}) {
    SCOPED_TRACE(name);
    TPageWorld world;
    TScratchFolder folder;
    const std::string small =
        folder.Write("small.html", "<BODY><IMG USEMAP=\"#m\"><MAP NAME=\"m\"></MAP></BODY>");
    ASSERT_TRUE(OpenDocument(world.Doc, small));
    world.Doc.SetModified(true);
    const std::string big = SparseFile(folder, name, MaxPageFileSize + 1);
    world.Ui.Answer(TMsgResult::OK);

    EXPECT_FALSE(OpenDocument(world.Doc, big));

    ASSERT_EQ(world.Ui.Shown.size(), 1u);
    EXPECT_EQ(world.Ui.Shown[0].Text,
              "File \"" + big +
                  "\"\r\nis too large to open: a page or project file may hold at most 64 MB");
    EXPECT_EQ(world.Ui.Shown[0].Kind, TMsgKind::Error);
    EXPECT_EQ(world.Ui.Shown[0].Buttons, mbOK);
    // No save question came first, and nothing of the document went.
    EXPECT_EQ(world.Doc.FileName(), small);
    EXPECT_EQ(world.MapCount(), 1);
    EXPECT_TRUE(world.Doc.Modified());
  }
}

TEST(PageLimit, ReadersReadNothingOverTheLimit) {
  TScratchFolder folder;
  const std::string file = folder.Write("page.html", "0123456789");
  struct TCase {
    std::uintmax_t Max;
    bool Read;
  } const cases[] = {{10, true}, {11, true}, {9, false}, {0, false}};
  for (const TCase& c : cases)
    EXPECT_EQ(ReadFileBytes(file, c.Max).has_value(), c.Read) << c.Max;

  // The page readers give an empty page for a file over the limit.
  TPageWorld world;
  const std::string big = SparseFile(folder, "big.html", MaxPageFileSize + 1);
  EXPECT_FALSE(ImportHtml(world.Doc, big));
  EXPECT_EQ(world.Doc.Html.Text, "");
  EXPECT_EQ(world.MapCount(), 0);
}
