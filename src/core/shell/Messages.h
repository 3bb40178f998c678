#pragma once
// The catalogue of messages and questions: one function per message, so that every
// caller shows the same words with the same kind, buttons and help topic. All of them
// go through the message UI in force (Platform().Messages) and are modal.

#include <string>
#include <string_view>

#include "platform/MessageUi.h"

namespace zonemap {

// A message box with a check box ("Don't show this message again") whose state is
// read from and written back to flag whatever button closes the box.
TMsgResult ShowCheckMessage(std::string_view message, std::string_view checkText, bool& flag,
                            int helpTopic, TMsgButtons buttons, TMsgKind kind);
// The same with a help file (empty: the application's) and a place (-1: the default).
TMsgResult ShowCheckMessageEx(std::string_view message, std::string_view checkText, bool& flag,
                              std::string_view helpFile, int top, int left, int helpTopic,
                              TMsgButtons buttons, TMsgKind kind);

void MsgNoMap();
void MsgLayerLocked(std::string_view name);
void MsgJpegNotCut();
void MsgNoActiveMap();
void MsgZeroSizeMap();
void MsgNoCutlines();
// A part file name of Cut Map that would leave the picture's folder.
void MsgBadPartName(std::string_view name);
void MsgNoBodyTag();
void MsgNoBodyEndTag();
void MsgImgTagAdded(std::string_view name);
void MsgMapTagsAdded(std::string_view name);
void MsgFileNotFound(std::string_view name);
// A file that is there but cannot be read, with the system's reason.
void MsgFileUnreadable(std::string_view name, std::string_view reason);
// A pipe, a device or a socket named as a page.
void MsgNotRegularFile(std::string_view name);
// A page or project file over the size that is opened (MaxPageFileSize).
void MsgFileTooLarge(std::string_view name);
void MsgMoveFromLocked();
void MsgMoveToLocked();
void MsgNoImageForLayer();
void MsgNameInUse(std::string_view name);
// Yes, No or Cancel.
TMsgResult AskSaveFile(std::string_view name);
// True for Yes: the file changed on the disk since it was opened or last saved.
bool AskSaveOverChangedFile(std::string_view name);
void MsgForeignMap(std::string_view name);
void MsgBadAttrName(std::string_view name);
void MsgBadAttrValue(std::string_view value);
void MsgDuplicateAttr(std::string_view name);
void MsgNameRequired();
void MsgNotFound(std::string_view text);
// Yes, No, Cancel or All.
TMsgResult AskReplace(std::string_view text);
void MsgReplacedCount(int n);
// True for Yes.
bool AskCutMap(std::string_view name);
// False only when the user pressed No. A file that cannot be opened, or one whose
// question the user switched off (noOverwritePrompt, the document's flag), is
// overwritten without asking.
bool AskOverwriteFile(const std::string& name, bool& noOverwritePrompt);
// The warning on entering the HTML Source page, until dsDirectly (the settings'
// "don't show again") is set.
void WarnTagEditing(bool& dsDirectly);
// The same, bound to the settings' DSDirectly, which the INI file keeps across runs.
void WarnTagEditing();
void MsgSingleQuotes(std::string_view value);
void MsgDoubleQuotes(std::string_view value);
// True for Yes.
bool AskOverwriteAttr(std::string_view name);

}  // namespace zonemap
