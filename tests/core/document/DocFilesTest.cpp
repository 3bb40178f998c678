/*
 * Runs the document commands (New, Open, Save, Save As, Save Copy As, Save All and the close
 * query) against real files in a scratch folder, with message boxes and the Save As dialog
 * replaced by scripted answers. A test builds a TFilesWorld, opens a page or project, queues the
 * answers a command will need, runs it, and then compares the result, the bytes on the disk, the
 * document and the recorded messages. Answers must be queued before the command that asks, in the
 * order of its questions. HtmlDir and the recent files are reached through State() and not through
 * the document.
 */
#include "document/DocFiles.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "document/PageWorld.h"
#include "document/Project.h"
#include "fakes/ScratchFolder.h"

using namespace zonemap;
using namespace zonemap::testpages;

namespace {

// A page in the form the writer gives it, so that a save gives back its bytes.
const std::string Page =
    "<HTML>\r\n<BODY>\r\n<P>Before</P>\r\n"
    "<IMG SRC=\"a.gif\" USEMAP=\"#m1\" WIDTH=10 HEIGHT=10>\r\n"
    "<MAP NAME=\"m1\">\r\n"
    "     <AREA SHAPE=\"RECT\" HREF=\"#\" COORDS=\"1,1, 5,5\">\r\n"
    "</MAP>\r\n"
    "<P>After</P>\r\n</BODY>\r\n</HTML>\r\n";

// Label of the check box on the overwrite question; ticking it together with Yes sets
// NoOverwritePrompt on the document.
const std::string CheckText = "Don't show this message again on this file";

// The question without its ending: the message box text carries three more CR LF, which the tests
// append themselves.
std::string OverwriteText(const std::string& file) {
  return "Do you want to overwrite existing file " + file + " ?";
}

// Writes beyond a few bytes fail with EFBIG while it lives, as on a full disk; unlike
// permissions this binds root too.
class TFileSizeLimit {
public:
  // The limit and the signal disposition belong to the whole process, so an instance should live
  // just around the one call that has to fail; other files written meanwhile are bound by it too.
  TFileSizeLimit() {
    ::getrlimit(RLIMIT_FSIZE, &Saved);
    // The default action of SIGXFSZ ends the process. With the signal ignored, the write returns
    // EFBIG instead, and the save gets an error it can report.
    OldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = Saved;
    // Only the soft limit goes down. A process without privileges may raise it again as far as the
    // hard limit, which the destructor depends on. Page is far longer than 16 bytes, so saving it
    // runs into the limit.
    small.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  // The limit goes back before the signal handler, so the default action is never in force while
  // the small limit still holds.
  ~TFileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &Saved);
    std::signal(SIGXFSZ, OldHandler);
  }

private:
  // Soft and hard limit as they were before, put back unchanged by the destructor.
  rlimit Saved{};
  void (*OldHandler)(int) = nullptr;
};

// A page world with a folder of its own and a scripted Save As dialog. SaveAs captures this, so a
// copy of the struct would go on reading the answers of the original.
struct TFilesWorld : TPageWorld {
  TScratchFolder Folder;
  // What the Save As dialog answers, one entry per call; nullopt cancels.
  std::vector<std::optional<std::string>> Chosen;
  // Serves both as the count of answered dialogs and as the index of the next entry in Chosen.
  // Tests that replace Chosen after a dialog has run must allow for the entries already used.
  int DialogCalls = 0;
  TSaveAsDialog SaveAs = [this]() -> std::optional<std::string> {
    // A dialog nobody planned for fails the test and then acts as cancelled, so the command still
    // comes to an end. With two entries in Chosen the third call finds 2 >= 2 and lands here, and
    // DialogCalls stays at 2.
    if (DialogCalls >= static_cast<int>(Chosen.size())) {
      ADD_FAILURE() << "unexpected Save As dialog";
      return std::nullopt;
    }
    return Chosen[static_cast<std::size_t>(DialogCalls++)];
  };

  // A change a save would write, as the Area Inspector makes it.
  void ChangeLink(const std::string& href) {
    // Page has one map with one area, so this is its only link. The attribute makes the change
    // visible in the written file, and the flag set after it makes New, Open and closing ask to
    // save.
    AreaAt(0, 0).SetAttr(AreaAttrIndex::Href, href);
    Doc.SetModified(true);
  }
  // The page written to name in the scratch folder and opened.
  std::string OpenPage(const std::string& name, const std::string& text = Page) {
    // The file is written afresh on each call, so opening the same name twice starts again from
    // the given text. The returned path is the name the document should report.
    const std::string file = Folder.Write(name, text);
    EXPECT_TRUE(OpenDocument(Doc, file, SaveAs));
    return file;
  }
  // A project of the page, written by another document and opened here.
  std::string OpenProject(const std::string& name) {
    // The project file comes from a second document, so that what the tests see in Doc was read
    // from the disk and is not left over from building it. The inner scope ends the writer before
    // Doc opens the file.
    const std::string file = Folder.File(name);
    {
      TPageWorld writer;
      // The writer imports its page from memory, so no open has set the page folder; it is set by
      // hand, with the trailing slash that opening a page gives it.
      State().HtmlDir = Folder.Path.string() + "/";
      writer.Import(Page);
      SaveDocument(writer.Doc, file);
    }
    EXPECT_TRUE(OpenDocument(Doc, file, SaveAs));
    return file;
  }
};

}  // namespace

