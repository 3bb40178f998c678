/*
 * Builds page texts that are read and not kept. SavedPageText borrows the document's own
 * THtmlText, lets ReplaceMapTags rewrite it in place, takes the result and puts the old state
 * back. PageWithBase works on a text of its own and gets the address for its BASE tag from
 * FolderUrl.
 */
#include "document/SavedPage.h"

#include "document/Doc.h"
#include "document/Sync.h"
#include "platform/MainHooks.h"
#include "platform/MessageUi.h"
#include "platform/Platform.h"
#include "shell/Utils.h"
#include "text/HtmlText.h"
#include "text/TextHelpers.h"

namespace zonemap {

std::string SavedPageText(TDoc& doc) {
  THtmlText& html = doc.Html;
  const std::string kept = html.Text;
  const TTextRange range = html.Range;
  const int mark = html.Mark;
  // Loaded after the copies above are taken, so the text restored below is the one from before the
  // editor was read.
  if (doc.MainHooks().IsHtmlPage()) html.LoadText();
  std::string page;
  {
    // The messages would announce tags added to a document that is not changed.
    TNullMessageUi silent;
    TPlatformScope quiet(&silent);
    ReplaceMapTags(doc, OwnMapTagTexts());
    page = std::move(html.Text);
  }
  html.Text = kept;
  html.Range = range;
  html.Mark = mark;
  return page;
}

std::string FolderUrl(std::string_view folder) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (const char c : folder) {
    const auto byte = static_cast<unsigned char>(c);
    const bool safe = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                      (byte >= '0' && byte <= '9') || c == '/' || c == '-' || c == '_' ||
                      c == '.' || c == '~';
    if (safe) {
      url += c;
    } else {
      url += '%';
      // The high half of the byte comes first: a blank, 0x20, becomes "%20".
      url += Hex[byte >> 4];
      url += Hex[byte & 15];
    }
  }
  return url;
}

std::string PageWithBase(std::string page, std::string_view folder) {
  if (folder.empty()) return page;
  THtmlText html;
  html.Text = std::move(page);
  html.FindFirstTag("BASE");
  // A BASE whose HREF has no scheme does not count, and the search goes on to the next one.
  while (html.Range.Pos != -1) {
    html.ParseTag();
    const std::string href = html.TagAttr("HREF");
    if (HasUrlScheme(href)) return std::move(html.Text);
    html.FindTag("BASE");
  }
  std::string tag = "<BASE HREF=";
  AppendQuoteValue(tag, FolderUrl(folder));
  tag += '>';
  for (const std::string_view where : {"HEAD", "HTML"}) {
    html.FindFirstTag(where);
    if (html.Range.Pos != -1) {
      // An empty range just behind the tag: "<HEAD>" at 1 with length 6 gives position 7.
      html.Range = MakeRange(html.Range.Pos + html.Range.Len, 0);
      html.InsertText(tag);
      return std::move(html.Text);
    }
  }
  html.Range = MakeRange(1, 0);
  html.InsertText(tag);
  return std::move(html.Text);
}

}  // namespace zonemap
