#pragma once
// The core keeps every text as bytes; widgets take QString. A text is read as UTF-8 when
// it is valid UTF-8 and otherwise byte by byte (Latin-1), so that no byte is lost on the
// way to the screen. Texts going back to the core are UTF-8.

#include <QString>

#include <string>
#include <string_view>

namespace zonemap {

QString ToQString(std::string_view bytes);
std::string ToBytes(const QString& text);

// File names as the file system spells them (the locale's encoding).
QString FileNameToQString(const std::string& fileName);
std::string FileNameFromQString(const QString& fileName);

}  // namespace zonemap
