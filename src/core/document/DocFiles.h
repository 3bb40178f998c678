#pragma once
// Opening and saving documents: the work behind the File commands of the main window
// (New, Open, Save, Save As, Save Copy As, Save All and the close query), with the
// question to save changes first and the choice between the HTML writer and the
// project writer by the file's extension. Nothing here needs a window: the Save As
// dialog is the caller's, handed in as a callback, and every message goes through the
// message UI in force.
//
// A document is an HTML page (any extension but .zon) or a project file (.zon). A
// project has an HTML copy beside it, same stem, extension .html; while a project is
// the document, HtmlCopyName holds that path and Save Copy As and Save All write it.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zonemap {

class EFileError;
class TDoc;

// The Save As dialog: starts in HtmlDir, asks itself before overwriting a file, and
// gives the chosen file (an absolute path) or nothing when the user cancelled. An
// empty callback stands for a dialog that is always cancelled.
using TSaveAsDialog = std::function<std::optional<std::string>()>;

// The extension, upper-cased, is ".ZON".
bool IsProjectFile(std::string_view fileName);

// Offers to save a modified document (Yes runs the Save command, so for "<noname>"
// the Save As dialog; cancelling that dialog still goes on), then empties the
// document and gives it the starting page. False when the user cancelled, or when the
// save the user asked for failed (its error box was shown): the document is kept.
bool NewDocument(TDoc& doc, const TSaveAsDialog& saveAs = {});

// NewDocument, then reads the HTML page or the project. False when the file does not
// exist or is larger than MaxPageFileSize (each with its message; the document is
// untouched) or NewDocument said false.
// Problems inside the file are reported by the readers; the document then holds what
// could be read and is taken as opened all the same.
bool OpenDocument(TDoc& doc, const std::string& fileName, const TSaveAsDialog& saveAs = {});

// Writes the document under fileName, as a project when IsProjectFile, else as HTML;
// the document takes that name and its folder becomes HtmlDir, the base of the
// relative picture paths written. A failed write throws EFileError; the old file is
// untouched and the document stays modified.
void SaveDocument(TDoc& doc, const std::string& fileName);

// Writes the page alone, its maps' IMG tags and MAP blocks brought up to date. A
// failed write throws EFileError; the old file is untouched and the document stays
// modified.
void SaveHtml(TDoc& doc, const std::string& fileName);

// HtmlCopyName := path, with the caption and state of Save Copy As and Save All.
// Nothing when path is the current one.
void SetHtmlCopyName(TDoc& doc, const std::string& path);

// The error box of a failed write: names the file and the reason.
void ShowFileError(const EFileError& error);

// What a save command came to.
enum class TSaveResult {
  Saved,     // the files were written
  NotSaved,  // nothing to do, busy, or the user declined (dialog, overwrite question)
  Failed,    // a write failed; its error box was shown
};

// The File commands as the main window runs them with the file its dialog returned.
// New, Open, Save and Save As do nothing while the document is busy.
bool NewCommand(TDoc& doc, const TSaveAsDialog& saveAs);
bool OpenCommand(TDoc& doc, const std::string& fileName, const TSaveAsDialog& saveAs);
// SaveDocument under FileName; for "<noname>" Save As.
TSaveResult SaveCommand(TDoc& doc, const TSaveAsDialog& saveAs);
// The dialog; on OK, HtmlDir := the chosen file's folder and SaveDocument.
TSaveResult SaveAsCommand(TDoc& doc, const TSaveAsDialog& saveAs);
// SaveHtml to HtmlCopyName when there is one and the overwrite question allows it.
TSaveResult SaveCopyAsCommand(TDoc& doc);
// With an HTML copy: the copy as Save Copy As does (skipped when the overwrite
// question says No), then the document itself as Save does.
TSaveResult SaveAllCommand(TDoc& doc, const TSaveAsDialog& saveAs);
// The main window may close: NewDocument said true.
bool CloseQuery(TDoc& doc, const TSaveAsDialog& saveAs);

}  // namespace zonemap
