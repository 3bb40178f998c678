#include "document/DocFiles.h"

#include <filesystem>
#include <system_error>

#include "document/Doc.h"
#include "document/Import.h"
#include "document/PageFile.h"
#include "document/Project.h"
#include "document/Sync.h"
#include "document/WaitScope.h"
#include "platform/FileError.h"
#include "platform/MainHooks.h"
#include "platform/MessageUi.h"
#include "platform/Platform.h"
#include "platform/SafeFile.h"
#include "shell/Messages.h"
#include "shell/State.h"
#include "shell/Utils.h"

namespace zonemap {

namespace {

// The folder of a file with its trailing "/"; empty for a bare name.
std::string FolderOf(const std::string& fileName) {
  const std::size_t slash = fileName.rfind('/');
  return slash == std::string::npos ? std::string() : fileName.substr(0, slash + 1);
}

std::string HtmlCopyOf(const std::string& projectName) {
  return SiblingFileName(projectName, ".html");
}

// The writers clear Modified before they write; a write that failed puts it back, so
// that closing still offers to save what is not on the disk.
template <class Write>
void WriteKeepingModified(TDoc& doc, Write write) {
  try {
    write();
  } catch (const EFileError&) {
    doc.SetModified(true);
    throw;
  }
}

// False when the document's own file changed on the disk since it was opened or saved
// (another program wrote it) and the user does not want to save over it.
bool MaySaveOver(const TDoc& doc, const std::string& fileName) {
  if (!doc.DiskStamp || AbsoluteFileName(fileName) != doc.FileName()) return true;
  const std::optional<TFileStamp> now = FileStampOf(doc.FileName());
  if (!now || *now == *doc.DiskStamp) return true;
  return AskSaveOverChangedFile(doc.FileName());
}

TSaveResult Saving(TDoc& doc, const std::string& fileName) {
  if (!MaySaveOver(doc, fileName)) return TSaveResult::NotSaved;
  try {
    SaveDocument(doc, fileName);
    return TSaveResult::Saved;
  } catch (const EFileError& error) {
    ShowFileError(error);
    return TSaveResult::Failed;
  }
}

TSaveResult SavingCopy(TDoc& doc) {
  if (!AskOverwriteFile(doc.HtmlCopyName(), doc.NoOverwritePrompt)) return TSaveResult::NotSaved;
  try {
    SaveHtml(doc, doc.HtmlCopyName());
    return TSaveResult::Saved;
  } catch (const EFileError& error) {
    ShowFileError(error);
    return TSaveResult::Failed;
  }
}

TSaveResult SavingAs(TDoc& doc, const TSaveAsDialog& saveAs) {
  const std::optional<std::string> chosen = saveAs ? saveAs() : std::nullopt;
  if (!chosen || chosen->empty()) return TSaveResult::NotSaved;
  // Before the write, so that the relative paths are made against the new folder.
  State().HtmlDir = FolderOf(AbsoluteFileName(*chosen));
  return Saving(doc, *chosen);
}

TSaveResult SavingUnderName(TDoc& doc, const TSaveAsDialog& saveAs) {
  if (doc.FileName() != NoName) return Saving(doc, doc.FileName());
  return SavingAs(doc, saveAs);
}

}  // namespace

bool IsProjectFile(std::string_view fileName) {
  const std::size_t slash = fileName.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return false;
  const std::string_view ext = name.substr(dot);
  if (ext.size() != 4) return false;
  static constexpr std::string_view Zon = ".ZON";
  for (std::size_t i = 0; i < ext.size(); ++i) {
    char c = ext[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != Zon[i]) return false;
  }
  return true;
}

bool NewDocument(TDoc& doc, const TSaveAsDialog& saveAs) {
  if (doc.Modified()) {
    switch (AskSaveFile(doc.FileName())) {
      case TMsgResult::Yes:
        // A cancelled dialog or a failed write keeps the document and ends the whole
        // command: emptying it now would lose what the user just asked to keep.
        if (SavingUnderName(doc, saveAs) != TSaveResult::Saved) return false;
        break;
      case TMsgResult::No: break;
      default: return false;
    }
  }
  TWaitScope wait(doc);
  doc.SetFileName(std::string(NoName));
  doc.DiskStamp.reset();
  doc.SetModified(false);
  // A new document has no HTML copy until it is saved as a project.
  SetHtmlCopyName(doc, std::string());
  // The old page goes first: each map's delete hook takes its tags out of the page,
  // which on the page of many maps means a search of the whole page per map, only for
  // the page to be dropped afterwards. On the starting page they find nothing at once.
  doc.Html.Text = StartPageText;
  doc.Html.StoreText();
  // Each map with its own level, so that its delete hooks run.
  while (TNodeData* map = doc.LastChild()) map->DeleteTree(1);
  doc.Html.Text = StartPageText;
  doc.Html.StoreText();
  doc.History.Clear();
  return true;
}

bool OpenDocument(TDoc& doc, const std::string& givenName, const TSaveAsDialog& saveAs) {
  // Absolute, so that the page's relative paths and the recent-file entry keep
  // meaning the same file whatever the current folder is later.
  const std::string fileName = AbsoluteFileName(givenName);
  switch (const TFileToOpen check = CheckFileToOpen(fileName); check.State) {
    case TFileToOpen::TState::Readable: break;
    case TFileToOpen::TState::Missing: MsgFileNotFound(fileName); return false;
    case TFileToOpen::TState::NotRegular: MsgNotRegularFile(fileName); return false;
    case TFileToOpen::TState::Unreadable:
      MsgFileUnreadable(fileName, check.Reason);
      return false;
  }
  std::error_code error;
  if (std::filesystem::file_size(fileName, error) > MaxPageFileSize && !error) {
    MsgFileTooLarge(fileName);
    return false;
  }
  if (!NewDocument(doc, saveAs)) return false;
  doc.SetFileName(fileName);
  State().HtmlDir = FolderOf(fileName);
  // The file name and the recent-file entry stay also when reading reported a problem.
  if (!IsProjectFile(fileName)) {
    ImportHtml(doc, fileName);
    SetHtmlCopyName(doc, std::string());
  } else {
    LoadProject(doc, fileName);
    SetHtmlCopyName(doc, HtmlCopyOf(fileName));
  }
  State().AddRecentFile(fileName);
  // Reading the file is no step of the new document.
  doc.History.Clear();
  doc.DiskStamp = FileStampOf(fileName);
  doc.SetModified(false);
  return true;
}

void SaveDocument(TDoc& doc, const std::string& givenName) {
  const std::string fileName = AbsoluteFileName(givenName);
  doc.SetFileName(fileName);
  State().HtmlDir = FolderOf(fileName);
  if (!IsProjectFile(fileName)) {
    SaveHtml(doc, fileName);
    State().AddRecentFile(fileName);
    SetHtmlCopyName(doc, std::string());
  } else {
    WriteKeepingModified(doc, [&] { SaveProject(doc, fileName); });
    State().AddRecentFile(fileName);
    SetHtmlCopyName(doc, HtmlCopyOf(fileName));
  }
  doc.DiskStamp = FileStampOf(fileName);
}

void SaveHtml(TDoc& doc, const std::string& fileName) {
  WriteKeepingModified(doc, [&] {
    doc.SetModified(false);
    TWaitScope wait(doc);
    if (doc.MainHooks().IsHtmlPage()) doc.Html.LoadText();
    SyncToSource(doc);
    WritePageFile(fileName, doc.Html.Text);
  });
}

void SetHtmlCopyName(TDoc& doc, const std::string& path) {
  if (path == doc.HtmlCopyName_) return;
  doc.HtmlCopyName_ = path;
  TMainHooks& main = doc.MainHooks();
  if (!path.empty()) {
    const std::size_t slash = path.rfind('/');
    main.SetSaveCopyAs("Save Cop&y As " + (slash == std::string::npos ? path : path.substr(slash + 1)),
                       true);
    main.SetSaveAllEnabled(true);
  } else {
    main.SetSaveCopyAs("Save Cop&y As", false);
    main.SetSaveAllEnabled(false);
  }
}

void ShowFileError(const EFileError& error) {
  TMessageRequest request;
  request.Text = error.what();
  request.Kind = TMsgKind::Error;
  request.Buttons = mbOK;
  Platform().Messages->Show(request);
}

bool NewCommand(TDoc& doc, const TSaveAsDialog& saveAs) {
  return !doc.Busy() && NewDocument(doc, saveAs);
}

bool OpenCommand(TDoc& doc, const std::string& fileName, const TSaveAsDialog& saveAs) {
  return !doc.Busy() && OpenDocument(doc, fileName, saveAs);
}

TSaveResult SaveCommand(TDoc& doc, const TSaveAsDialog& saveAs) {
  if (doc.Busy()) return TSaveResult::NotSaved;
  return SavingUnderName(doc, saveAs);
}

TSaveResult SaveAsCommand(TDoc& doc, const TSaveAsDialog& saveAs) {
  if (doc.Busy()) return TSaveResult::NotSaved;
  return SavingAs(doc, saveAs);
}

TSaveResult SaveCopyAsCommand(TDoc& doc) {
  if (doc.HtmlCopyName().empty()) return TSaveResult::NotSaved;
  return SavingCopy(doc);
}

TSaveResult SaveAllCommand(TDoc& doc, const TSaveAsDialog& saveAs) {
  if (doc.HtmlCopyName().empty()) return TSaveResult::NotSaved;
  if (SavingCopy(doc) == TSaveResult::Failed) return TSaveResult::Failed;
  return SavingUnderName(doc, saveAs);
}

bool CloseQuery(TDoc& doc, const TSaveAsDialog& saveAs) { return NewDocument(doc, saveAs); }

}  // namespace zonemap
