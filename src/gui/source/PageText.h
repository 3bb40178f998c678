#pragma once
// TPageText: a page as the HTML Source editor holds it. The bytes as they came, their
// codec and line breaks, and the text the editor is given: the decoded lines joined
// with "\n", whatever breaks (CR LF, LF, lone CR) the page used.
//
// On the way back only what the user changed is encoded again: the lines before the
// first change and after the last keep their bytes and their own line breaks, so a
// page comes back byte for byte where it was not touched, mixed line breaks included.
// Lines the user typed or changed take the page's line break (that of its first line).

#include <QString>

#include <string>
#include <vector>

#include "source/PageCodec.h"
#include "text/LineBreaks.h"

namespace zonemap {

class TPageText {
public:
  // An empty page.
  TPageText();
  explicit TPageText(std::string bytes);

  const std::string& Bytes() const { return Bytes_; }
  const TPageCodec& Codec() const { return Codec_; }
  // What the editor shows; a break of the editor's own inside a line ("\u2029")
  // already stands as "\n", so that this is what the editor gives back untouched.
  const QString& Text() const { return Text_; }

  // The bytes for the editor's text (lines joined with "\n").
  std::string BytesFor(const QString& editorText) const;

private:
  struct TLine {
    std::size_t ByteStart;  // first byte of the line
    std::size_t ByteEnd;    // first byte of its line break (or the end of the page)
    qsizetype CharStart;    // its first character in Text_
  };

  std::string Encoded(QStringView text) const;
  // The last line that starts at or before the character pos.
  std::size_t LineAt(qsizetype pos) const;

  std::string Bytes_;
  TPageCodec Codec_;
  TLineBreak Break_ = TLineBreak::CrLf;
  QString Text_;
  std::vector<TLine> Lines_;
};

}  // namespace zonemap
