#pragma once
// TMap: one client-side image map — an image of the page with its USEMAP reference
// and the MAP block that belongs to it. Its children are layers, theirs areas. Besides
// its place in the tree it owns the picture shown on the Images page, the displayed
// size, the other attributes of the IMG tag, the settings for cutting the map into
// parts, the guidelines and cutlines and the two rulers. It writes the text of its IMG
// tag and MAP block, and paints the whole drawing surface while it is the active map.
//
// Map coordinates are pixels of the displayed picture, (0, 0) at its top-left pixel.
// The surface is larger by Margin on every side, so areas may reach outside the
// picture, and scaled by the map's zoom; Transform turns map points into surface
// points and back (at 100 %: surface coordinate = map coordinate + Margin).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/Geometry.h"
#include "document/NodeData.h"
#include "model/SurfaceTransform.h"
#include "platform/LoadPicture.h"
#include "platform/Picture.h"
#include "text/AttrList.h"
#include "text/TagStyle.h"

namespace zonemap {

class TArea;
class TCanvas;
class TDrawingSurface;
class TLayer;
class TLines;
class TRuler;

class TMap final : public TNodeData {
public:
  static constexpr int Margin = TSurfaceTransform::Margin;
  static constexpr int MapActiveImage = 1;
  static constexpr int MapImage = 2;
  // The strip coordinates at which the rulers draw the first map coordinate in view.
  static constexpr int HorzRulerOrigin = 21;
  static constexpr int VertRulerOrigin = 1;

  // Made with TNodeData::Create<TMap> (doc, wantedName) as the document's last map.
  // The map takes the wanted name when no node of the document has it (in any case),
  // else it keeps a generated one. It adds its tab and selects it, which activates it.
  // Unless a project is being read, the IMG attributes and the cut settings come from
  // the settings.
  TMap(TKey key, TNodeData& doc, std::string_view wantedName = {});
  // Removes the map's tab and clears the surface.
  ~TMap() override;

  // The mouse operations of the editing code (model/Editing.h), the values of DragMode.
  static constexpr std::uint8_t ModeIdle = 0;
  static constexpr std::uint8_t ModeLine = 1;     // a guideline or cutline is dragged
  static constexpr std::uint8_t ModeHandle = 2;   // a handle of the active area is dragged
  static constexpr std::uint8_t ModeMove = 3;     // an area is moved
  static constexpr std::uint8_t ModeRect = 4;     // a rectangle is drawn
  static constexpr std::uint8_t ModeCircle = 5;   // a circle is drawn
  static constexpr std::uint8_t ModePolygon = 6;  // a polygon is drawn vertex by vertex
  static constexpr std::uint8_t ModeSelect = 7;   // a rubber band selects areas

  // Left to the editing code: the mouse operation in progress (0 none) and its state.
  std::uint8_t DragMode = 0;
  int DragX = 0;
  int DragY = 0;
  // What is dragged: a line list, a handle index, or an area (moved, or the polygon
  // being drawn); nothing when none.
  std::variant<std::monostate, TLines*, int, TArea*> DragTarget;
  // The press point of a rubber shape, the last vertex of a polygon being drawn.
  int AnchorX = 0;
  int AnchorY = 0;
  // The press the platform sends right after the double click that closed a polygon
  // is not a new start.
  bool SkipNextPress = false;
  // The release of the press that started a polygon adds no vertex.
  bool SkipNextRelease = false;
  // The area being moved has left its place since the press.
  bool AreaMoved = false;
  // Where the pointer was last seen on the surface, in surface coordinates: the keys
  // and the double click that work on a polygon's vertex or edge ask it.
  TPoint LastPointer{-1, -1};
  // The selection (model/Selection.h) is activating an area of its own: the areas it
  // holds beside the active one stay. Some area may be picked beside the active one.
  bool HoldingSelection = false;
  bool MayHavePicked = false;
  // A rubber band on empty map space selects the areas wholly inside it; with Shift or
  // Ctrl held at the press they join the selection.
  bool AddToSelection = false;

  // The attributes of the IMG tag other than SRC, USEMAP, WIDTH and HEIGHT, in order.
  TAttrList ImgAttrs;
  // The attributes of the MAP start tag other than NAME (ID, CLASS, TITLE, data-…), in
  // order; written after NAME.
  TAttrList MapAttrs;
  // The case and the closing of the map's tags as the page wrote them.
  TTagStyle TagStyle;
  // Text the page held inside the block after its last area, and that of deleted
  // areas: one line each before "</MAP>".
  std::vector<std::string> BlockTail;
  // The name the page's tags use for the map when the map could not take it (an area's
  // ID held it already): its IMG tag and block are found by it until they are written
  // with the map's own name. Empty otherwise.
  std::string PageName;
  // The name the map's IMG tag and block are found by in the page.
  const std::string& TagName() const { return PageName.empty() ? Name() : PageName; }

  // Cutting the map into parts: the texts before and after the part mark in the file
  // names, whether columns (true) or rows are named by letters, the size of the cross
  // links, which areas go into a part ("All", "Part" or "Full"), and the ALT of the
  // cross links (the destination's file name, or CrossAlt).
  std::string Prefix;
  std::string Suffix;
  bool HorzLetter = false;
  int CrossSize = 0;
  std::string CutType;
  bool CrossAltName = false;
  std::string CrossAlt;

  // The rulers' scroll while the map is not active, so that it comes back to its view.
  int SavedVScroll = 0;
  int SavedHScroll = 0;

