// The page's tags read once (TPageTags) and all maps synchronised in one go must give
// what locating each tag from the start of the page gives, on any page: the same tags,
// the same text, the same messages in the same order, the same range and mark left.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "document/Doc.h"
#include "document/Import.h"
#include "document/Sync.h"
#include "model/Area.h"
#include "model/Layer.h"
#include "model/Map.h"
#include "model/RectArea.h"
#include "platform/MessageUi.h"
#include "platform/Platform.h"
#include "platform/SourceLines.h"
#include "shell/State.h"
#include "text/HtmlText.h"
#include "text/LineBreaks.h"

using namespace zonemap;

namespace {

class TLoggingMessageUi final : public TMessageUi {
public:
  TMsgResult Show(const TMessageRequest& request) override {
    Texts.push_back(request.Text);
    return (request.Buttons & mbOK) != 0 ? TMsgResult::OK : TMsgResult::Cancel;
  }
  std::vector<std::string> Texts;
};

// The settings of a first start, the document's folder /site/pages/.
struct TSettings {
  TStateScope Scope{std::string()};
  TSettings() {
    Scope.Get().Load();
    State().HtmlDir = "/site/pages/";
  }
};

// A document over null views whose message boxes are logged, while Run runs.
struct TWorld {
  TLoggingMessageUi Ui;
  TNullSourceLines Editor;
  TDoc Doc{TDocViews{.SourceLines = &Editor}};

