#include "shell/Messages.h"

#include "shell/State.h"

#include <string>

#include "platform/Platform.h"
#include "shell/Utils.h"

namespace zonemap {

namespace {

TMsgResult Show(std::string text, TMsgKind kind, TMsgButtons buttons, int helpTopic = 0) {
  TMessageRequest request;
  request.Text = std::move(text);
  request.Kind = kind;
  request.Buttons = buttons;
  request.HelpTopic = helpTopic;
  return Platform().Messages->Show(request);
}

void Info(std::string text) { Show(std::move(text), TMsgKind::Information, mbOK); }
void Warning(std::string text) { Show(std::move(text), TMsgKind::Warning, mbOK); }
void Error(std::string text) { Show(std::move(text), TMsgKind::Error, mbOK); }
void Plain(std::string text) { Show(std::move(text), TMsgKind::Plain, mbOK); }

std::string Join(std::string_view a, std::string_view b, std::string_view c = {}) {
  std::string s;
  s.reserve(a.size() + b.size() + c.size());
  s.append(a).append(b).append(c);
  return s;
}

}  // namespace

TMsgResult ShowCheckMessage(std::string_view message, std::string_view checkText, bool& flag,
                            int helpTopic, TMsgButtons buttons, TMsgKind kind) {
  return ShowCheckMessageEx(message, checkText, flag, {}, -1, -1, helpTopic, buttons, kind);
}

TMsgResult ShowCheckMessageEx(std::string_view message, std::string_view checkText, bool& flag,
                              std::string_view helpFile, int top, int left, int helpTopic,
                              TMsgButtons buttons, TMsgKind kind) {
  TMessageRequest request;
  // The empty lines make room for the check box under the text.
  request.Text = Join(message, "\r\n\r\n\r\n");
  request.Kind = kind;
  request.Buttons = buttons;
  request.HelpTopic = helpTopic;
  request.HelpFile = std::string(helpFile);
  request.Top = top;
  request.Left = left;
  request.CheckText = std::string(checkText);
  request.CheckFlag = &flag;
  return Platform().Messages->Show(request);
}

void MsgNoMap() {
  Info("You should create client-side image map\r\nusing menu command File/New Map");
}

void MsgLayerLocked(std::string_view name) {
  Warning(Join("Operation cannot be completed.\r\nThe active layer \"", name,
               "\" is locked or invisible"));
}

void MsgJpegNotCut() { Info("This version of Zonemap does not cut Jpeg images"); }

void MsgNoActiveMap() { Warning("There is no active map.\r\nThere is nothing to cut!"); }

void MsgZeroSizeMap() { Warning("Cannot cut map with zero width or height"); }

void MsgNoCutlines() {
  Warning("There is no cutlines. There is nothing to cut!\r\nUse Save command to save file");
}

void MsgNoBodyTag() {
  Info("Cannot find tag \"<BODY>\"\r\n"
       "Insert this tag and replace <IMG> tag that was inserted to begin");
}

void MsgNoBodyEndTag() {
  Info("Cannot find tag \"</BODY>\"\r\n"
       "Insert this tag and replace <MAP> tag that was inserted to begin");
}

void MsgImgTagAdded(std::string_view name) {
  Info(Join("Cannot find tag <IMG USEMAP=\"#", name,
            "\" ... >\r\nThis tag will be added to the document automatically"));
}

void MsgMapTagsAdded(std::string_view name) {
  Info(Join("Cannot find tags \r\n<MAP NAME=\"", name,
            "\">\r\n...\r\n</MAP>\r\nThese tags will be added to the document automatically"));
}

// The closing quote after the name has always been missing from this text.
void MsgFileNotFound(std::string_view name) {
  Error(Join("File \"", name, "\r\ndoes not exist"));
}

void MsgFileUnreadable(std::string_view name, std::string_view reason) {
  Error(Join("File \"", name, "\"\r\ncannot be read: ") + std::string(reason));
}

void MsgNotRegularFile(std::string_view name) {
  Error(Join("File \"", name, "\"\r\nis not a regular file"));
}

void MsgFileTooLarge(std::string_view name) {
  Error(Join("File \"", name, "\"\r\nis too large to open: a page or project file may hold at most 64 MB"));
}

void MsgMoveFromLocked() {
  Plain("You can't move an area from the layer marked as not editable !");
}

void MsgMoveToLocked() { Plain("You can't move an area to the layer marked as not editable !"); }

void MsgNoImageForLayer() { Plain("Level adding error\r\nYou must open an image first"); }

void MsgNameInUse(std::string_view name) {
  Error(Join("Cannot rename :\r\nname \"", name, "\" is already in use"));
}

TMsgResult AskSaveFile(std::string_view name) {
  return Show(Join("Save file ", name, "?"), TMsgKind::Confirmation, mbYes | mbNo | mbCancel);
}

bool AskSaveOverChangedFile(std::string_view name) {
  return Show(Join(name, " was changed by another program since it was opened. Save over it?"),
              TMsgKind::Confirmation, mbYes | mbNo) == TMsgResult::Yes;
}

void MsgForeignMap(std::string_view name) {
  Plain(Join("Some image needs a map in another document ( USEMAP=\"", name,
             "\" ).\r\nSorry, but this version of Zonemap works with maps only in the same "
             "document"));
}

void MsgBadAttrName(std::string_view name) {
  Plain(Join("Error attribute name : ", name,
             "\r\nYou cannot use such characters in the attribute name."));
}

void MsgBadAttrValue(std::string_view value) {
  Plain(Join("Error attribute value : ", value,
             "\r\nUse only English letters in such values or type name first"));
}

void MsgDuplicateAttr(std::string_view name) {
  Plain(Join("Error attribute name : ", name, "\r\nYou cannot use one name twice."));
}

void MsgNameRequired() { Plain("You must input a name!"); }

void MsgNotFound(std::string_view text) { Info(Join("Search string '", text, "' not found")); }

TMsgResult AskReplace(std::string_view text) {
  return Show(Join("Replace this occurrence of '", text, "' ?"), TMsgKind::Confirmation,
              mbYes | mbNo | mbCancel | mbAll);
}

// No singular form: one replacement reads "1 times".
void MsgReplacedCount(int n) {
  Info(Join("This occurrence was replaced ", std::to_string(n), " times"));
}

void MsgBadPartName(std::string_view name) {
  std::string shown(name);
  for (char& c : shown)
    if (c == '\0') c = '?';
  Error(Join("Cannot cut the map: the part file name \"", shown,
             "\" would not lie in the folder of the picture.\r\nChange the prefix or the suffix in the Cut Settings"));
}

bool AskCutMap(std::string_view name) {
  return Show(Join("Do you really want to cut the map?\r\n(Name of the first part is ", name,
                   ")"),
              TMsgKind::Confirmation, mbYes | mbNo) == TMsgResult::Yes;
}

bool AskOverwriteFile(const std::string& name, bool& noOverwritePrompt) {
  if (!FileCanOpen(name) || noOverwritePrompt) return true;
  // Only No refuses: closing the box agrees, and a ticked box with No still refuses
  // this once but lets every later save of the file through.
  return ShowCheckMessage(Join("Do you want to overwrite existing file ", name, " ?"),
                          "Don't show this message again on this file", noOverwritePrompt, 0,
                          mbYes | mbNo, TMsgKind::Confirmation) != TMsgResult::No;
}

void WarnTagEditing(bool& dsDirectly) {
  if (dsDirectly) return;
  ShowCheckMessage("Do not edit tags <IMG> and <MAP> appropriating to the map\r\n"
                   "See help for more information",
                   "Don't show this message again", dsDirectly, 42, mbOK | mbHelp,
                   TMsgKind::Information);
}

void WarnTagEditing() { WarnTagEditing(State().DSDirectly); }

void MsgSingleQuotes(std::string_view value) {
  Show(Join("Error using single quotes in attribute value : ", value,
            "\r\nIf you placed a string in single quotes you cannot use this quotes in the "
            "middle of the string."),
       TMsgKind::Warning, mbOK | mbHelp, 44);
}

void MsgDoubleQuotes(std::string_view value) {
  Show(Join("Error using double quotes in attribute value : ", value,
            "\r\nYou cannot use double quotes in such string."),
       TMsgKind::Warning, mbOK | mbHelp, 43);
}

bool AskOverwriteAttr(std::string_view name) {
  return Show(Join("Attribute ", name, " is not empty.\r\nDo you want to overwrite it?"),
              TMsgKind::Confirmation, mbYes | mbNo | mbHelp, 45) == TMsgResult::Yes;
}

}  // namespace zonemap
