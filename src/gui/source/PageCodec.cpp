/*
 * Chooses a charset for a page's bytes and converts between those bytes and QString. ForPage
 * weighs the byte order mark, the charset found by DeclaredCharset and the validity of the bytes
 * as UTF-8; Known and Named turn a declared name into a codec. A codec holds nothing but its
 * canonical name, and Decoder and Encoder build a fresh converter from it, so no conversion state
 * passes from one call to the next. Encode checks its result by decoding it again and falls back
 * to numeric references one character at a time.
 */
#include "source/PageCodec.h"

#include <algorithm>

#include "text/HtmlText.h"
#include "text/TextHelpers.h"

namespace zonemap {

namespace {

// Decoders keep a leading byte order mark, and every piece of a page starts afresh.
constexpr QStringConverter::Flags DecodeFlags =
    QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

// The head is read no further than this; a declaration lies in its first lines.
constexpr std::size_t HeadScanLimit = 1 << 20;

// Copies nothing: the bytes must outlive the view.
QByteArrayView View(std::string_view bytes) {
  return QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

bool IsValidUtf8(std::string_view bytes) {
  QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  // The decoder works only when its result is taken.
  const QString text = utf8.decode(View(bytes));
  return !utf8.hasError();
}

bool StartsWithUtf8Bom(std::string_view bytes) {
  return bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF";
}

// The value after "charset=" in a Content-Type ("text/html; charset=windows-1251").
std::string CharsetOfContentType(std::string_view content) {
  // The index found in upper is used on content, so this relies on UpperCase keeping the length.
  const std::string upper = UpperCase(content);
  const std::size_t key = upper.find("CHARSET");
  if (key == std::string::npos) return {};
  // 7 is the length of "CHARSET". From there blanks, "=", more blanks and one opening quote are
  // stepped over, so charset = "koi8-r" gives koi8-r.
  std::size_t i = key + 7;
  while (i < content.size() && (content[i] == ' ' || content[i] == '\t')) ++i;
  if (i >= content.size() || content[i] != '=') return {};
  ++i;
  while (i < content.size() && (content[i] == ' ' || content[i] == '\t')) ++i;
  if (i < content.size() && (content[i] == '"' || content[i] == '\'')) ++i;
  std::size_t end = i;
  while (end < content.size() && content[end] != ';' && content[end] != ' ' &&
         content[end] != '\t' && content[end] != '"' && content[end] != '\'')
    ++end;
  return std::string(content.substr(i, end - i));
}

std::string Trimmed(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return std::string(s);
}

}  // namespace

TPageCodec::TPageCodec() : Name_(QByteArrayLiteral("UTF-8")) {}

TPageCodec TPageCodec::Utf8() { return TPageCodec(QByteArrayLiteral("UTF-8")); }

TPageCodec TPageCodec::Latin1() { return TPageCodec(QByteArrayLiteral("ISO-8859-1")); }

TPageCodec TPageCodec::Of(const TPageCodecHook& hook) { return hook ? hook() : TPageCodec(); }

std::string TPageCodec::DeclaredCharset(std::string_view page) {
  THtmlText html;
  // Works on a copy of at most 1,048,576 bytes, so a large page is not copied whole.
  html.Text = std::string(page.substr(0, std::min(page.size(), HeadScanLimit)));
  html.Range = MakeRange(1, 0);
  for (html.NextTag(); html.Range.Pos != -1; html.NextTag()) {
    if (html.IsComment) continue;
    html.ParseTag();
    const std::string tag = UpperCase(html.TagAttr("<"));
    // Past the head a META says nothing about the page's bytes.
    if (tag == "BODY" || tag == "/HEAD") break;
    if (tag != "META") continue;
    // The CHARSET attribute goes first, and CONTENT is consulted just when it is empty. A META
    // with neither leaves charset empty and the scan goes on; the first name found is returned
    // even if Known would refuse it.
    std::string charset = Trimmed(html.TagAttr("CHARSET"));
    if (charset.empty() && UpperCase(Trimmed(html.TagAttr("HTTP-EQUIV"))) == "CONTENT-TYPE")
      charset = CharsetOfContentType(html.TagAttr("CONTENT"));
    if (!charset.empty()) return charset;
  }
  return {};
}

bool TPageCodec::Known(std::string_view name) {
  if (name.empty()) return false;
  // The converters take a null-terminated name, which a string_view does not promise.
  const QByteArray n(name.data(), static_cast<qsizetype>(name.size()));
  QStringDecoder decoder(n.constData(), QStringConverter::Flag::Stateless);
  QStringEncoder encoder(n.constData(), QStringConverter::Flag::Stateless);
  if (!decoder.isValid() || !encoder.isValid()) return false;
  // UTF-16 and its like: a head we could read as ASCII is not written in them.
  QByteArray ascii = "\t\r\n";
  // Together with tab, CR and LF this makes 98 bytes. UTF-16 would read them as 49 other
  // characters, so the comparison below fails for it.
  for (char c = ' '; c < 0x7F; ++c) ascii += c;
  const QString text = decoder.decode(ascii);
  // Both directions must hold, as the codec is used to read the page and to write it back.
  return text == QLatin1String(ascii) && QByteArray(encoder.encode(text)) == ascii;
}

TPageCodec TPageCodec::Named(std::string_view name) {
  if (!Known(name)) return Utf8();
  const QByteArray n(name.data(), static_cast<qsizetype>(name.size()));
  QStringDecoder decoder(n.constData());
  // The converter's own spelling is stored, so "utf8" and "UTF-8" give codecs that compare equal.
  const QByteArray canonical(decoder.name());
  if (canonical.compare("UTF-8", Qt::CaseInsensitive) == 0) return Utf8();
  return TPageCodec(canonical);
}

TPageCodec TPageCodec::ForPage(std::string_view page) {
  const bool validUtf8 = IsValidUtf8(page);
  // A mark on valid UTF-8 outranks a META that names another charset. With invalid bytes the mark
  // decides nothing and the declaration is tried next.
  if (StartsWithUtf8Bom(page) && validUtf8) return Utf8();
  const std::string declared = DeclaredCharset(page);
  if (Known(declared)) return Named(declared);
  // A lone byte 0xE9 with no usable declaration is not valid UTF-8, so the page is read as Latin-1
  // and shows "é".
  return validUtf8 ? Utf8() : Latin1();
}

QStringDecoder TPageCodec::Decoder() const {
  if (Name_ == "UTF-8") return QStringDecoder(QStringConverter::Utf8, DecodeFlags);
  if (Name_ == "ISO-8859-1") return QStringDecoder(QStringConverter::Latin1, DecodeFlags);
  return QStringDecoder(Name_.constData(), DecodeFlags);
}

QStringEncoder TPageCodec::Encoder() const {
  // No flag asks for a byte order mark, so one is written just when the text itself begins with
  // that character.
  if (Name_ == "UTF-8")
    return QStringEncoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  if (Name_ == "ISO-8859-1")
    return QStringEncoder(QStringConverter::Latin1, QStringConverter::Flag::Stateless);
  return QStringEncoder(Name_.constData(), QStringConverter::Flag::Stateless);
}

QString TPageCodec::Decode(std::string_view bytes) const {
  QStringDecoder decoder = Decoder();
  return decoder.decode(View(bytes));
}

std::string TPageCodec::Encode(QStringView text) const {
  QStringEncoder encoder = Encoder();
  const QByteArray bytes = encoder.encode(text);
  // UTF-8 holds every character; other charsets are checked by the way back, since not
  // every converter reports what it could not encode.
  if (!encoder.hasError() && (Name_ == "UTF-8" || Decode(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))) == text))
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  std::string out;
  out.reserve(static_cast<std::size_t>(bytes.size()));
  for (qsizetype i = 0; i < text.size();) {
    // A surrogate pair must go through as one piece: U+1F600 is two QChars but has to become the
    // single reference "&#128512;".
    const qsizetype length =
        text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
    const QStringView one = text.sliced(i, length);
    // A new encoder for each piece, so that an error in one character does not mark the ones after
    // it as failed.
    QStringEncoder single = Encoder();
    const QByteArray encoded = single.encode(one);
    if (!single.hasError() && Decode(std::string_view(encoded.constData(), static_cast<std::size_t>(encoded.size()))) == one) {
      out.append(encoded.constData(), static_cast<std::size_t>(encoded.size()));
    } else {
      const char32_t code = length == 2 ? QChar::surrogateToUcs4(one[0], one[1]) : one[0].unicode();
      out += "&#" + std::to_string(static_cast<std::uint32_t>(code)) + ";";
    }
    i += length;
  }
  return out;
}

std::string TPageCodec::EncodeTyped(QStringView typed, std::string_view shown) const {
  // Compares text, not bytes: a byte that is invalid in UTF-8 decodes to U+FFFD, and encoding that
  // again would write three other bytes over a field nobody touched.
  return typed == Decode(shown) ? std::string(shown) : Encode(typed);
}

}  // namespace zonemap
