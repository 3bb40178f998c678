// An HTML page is imported and saved (ImportHtmlText, then SyncToSource, whose working
// text is what SaveHtml writes). Outside the maps' own IMG tags and MAP blocks the
// saved page holds the bytes of the page read, in order: all of them and nothing else
// when every tag was found, with the announced insertions in between otherwise. When
// nothing had to be inserted, saving the saved page once more changes nothing. (A page
// whose tags were incomplete may grow again: two images sharing a map give a second
// map of a new name, whose tags are missing at every save.)

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "document/Doc.h"
#include "document/Import.h"
#include "document/Sync.h"
#include "model/Map.h"
#include "platform/MessageUi.h"
#include "platform/Platform.h"
#include "shell/State.h"
#include "text/HtmlText.h"

using namespace zonemap;
using zonemap::fuzz::Printable;

namespace {

// Answers every box as the null UI does and notes whether a tag was put in the page.
class TNotingMessageUi final : public TMessageUi {
public:
  TMsgResult Show(const TMessageRequest& request) override {
    if (request.Text.starts_with("Cannot find tag")) Inserted = true;
    return Null.Show(request);
  }
  bool Inserted = false;

private:
  TNullMessageUi Null;
};

// The names the maps' tags go by: in the page read, a map whose name an area's ID or a
// layer held already is tied to the page's tags by the page's name (TagName); in the
// saved page by its own.
std::vector<std::string> MapNames(const TDoc& doc) {
  std::vector<std::string> names;
  for (int i = 0; i < doc.ChildCount(); ++i)
    names.push_back(static_cast<const TMap&>(*doc.ChildAt(i)).TagName());
  return names;
}

// The text without the IMG tag and the MAP block of every map, found as the
// synchronisation finds them. nested tells whether a tag lies in another's block (an
// IMG inside a MAP block, or a BODY tag where missing tags are put): the block written
// over it takes the new tag with it, and which tags are the maps' own is no longer the
// same question on the saved page.
std::string Outside(const std::string& page, const std::vector<std::string>& names,
                    bool* nested = nullptr) {
  THtmlText html;
  html.Text = page;
  std::vector<std::pair<int, int>> cuts;  // first and last position
  for (const std::string& name : names) {
    html.Range = MakeRange(1, 0);
    html.FindTagWithAttr("IMG", "USEMAP", "#" + name, false);
    if (html.Range.Pos != -1) cuts.emplace_back(html.Range.Pos, html.Range.Pos + html.Range.Len - 1);
    if (FindMapBlock(html, name))
      cuts.emplace_back(html.Range.Pos, html.Range.Pos + html.Range.Len - 1);
  }
  std::sort(cuts.begin(), cuts.end());
  if (nested) {
    *nested = false;
    for (std::size_t i = 1; i < cuts.size(); ++i)
      if (cuts[i].first <= cuts[i - 1].second && cuts[i] != cuts[i - 1]) *nested = true;
    // Missing tags go after the BODY start tag and before its end tag: inside a block
    // they would become part of it.
    for (const std::string_view body : {"BODY", "/BODY"}) {
      html.FindFirstTag(body);
      for (const auto& [first, last] : cuts)
        if (html.Range.Pos >= first && html.Range.Pos <= last) *nested = true;
    }
  }
  std::string rest;
  int next = 1;  // the first position not yet taken or cut
  for (const auto& [first, last] : cuts) {
    if (first > next) rest.append(page, static_cast<std::size_t>(next) - 1, first - next);
    next = std::max(next, last + 1);
  }
  if (static_cast<std::size_t>(next) <= page.size()) rest.append(page, static_cast<std::size_t>(next) - 1);
  return rest;
}

// How much of part stands in whole in order (all of it when part is a subsequence).
std::size_t MatchedPrefix(std::string_view part, std::string_view whole) {
  std::size_t i = 0;
  for (const char c : whole)
    if (i < part.size() && part[i] == c) ++i;
  return i;
}

struct TSaved {
  std::string Page;
  std::vector<std::string> Names;       // as the page read names them
  std::vector<std::string> SavedNames;  // as the saved page names them
  bool Inserted = false;
};

TSaved OpenAndSave(const std::string& page) {
  TNotingMessageUi ui;
  TPlatformScope scope(&ui);
  TDoc doc;
  ImportHtmlText(doc, page);
  TSaved saved;
  saved.Names = MapNames(doc);
  SyncToSource(doc);
  saved.SavedNames = MapNames(doc);
  saved.Page = doc.Html.Text;
  saved.Inserted = ui.Inserted;
  return saved;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TStateScope settings{std::string()};
  settings.Get().Load();
  fuzz::UseNeutralSettings();

  const std::string page(reinterpret_cast<const char*>(data), size);
  const TSaved first = OpenAndSave(page);
  bool nested = false;
  const std::string before = Outside(page, first.Names, &nested);
  if (nested) return 0;
  // A line break in a name is written in the page's style of line breaks, so on the
  // saved page its tags go by another name. (A name holding both kinds of quote is
  // written in its HTML spelling, &quot;, which reads back as the name.)
  for (const std::string& name : first.SavedNames)
    if (name.find_first_of("\r\n") != std::string::npos) return 0;
  const std::string after = Outside(first.Page, first.SavedNames);
  const std::string why = "page:  " + Printable(page) + "\n  saved: " + Printable(first.Page);
  if (first.Inserted) {
    const std::size_t matched = MatchedPrefix(before, after);
    ZONEMAP_FUZZ_CHECK(matched == before.size(),
                       why + "\n  outside the maps, lost from " + std::to_string(matched) + ": " +
                           Printable(before.substr(matched > 40 ? matched - 40 : 0), 160) +
                           "\n  in: " + Printable(after, 2000));
  }
  else
    ZONEMAP_FUZZ_CHECK(before == after,
                       why + "\n  outside the maps " + zonemap::fuzz::Difference(before, after));

  if (first.Inserted) return 0;
  const TSaved second = OpenAndSave(first.Page);
  ZONEMAP_FUZZ_CHECK(second.Page == first.Page,
                     why + "\n  saved again " + zonemap::fuzz::Difference(first.Page, second.Page));
  return 0;
}