// Only the end of the last path component counts: a.zon.html and a folder named site.zon do not
// make a project. A bare ".zon" does, although std::filesystem::path::extension() returns nothing
// for such a name, so that function alone could not replace the check.
TEST(DocFiles, ProjectFilesAreKnownByTheirExtensionInAnyCase) {
  struct TCase {
    const char* Name;
    bool Project;
  } const cases[] = {
      {"/site/a.zon", true},       {"/site/a.ZON", true},   {"/site/a.Zon", true},
      {"a.zon", true},             {"/site/.zon", true},    {"/site/a.html", false},
      {"/site/a.zon.html", false}, {"/site/a.zonx", false}, {"/site/zon", false},
      {"/site.zon/a.html", false}, {"/site/a.", false},     {"", false},
  };
  for (const TCase& c : cases) EXPECT_EQ(IsProjectFile(c.Name), c.Project) << c.Name;
}

// The page has just been opened and not changed, so no answer is queued and an empty Shown proves
// that no question came up. The document must end in the same state as a fresh one: no maps or
// tabs, the start page as text, and the default name.
TEST(DocFiles, NewDocumentOnAnUnmodifiedDocumentEmptiesItWithoutAsking) {
  TFilesWorld world;
  const std::string file = world.OpenPage("page.html");
  ASSERT_EQ(world.MapCount(), 1);
  world.Main.Log.clear();

  EXPECT_TRUE(NewDocument(world.Doc, world.SaveAs));

  EXPECT_EQ(world.MapCount(), 0);
  EXPECT_EQ(world.Tabs.TabCount(), 0);
  EXPECT_EQ(world.Doc.FileName(), "<noname>");
  EXPECT_EQ(world.Main.Caption, "<noname> - Zonemap");
  EXPECT_FALSE(world.Doc.Modified());
  EXPECT_FALSE(world.Doc.Busy());
  EXPECT_EQ(world.Doc.Html.Text, StartPageText);
  EXPECT_EQ(world.Editor.GetText(), StartPageText);
  ExpectMirrors(world.Doc, world.Tree);
  // New lets go of the file but does not touch it.
  EXPECT_EQ(TScratchFolder::Read(file), Page);
  EXPECT_TRUE(world.Ui.Shown.empty());
}

