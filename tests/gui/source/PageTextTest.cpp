/*
 * Checks how page bytes become editor text and return to bytes. TPageCodec picks a charset from
 * the head, a byte order mark or the bytes themselves, and TPageText wraps one page so that Text()
 * gives its readable form and BytesFor() turns a possibly edited form back. The central rule is
 * that whatever an edit left alone returns with its original bytes and line breaks. Each test is a
 * table of independent cases run in a loop, with the case named in the failure trace.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "source/PageCodec.h"
#include "source/PageText.h"

using namespace zonemap;

namespace {

// "Привет" in windows-1251, KOI8-R and UTF-8.
const std::string PrivetCp1251 = "\xCF\xF0\xE8\xE2\xE5\xF2";
const std::string PrivetKoi8 = "\xF0\xD2\xC9\xD7\xC5\xD4";
const std::string PrivetUtf8 = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";
const QString Privet = QString::fromUtf8(PrivetUtf8.c_str());

// Builds a page up to and including the opening BODY tag, so text appended by a test falls in the
// body. With an empty meta the head declares no charset.
std::string Head(const std::string& meta) {
  return "<HTML>\r\n<HEAD>\r\n" + meta + "\r\n<TITLE>t</TITLE>\r\n</HEAD>\r\n<BODY>\r\n";
}

}  // namespace

TEST(PageCodec, DeclaredCharset) {
  struct TCase {
    std::string Page;
    std::string Charset;
  };
  // The charset comes back in the page's own spelling with quotes and spaces stripped, or empty
  // when nothing is declared. A CONTENT attribute counts beside HTTP-EQUIV content-type but not
  // beside NAME, and a tag inside a comment is ignored.
  const std::vector<TCase> cases = {
      {Head("<META CHARSET=\"windows-1251\">"), "windows-1251"},
      {Head("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=koi8-r\">"),
       "koi8-r"},
      {Head("<META HTTP-EQUIV=content-type CONTENT='text/html;charset = \"ISO-8859-5\"'>"),
       "ISO-8859-5"},
      {Head("<META NAME=\"keywords\" CONTENT=\"charset=cp1251\">"), ""},
      {Head("<!-- <META CHARSET=\"koi8-r\"> -->"), ""},
      {Head("") + "<META CHARSET=\"koi8-r\">", ""},  // in the body: says nothing
      {"<P>no head at all</P>", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Page);
    EXPECT_EQ(TPageCodec::DeclaredCharset(c.Page), c.Charset);
  }
}

TEST(PageCodec, ChoosesDeclaredThenUtf8ThenLatin1) {
  struct TCase {
    const char* Name;
    std::string Page;
    QByteArray Codec;
  };
  // Name() gives the codec's canonical name, so cp1251 yields windows-1251. A utf-16 declaration
  // that can be read as single bytes contradicts itself and is passed over. The windows-1251 word
  // is not valid UTF-8, since 0xCF needs a continuation byte and 0xF0 follows, so without a
  // declaration it falls to ISO-8859-1.
  const std::vector<TCase> cases = {
      {"declared windows-1251", Head("<META CHARSET=windows-1251>") + PrivetCp1251,
       "windows-1251"},
      {"declared by alias", Head("<META CHARSET=cp1251>") + PrivetCp1251, "windows-1251"},
      {"declared KOI8-R", Head("<META CHARSET=koi8-r>") + PrivetKoi8, "KOI8-R"},
      {"valid UTF-8", Head("") + PrivetUtf8, "UTF-8"},
      {"plain ASCII", Head(""), "UTF-8"},
      {"unknown charset, valid UTF-8", Head("<META CHARSET=x-nothing>") + PrivetUtf8, "UTF-8"},
      {"UTF-16 declared in an ASCII head", Head("<META CHARSET=utf-16>") + PrivetUtf8,
       "UTF-8"},
      {"undeclared, not UTF-8", Head("") + PrivetCp1251, "ISO-8859-1"},
      {"BOM over a declaration", "\xEF\xBB\xBF" + Head("<META CHARSET=koi8-r>") + PrivetUtf8,
       "UTF-8"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(TPageCodec::ForPage(c.Page).Name(), c.Codec);
  }
}

TEST(PageText, ShowsReadableTextAndGivesTheBytesBack) {
  struct TCase {
    const char* Name;
    std::string Page;
  };
  const std::vector<TCase> cases = {
      {"windows-1251", Head("<META CHARSET=\"windows-1251\">") + "<P>" + PrivetCp1251 + "</P>"},
      {"KOI8-R", Head("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=KOI8-R\">") +
                     "<P>" + PrivetKoi8 + "</P>"},
      {"UTF-8", Head("") + "<P>" + PrivetUtf8 + "</P>"},
      {"UTF-8 with BOM", "\xEF\xBB\xBF" + Head("") + "<P>" + PrivetUtf8 + "</P>"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TPageText page(c.Page);
    // Checks the decoding separately: a round trip alone would also pass if the bytes were shown
    // in the wrong charset.
    EXPECT_TRUE(page.Text().contains(QStringLiteral("<P>") + Privet + QStringLiteral("</P>")));
    EXPECT_EQ(page.BytesFor(page.Text()), c.Page);
  }
}

TEST(PageText, UntouchedPagesComeBackByteForByte) {
  // CR and LF are left out because line breaks have their own cases. The other 254 values include
  // NUL and are not valid UTF-8, so this page needs a codec that maps every byte to a character
  // and back.
  std::string everyByte;
  for (int b = 0; b < 256; ++b)
    if (b != '\r' && b != '\n') everyByte += static_cast<char>(b);
  // The mixed page ends in LF, CRLF, LF, CR, CR: five breaks, where only CR followed by LF makes a
  // pair. The last page holds U+2029 and U+2028, which must stay characters within the line and
  // not become breaks.
  const std::vector<std::string> pages = {
      "",
      "\r\n",
      "<HTML>\n<BODY>\n</BODY>\n</HTML>\n",
      "<HTML>\r\n<BODY>\r\n</BODY>\r\n</HTML>\r\n",
      "<HTML>\r<BODY>\r</BODY>\r</HTML>",
      "<HTML>\r\n<BODY>\n</BODY>\r</HTML>\n\r\n\n\r\r",
      "no final break\r\nhere",
      everyByte,
      "\xEF\xBB\xBF<P>\xE2\x80\xA9 and \xE2\x80\xA8 inside a line</P>\n",
  };
  for (const std::string& bytes : pages) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    const TPageText page(bytes);
    EXPECT_FALSE(page.Text().contains(u'\r'));
    EXPECT_EQ(page.BytesFor(page.Text()), bytes);
  }
}

TEST(PageText, EditsKeepTheBytesAndBreaksOfTheLinesAround) {
  // Lines with three kinds of break; the page's own is that of the first.
  const std::string mixed = "one\r\ntwo\nthree\rfour\r\nfive";
  struct TCase {
    const char* Name;
    QString Edited;
    std::string Bytes;
  };
  // An added line has no break of its own to keep, so "new" gets CRLF, the kind after "one",
  // although its neighbours end in LF and CR. Joining "two" and "three" drops just the LF between
  // them, and the CR after "three" stays.
  const std::vector<TCase> cases = {
      {"a line changed", QStringLiteral("one\ntwo!\nthree\nfour\nfive"),
       "one\r\ntwo!\nthree\rfour\r\nfive"},
      {"a line added", QStringLiteral("one\ntwo\nnew\nthree\nfour\nfive"),
       "one\r\ntwo\nnew\r\nthree\rfour\r\nfive"},
      {"a line removed", QStringLiteral("one\nthree\nfour\nfive"),
       "one\r\nthree\rfour\r\nfive"},
      {"two lines joined", QStringLiteral("one\ntwothree\nfour\nfive"),
       "one\r\ntwothree\rfour\r\nfive"},
      {"typed at the start", QStringLiteral("xone\ntwo\nthree\nfour\nfive"),
       "xone\r\ntwo\nthree\rfour\r\nfive"},
      {"typed at the end", QStringLiteral("one\ntwo\nthree\nfour\nfive!"),
       "one\r\ntwo\nthree\rfour\r\nfive!"},
      {"a final break added", QStringLiteral("one\ntwo\nthree\nfour\nfive\n"),
       "one\r\ntwo\nthree\rfour\r\nfive\r\n"},
      {"everything gone", QString(), ""},
  };
  // One page serves all cases: each edit is compared with the original text, not with the result
  // of the case before.
  const TPageText page(mixed);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(page.BytesFor(c.Edited), c.Bytes);
  }
}

// A character the page's charset cannot hold is written as a numeric character
// reference, never as "?" or byte 0x1A.
TEST(PageCodec, UnencodableCharactersBecomeCharacterReferences) {
  // References are decimal code points: U+20AC is 8364 and U+00FC is 252. U+1F600 takes two UTF-16
  // units in a QString but must give the single reference 128512, not one for each half.
  struct TCase {
    const char* Charset;
    QString Text;
    std::string Bytes;
  } const cases[] = {
      {"ISO-8859-1", QStringLiteral("f\u00FCr \u20AC"), "f\xFCr &#8364;"},
      {"windows-1251", Privet + QStringLiteral(" \u00FC"), PrivetCp1251 + " &#252;"},
      {"windows-1252", QStringLiteral("\U0001F600!"), "&#128512;!"},
      {"UTF-8", QStringLiteral("\u00FC"), "\xC3\xBC"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Charset);
    EXPECT_EQ(TPageCodec::Named(c.Charset).Encode(c.Text), c.Bytes);
  }
}

// A field that still shows what it was given gives back the very bytes it was given,
// also bytes the charset would not write so (a byte the charset leaves undefined, bytes
// that are no UTF-8); a changed one is encoded.
TEST(PageCodec, TypedTextLeftAsShownKeepsItsBytes) {
  // The literal after \x98 is split because "b" would otherwise be read as another hex digit. In
  // the last case 0xE9 was decoded to U+FFFD, so once the field changes it is written as EF BF BD
  // and the original byte is gone.
  struct TCase {
    const char* Charset;
    std::string Shown;
    bool Changed;
    std::string Bytes;
  } const cases[] = {
      {"windows-1251", PrivetCp1251, false, PrivetCp1251},
      {"windows-1251", "a\x98" "b", false, "a\x98" "b"},
      {"UTF-8", "caf\xE9", false, "caf\xE9"},
      {"windows-1251", PrivetCp1251, true, PrivetCp1251 + "&#252;"},
      {"UTF-8", "caf\xE9", true, "caf\xEF\xBF\xBD\xC3\xBC"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Charset) + (c.Changed ? " changed" : " as shown"));
    const TPageCodec codec = TPageCodec::Named(c.Charset);
    // The typed text starts from what Decode shows for the given bytes, as a field would, and a
    // changed case appends one character.
    const QString typed = codec.Decode(c.Shown) + (c.Changed ? QStringLiteral("\u00FC") : QString());
    EXPECT_EQ(codec.EncodeTyped(typed, c.Shown), c.Bytes);
  }
  // Without a hook a window takes UTF-8.
  EXPECT_EQ(TPageCodec::Of({}).Name(), "UTF-8");
  EXPECT_EQ(TPageCodec::Of([] { return TPageCodec::Latin1(); }).Name(), "ISO-8859-1");
}

TEST(PageText, TypedTextTakesThePagesCodec) {
  const std::string page = Head("<META CHARSET=\"windows-1251\">") + "<P></P>\r\n</BODY>";
  const TPageText text(page);
  QString edited = text.Text();
  edited.replace(QStringLiteral("<P></P>"), QStringLiteral("<P>") + Privet + QStringLiteral("</P>"));
  std::string expected = page;
  // The 7 is the length of "<P></P>". Only that span may differ from the page, so the CRLF breaks
  // around it must survive although the edited text has plain LF.
  expected.replace(expected.find("<P></P>"), 7, "<P>" + PrivetCp1251 + "</P>");
  EXPECT_EQ(text.BytesFor(edited), expected);
}
