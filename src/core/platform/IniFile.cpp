/*
 * Keeps a settings text as a list of lines, each sorted into section, key or other, and answers
 * reads and writes by scanning that list. Text enters through Assign, called by Reload and
 * FromBytes, and MakeLine works out the kind, name and value of a line; ToBytes joins the raw line
 * texts again. Lookups go through FindSection and FindKey, which give indices into the list.
 * Writes change memory alone until UpdateFile stores them, and a successful Reload drops what was
 * not stored.
 */
#include "platform/IniFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "platform/SafeFile.h"

namespace zonemap {

namespace {

// A CR counts as a blank, so that a CR LF line in a file of LF lines reads as the
// others do while its bytes stay as they were.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The result is a view into the caller's buffer and is good only while that buffer stands.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
  return true;
}

// What fits on one line of the file.
std::string_view OneLine(std::string_view text) {
  return text.substr(0, text.find_first_of("\r\n"));
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<int> ParseIniInteger(std::string_view text) {
  // A bare "0x" is too short for this branch and fails below at the x, as does a signed "-0x10".
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    std::uint32_t value = 0;
    for (char c : text.substr(2)) {
      const int digit = HexDigit(c);
      // Tested before the shift by one digit, so no high bits are lost: "0x100000000" holds
      // 0x10000000 after eight digits and is refused at the ninth, while leading zeros cost
      // nothing.
      if (digit < 0 || value > 0x0FFFFFFFu) return std::nullopt;
      value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return static_cast<int>(value);  // 0xFFFFFFFF is -1, as a 32-bit colour or flag set
  }
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // The limit is one above INT32_MAX so that "-2147483648" gets through; the same digits without
    // the minus fail at the range check below. Testing at each digit also keeps a long number from
    // overflowing 64 bits.
    if (value > std::int64_t{1} << 31) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
  return static_cast<int>(value);
}

TIniFile::TIniFile(std::string fileName) : Name(std::move(fileName)) {}

TIniFile TIniFile::FromBytes(std::string_view bytes) {
  TIniFile ini;
  ini.Assign(bytes);
  return ini;
}

TIniFile::TLine TIniFile::MakeLine(std::string text) {
  TLine line;
  const std::string_view body = Trim(text);
  if (!body.empty() && body[0] == '[') {
    line.Kind = TLineKind::Section;
    // Text after the bracket is ignored for the name, so "[Main] ; note" is Main; without a
    // closing bracket the rest of the line is the name.
    const std::string_view inside = body.substr(1);
    line.Name = Trim(inside.substr(0, inside.find(']')));
  } else if (!body.empty() && body[0] != ';' && body[0] != '#') {
    // The first equals sign parts key from value: "a=b=c" is key a with value "b=c", and "=c"
    // stays an other line.
    const auto equals = body.find('=');
    if (equals != std::string_view::npos && !Trim(body.substr(0, equals)).empty()) {
      line.Kind = TLineKind::Key;
      line.Name = Trim(body.substr(0, equals));
      line.Value = Trim(body.substr(equals + 1));
    }
  }
  // Moved last, because body is a view into text.
  line.Text = std::move(text);
  return line;
}

void TIniFile::Assign(std::string_view bytes) {
  Lines.clear();
  const auto firstBreak = bytes.find('\n');
  // The first line break decides for the whole text; the test for 0 keeps the index from running
  // below the start.
  LineBreak = (firstBreak != std::string_view::npos && (firstBreak == 0 || bytes[firstBreak - 1] != '\r'))
                  ? "\n"
                  : "\r\n";
  std::size_t start = 0;
  while (start < bytes.size()) {
    auto end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view text = bytes.substr(start, end - start);
    // ToBytes puts this CR back with the line break; in an LF text it stays in the line.
    if (LineBreak == "\r\n" && !text.empty() && text.back() == '\r') text.remove_suffix(1);
    Lines.push_back(MakeLine(std::string(text)));
    // A final line break adds no empty line, and a last line without one gains it in ToBytes.
    start = end + 1;
  }
}

std::string TIniFile::ToBytes() const {
  std::string bytes;
  for (const TLine& line : Lines) {
    bytes += line.Text;
    bytes += LineBreak;
  }
  return bytes;
}

bool TIniFile::Reload() {
  if (auto bytes = ReadFileBytes(Name)) {
    Assign(*bytes);
    return true;
  }
  // Tells an absent file from an unreadable one; errno has meaning only after access has failed.
  if (::access(Name.c_str(), F_OK) != 0 && (errno == ENOENT || errno == ENOTDIR)) Assign({});
  return false;
}

void TIniFile::UpdateFile() const { WriteFileSafely(Name, ToBytes()); }

std::optional<std::size_t> TIniFile::FindSection(std::string_view section) const {
  for (std::size_t i = 0; i < Lines.size(); ++i)
    if (Lines[i].Kind == TLineKind::Section && SameAscii(Lines[i].Name, section)) return i;
  return std::nullopt;
}

std::optional<std::size_t> TIniFile::FindKey(std::string_view section,
                                             std::string_view key) const {
  const auto header = FindSection(section);
  if (!header) return std::nullopt;
  // Stops at the next header, so keys under a repeated section of the same name are not found.
  for (std::size_t i = *header + 1; i < Lines.size() && Lines[i].Kind != TLineKind::Section; ++i)
    if (Lines[i].Kind == TLineKind::Key && SameAscii(Lines[i].Name, key)) return i;
  return std::nullopt;
}

bool TIniFile::SectionExists(std::string_view section) const {
  return FindSection(section).has_value();
}

bool TIniFile::ValueExists(std::string_view section, std::string_view key) const {
  return FindKey(section, key).has_value();
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view def) const {
  const auto at = FindKey(section, key);
  if (!at) return std::string(def);
  return Lines[*at].Value.substr(0, MaxValueLength);
}

int TIniFile::ReadInteger(std::string_view section, std::string_view key, int def) const {
  const auto at = FindKey(section, key);
  if (!at) return def;
  return ParseIniInteger(std::string_view(Lines[*at].Value).substr(0, MaxValueLength)).value_or(def);
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
  // The default travels as 1 or 0, so a value that is no integer, such as "yes", gives it back.
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TIniFile::WriteString(std::string_view section, std::string_view key,
                           std::string_view value) {
  section = OneLine(section);
  key = OneLine(key);
  value = OneLine(value);
  // The line keeps the key's spelling from the file: writing 5 to "WIDTH" turns "Width = 4" into
  // "Width=5".
  if (const auto at = FindKey(section, key)) {
    TLine& line = Lines[*at];
    // An unchanged value keeps its line exactly as the user spelt it.
    if (line.Value != Trim(value)) line = MakeLine(line.Name + "=" + std::string(value));
    return;
  }
  TLine line = MakeLine(std::string(key) + "=" + std::string(value));
  if (const auto header = FindSection(section)) {
    // After the last line of the section that is not blank, so the blank lines that
    // part it from the next section stay where they are.
    std::size_t end = *header + 1;
    while (end < Lines.size() && Lines[end].Kind != TLineKind::Section) ++end;
    while (end > *header + 1 && Trim(Lines[end - 1].Text).empty()) --end;
    // With the header at 0, keys at 1 and 2, a blank at 3 and the next header at 4, end goes to 4,
    // then back to 3.
    Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(end), std::move(line));
    return;
  }
  if (!Lines.empty() && !Trim(Lines.back().Text).empty()) Lines.push_back(MakeLine(""));
  Lines.push_back(MakeLine("[" + std::string(section) + "]"));
  Lines.push_back(std::move(line));
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

}  // namespace zonemap