// The save question of New and of Open, with each answer.
TEST(DocFiles, SaveQuestionOnNewAndOpen) {
  enum class TWhat { New, Open };
  struct TCase {
    const char* Label;
    TWhat What;
    TMsgResult Answer;
    bool Named;                          // the document has a file, else "<noname>"
    std::optional<std::string> Dialog;   // the Save As dialog's answer, when it opens
    bool Result;
    bool Saved;                          // the document was written before it went
  } const cases[] = {
      {"New, Cancel", TWhat::New, TMsgResult::Cancel, true, {}, false, false},
      {"New, No", TWhat::New, TMsgResult::No, true, {}, true, false},
      {"New, Yes", TWhat::New, TMsgResult::Yes, true, {}, true, true},
      {"New, Yes on <noname>", TWhat::New, TMsgResult::Yes, false, "saved.html", true, true},
      // Yes and then no file name: the whole command is cancelled, nothing is lost.
      {"New, Yes on <noname>, dialog cancelled", TWhat::New, TMsgResult::Yes, false,
       std::nullopt, false, false},
      {"Open, Cancel", TWhat::Open, TMsgResult::Cancel, true, {}, false, false},
      {"Open, No", TWhat::Open, TMsgResult::No, true, {}, true, false},
      {"Open, Yes", TWhat::Open, TMsgResult::Yes, true, {}, true, true},
      {"Open, Yes on <noname>, dialog cancelled", TWhat::Open, TMsgResult::Yes, false,
       std::nullopt, false, false},
  };
  // Each case gets a new world, so messages, dialog counts and document state of one case cannot
  // reach the next.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Label);
    TFilesWorld world;
    // This page has no map, so a map count of 0 afterwards shows that it took the place of Page,
    // which has one.
    const std::string other = world.Folder.Write("other.html", "<HTML><BODY></BODY></HTML>");
    std::string file = "<noname>";
    if (c.Named) {
      file = world.OpenPage("page.html");
    } else {
      world.Import(Page);
    }
    world.ChangeLink("changed.html");
    ASSERT_TRUE(world.Doc.Modified());
    // The dialog is due only when the user wants to save and the document has no file yet. With No
    // or Cancel, or with a named document, Chosen stays empty and a dialog would fail the test.
    const bool asksDialog = !c.Named && c.Answer == TMsgResult::Yes;
    std::string dialogFile;
    if (asksDialog) {
      // A cancelled dialog leaves dialogFile empty, which later skips the look at the written
      // file, since there is none. For "saved.html" it holds the full path in the scratch folder.
      dialogFile = c.Dialog ? world.Folder.File(*c.Dialog) : std::string();
      world.Chosen.push_back(c.Dialog ? std::optional<std::string>(dialogFile) : std::nullopt);
    }
    world.Ui.Answer(c.Answer);

    const bool result = c.What == TWhat::New ? NewCommand(world.Doc, world.SaveAs)
                                             : OpenCommand(world.Doc, other, world.SaveAs);

    EXPECT_EQ(result, c.Result);
    // Stops the test on a wrong count, because the next lines index into Shown.
    ASSERT_EQ(world.Ui.Shown.size(), 1u);
    EXPECT_EQ(world.Ui.Shown[0].Text, "Save file " + file + "?");
    EXPECT_EQ(world.Ui.Shown[0].Kind, TMsgKind::Confirmation);
    EXPECT_EQ(world.Ui.Shown[0].Buttons, mbYes | mbNo | mbCancel);
    EXPECT_EQ(world.DialogCalls, asksDialog ? 1 : 0);
    const std::string written = c.Named ? file : dialogFile;
    if (!written.empty()) {
      // The changed link tells the two outcomes apart: after No or Cancel the named file still has
      // "#" as its link, after Yes it has "changed.html".
      const bool changed =
          TScratchFolder::Read(written).find("changed.html") != std::string::npos;
      EXPECT_EQ(changed, c.Saved);
    }
    // A refused command leaves the name, the map and the modified flag as they were, so the user
    // can go on working or try again.
    if (!c.Result) {
      EXPECT_EQ(world.Doc.FileName(), file);
      EXPECT_EQ(world.MapCount(), 1);
      EXPECT_TRUE(world.Doc.Modified());
    } else {
      // After success the old map is gone in either case: New leaves the start page, Open the page
      // without maps.
      EXPECT_EQ(world.Doc.FileName(), c.What == TWhat::New ? "<noname>" : other);
      EXPECT_EQ(world.MapCount(), 0);
      EXPECT_FALSE(world.Doc.Modified());
    }
  }
}

TEST(DocFiles, OpenOfAMissingFileSaysSoAndLeavesTheDocumentAlone) {
  TFilesWorld world;
  world.Import(Page);
  world.Doc.SetModified(true);
  const std::string missing = world.Folder.File("missing.html");
  // Answers the error box. The document is modified, so a save question before the check for the
  // file would show up here as a second message.
  world.Ui.Answer(TMsgResult::OK);

  EXPECT_FALSE(OpenDocument(world.Doc, missing, world.SaveAs));

  // Asked before anything else: no save question for a file that is not there.
  ASSERT_EQ(world.Ui.Shown.size(), 1u);
  EXPECT_EQ(world.Ui.Shown[0].Text, "File \"" + missing + "\r\ndoes not exist");
  EXPECT_EQ(world.Ui.Shown[0].Kind, TMsgKind::Error);
  EXPECT_EQ(world.MapCount(), 1);
  EXPECT_TRUE(world.Doc.Modified());
  EXPECT_EQ(world.Doc.FileName(), "<noname>");
  // A failed open must not put the name on the recent list.
  EXPECT_EQ(State().RecentCount, 0);
}

// A name that is there but cannot be read as a page says why, never "does not exist",
// and a pipe is refused rather than read as an empty page.
TEST(DocFiles, OpenOfAnUnreadableFileTellsWhy) {
  TFilesWorld world;
  // A directory can be found by name and even opened, so it passes a plain test for existence; the
  // error shows only on reading it.
  std::filesystem::create_directory(world.Folder.Path / "folder.html");
  const std::string fifo = world.Folder.File("pipe.html");
  // Opening a pipe for reading waits until some process opens it for writing. No process does so
  // here, so the open has to refuse it by its file type first, or the test would hang.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string locked = world.Folder.Write("locked.html", Page);
  ::chmod(locked.c_str(), 0);
  struct TCase {
    std::string File;
    std::string Text;
  };
  std::vector<TCase> cases = {
      {world.Folder.File("folder.html"),
       "File \"" + world.Folder.File("folder.html") + "\"\r\ncannot be read: Is a directory"},
      {fifo, "File \"" + fifo + "\"\r\nis not a regular file"},
      {"/dev/null", "File \"/dev/null\"\r\nis not a regular file"},
  };
  // Permissions do not bind root.
  if (::geteuid() != 0)
    cases.push_back({locked, "File \"" + locked + "\"\r\ncannot be read: Permission denied"});
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.File);
    // One world serves all the cases, so the messages are cleared to let each case count its own.
    // The name staying "<noname>" to the end shows that no case replaced the document.
    world.Ui.Shown.clear();
    world.Ui.Answer(TMsgResult::OK);
    EXPECT_FALSE(OpenDocument(world.Doc, c.File, world.SaveAs));
    ASSERT_EQ(world.Ui.Shown.size(), 1u);
    EXPECT_EQ(world.Ui.Shown[0].Text, c.Text);
    EXPECT_EQ(world.Ui.Shown[0].Kind, TMsgKind::Error);
    EXPECT_EQ(world.Doc.FileName(), "<noname>");
  }
}

