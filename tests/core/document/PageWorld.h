#pragma once
// A document over the recording views of TRecordingViews (with an editor that holds its
// bytes), for the tests of the import and the synchronisation of the page. The settings
// are those of a first start (HREF "#", IMG attributes BORDER=0), the document's folder
// /site/pages/ unless a test puts its files in a scratch folder. Every message box is
// answered from the script and logged.

#include <string>
#include <string_view>
#include <vector>

#include "document/Doc.h"
#include "document/Import.h"
#include "document/Sync.h"
#include "fakes/RecordingViews.h"
#include "model/Area.h"
#include "model/Layer.h"
#include "model/Map.h"
#include "shell/State.h"

namespace zonemap::testpages {

struct TPageWorld : TRecordingViews<> {
  TStateScope Settings{std::string()};
  // Last, so that it goes first, while its views still answer.
  TDoc Doc{Views()};

  TPageWorld() {
    Settings.Get().Load();
    State().HtmlDir = "/site/pages/";
    Main.Log.clear();
  }

  void Import(std::string page) { ImportHtmlText(Doc, std::move(page)); }

  int MapCount() const { return Doc.ChildCount(); }
  TMap& MapAt(int i) const { return static_cast<TMap&>(*Doc.ChildAt(i)); }
  TLayer& LayerOf(int map) const { return *MapAt(map).LayerAt(0); }
  TArea& AreaAt(int map, int area) const { return *LayerOf(map).AreaAt(area); }

  // Scripts OK for n information boxes to come.
  void ExpectBoxes(int n) {
    for (int i = 0; i < n; ++i) Ui.Answer(TMsgResult::OK);
  }
};

// The points of an area as "x,y x,y ...".
inline std::string PointsOf(const TArea& area) {
  std::string text;
  const TNodes& points = area.Points();
  for (int i = 0; i < points.Count(); ++i) {
    if (i) text += ' ';
    text += std::to_string(points.X(i)) + "," + std::to_string(points.Y(i));
  }
  return text;
}

// The message texts of the catalogue the page code shows.
inline std::string ImgAddedText(const std::string& name) {
  return "Cannot find tag <IMG USEMAP=\"#" + name +
         "\" ... >\r\nThis tag will be added to the document automatically";
}
inline std::string BlockAddedText(const std::string& name) {
  return "Cannot find tags \r\n<MAP NAME=\"" + name +
         "\">\r\n...\r\n</MAP>\r\nThese tags will be added to the document automatically";
}
inline const std::string NoBodyText =
    "Cannot find tag \"<BODY>\"\r\nInsert this tag and replace <IMG> tag that was inserted to "
    "begin";
inline const std::string NoBodyEndText =
    "Cannot find tag \"</BODY>\"\r\nInsert this tag and replace <MAP> tag that was inserted "
    "to begin";

}  // namespace zonemap::testpages
