/*
 * Converts names, paths, numbers and escaped settings texts to the values the program works with,
 * and back again. The tables are constants and no function keeps state between calls; a reader of
 * several numbers carries its place in the caller's pos. Path conversions split their texts with
 * CutComponent, so both directions agree on what a folder level is, and every integer goes through
 * ParseInt, whose callers differ only in how they treat a failure. Most readers answer bad input
 * quietly with a default, zero or the text unchanged, while CheckInteger, CheckAttrName and
 * CheckAttrValue tell the user and return false.
 */
#include "shell/Utils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <optional>

#include "platform/MessageUi.h"
#include "platform/Platform.h"
#include "shell/Messages.h"
#include "text/TextHelpers.h"

namespace zonemap {

namespace {

// Value holds blue in the high byte, then green, then red in the low one: Red is 0x0000FF and
// Navy, a half blue, is 0x800000.
struct TNamedColor {
  std::string_view Name;
  TColor Value;
};

constexpr std::array<TNamedColor, 16> ColorTable{{
    {"Black", 0x000000},  {"Maroon", 0x000080}, {"Green", 0x008000},   {"Olive", 0x008080},
    {"Navy", 0x800000},   {"Purple", 0x800080}, {"Teal", 0x808000},    {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0x0000FF},    {"Lime", 0x00FF00},    {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0xFFFF00},   {"White", 0xFFFFFF},
}};

// The colour lists offer the names in table order.
constexpr std::array<std::string_view, 16> ColorNameList = [] {
  // Built from ColorTable at compile time, so the offered names cannot drift from the names the
  // lookups know.
  std::array<std::string_view, 16> names{};
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = ColorTable[i].Name;
  return names;
}();

// The numbers are those of the canvas's pen and brush styles.
constexpr std::array<std::string_view, 6> PenStyleList{"Solid",   "Dash",       "Dot",
                                                       "DashDot", "DashDotDot", "Clear"};
// The position is the style number, so a name put in the middle would shift the meaning of every
// number after it: DiagCross must stay at 7.
constexpr std::array<std::string_view, 8> BrushStyleList{
    "Solid", "Clear", "Horizontal", "Vertical", "FDiagonal", "BDiagonal", "Cross", "DiagCross"};

template <std::size_t N>
int IndexOf(const std::array<std::string_view, N>& list, std::string_view name, int fallback) {
  // The fallback is returned as given and need not be a valid index, so a caller can pass a value
  // that marks "not found".
  for (std::size_t i = 0; i < N; ++i)
    if (list[i] == name) return static_cast<int>(i);
  return fallback;
}

template <std::size_t N>
std::string NameAt(const std::array<std::string_view, N>& list, int index,
                   std::string_view fallback) {
  // The sign is tested before the cast, since a negative index would turn into a huge unsigned
  // one.
  if (index < 0 || static_cast<std::size_t>(index) >= N) return std::string(fallback);
  return std::string(list[static_cast<std::size_t>(index)]);
}

// A path component is the text up to and including the next "/", or the rest of the
// path; cuts it off the front of path.
std::string_view CutComponent(std::string_view& path) {
  // "/img/a.gif" comes apart as "/", "img/" and "a.gif". An empty path gives an empty component,
  // which is how callers see the end.
  const std::size_t slash = path.find('/');
  const std::size_t length = slash == std::string_view::npos ? path.size() : slash + 1;
  const std::string_view component = path.substr(0, length);
  path.remove_prefix(length);
  return component;
}

// The view is taken by value, so counting does not consume the caller's path. "/site/pages/"
// counts 3, because the leading "/" is a component of its own.
int CountComponents(std::string_view path) {
  int count = 0;
  while (!CutComponent(path).empty()) ++count;
  return count;
}

// Removes the leading components both paths share; tells whether any were removed.
bool StripCommonDirs(std::string_view& target, std::string_view& base) {
  bool removed = false;
  while (!target.empty() || !base.empty()) {
    // Cuts are tried on copies, so the first pair that differs stays in both paths. When just one
    // path has run out, its empty component differs from the other's and ends the loop.
    std::string_view restTarget = target;
    std::string_view restBase = base;
    if (CutComponent(restTarget) != CutComponent(restBase)) break;
    target = restTarget;
    base = restBase;
    removed = true;
  }
  return removed;
}

// The length of the scheme that starts the text ("http" in http://host/), or nothing
// when the text does not start with a scheme followed by ':'.
std::optional<std::size_t> SchemeLength(std::string_view text) {
  auto isAlpha = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  if (text.empty() || !isAlpha(text[0])) return std::nullopt;
  // The first character was checked above and must be a letter. The index of the ":" is also the
  // scheme's length, so "http:" gives 4, and a "/" or blank before any colon rules a scheme out.
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ':') return i;
    if (!isAlpha(c) && !isDigit(c) && c != '+' && c != '-' && c != '.') return std::nullopt;
  }
  return std::nullopt;
}