// Takes one document from a page to a project and back to a page, to see that whatever belongs to
// the project, such as the HTML copy name and the enabled commands, comes and goes with it.
TEST(DocFiles, OpenReadsPagesAsHtmlAndProjectsAsProjects) {
  TFilesWorld world;
  const std::string page = world.OpenPage("page.htm");
  EXPECT_EQ(world.Doc.FileName(), page);
  EXPECT_EQ(State().HtmlDir, world.Folder.Path.string() + "/");
  // A page is its own HTML file, so it has no separate copy.
  EXPECT_EQ(world.Doc.HtmlCopyName(), "");
  EXPECT_EQ(world.Doc.Html.Text, Page);
  EXPECT_EQ(world.MapCount(), 1);
  EXPECT_FALSE(world.Doc.Modified());
  EXPECT_EQ(State().GetRecentFile(1), page);
  EXPECT_EQ(world.Main.Caption, "page.htm - Zonemap");

  const std::string project = world.OpenProject("site.ZON");
  EXPECT_EQ(world.Doc.FileName(), project);
  // The copy name is the project's path with the extension replaced: site.ZON gives site.html in
  // the same folder.
  EXPECT_EQ(world.Doc.HtmlCopyName(), world.Folder.File("site.html"));
  EXPECT_EQ(world.MapCount(), 1);
  EXPECT_EQ(world.LayerOf(0).ChildCount(), 1);
  EXPECT_FALSE(world.Doc.Modified());
  // Entry 1 is the latest file, so opening the project moves the page to entry 2.
  EXPECT_EQ(State().GetRecentFile(1), project);
  EXPECT_EQ(State().GetRecentFile(2), page);
  // The caption shows the copy's file name without its folder; the & marks the access key of the
  // menu item.
  EXPECT_EQ(world.Main.SaveCopyAsCaption, "Save Cop&y As site.html");
  EXPECT_TRUE(world.Main.SaveCopyAsEnabled);
  EXPECT_TRUE(world.Main.SaveAllEnabled);

  world.OpenPage("page.htm");
  EXPECT_EQ(world.Doc.HtmlCopyName(), "");
  EXPECT_EQ(world.Main.SaveCopyAsCaption, "Save Cop&y As");
  EXPECT_FALSE(world.Main.SaveCopyAsEnabled);
  EXPECT_FALSE(world.Main.SaveAllEnabled);
}

// The extension chosen in the dialog decides the format. Saving as copy.zon gives the document an
// HTML copy name, and saving as copy.html takes it away again.
TEST(DocFiles, SaveAsProjectAndBackSwitchesTheHtmlCopy) {
  TFilesWorld world;
  world.OpenPage("page.html");
  const std::string project = world.Folder.File("copy.zon");
  // The two SaveAsCommand calls below use these in order, the project first and the page second.
  world.Chosen = {project, world.Folder.File("copy.html")};
  world.Doc.SetModified(true);

  EXPECT_EQ(SaveAsCommand(world.Doc, world.SaveAs), TSaveResult::Saved);
  // rfind with position 0 tests only the start of the text, so 0 means that the file begins with
  // the signature.
  EXPECT_EQ(TScratchFolder::Read(project).rfind(ProjectSignature, 0), 0u);
  EXPECT_EQ(world.Doc.FileName(), project);
  EXPECT_EQ(world.Doc.HtmlCopyName(), world.Folder.File("copy.html"));
  EXPECT_TRUE(world.Main.SaveCopyAsEnabled);
  EXPECT_TRUE(world.Main.SaveAllEnabled);
  EXPECT_FALSE(world.Doc.Modified());
  EXPECT_EQ(State().GetRecentFile(1), project);

  EXPECT_EQ(SaveAsCommand(world.Doc, world.SaveAs), TSaveResult::Saved);
  // Only the modified flag was set and no content changed, so the page written from the document
  // must equal the original byte for byte.
  EXPECT_EQ(TScratchFolder::Read(world.Folder.File("copy.html")), Page);
  EXPECT_EQ(world.Doc.HtmlCopyName(), "");
  EXPECT_FALSE(world.Main.SaveCopyAsEnabled);
  EXPECT_FALSE(world.Main.SaveAllEnabled);
  EXPECT_TRUE(world.Ui.Shown.empty());
}