  template <class F>
  void Run(F f) {
    TPlatformScope scope(&Ui);
    f();
  }
  TMap& MapAt(int i) const { return static_cast<TMap&>(*Doc.ChildAt(i)); }
};

// ReplaceMapTags, and SyncMaps without texts, as they read when each map's tags are
// located from the start.
void ReplaceOneMapAtATime(TDoc& doc, const TMapTagTexts* texts) {
  THtmlText& html = doc.Html;
  const auto text = [&](const std::function<std::string(const TMap&)>& make, const TMap& map) {
    return texts->InPageStyle ? InStyleOf(html.Text, make(map)) : make(map);
  };
  for (int i = 0; i < doc.ChildCount(); ++i) {
    TMap& map = static_cast<TMap&>(*doc.ChildAt(i));
    LocateImgTag(doc, map);
    if (texts) html.ReplaceRange(text(texts->Img, map));
    LocateMapBlock(doc, map);
    if (texts) html.ReplaceRange(text(texts->Block, map));
  }
}

void SyncOneMapAtATime(TDoc& doc, bool write) {
  if (!write) {
    doc.Html.LoadText();
    ReplaceOneMapAtATime(doc, nullptr);
    return;
  }
  TMapTagTexts texts;
  texts.Img = [](const TMap& map) { return map.ImgTag(); };
  texts.Block = [](const TMap& map) { return map.MapBlock(); };
  texts.InPageStyle = true;
  ReplaceOneMapAtATime(doc, &texts);
  doc.Html.StoreText();
}

// Texts that the scanner does not read as a tag of the map: another map's tags, tags
// and comments left open, BODY tags, line breaks, nothing at all.
const std::vector<std::string> OddTexts = {"<IMG USEMAP=\"#m2\">",
                                           "<IMG USEMAP=#M1>",
                                           "<IMG SRC=\"x",
                                           "<!-- x",
                                           "x",
                                           "",
                                           "\r",
                                           "\n",
                                           "a\r",
                                           "<MAP NAME=\"m3\">",
                                           "</MAP>",
                                           "<MAP>",
                                           "<BODY>",
                                           "</BODY>",
                                           "<MAP NAME=m1></MAP>",
                                           "<MAP NAME=\"m2\">\r\n</MAP>",
                                           "<X>",
                                           "<",
                                           ">x",
                                           "'",
                                           "<X Y=\"1\">\r\n"};

// For each map either its own text or an odd one, chosen by its name and the seed.
TMapTagTexts MixedTexts(unsigned seed) {
  const auto choice = [seed](const TMap& map, unsigned which) {
    return std::hash<std::string>{}(map.Name()) ^ (seed * 2654435761u + which * 40503u);
  };
  TMapTagTexts texts;
  texts.Img = [choice](const TMap& map) {
    const std::size_t h = choice(map, 1);
    return h % 3 == 0 ? map.ImgTag() : OddTexts[h / 3 % OddTexts.size()];
  };
  texts.Block = [choice](const TMap& map) {
    const std::size_t h = choice(map, 2);
    return h % 3 == 0 ? map.MapBlock()
                      : OddTexts[h / 3 % OddTexts.size()] + OddTexts[h / 7 % OddTexts.size()];
  };
  texts.InPageStyle = (seed & 1) != 0;
  return texts;
}

// Pieces of pages that meet in every way the rules know: blocks closed, open and
// interrupted, BODY tags anywhere, stray "<", quotes, comments, every line break.
const std::vector<std::string> Fragments = {"<BODY>",
                                            "</BODY>",
                                            "<body bgcolor=white>",
                                            "</ BODY>",
                                            "</body >",
                                            "<IMG SRC=\"a.gif\" USEMAP=\"#m1\">",
                                            "<img usemap=#M2 src=b.gif>",
                                            "<IMG USEMAP=\"#m3\" WIDTH=5 HEIGHT=\"x\">",
                                            "<IMG SRC=c.gif>",
                                            "<IMG USEMAP='#m1'>",
                                            "<IMG USEMAP=\"#m4\"",
                                            "<MAP NAME=\"m1\">",
                                            "<map name=m2>",
                                            "<MAP NAME='M3'>",
                                            "<MAP NAME=\"m4\">",
                                            "<MAP>",
                                            "</MAP>",
                                            "</map>",
                                            "<AREA SHAPE=rect COORDS=\"1,2,3,4\" HREF=x.html>",
                                            "<AREA SHAPE=circle COORDS=\"5,5,3\">",
                                            "<AREA SHAPE=poly COORDS=\"1,1,9,1,5,5\" ID=\"p\">",
                                            "<!-- <MAP NAME=\"m1\"> -->",
                                            "<P>",
                                            "text",
                                            " ",
                                            "\r\n",
                                            "\n",
                                            "\r",
                                            "<",
                                            ">",
                                            "\"",
                                            "'",
                                            "=",
                                            "<IMG SRC=\"x",
                                            "<!--",
                                            "-->",
                                            "< IMG USEMAP=#m2>"};

// Names a map may be given that its own tags cannot carry plainly.
const std::vector<std::string> OddNames = {"m\"1", "<m>", "a'b", "x>y", "M1", "q\"'r", "m4"};

// Attribute names that, were they written as they stand, would put tags of their own
// into the texts the maps write, leave a tag or a comment open, or bring line breaks.
const std::vector<std::string> OddAttrNames = {"x><IMG USEMAP=\"#m2\"><x",
                                               "x></MAP><MAP NAME=\"m3\"><x",
                                               "x></MAP><x",
                                               "x><MAP><x",
                                               "x><BODY><x",
                                               "x></BODY><x",
                                               "x=\"",
                                               "x<!--",
                                               "a\rb",
                                               "a\nb",
                                               "x\r",
                                               "\r\nx",
                                               "x>",
                                               "x><IMG USEMAP=#m1><x"};

std::string RandomPage(std::mt19937& random) {
  std::string page;
  const int count = std::uniform_int_distribution<int>(3, 40)(random);
  std::uniform_int_distribution<std::size_t> pick(0, Fragments.size() - 1);
  for (int i = 0; i < count; ++i) page += Fragments[pick(random)];
  return page;
}

// The same changes in both worlds: maps renamed to odd names, areas with odd attributes.
void ChangeMaps(TWorld& world, std::mt19937 random) {
  std::uniform_int_distribution<int> chance(0, 3);
  std::uniform_int_distribution<std::size_t> pick(0, OddNames.size() - 1);
  std::uniform_int_distribution<std::size_t> pickAttr(0, OddAttrNames.size() - 1);
  const bool odd = chance(random) == 0;  // a quarter of the pages get odd texts
  for (int i = 0; i < world.Doc.ChildCount(); ++i) {
    TMap& map = world.MapAt(i);
    if (chance(random) == 0) map.Rename(OddNames[pick(random)]);
    if (odd && chance(random) == 0)
      map.ImgAttrs.AddItem(TAttrList::NewAttr(OddAttrNames[pickAttr(random)], "1"));
    if (chance(random) == 0 && map.LayerAt(0)) {
      TArea& area = TNodeData::Create<TRectArea>(*map.LayerAt(0), TRect{1, 1, 5, 5}, true, "");
      area.SetAttr(AreaAttrIndex::Alt, OddNames[pick(random)]);
      area.OtherAttrs().AddItem(
          TAttrList::NewAttr("", "\"><IMG USEMAP=\"#m2\"><MAP NAME=\"m1\"></MAP>"));
      if (odd) area.OtherAttrs().AddItem(TAttrList::NewAttr(OddAttrNames[pickAttr(random)], "1"));
    }
  }
}

void ExpectSameOutcome(TWorld& fast, TWorld& reference) {
  EXPECT_EQ(fast.Doc.Html.Text, reference.Doc.Html.Text);
  EXPECT_EQ(fast.Editor.GetText(), reference.Editor.GetText());
  EXPECT_EQ(fast.Ui.Texts, reference.Ui.Texts);
  EXPECT_EQ(fast.Doc.Html.Range, reference.Doc.Html.Range);
  EXPECT_EQ(fast.Doc.Html.Mark, reference.Doc.Html.Mark);
}

}  // namespace

