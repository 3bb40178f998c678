// The settings reader over any bytes (TIniFile::FromBytes). The text it writes reads
// back to the same text, every value reads the same from both, and a value the
// program writes reads back as written.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "platform/IniFile.h"

using namespace zonemap;
using zonemap::fuzz::Printable;
using zonemap::fuzz::TFuzzInput;

namespace {

// Section and key names are the program's own: letters, digits and blanks.
std::string ProgramName(std::string_view raw, std::string_view fallback) {
  std::string name;
  for (const char c : raw)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
        (c == ' ' && !name.empty()))
      name += c;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name.empty() ? std::string(fallback) : name;
}

// What ReadString gives for a value that was written: its first line, blanks around
// it removed, cut to the longest value read.
std::string AsRead(std::string_view value) {
  value = value.substr(0, value.find_first_of("\r\n"));
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!value.empty() && blank(value.front())) value.remove_prefix(1);
  while (!value.empty() && blank(value.back())) value.remove_suffix(1);
  return std::string(value.substr(0, TIniFile::MaxValueLength));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFuzzInput in(data, size);
  const std::string section = ProgramName(in.Text(12), "Area Init");
  const std::string key = ProgramName(in.Text(12), "Href");
  const std::string value(in.Text(64));
  const std::string_view bytes = in.Rest();

  const TIniFile ini = TIniFile::FromBytes(bytes);
  const std::string written = ini.ToBytes();
  const TIniFile again = TIniFile::FromBytes(written);
  const std::string why = "read: " + Printable(bytes) + "\n  written: " + Printable(written);
  ZONEMAP_FUZZ_CHECK(again.ToBytes() == written, why + "\n  again: " + Printable(again.ToBytes()));
  ZONEMAP_FUZZ_CHECK(ini.SectionExists(section) == again.SectionExists(section), why);
  ZONEMAP_FUZZ_CHECK(ini.ReadString(section, key, "\x01") == again.ReadString(section, key, "\x01"),
                     why);
  ZONEMAP_FUZZ_CHECK(ini.ReadInteger(section, key, -7) == again.ReadInteger(section, key, -7), why);

  TIniFile changed = TIniFile::FromBytes(bytes);
  changed.WriteString(section, key, value);
  const std::string expected = AsRead(value);
  const std::string why2 = why + "\n  wrote [" + section + "] " + key + "=" + Printable(value);
  ZONEMAP_FUZZ_CHECK(changed.ReadString(section, key, "\x01") == expected, why2);
  const TIniFile reread = TIniFile::FromBytes(changed.ToBytes());
  ZONEMAP_FUZZ_CHECK(reread.ReadString(section, key, "\x01") == expected,
                     why2 + "\n  gave: " + Printable(changed.ToBytes()));
  return 0;
}
