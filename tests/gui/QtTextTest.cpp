#include <gtest/gtest.h>

#include "platform/QtText.h"

namespace zonemap {
namespace {

TEST(QtText, Utf8WhenValidElseEveryByteAsItsOwnCharacter) {
  EXPECT_EQ(ToQString("Map1"), QString("Map1"));
  EXPECT_EQ(ToQString("\xC3\xA9t\xC3\xA9"), QString::fromUtf8("\xC3\xA9t\xC3\xA9"));
  // A single-byte page: no byte is lost or replaced.
  const std::string latin = "\xE9t\xE9 \xFF";
  const QString read = ToQString(latin);
  EXPECT_EQ(read.size(), 5);
  EXPECT_EQ(read.toLatin1().toStdString(), latin);
  // A UTF-8 sequence cut short at the end is no UTF-8.
  EXPECT_EQ(ToQString("ab\xC3").size(), 3);
  EXPECT_EQ(ToBytes(QString::fromUtf8("\xC3\xA9t\xC3\xA9")), "\xC3\xA9t\xC3\xA9");
  EXPECT_EQ(ToQString(std::string_view("a\0b", 3)).size(), 3);
}

}  // namespace
}  // namespace zonemap