TEST(DocFiles, SaveAsRewritesPicturePathsAgainstTheNewFolder) {
  TFilesWorld world;
  world.OpenPage("page.html");
  // The folder has to exist beforehand, since a save into a missing folder fails.
  std::filesystem::create_directory(world.Folder.Path / "sub");
  const std::string moved = world.Folder.File("sub/page.html");
  world.Chosen = {moved};

  EXPECT_EQ(SaveAsCommand(world.Doc, world.SaveAs), TSaveResult::Saved);

  // HtmlDir follows the file to its new folder. The picture stays where it was, so a.gif seen from
  // sub/ becomes ../a.gif.
  EXPECT_EQ(State().HtmlDir, world.Folder.File("sub/"));
  EXPECT_NE(TScratchFolder::Read(moved).find("<IMG SRC=\"../a.gif\" USEMAP=\"#m1\""),
            std::string::npos);
}

TEST(DocFiles, SaveWritesUnderTheFileNameAndAsksForOneForANewDocument) {
  TFilesWorld world;
  const std::string file = world.OpenPage("page.html");
  world.ChangeLink("x.html");
  EXPECT_EQ(SaveCommand(world.Doc, world.SaveAs), TSaveResult::Saved);
  EXPECT_NE(TScratchFolder::Read(file).find("HREF=\"x.html\""), std::string::npos);
  EXPECT_FALSE(world.Doc.Modified());
  EXPECT_FALSE(world.Main.SaveEnabled);
  EXPECT_EQ(world.DialogCalls, 0);

  // The document was just saved, so New asks nothing. The new one has no file name, which sends
  // the next Save to the dialog.
  NewDocument(world.Doc, world.SaveAs);
  world.Chosen = {std::nullopt};
  EXPECT_EQ(SaveCommand(world.Doc, world.SaveAs), TSaveResult::NotSaved);
  EXPECT_EQ(world.DialogCalls, 1);
  EXPECT_EQ(world.Doc.FileName(), "<noname>");
}

TEST(DocFiles, SaveHtmlTakesTheEditorsTextWhenTheSourcePageIsShown) {
  TFilesWorld world;
  const std::string file = world.OpenPage("page.html");
  // With the source page in front, the editor's text is what gets saved. The typed change exists
  // only there, so a page built from the document's objects would still say "Before".
  world.Main.HtmlPage = true;
  std::string typed = Page;
  typed.replace(typed.find("Before"), 6, "Typed");
  world.Editor.SetText(typed);

  SaveHtml(world.Doc, file);

  EXPECT_EQ(TScratchFolder::Read(file), typed);
  EXPECT_FALSE(world.Doc.Busy());
}

TEST(DocFiles, CommandsDoNothingWhileBusy) {
  TFilesWorld world;
  const std::string file = world.OpenPage("page.html");
  world.ChangeLink("x.html");
  // The document has unsaved changes, so New and Open would normally ask about them. While it is
  // busy, each command must return as if refused, before any question, dialog or write.
  world.Doc.BeginWait();
  EXPECT_FALSE(NewCommand(world.Doc, world.SaveAs));
  EXPECT_FALSE(OpenCommand(world.Doc, file, world.SaveAs));
  EXPECT_EQ(SaveCommand(world.Doc, world.SaveAs), TSaveResult::NotSaved);
  EXPECT_EQ(SaveAsCommand(world.Doc, world.SaveAs), TSaveResult::NotSaved);
  world.Doc.EndWait();
  EXPECT_EQ(TScratchFolder::Read(file), Page);
  EXPECT_EQ(world.MapCount(), 1);
  EXPECT_TRUE(world.Ui.Shown.empty());
}