TEST(PageTags, FindTheTagsAndBlocksTheScannerFinds) {
  std::mt19937 random(7);
  for (int round = 0; round < 400; ++round) {
    const std::string page = RandomPage(random);
    SCOPED_TRACE(page);
    THtmlText html;
    html.Text = page;
    const TPageTags tags(html);

    std::vector<TTextRange> images, indexed;
    for (html.FindFirstTag("IMG"); html.Range.Pos != -1; html.FindTag("IMG"))
      images.push_back(html.Range);
    for (const TPageTags::TTag& tag : tags.Tags)
      if (tag.Kind == TPageTags::TKind::Img) indexed.push_back(tag.Range);
    EXPECT_EQ(indexed, images);

    for (const std::string name : {"m1", "M2", "m3", "m4", "", "x"}) {
      TTextRange start = NoRange, fastStart = NoRange, fastBlock = NoRange;
      const bool found = FindMapBlock(html, name, &start);
      const TTextRange block = html.Range;
      ASSERT_EQ(tags.FindMapBlock(name, fastStart, fastBlock), found) << name;
      if (!found) continue;
      EXPECT_EQ(fastStart, start);
      EXPECT_EQ(fastBlock, block);
      // The AREA tags of the block, as the import reads them.
      std::vector<TTextRange> areas, indexedAreas;
      const int last = block.Pos + block.Len - 1;
      html.Range = start;
      for (html.FindTag("AREA"); html.Range.Pos != -1 && html.Range.Pos < last;
           html.FindTag("AREA"))
        areas.push_back(html.Range);
      for (std::size_t i = tags.FirstAfter(start.Pos);
           i < tags.Tags.size() && tags.Tags[i].Range.Pos < last; ++i)
        if (tags.Tags[i].Kind == TPageTags::TKind::Area) indexedAreas.push_back(tags.Tags[i].Range);
      EXPECT_EQ(indexedAreas, areas);
    }
  }
}

