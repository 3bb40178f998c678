/*
 * Prints a document as an indented tree by walking maps, layers and areas in three nested loops.
 * The walk only reads the document and writes to whatever stream it is given; opening the file,
 * flushing and judging whether the output succeeded are left to the command function.
 */
#include "ListCommand.h"

#include <iostream>

#include "BatchSession.h"
#include "document/Doc.h"
#include "model/Area.h"
#include "model/Layer.h"
#include "model/Map.h"
#include "platform/LoadPicture.h"
#include "shell/State.h"
#include "shell/Utils.h"

namespace zonemap {

namespace {

const char* YesNo(bool on) { return on ? "yes" : "no"; }

}  // namespace

void ListDocument(const TDoc& doc, std::ostream& out) {
  for (int m = 0; m < doc.ChildCount(); ++m) {
    // The document's children are always maps, theirs layers, theirs areas.
    const auto& map = static_cast<const TMap&>(*doc.ChildAt(m));
    out << "map \"" << map.Name() << "\" picture=\""
        << map.SrcText() << "\" size=" << map.Width() << 'x'
        << map.Height();
    // Why the picture cannot be shown, as the status bar says it.
    if (const std::string problem = PictureProblemText(map.PictureLoad()); !problem.empty())
      out << " (" << problem << ')';
    // The break comes after the optional problem text, so a map takes one line with or without it.
    out << '\n';
    // A map without layers, or a layer without areas, prints just its own line.
    for (int l = 0; l < map.ChildCount(); ++l) {
      const TLayer& layer = *map.LayerAt(l);
      out << "  layer \"" << layer.Name() << "\" visible=" << YesNo(layer.Visible())
          << " editable=" << YesNo(layer.Editable()) << " exportable=" << YesNo(layer.Exportable())
          << " pen=" << ColorToName(layer.PenColor(), "Blue") << ','
          << PenStyleToName(layer.PenStyle(), "Solid")
          << " brush=" << ColorToName(layer.BrushColor(), "Blue") << ','
          << BrushStyleToName(layer.BrushStyle(), "Clear") << '\n';
      for (int a = 0; a < layer.ChildCount(); ++a) {
        const TArea& area = *layer.AreaAt(a);
        out << "    area " << area.Shape() << " id=\"" << area.Name() << "\" coords=\""
            << area.GetAttr(AreaAttrIndex::Coords) << "\" href=\""
            << area.GetAttr(AreaAttrIndex::Href) << "\"\n";
      }
    }
  }
}

int RunList(const std::vector<std::string>& args) {
  TBatchSession session;
  if (!session.Open(AbsoluteFileName(args[0]))) return ExitFailed;
  ListDocument(session.Doc, std::cout);
  // Buffered output may fail only when it is flushed, so the flush has to come before the stream
  // is tested; a full disk then gives status 1 instead of a silently short list.
  std::cout.flush();
  return std::cout ? ExitOk : ExitFailed;
}

}  // namespace zonemap