  TDrawingSurface& Box() const { return *Box_; }
  TCanvas& Canvas() const { return *Canvas_; }
  // Map points on the surface and back, with the margin and the zoom.
  const TSurfaceTransform& Transform() const { return Transform_; }
  TPoint ToSurface(TPoint p) const { return Transform_.ToSurface(p); }
  TPoint ToMap(TPoint s) const { return Transform_.ToMap(s); }
  // The image file's absolute path; empty when none.
  const std::string& ImageSrc() const { return ImageSrc_; }
  // The displayed size; the picture is stretched to it.
  int Width() const { return Width_; }
  int Height() const { return Height_; }
  // The loaded picture, or an empty one. Maps that show the same file share it.
  const TPicture& Picture() const;
  // What loading the picture found: its file's format, and why it is empty.
  const TPictureLoad& PictureLoad() const { return PictureLoad_; }
  // "Picture FILE: REASON" (FILE as the page names it) when the picture could not be
  // shown; empty otherwise. The status bar shows it while the map is active.
  std::string PictureStatus() const;

  TRuler& HorzRuler() const { return *HorzRuler_; }
  TRuler& VertRuler() const { return *VertRuler_; }
  // Guidelines and cutlines; V lists hold x positions, H lists y positions.
  TLines& GuideV() const { return *GuideV_; }
  TLines& GuideH() const { return *GuideH_; }
  TLines& CutV() const { return *CutV_; }
  TLines& CutH() const { return *CutH_; }

  // "<IMG SRC=... USEMAP=... WIDTH=... HEIGHT=...>" with ImgAttrs, SRC relative to the
  // document's folder; no line break.
  std::string ImgTag() const;
  // The same tag for another picture and size (a part of the map when it is cut).
  std::string ImgTagFor(std::string_view src, int width, int height) const;
  // The MAP start line, the AREA lines of the exportable layers in order, "</MAP>".
  std::string MapBlock() const;

  // Loads the picture (an unreadable file gives an empty one, without a message box;
  // PictureStatus says why), takes its size and brings the surface up to date. Nothing for the same path.
  void SetImageSrc(const std::string& path);
  // The picture of a page's or a project's SRC, relative to HtmlDir. A SRC that is
  // absolute on the web (/img/x.gif, //host/x.gif, http://…) is written again exactly
  // as it stands, whatever folder the page is saved to.
  void SetImageSrcFromPage(std::string_view src);
  // SRC as the map's tags write it: relative to HtmlDir, or as the page wrote it.
  std::string SrcText() const;
  // Nothing for the same value or a negative one; the surface follows, the view goes
  // back to the picture's edge and the map repaints.
  void SetWidth(int w);
  void SetHeight(int h);
  // The surface takes the picture's size with the margins.
  void FitBox();
  // The whole surface in silver.
  void ClearBox();
  // Paints the whole surface: margins, picture, the pixel grid when zoomed in far
  // enough, areas of the visible layers, guidelines and cutlines. Only the active map
  // paints.
  void Redraw();

  // The zoom of the map's view; each map keeps its own. 100 % at first.
  TZoom Zoom() const { return Transform_.Zoom(); }
  // Zooms the view, the map point under anchor (a point of the view, from its top-left
  // corner) staying under it; the surface takes its new size and the map repaints.
  // Nothing for the same zoom.
  void SetZoom(TZoom zoom, TPoint anchor = {});
  // The largest zoom step at which the picture fits a view of viewWidth by viewHeight,
  // with the picture in the middle of the view.
  void FitInView(int viewWidth, int viewHeight);
  // From this zoom up the pixel grid shows (when the PixelGrid setting is on).
  static constexpr TZoom PixelGridZoom{6, 1};

  // A new first layer with a generated name, active.
  TLayer& NewLayer();
  // Null for an index out of range.
  TLayer* LayerAt(int i) const;
  TLayer* ActiveLayer() const;
  TArea* ActiveArea() const;
  // A drag of one of the map's guidelines or cutlines, from the press to the drop, is
  // one step of the document's history: "Move Guideline", "Add Cutline" …
  void BeginLineStep(const TLines& lines, const char* verb);
  void EndLineStep();
  // NewLayer as one step of the document's history ("New Layer").
  TLayer& AddLayer();
  // The active layer; the first layer is activated, or a new one made (a step), when
  // none is.
  TLayer& EnsureActiveLayer();
  // Drops the cutlines on or beyond the picture's edges, which would cut off empty
  // parts; then repaints.
  void PurgeCutlines();
  // The point moved onto the nearest guidelines within reach, when snapping is on
  // and the guidelines show. Cutlines never attract.
  TPoint SnapPoint(TPoint p) const;

  void Activated() override;
  void Deactivated() override;
  void NameChanged(const std::string& oldName) override;
  void BeforeDelete() override;

private:
  // The ruler scrolls to v; while the document is busy its strip paints later.
  void ScrollRuler(TRuler& ruler, int v);

  TDrawingSurface* Box_;
  TCanvas* Canvas_;
  std::string ImageSrc_;
  // SRC as the page wrote it when it is absolute on the web; empty otherwise.
  std::string WebSrc_;
  int Width_ = 0;
  int Height_ = 0;
  TSurfaceTransform Transform_;
  std::unique_ptr<TRuler> HorzRuler_;
  std::unique_ptr<TRuler> VertRuler_;
  std::unique_ptr<TLines> GuideV_;
  std::unique_ptr<TLines> GuideH_;
  std::unique_ptr<TLines> CutV_;
  std::unique_ptr<TLines> CutH_;
  std::shared_ptr<const TPicture> Picture_;
  TPictureLoad PictureLoad_;
};

}  // namespace zonemap
