#pragma once
// The settings file: sections in square brackets, one "key=value" line per key.
// Section and key names match without regard to ASCII case; the first section and the
// first key of a name win, for reading and for writing. Lines we do not understand
// (comments, blank lines, keys and sections nobody asked for) are kept as they are and
// written back unchanged, so another copy of the program and the user's own notes
// survive a save. Any bytes parse: a line that is neither a section nor a key is just
// kept.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zonemap {

class TIniFile {
public:
  // At most this many characters of a value are read; the rest of a longer value
  // stays in the file untouched until the key is written.
  static constexpr std::size_t MaxValueLength = 1023;

  // An empty file that belongs to no path (UpdateFile fails).
  TIniFile() = default;
  // Bound to `fileName`; nothing is read until Reload.
  explicit TIniFile(std::string fileName);

  // The contents of an INI text; a pure function of the bytes.
  static TIniFile FromBytes(std::string_view bytes);
  // The text to store: the lines as read, changed keys rewritten in place, new keys at
  // the end of their section, new sections at the end. Line breaks follow the style of
  // the text that was read (CR LF for a new file).
  std::string ToBytes() const;

  const std::string& FileName() const { return Name; }
  // Reads the file again. A missing file gives empty contents; a file that is there but
  // cannot be read keeps the contents held so far, so that writing back loses nothing
  // of it that we knew. Returns whether the file was read.
  bool Reload();
  // Writes the contents to the file with WriteFileSafely; throws EFileError.
  void UpdateFile() const;

  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view key) const;

  // The value (blanks around it removed, cut to MaxValueLength), or `def` when the key
  // is missing. A key that is there with nothing after "=" gives an empty text.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view def) const;
  // A decimal integer, or hexadecimal after "0x" / "0X"; anything else, or a number
  // out of range, gives `def`.
  int ReadInteger(std::string_view section, std::string_view key, int def) const;
  // An integer; any value but 0 is true.
  bool ReadBool(std::string_view section, std::string_view key, bool def) const;

  // A value holds one line: it is cut at its first line break, which would otherwise
  // start a key or a section of its own.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value);

private:
  enum class TLineKind { Other, Section, Key };
  struct TLine {
    std::string Text;   // the line as it stands in the file, without its line break
    TLineKind Kind = TLineKind::Other;
    std::string Name;   // section or key name, blanks around it removed
    std::string Value;  // key value, blanks around it removed
  };

  static TLine MakeLine(std::string text);
  std::optional<std::size_t> FindSection(std::string_view section) const;
  std::optional<std::size_t> FindKey(std::string_view section, std::string_view key) const;
  void Assign(std::string_view bytes);

  std::string Name;
  std::vector<TLine> Lines;
  std::string LineBreak = "\r\n";
};

// Reads an integer value the way the settings file spells it: optional sign and decimal
// digits, or "0x"/"0X" and hexadecimal digits (up to 32 bits, read as a signed value).
std::optional<int> ParseIniInteger(std::string_view text);

}  // namespace zonemap