TEST(DocFiles, SaveCopyAsAsksBeforeOverwritingUntilTheUserSaysNotTo) {
  TFilesWorld world;
  world.OpenProject("site.zon");
  const std::string copy = world.Folder.File("site.html");

  // No copy yet: written without a question.
  EXPECT_EQ(SaveCopyAsCommand(world.Doc), TSaveResult::Saved);
  EXPECT_EQ(TScratchFolder::Read(copy), Page);
  EXPECT_TRUE(world.Ui.Shown.empty());

  // Now it exists. No refuses.
  world.Folder.Write("site.html", "old copy");
  // The copy was replaced by a short text, so a later read tells at once whether it was
  // overwritten.
  world.Ui.Answer(TMsgResult::No);
  EXPECT_EQ(SaveCopyAsCommand(world.Doc), TSaveResult::NotSaved);
  EXPECT_EQ(TScratchFolder::Read(copy), "old copy");
  ASSERT_EQ(world.Ui.Shown.size(), 1u);
  EXPECT_EQ(world.Ui.Shown[0].Text, OverwriteText(copy) + "\r\n\r\n\r\n");
  EXPECT_EQ(world.Ui.Shown[0].CheckText, CheckText);
  EXPECT_EQ(world.Ui.Shown[0].Buttons, mbYes | mbNo);

  // Yes with the box ticked: written, and no question from then on.
  world.Ui.Answer(TMsgResult::Yes, true);
  // The tick counts from this save on: it sets NoOverwritePrompt, which Save Copy As and Save All
  // both respect.
  EXPECT_EQ(SaveCopyAsCommand(world.Doc), TSaveResult::Saved);
  EXPECT_EQ(TScratchFolder::Read(copy), Page);
  EXPECT_TRUE(world.Doc.NoOverwritePrompt);
  // The copy changes on the disk once more, yet the two saves below stay silent, and the count of
  // messages remains at the 2 from the answers before.
  world.Folder.Write("site.html", "old copy");
  EXPECT_EQ(SaveCopyAsCommand(world.Doc), TSaveResult::Saved);
  EXPECT_EQ(SaveAllCommand(world.Doc, world.SaveAs), TSaveResult::Saved);
  EXPECT_EQ(TScratchFolder::Read(copy), Page);
  EXPECT_EQ(world.Ui.Shown.size(), 2u);

  // Save As another project: its copy is asked about again.
  const std::string other = world.Folder.File("other.zon");
  // The other project's copy must already exist, as a missing copy is written without a question.
  // The new file name clears NoOverwritePrompt, so the old choice does not extend to this file.
  world.Folder.Write("other.html", "other copy");
  world.Chosen = {other};
  EXPECT_EQ(SaveAsCommand(world.Doc, world.SaveAs), TSaveResult::Saved);
  EXPECT_FALSE(world.Doc.NoOverwritePrompt);
  world.Ui.Answer(TMsgResult::No);
  EXPECT_EQ(SaveCopyAsCommand(world.Doc), TSaveResult::NotSaved);
  EXPECT_EQ(world.Ui.Shown.back().Text, OverwriteText(world.Folder.File("other.html")) + "\r\n\r\n\r\n");
}

// The answer concerns the copy alone. After No the copy is skipped, but the project is still
// written and the command reports Saved.
TEST(DocFiles, SaveAllAsksOnceAndSavesTheProjectWhateverTheAnswer) {
  for (const TMsgResult answer : {TMsgResult::Yes, TMsgResult::No}) {
    SCOPED_TRACE(answer == TMsgResult::Yes ? "Yes" : "No");
    TFilesWorld world;
    const std::string project = world.OpenProject("site.zon");
    const std::string copy = world.Folder.Write("site.html", "old copy");
    world.ChangeLink("x.html");
    world.Ui.Answer(answer);

    EXPECT_EQ(SaveAllCommand(world.Doc, world.SaveAs), TSaveResult::Saved);

    EXPECT_EQ(world.Ui.Shown.size(), 1u);
    // Compares two truth values: the copy keeps its old text exactly when the answer was No.
    EXPECT_EQ(TScratchFolder::Read(copy) == "old copy", answer == TMsgResult::No);
    EXPECT_NE(TScratchFolder::Read(project).find("HREF=\"x.html\""), std::string::npos);
    EXPECT_FALSE(world.Doc.Modified());
  }
}

// A page has no HTML copy, and both commands depend on one. They return NotSaved without writing
// the page itself, so the change stays pending.
TEST(DocFiles, SaveAllAndSaveCopyAsDoNothingForAnHtmlDocument) {
  TFilesWorld world;
  const std::string file = world.OpenPage("page.html");
  world.ChangeLink("x.html");
  EXPECT_EQ(SaveCopyAsCommand(world.Doc), TSaveResult::NotSaved);
  EXPECT_EQ(SaveAllCommand(world.Doc, world.SaveAs), TSaveResult::NotSaved);
  EXPECT_EQ(TScratchFolder::Read(file), Page);
  EXPECT_TRUE(world.Doc.Modified());
}

// A new document has no HTML copy until it is saved as a project: Save Copy As and Save
// All must not write the new, untitled page over the old project's copy.
TEST(DocFiles, NewAfterAProjectForgetsItsHtmlCopy) {
  TFilesWorld world;
  world.OpenProject("site.zon");
  // Without a copy name to begin with, the checks below would pass without testing anything.
  ASSERT_FALSE(world.Doc.HtmlCopyName().empty());
  const std::string copy = world.Folder.Write("site.html", "old copy");

  EXPECT_TRUE(NewDocument(world.Doc, world.SaveAs));

  EXPECT_EQ(world.Doc.HtmlCopyName(), "");
  EXPECT_FALSE(world.Main.SaveCopyAsEnabled);
  EXPECT_FALSE(world.Main.SaveAllEnabled);
  EXPECT_EQ(SaveCopyAsCommand(world.Doc), TSaveResult::NotSaved);
  EXPECT_EQ(SaveAllCommand(world.Doc, world.SaveAs), TSaveResult::NotSaved);
  EXPECT_EQ(world.DialogCalls, 0);
  EXPECT_TRUE(world.Ui.Shown.empty());
  EXPECT_EQ(TScratchFolder::Read(copy), "old copy");
}

