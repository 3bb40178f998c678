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
// picture: surface coordinate = map coordinate + Margin.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "base/Geometry.h"
#include "document/NodeData.h"
#include "platform/Picture.h"
#include "text/AttrList.h"

namespace zonemap {

class TArea;
class TCanvas;
class TDrawingSurface;
class TLayer;
class TLines;
class TRuler;

class TMap final : public TNodeData {
public:
  static constexpr int Margin = 1000;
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

  // The attributes of the IMG tag other than SRC, USEMAP, WIDTH and HEIGHT, in order.
  TAttrList ImgAttrs;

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
  // The image file's absolute path; empty when none.
  const std::string& ImageSrc() const { return ImageSrc_; }
  // The displayed size; the picture is stretched to it.
  int Width() const { return Width_; }
  int Height() const { return Height_; }
  // The loaded picture, or an empty one.
  const TPicture& Picture() const { return Picture_; }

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
  // The MAP start line, the AREA lines of the exportable layers in order, "</MAP>".
  std::string MapBlock() const;

  // Loads the picture (an unreadable file gives an empty one, without a message),
  // takes its size and brings the surface up to date. Nothing for the same path.
  void SetImageSrc(const std::string& path);
  // Nothing for the same value or a negative one; the surface follows, the view goes
  // back to the picture's edge and the map repaints.
  void SetWidth(int w);
  void SetHeight(int h);
  // The surface takes the picture's size with the margins.
  void FitBox();
  // The whole surface in silver.
  void ClearBox();
  // Paints the whole surface: margins, picture, areas of the visible layers,
  // guidelines and cutlines. Only the active map paints.
  void Redraw();

  // A new first layer with a generated name, active.
  TLayer& NewLayer();
  // Null for an index out of range.
  TLayer* LayerAt(int i) const;
  TLayer* ActiveLayer() const;
  TArea* ActiveArea() const;
  // The active layer; the first layer is activated, or a new one made, when none is.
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
  TDrawingSurface* Box_;
  TCanvas* Canvas_;
  std::string ImageSrc_;
  int Width_ = 0;
  int Height_ = 0;
  std::unique_ptr<TRuler> HorzRuler_;
  std::unique_ptr<TRuler> VertRuler_;
  std::unique_ptr<TLines> GuideV_;
  std::unique_ptr<TLines> GuideH_;
  std::unique_ptr<TLines> CutV_;
  std::unique_ptr<TLines> CutH_;
  TPicture Picture_;
};

}  // namespace zonemap