TEST(SyncMaps, AllMapsAtOnceGiveWhatLocatingEachFromTheStartGives) {
  TSettings settings;
  std::mt19937 random(11);
  for (int round = 0; round < 400; ++round) {
    const std::string page = RandomPage(random);
    const std::string typed = RandomPage(random);
    const unsigned changes = static_cast<unsigned>(random());
    SCOPED_TRACE("page: " + page + "\ntyped: " + typed);
    TWorld fast, reference;
    for (TWorld* world : {&fast, &reference}) {
      world->Run([&] {
        ImportHtmlText(world->Doc, page);
        ChangeMaps(*world, std::mt19937(changes));
      });
    }
    fast.Run([&] { SyncToSource(fast.Doc); });
    reference.Run([&] { SyncOneMapAtATime(reference.Doc, true); });
    ExpectSameOutcome(fast, reference);
    // Written again over its own tags, and once more when the user typed another page.
    fast.Run([&] { SyncToSource(fast.Doc); });
    reference.Run([&] { SyncOneMapAtATime(reference.Doc, true); });
    ExpectSameOutcome(fast, reference);
    for (TWorld* world : {&fast, &reference}) world->Editor.SetText(typed);
    fast.Run([&] { SyncMaps(fast.Doc, false); });
    reference.Run([&] { SyncOneMapAtATime(reference.Doc, false); });
    ExpectSameOutcome(fast, reference);
    if (HasFailure()) break;
  }
}

TEST(ReplaceMapTags, TextsTheScannerReadsOtherwiseGiveWhatLocatingEachFromTheStartGives) {
  TSettings settings;
  std::mt19937 random(13);
  for (int round = 0; round < 600; ++round) {
    const std::string page = RandomPage(random);
    const unsigned seed = static_cast<unsigned>(random());
    SCOPED_TRACE("page: " + page + "\nseed: " + std::to_string(seed));
    TWorld fast, reference;
    for (TWorld* world : {&fast, &reference}) {
      world->Run([&] {
        ImportHtmlText(world->Doc, page);
        ChangeMaps(*world, std::mt19937(seed));
      });
    }
    const TMapTagTexts texts = MixedTexts(seed);
    fast.Run([&] { ReplaceMapTags(fast.Doc, texts); });
    reference.Run([&] { ReplaceOneMapAtATime(reference.Doc, &texts); });
    ExpectSameOutcome(fast, reference);
    // And the maps' own texts over what the odd ones left.
    fast.Run([&] { SyncToSource(fast.Doc); });
    reference.Run([&] { SyncOneMapAtATime(reference.Doc, true); });
    ExpectSameOutcome(fast, reference);
    if (HasFailure()) break;
  }
}

TEST(SyncMaps, ManyMapsAtOnceKeepThePagesStyleAndOrder) {
  // Tags missing on both sides, blocks before their images and in reverse order, in a
  // page with LF breaks and one whose first break sits in a tag that is rewritten.
  TSettings settings;
  for (const std::string nl : {"\n", "\r\n", "\r"}) {
    std::string page = "<HTML><IMG\nSRC=\"z.gif\" USEMAP=\"#m0\">" + nl + "<BODY>" + nl;
    for (int m = 1; m <= 12; ++m)
      if (m % 4 != 1)
        page += "<IMG SRC=\"p" + std::to_string(m) + ".gif\" USEMAP=\"#m" + std::to_string(m) +
                "\">" + nl;
    for (int m = 12; m >= 0; --m)
      if (m % 3 != 2)
        page += "<MAP NAME=\"m" + std::to_string(m) + "\">" + nl + "<AREA COORDS=\"1,1,2,2\">" +
                nl + "</MAP>" + nl;
    page += "</BODY>" + nl + "</HTML>" + nl;
    SCOPED_TRACE(page);
    TWorld fast, reference;
    for (TWorld* world : {&fast, &reference}) {
      world->Run([&] {
        ImportHtmlText(world->Doc, page);
        for (int m = 1; m <= 12; m += 4)
          TNodeData::Create<TMap>(world->Doc, "m" + std::to_string(m)).NewLayer();
      });
    }
    fast.Run([&] { SyncToSource(fast.Doc); });
    reference.Run([&] { SyncOneMapAtATime(reference.Doc, true); });
    ExpectSameOutcome(fast, reference);
    EXPECT_FALSE(fast.Ui.Texts.empty());
  }
}