// A relative name (the command line, an old settings file) is made absolute: the page's
// picture paths are rewritten against the right folder on Save As elsewhere, and the
// recent-file entry opens from any folder.
TEST(DocFiles, RelativeNamesAreMadeAbsolute) {
  TFilesWorld world;
  std::filesystem::create_directories(world.Folder.Path / "work/demo");
  std::filesystem::create_directories(world.Folder.Path / "elsewhere");
  world.Folder.Write("work/demo/index.html", Page);
  const std::filesystem::path before = std::filesystem::current_path();
  // A relative name is resolved against the working directory, which belongs to the process. It is
  // put back before the ASSERT, because a failed ASSERT leaves the function at once and later
  // tests would run in the wrong folder.
  std::filesystem::current_path(world.Folder.Path);
  const bool opened = OpenDocument(world.Doc, "work/./demo/index.html", world.SaveAs);
  std::filesystem::current_path(before);
  ASSERT_TRUE(opened);
  // The name is also normalised: the "./" in the middle is gone.
  EXPECT_EQ(world.Doc.FileName(), world.Folder.File("work/demo/index.html"));
  EXPECT_EQ(State().GetRecentFile(1), world.Folder.File("work/demo/index.html"));

  world.Chosen = {world.Folder.File("elsewhere/index.html")};
  EXPECT_EQ(SaveAsCommand(world.Doc, world.SaveAs), TSaveResult::Saved);
  // From elsewhere/ the picture is one level up and then down into work/demo, which comes out
  // right only if the page's folder was stored as an absolute path.
  EXPECT_NE(TScratchFolder::Read(world.Folder.File("elsewhere/index.html"))
                .find("<IMG SRC=\"../work/demo/a.gif\""),
            std::string::npos);

  // The list makes names absolute by itself, against the current folder, and does not need the
  // file to exist.
  State().AddRecentFile("relative/old.html");
  EXPECT_EQ(State().GetRecentFile(1),
            (std::filesystem::current_path() / "relative/old.html").string());
}

// Two programs on one file: a save over a file that changed since it was opened or last
// saved asks first; No keeps the document modified and the other program's file.
TEST(DocFiles, SaveOverAFileChangedOnTheDiskAsksFirst) {
  for (const TMsgResult answer : {TMsgResult::No, TMsgResult::Yes}) {
    SCOPED_TRACE(answer == TMsgResult::Yes ? "Yes" : "No");
    TFilesWorld world;
    const std::string file = world.OpenPage("page.html");
    world.ChangeLink("mine.html");
    // Our own save does not count as a change by another program.
    EXPECT_EQ(SaveCommand(world.Doc, world.SaveAs), TSaveResult::Saved);
    EXPECT_TRUE(world.Ui.Shown.empty());
    // Two writes in quick succession can carry the same file time, so the text also differs in
    // length from the saved page.
    world.Folder.Write("page.html", "theirs, a text of another length");
    world.ChangeLink("mine2.html");
    world.Ui.Answer(answer);

    const TSaveResult result = SaveCommand(world.Doc, world.SaveAs);

    ASSERT_EQ(world.Ui.Shown.size(), 1u);
    EXPECT_EQ(world.Ui.Shown[0].Text,
              file + " was changed by another program since it was opened. Save over it?");
    EXPECT_EQ(world.Ui.Shown[0].Buttons, mbYes | mbNo);
    if (answer == TMsgResult::No) {
      EXPECT_EQ(result, TSaveResult::NotSaved);
      EXPECT_TRUE(world.Doc.Modified());
      EXPECT_EQ(TScratchFolder::Read(file), "theirs, a text of another length");
      // Closing with Yes to the save question and No here keeps the document open.
      world.Ui.Answer(TMsgResult::Yes);
      world.Ui.Answer(TMsgResult::No);
      // The queued answers meet two questions in turn: Yes to saving the changes, then No to
      // saving over the other program's file. The save does not happen, so closing is refused.
      EXPECT_FALSE(CloseQuery(world.Doc, world.SaveAs));
      EXPECT_EQ(world.MapCount(), 1);
    } else {
      EXPECT_EQ(result, TSaveResult::Saved);
      EXPECT_FALSE(world.Doc.Modified());
      EXPECT_NE(TScratchFolder::Read(file).find("mine2.html"), std::string::npos);
      // Saved now: the next save does not ask again.
      world.ChangeLink("mine3.html");
      // Saving over the file makes its new state the known one, so the count of messages stays at
      // 1.
      EXPECT_EQ(SaveCommand(world.Doc, world.SaveAs), TSaveResult::Saved);
      EXPECT_EQ(world.Ui.Shown.size(), 1u);
    }
  }
}