// A picture's path that is a URL: scheme "://" as in http://host/, or one of the schemes
// written without it (data:, mailto:, javascript:). A file name with a colon (a:b.gif)
// is a file.
bool IsPictureUrl(std::string_view text) {
  const std::optional<std::size_t> length = SchemeLength(text);
  if (!length) return false;
  // Any scheme will do when "//" follows. Without it only the listed words count, which keeps
  // a:b.gif a file although SchemeLength finds "a" in it.
  if (text.substr(*length + 1).starts_with("//")) return true;
  const std::string_view scheme = text.substr(0, *length);
  for (const std::string_view known : {"http", "https", "ftp", "file", "data", "mailto", "javascript"})
    if (SameText(scheme, known)) return true;
  return false;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

// A decimal integer after optional blanks, with an optional sign, and nothing after it.
std::optional<int> ParseInt(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  // The sign is consumed in the same expression that tests it; a second sign then fails as a
  // non-digit.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Nothing is left after the blanks and sign, so "", "  " and "-" are no numbers rather than 0.
  if (i == text.size()) return std::nullopt;
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // One above INT32_MAX is let through for now because -2147483648 needs that magnitude.
    // Stopping here on each digit also keeps a long run of digits from overflowing the 64-bit
    // value.
    if (value > std::int64_t{INT32_MAX} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  // Settles the case left open in the loop: 2147483648 is refused without a minus and accepted
  // with one.
  if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace

// Looser than the test MakeAbsolutePath and IsWebAbsolute use: a:b.gif has a scheme here but
// counts as a file there.
bool HasUrlScheme(std::string_view text) { return SchemeLength(text).has_value(); }

TColor ColorFromName(std::string_view name, TColor defaultValue) {
  for (const TNamedColor& color : ColorTable)
    if (color.Name == name) return color.Value;
  return defaultValue;
}

std::string ColorToName(TColor value, std::string_view defaultName) {
  for (const TNamedColor& color : ColorTable)
    if (color.Value == value) return std::string(color.Name);
  return std::string(defaultName);
}

int PenStyleFromName(std::string_view name, int defaultStyle) {
  return IndexOf(PenStyleList, name, defaultStyle);
}

std::string PenStyleToName(int style, std::string_view defaultName) {
  return NameAt(PenStyleList, style, defaultName);
}

int BrushStyleFromName(std::string_view name, int defaultStyle) {
  return IndexOf(BrushStyleList, name, defaultStyle);
}

std::string BrushStyleToName(int style, std::string_view defaultName) {
  return NameAt(BrushStyleList, style, defaultName);
}

std::span<const std::string_view> ColorNames() { return ColorNameList; }
std::span<const std::string_view> PenStyleNames() { return PenStyleList; }
std::span<const std::string_view> BrushStyleNames() { return BrushStyleList; }

// With target /site/img/a.gif and base /site/pages/, the shared "/" and "site/" go, the remaining
// "pages/" becomes one "../", and the result is ../img/a.gif. A base without its final "/" would
// not match the same folder in target, since "pages" and "pages/" differ.
std::string MakeRelativePath(std::string_view target, std::string_view baseDir) {
  std::string_view restTarget = target;
  std::string_view restBase = baseDir;
  if (!StripCommonDirs(restTarget, restBase)) return std::string(target);
  std::string result;
  for (int ups = CountComponents(restBase); ups > 0; --ups) result += "../";
  result += restTarget;
  return result;
}

std::string MakeAbsolutePath(std::string_view relative, std::string_view baseDir) {
  if (relative.starts_with('/') || IsPictureUrl(relative)) return std::string(relative);
  // Each leading "../" drops one component from the end of the base: ../img/a.gif against
  // /site/pages/ keeps 2 of 3 components and gives /site/img/a.gif. A "../" further inside the
  // path is copied as it stands.
  int ups = 0;
  for (;;) {
    std::string_view rest = relative;
    if (CutComponent(rest) != "../") break;
    relative = rest;
    ++ups;
  }
  std::string result;
  std::string_view base = baseDir;
  for (int keep = CountComponents(baseDir) - ups; keep > 0; --keep) result += CutComponent(base);
  result += relative;
  return result;
}

bool IsWebAbsolute(std::string_view src) { return src.starts_with('/') || IsPictureUrl(src); }

std::string FileStem(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // Searched only after the last "/", so a dot in a folder name is not taken for an extension.
  // Only the last dot counts: a.tar.gz gives a.tar.
  const std::size_t dot = name.rfind('.');
  if (dot != std::string_view::npos) name = name.substr(0, dot);
  return std::string(name);
}

std::string SiblingFileName(std::string_view path, std::string_view suffix) {
  const std::size_t slash = path.rfind('/');
  std::string result(slash == std::string_view::npos ? std::string_view{}
                                                     : path.substr(0, slash + 1));
  result += FileStem(path);
  result += suffix;
  return result;
}

std::string AbsoluteFileName(std::string_view name) {
  if (name.empty()) return std::string();
  std::error_code error;
  // The overload with an error code reports failure without throwing, and the name then comes back
  // as it was given.
  const std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path(name), error);
  if (error) return std::string(name);
  // Works on the text alone: the file need not exist, and ".." removes the folder written before
  // it even if that is a symbolic link.
  return absolute.lexically_normal().string();
}

TFileToOpen CheckFileToOpen(const std::string& name) {
  using TState = TFileToOpen::TState;
  // Starts out as Missing, so the early returns for an empty name and for a path that does not
  // exist need set nothing.
  TFileToOpen result;
  if (name.empty()) return result;
  struct stat info {};
  if (::stat(name.c_str(), &info) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return result;
    return {TState::Unreadable, std::strerror(errno)};
  }
  // Tested apart because a folder can be opened read-only without error, so the open below would
  // not reveal it.
  if (S_ISDIR(info.st_mode)) return {TState::Unreadable, std::strerror(EISDIR)};
  // A pipe or a device would be read as an empty or an endless page.
  if (!S_ISREG(info.st_mode)) return {TState::NotRegular, {}};
  // Non-blocking, so that a file swapped for a pipe meanwhile cannot hold us up.
  const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {TState::Unreadable, std::strerror(errno)};
  ::close(fd);
  // Describes the moment of the check only; the descriptor is closed again, and a later open by
  // the caller can still fail.
  return {TState::Readable, {}};
}

bool FileCanOpen(const std::string& name) {
  return CheckFileToOpen(name).State == TFileToOpen::TState::Readable;
}

int StrToIntOrZero(std::string_view text) { return ParseInt(text).value_or(0); }

namespace {
// A number of COORDS with the blanks around it ("10 , 20"): they are no part of it.
int CoordsNumber(std::string_view text) {
  while (!text.empty() && IsSpaceChar(text.back())) text.remove_suffix(1);
  // ParseInt skips leading blanks but refuses anything after the digits, so the trailing ones had
  // to go first.
  return StrToIntOrZero(text);
}
}  // namespace

// For "10,20" pos goes from 1 to 4 and then to -1, giving 10 and 20. An empty field reads as 0 and
// keeps its place, so "1,,3" gives 1, 0, 3.
int ReadNextInt(std::string_view text, int& pos) {
  if (pos < 1) {
    // -1 is the end; any other position before the text is treated as the end too,
    // so that a reading loop always stops.
    pos = -1;
    return 0;
  }
  const std::size_t start = static_cast<std::size_t>(pos - 1);
  if (start >= text.size()) {
    pos = -1;
    return 0;
  }
  const std::size_t comma = text.find(',', start);
  if (comma == std::string_view::npos) {
    pos = -1;
    return CoordsNumber(text.substr(start));
  }
  const int value = CoordsNumber(text.substr(start, comma - start));
  // A trailing comma leaves nothing to read.
  pos = comma + 1 < text.size() ? static_cast<int>(comma + 2) : -1;
  return value;
}

TRect RectFromCoords(std::string_view text) {
  int pos = 1;
  TRect r;
  // The reads must stay in this order, as each one moves pos for the next. The sides are stored as
  // read, without swapping a left that exceeds the right.
  r.Left = ReadNextInt(text, pos);
  r.Top = ReadNextInt(text, pos);
  r.Right = ReadNextInt(text, pos);
  r.Bottom = ReadNextInt(text, pos);
  return r;
}

TRect RectFromCircleCoords(std::string_view text) {
  int pos = 1;
  const int x = ReadNextInt(text, pos);
  const int y = ReadNextInt(text, pos);
  const int r = ReadNextInt(text, pos);
  // "50,40,10" gives left 40, top 30, right 60, bottom 50.
  return TRect{x - r, y - r, x + r, y + r};
}

bool CheckInteger(std::string_view text, int& value) {
  // Unlike StrToIntOrZero, this tells a typed 0 from a text that is no number. Empty text and
  // trailing blanks count as failures.
  const std::optional<int> parsed = ParseInt(text);
  if (!parsed) {
    TMessageRequest request;
    request.Text = "'" + std::string(text) + "' is not a valid integer value.";
    request.Kind = TMsgKind::Error;
    request.Buttons = mbOK;
    Platform().Messages->Show(request);
    return false;
  }
  value = *parsed;
  return true;
}

std::string ColumnLetters(int n) {
  std::string letters;
  while (n > 0) {
    // There is no zero digit, hence the n - 1 in both steps: 28 gives "b" and leaves 1, which puts
    // "a" in front, making "ab"; 52 gives "az".
    letters.insert(letters.begin(), static_cast<char>('a' + (n - 1) % 26));
    n = (n - 1) / 26;
  }
  return letters;
}

// Stops at the first bad character, so one message appears however many there are. An empty name
// passes.
bool CheckAttrName(std::string_view name) {
  for (const char c : name) {
    if (!IsNameChar(c)) {
      MsgBadAttrName(name);
      return false;
    }
  }
  return true;
}

bool CheckAttrValue(std::string_view value) {
  if (value.empty()) return true;
  if (value.front() == '\'' && value.back() == '\'') {
    // Double quotes may stand inside single quotes, a third single quote may not.
    if (value.size() >= 3 && value.substr(1, value.size() - 2).find('\'') != std::string_view::npos) {
      MsgSingleQuotes(value);
      return false;
    }
    return true;
  }
  // Outside single quotes a double quote is refused anywhere, even as a pair around the whole
  // value; a lone apostrophe, as in it's, is accepted.
  if (value.find('"') != std::string_view::npos) {
    MsgDoubleQuotes(value);
    return false;
  }
  return true;
}

std::string EscapeIniText(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  // "~" is escaped too, or a text that already holds "~t" would come back as a tab. "a b~" becomes
  // "a~_b~~".
  for (const char c : text) {
    switch (c) {
      case '\t': result += "~t"; break;
      case ' ': result += "~_"; break;
      case '~': result += "~~"; break;
      default: result += c;
    }
  }
  return result;
}

std::string UnescapeIniText(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '~' || i + 1 == text.size()) {
      result += c;
      continue;
    }
    // Both characters of a pair are consumed together, so "~~_" reads as "~" followed by a plain
    // "_", not as a blank. A single "~" at the very end was kept above.
    const char next = text[++i];
    switch (next) {
      case '_': result += ' '; break;
      case 't': result += '\t'; break;
      case '~': result += '~'; break;
      default: result += c; result += next;  // an unknown pair stays as it stands
    }
  }
  return result;
}

}  // namespace zonemap
