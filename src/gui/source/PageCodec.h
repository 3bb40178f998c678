#pragma once
// TPageCodec: how the bytes of a page become the text the HTML Source editor shows, and
// back. The page's own charset when its head declares one that we know (a META CHARSET
// or an HTTP-EQUIV Content-Type), else UTF-8 when the bytes are valid UTF-8, else
// Latin-1, which maps every byte to a character of its own and so loses nothing.
// Decoding keeps a byte order mark as a character, so that it comes back on encoding.

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringView>

#include <functional>
#include <string>
#include <string_view>

namespace zonemap {

class TPageCodec;

// Where a window that shows texts of the page asks for the page's charset at the moment
// it shows or stores one; an empty hook stands for UTF-8.
using TPageCodecHook = std::function<TPageCodec()>;

class TPageCodec {
public:
  // UTF-8.
  TPageCodec();

  // The codec for a page, as above.
  static TPageCodec ForPage(std::string_view page);
  // The charset the page's head declares, as written there (empty when none).
  static std::string DeclaredCharset(std::string_view page);
  // A codec by charset name; false when the name is unknown or the charset is not one
  // in which ASCII, and with it the markup and the line breaks, stands as itself.
  static bool Known(std::string_view name);
  static TPageCodec Named(std::string_view name);
  static TPageCodec Utf8();
  static TPageCodec Latin1();
  // What the hook gives, UTF-8 without one.
  static TPageCodec Of(const TPageCodecHook& hook);

  // The codec's canonical name ("UTF-8", "ISO-8859-1", "windows-1251" ...).
  QByteArray Name() const { return Name_; }

  // Converters for many pieces of one page (each call stands alone).
  QStringDecoder Decoder() const;
  QStringEncoder Encoder() const;

  QString Decode(std::string_view bytes) const;
  // A character the charset does not have becomes its numeric character reference
  // ("&#252;"), which every browser reads as the character, never "?" or byte 0x1A.
  std::string Encode(QStringView text) const;
  // The bytes of a field that showed the bytes shown and now holds typed: shown itself
  // when typed is still what Decode made of it, so that text nobody changed comes back
  // byte for byte, else Encode(typed).
  std::string EncodeTyped(QStringView typed, std::string_view shown) const;

  friend bool operator==(const TPageCodec& a, const TPageCodec& b) { return a.Name_ == b.Name_; }

private:
  explicit TPageCodec(QByteArray name) : Name_(std::move(name)) {}

  QByteArray Name_;
};

}  // namespace zonemap