TEST(DocFiles, FailedSaveKeepsTheOldFileAndTheDocumentModified) {
  TFilesWorld world;
  const std::string file = world.OpenPage("page.html");
  world.ChangeLink("x.html");
  // Counted before the save, so that a temporary file left behind by the failure would show as one
  // entry more.
  const std::size_t entries = world.Folder.EntryCount();
  world.Ui.Answer(TMsgResult::OK);

  // Declared outside the block so that the limit is lifted again before the checks run.
  TSaveResult result;
  {
    TFileSizeLimit full;
    result = SaveCommand(world.Doc, world.SaveAs);
  }

  EXPECT_EQ(result, TSaveResult::Failed);
  // The failed save must leave the whole old page in place, not the first 16 bytes of the new one.
  EXPECT_EQ(TScratchFolder::Read(file), Page);
  EXPECT_EQ(world.Folder.EntryCount(), entries);  // no temporary file left
  ASSERT_EQ(world.Ui.Shown.size(), 1u);
  EXPECT_EQ(world.Ui.Shown[0].Text, "Cannot write file \"" + file + "\": File too large");
  EXPECT_EQ(world.Ui.Shown[0].Kind, TMsgKind::Error);
  EXPECT_EQ(world.Ui.Shown[0].Buttons, mbOK);
  EXPECT_TRUE(world.Doc.Modified());
  EXPECT_TRUE(world.Main.SaveEnabled);
  EXPECT_FALSE(world.Doc.Busy());

  // Closing asks; Yes fails the same way and the document is kept.
  world.Ui.Answer(TMsgResult::Yes).Answer(TMsgResult::OK);
  {
    TFileSizeLimit full;
    EXPECT_FALSE(CloseQuery(world.Doc, world.SaveAs));
  }
  // One error from the first save, then the save question and the second error from closing.
  EXPECT_EQ(world.Ui.Shown.size(), 3u);
  EXPECT_EQ(world.MapCount(), 1);
  EXPECT_TRUE(world.Doc.Modified());
  EXPECT_EQ(TScratchFolder::Read(file), Page);
}

TEST(DocFiles, FailedSaveAsIntoAMissingFolderNamesTheFile) {
  // Tries both formats, since a page and a project must report a failed write in the same way.
  for (const char* name : {"missing/page.html", "missing/site.zon"}) {
    SCOPED_TRACE(name);
    TFilesWorld world;
    const std::string file = world.OpenPage("page.html");
    world.Doc.SetModified(true);
    const std::string target = world.Folder.File(name);
    world.Chosen = {target};
    world.Ui.Answer(TMsgResult::OK);

    EXPECT_EQ(SaveAsCommand(world.Doc, world.SaveAs), TSaveResult::Failed);

    ASSERT_EQ(world.Ui.Shown.size(), 1u);
    EXPECT_EQ(world.Ui.Shown[0].Text,
              "Cannot write file \"" + target + "\": No such file or directory");
    EXPECT_TRUE(world.Doc.Modified());
    EXPECT_FALSE(world.Doc.Busy());
    // For site.zon this shows that the copy name is set only after a successful write; the recent
    // list below likewise keeps the opened page as its first entry.
    EXPECT_EQ(world.Doc.HtmlCopyName(), "");
    EXPECT_EQ(State().GetRecentFile(1), file);
    EXPECT_EQ(TScratchFolder::Read(file), Page);
  }
}

TEST(DocFiles, FailedCopyEndsSaveAll) {
  TFilesWorld world;
  const std::string project = world.OpenProject("site.zon");
  const std::string before = TScratchFolder::Read(project);
  std::filesystem::create_directory(world.Folder.Path / "site.html");  // in the way
  world.ChangeLink("x.html");
  // One answer is enough: a folder in place of the copy gives the write error directly, without
  // the overwrite question.
  world.Ui.Answer(TMsgResult::OK);

  EXPECT_EQ(SaveAllCommand(world.Doc, world.SaveAs), TSaveResult::Failed);

  ASSERT_EQ(world.Ui.Shown.size(), 1u);
  EXPECT_EQ(world.Ui.Shown[0].Text,
            "Cannot write file \"" + world.Folder.File("site.html") + "\": Is a directory");
  // A failed copy ends the command with the project file untouched. The document therefore stays
  // modified, and the link change can still be saved.
  EXPECT_EQ(TScratchFolder::Read(project), before);
  EXPECT_TRUE(world.Doc.Modified());
}

// Setting the name it already has is silent, whether that is "" at the start or the same path a
// second time. Four calls thus leave two changes, each reported as one entry for Save Copy As and
// one for Save All.
TEST(DocFiles, SetHtmlCopyNameTellsTheWindowOnlyOfChanges) {
  TFilesWorld world;
  world.Main.Log.clear();
  SetHtmlCopyName(world.Doc, "");
  EXPECT_TRUE(world.Main.Log.empty());
  SetHtmlCopyName(world.Doc, "/site/pages/site.html");
  SetHtmlCopyName(world.Doc, "/site/pages/site.html");
  SetHtmlCopyName(world.Doc, "");
  EXPECT_EQ(world.Main.Log, (std::vector<std::string>{
                                "save copy as Save Cop&y As site.html on", "save all on",
                                "save copy as Save Cop&y As off", "save all off"}));
}
