#pragma once
// Free functions shared by the whole program: the colour and style name tables that
// files, settings and dialogs use, the conversion between file paths and the relative
// URLs written into HTML, integer and COORDS readers, the checks of attribute texts
// typed by the user, INI value escaping and small file-name helpers.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/Color.h"
#include "base/Geometry.h"

namespace zonemap {

// Name tables. Names compare exactly ("blue" is no colour); an unknown name or value
// gives the caller's default, which is always the default of the setting being read.
TColor ColorFromName(std::string_view name, TColor defaultValue);
std::string ColorToName(TColor value, std::string_view defaultName);
int PenStyleFromName(std::string_view name, int defaultStyle);
std::string PenStyleToName(int style, std::string_view defaultName);
int BrushStyleFromName(std::string_view name, int defaultStyle);
std::string BrushStyleToName(int style, std::string_view defaultName);

// The names in the order every colour and style list offers them; the index of a pen
// or brush name is its style number.
std::span<const std::string_view> ColorNames();
std::span<const std::string_view> PenStyleNames();
std::span<const std::string_view> BrushStyleNames();

// Paths. A base folder ends with "/"; components compare exactly. An absolute file path
// becomes the relative URL written into SRC and HREF; a target that shares nothing with
// the base (another root, a URL, an empty base) comes back unchanged.
std::string MakeRelativePath(std::string_view target, std::string_view baseDir);
// The reverse: a path starting with "/" or a text with a URL scheme is already absolute.
// A scheme is a word before "://", or http, https, ftp, file, data, mailto or javascript
// before ":"; a file name with a colon (a:b.gif) is a file.
std::string MakeAbsolutePath(std::string_view relative, std::string_view baseDir);
// A SRC or HREF of a page that no folder changes: a URL, a path from the site's root
// (/img/x.gif) or one from the protocol's (//cdn.example.com/x.gif).
bool IsWebAbsolute(std::string_view src);
// The text starts with a URL scheme and ":" (http:, file:, mailto: ...).
bool HasUrlScheme(std::string_view text);

// The file name without folder and extension: /img/logo.gif gives logo.
std::string FileStem(std::string_view path);
// The folder of path, its stem and suffix: (/img/a1.gif, ".html") gives /img/a1.html.
std::string SiblingFileName(std::string_view path, std::string_view suffix);
// The name made absolute against the working folder, "." and ".." taken out, as a file
// dialog would hand it over: the document's folder is the base of relative picture
// paths. An empty name stays empty.
std::string AbsoluteFileName(std::string_view name);
// Whether name names a file that can be opened for reading, and why not: it is not there
// (or name is empty), it is not a regular file (a pipe, a device, a socket), or it cannot
// be read (Reason then holds the system's words: no permission, a folder...).
struct TFileToOpen {
  enum class TState { Readable, Missing, NotRegular, Unreadable };
  TState State = TState::Missing;
  std::string Reason;
};
TFileToOpen CheckFileToOpen(const std::string& name);
// True when name is not empty and names a file that can be opened for reading.
bool FileCanOpen(const std::string& name);

// Numbers. A decimal integer with optional leading blanks and sign; anything else,
// including trailing characters and values out of range, reads as 0.
int StrToIntOrZero(std::string_view text);
// Reads the next comma-separated integer from the 1-based position pos (blanks around
// it are no part of it: " 10 , 20 " reads 10 and 20); pos becomes -1
// when nothing is left, and a call with pos -1 gives 0.
int ReadNextInt(std::string_view text, int& pos);
// left, top, right, bottom; missing values are 0.
TRect RectFromCoords(std::string_view text);
// The bounding rectangle of centre x, centre y, radius.
TRect RectFromCircleCoords(std::string_view text);
// The value of an edit field; on failure shows the error box and leaves value alone.
bool CheckInteger(std::string_view text, int& value);
// 1 gives a, 26 z, 27 aa: the column mark of a cut part. Empty for n below 1.
std::string ColumnLetters(int n);

// Attribute texts typed by the user; a failed check shows its message and gives false.
bool CheckAttrName(std::string_view name);
bool CheckAttrValue(std::string_view value);

// One INI value: tab, blank and "~" become "~t", "~_" and "~~".
std::string EscapeIniText(std::string_view text);
std::string UnescapeIniText(std::string_view text);

}  // namespace zonemap
