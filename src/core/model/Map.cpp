#include "model/Map.h"

#include <cmath>
#include <optional>

#include "document/DocLink.h"
#include "document/EditLog.h"
#include "model/Area.h"
#include "model/Layer.h"
#include "model/Lines.h"
#include "model/Nodes.h"
#include "model/Ruler.h"
#include "platform/DrawingSurface.h"
#include "platform/InspectorHooks.h"
#include "platform/MainHooks.h"
#include "platform/SharedPicture.h"
#include "platform/TabStrip.h"
#include "shell/State.h"
#include "shell/Utils.h"
#include "text/TextHelpers.h"

namespace zonemap {

namespace {

// What ClearBox paints the surface with before a resize shows the new size.
constexpr TColor Silver = 0xC0C0C0;
constexpr TColor White = 0xFFFFFF;
// The pixel grid: dotted, in silver, so that the picture still shows through.
constexpr TColor GridColor = 0xC0C0C0;
constexpr int GridStyle = 2;
// How near a guideline must be to attract a point.
constexpr int SnapReach = 15;

// Whether an area may draw a pixel inside visible (surface coordinates): the span of
// its bounds widened by the handles round its points, with a pixel to spare for the
// pen. In 64 bits, as coordinates read from a page may lie near the ends of the range.
bool MayShow(const TArea& area, const TRect& visible, const TSurfaceTransform& transform) {
  const TRect b = transform.Span(area.Bounds());
  constexpr long long Reach = TNodes::HandleReach + 1;
  return b.Left - Reach <= visible.Right && b.Right - 1LL + Reach >= visible.Left &&
         b.Top - Reach <= visible.Bottom && b.Bottom - 1LL + Reach >= visible.Top;
}

// The lines between the map pixels of the picture that lie in view (surface
// coordinates, right and bottom inclusive), each on the first surface pixel of the
// map pixel after it.
void DrawPixelGrid(TCanvas& canvas, const TSurfaceTransform& transform, int width, int height,
                   const std::optional<TRect>& visible) {
  const int left = transform.ToSurface(0);
  const int top = left;
  const int right = transform.ToSurface(width);
  const int bottom = transform.ToSurface(height);
  TRect shown{left, top, right - 1, bottom - 1};
  if (visible) {
    shown.Left = MaxInt(shown.Left, visible->Left);
    shown.Top = MaxInt(shown.Top, visible->Top);
    shown.Right = MinInt(shown.Right, visible->Right);
    shown.Bottom = MinInt(shown.Bottom, visible->Bottom);
  }
  if (shown.Left > shown.Right || shown.Top > shown.Bottom) return;
  canvas.SetPenColor(GridColor);
  canvas.SetPenStyle(GridStyle);
  canvas.SetPenMode(TPenMode::Copy);
  for (int m = MaxInt(1, transform.ToMap(shown.Left) + 1); m < width; ++m) {
    const int x = transform.ToSurface(m);
    if (x > shown.Right) break;
    canvas.MoveTo(x, shown.Top);
    canvas.LineTo(x, shown.Bottom + 1);
  }
  for (int m = MaxInt(1, transform.ToMap(shown.Top) + 1); m < height; ++m) {
    const int y = transform.ToSurface(m);
    if (y > shown.Bottom) break;
    canvas.MoveTo(shown.Left, y);
    canvas.LineTo(shown.Right + 1, y);
  }
}

bool AtLeast(TZoom a, TZoom b) {
  return static_cast<long long>(a.Num) * b.Den >= static_cast<long long>(b.Num) * a.Den;
}

}  // namespace

TMap::TMap(TKey key, TNodeData& doc, std::string_view wantedName)
    : TNodeData(key, doc, {}, MapActiveImage, MapImage, "Map", true),
      Box_(&Doc().PaintBox()),
      Canvas_(&Box_->Canvas()) {
  // The generated name stands unless the wanted one is free; the map is in the tree
  // already, so a wanted name equal to the generated one keeps it anyway.
  if (!wantedName.empty() && !NameInUse(wantedName))
    AssignName(std::string(wantedName));
  HorzRuler_ = std::make_unique<TRuler>(Doc().RulerHBox(), *Box_, Transform_, false);
  HorzRuler_->Origin = HorzRulerOrigin;
  VertRuler_ = std::make_unique<TRuler>(Doc().RulerVBox(), *Box_, Transform_, true);
  VertRuler_->Origin = VertRulerOrigin;
  GuideV_ = std::make_unique<TLines>(*Box_, Transform_, true, false);
  GuideH_ = std::make_unique<TLines>(*Box_, Transform_, false, false);
  CutV_ = std::make_unique<TLines>(*Box_, Transform_, true, true);
  CutH_ = std::make_unique<TLines>(*Box_, Transform_, false, true);
  // Selecting the tab activates the map at once; all it paints with exists by now.
  TTabStrip& tabs = Doc().MapTabs();
  tabs.AddTab(Name(), this);
  tabs.SetTabIndex(IndexInParent());
  const TState& state = State();
  CrossSize = state.CrossSize;
  CutType = state.CutType;
  Prefix = Name();
  // The project reader sets what the file holds instead.
  if (!Doc().LoadingProject()) {
    ImgAttrs.Assign(state.MapAttributes);
    CrossAltName = state.CrossAltName;
    CrossAlt = state.CrossAlt;
    HorzLetter = true;
  }
}

TMap::~TMap() {
  // By now the map has left its parent's list, so its tab is found by the map.
  TTabStrip& tabs = Doc().MapTabs();
  for (int i = 0; i < tabs.TabCount(); ++i) {
    if (tabs.TabMap(i) == this) {
      tabs.RemoveTab(i);
      break;
    }
  }
  ClearBox();
}

std::string TMap::ImgTag() const { return ImgTagFor(SrcText(), Width_, Height_); }

std::string TMap::ImgTagFor(std::string_view src, int width, int height) const {
  const TTagStyle& style = TagStyle;
  // A name or path with a quote in it (from the page) must read back as it is. In lower
  // case (an XHTML or HTML5 page) every value is quoted.
  const auto size = [&style](int n) {
    return style.Lower ? "\"" + std::to_string(n) + "\"" : std::to_string(n);
  };
  return "<" + style.Word("IMG") + " " + style.Word("SRC") + "=" + QuoteText(src) + " " +
         style.Word("USEMAP") + "=" + QuoteText("#" + Name()) + " " + style.Word("WIDTH") + "=" +
         size(width) + " " + style.Word("HEIGHT") + "=" + size(height) + ImgAttrs.BuildAttrs() +
         std::string(TTagStyle::Close(style.SelfClosedImg));
}

std::string TMap::MapBlock() const {
  const TTagStyle& style = TagStyle;
  std::string block = "<" + style.Word("MAP") + " " + style.Word("NAME") + "=" +
                      QuoteText(Name()) + MapAttrs.BuildAttrs() + ">\r\n";
  // Room for the usual AREA line of each area, so that a block of very many areas
  // does not grow by copies of itself.
  std::size_t areas = 0;
  for (int i = 0; i < ChildCount(); ++i)
    areas += static_cast<std::size_t>(LayerAt(i)->ChildCount());
  block.reserve(block.size() + areas * 128 + 16);
  const auto note = [&block](const std::string& text) {
    block += "     ";
    block += text;
    block += "\r\n";
  };
  for (int i = 0; i < ChildCount(); ++i) {
    const TLayer& layer = *LayerAt(i);
    if (!layer.Exportable()) continue;
    for (int j = 0; j < layer.ChildCount(); ++j) {
      const TArea& area = *layer.AreaAt(j);
      if (!area.TextBefore.empty()) note(area.TextBefore);
      area.AppendAreaTag(block, style);
    }
  }
  for (const std::string& text : BlockTail) note(text);
  block += "</" + style.Word("MAP") + ">";
  return block;
}

void TMap::SetImageSrcFromPage(std::string_view src) {
  SetImageSrc(MakeAbsolutePath(src, State().HtmlDir));
  WebSrc_ = IsWebAbsolute(src) ? std::string(src) : std::string();
}

std::string TMap::SrcText() const {
  return WebSrc_.empty() ? MakeRelativePath(ImageSrc_, State().HtmlDir) : WebSrc_;
}

const TPicture& TMap::Picture() const {
  static const TPicture none;
  return Picture_ ? *Picture_ : none;
}

void TMap::SetImageSrc(const std::string& path) {
  if (path == ImageSrc_) return;
  WebSrc_.clear();
  TSharedPicture shared = LoadSharedPicture(path);
  Picture_ = std::move(shared.Picture);
  PictureLoad_ = shared.Load;
  ImageSrc_ = path;
  SetWidth(Picture().Width());
  SetHeight(Picture().Height());
  // Surface, tab set and inspector as on activation.
  Activated();
}

std::string TMap::PictureStatus() const {
  const std::string reason = PictureProblemText(PictureLoad_);
  if (reason.empty() || ImageSrc_.empty()) return {};
  return "Picture " + MakeRelativePath(ImageSrc_, State().HtmlDir) + ": " + reason;
}

void TMap::SetWidth(int w) {
  if (w == Width_ || w < 0) return;
  Width_ = w;
  ClearBox();
  Box_->SetWidth(Transform_.SurfaceLength(Width_));
  ScrollRuler(*HorzRuler_, 0);
  Redraw();
}

void TMap::SetHeight(int h) {
  if (h == Height_ || h < 0) return;
  Height_ = h;
  ClearBox();
  Box_->SetHeight(Transform_.SurfaceLength(Height_));
  ScrollRuler(*VertRuler_, 0);
  Redraw();
}

void TMap::FitBox() {
  Box_->SetWidth(Transform_.SurfaceLength(Width_));
  Box_->SetHeight(Transform_.SurfaceLength(Height_));
}

void TMap::ClearBox() {
  Canvas_->SetBrushStyle(0);
  Canvas_->SetBrushColor(Silver);
  Canvas_->FillRect(0, 0, Box_->Width(), Box_->Height());
}

void TMap::ScrollRuler(TRuler& ruler, int v) {
  if (Doc().Busy())
    ruler.SetScrollLater(v);
  else
    ruler.SetScroll(v);
}

void TMap::Redraw() {
  if (!Active()) return;
  // A page being read makes and activates its maps one after the other: only the one
  // active at the end is painted, once, when the surface asks for it.
  if (Doc().Busy()) {
    Box_->Repaint();
    return;
  }
  TCanvas& canvas = *Canvas_;
  // The picture's corners on the surface.
  const int left = Transform_.ToSurface(0);
  const int top = left;
  const int right = Transform_.ToSurface(Width_);
  const int bottom = Transform_.ToSurface(Height_);
  const int bw = Box_->Width();
  const int bh = Box_->Height();
  canvas.SetBrushStyle(0);
  canvas.SetBrushColor(ButtonFaceColor);
  canvas.FillRect(0, 0, right, top);          // above the picture
  canvas.FillRect(right, 0, bw, bottom);      // right of it
  canvas.FillRect(left, bottom, bw, bh);      // below it
  canvas.FillRect(0, top, left, bh);          // left of it
  if (const TPicture& picture = Picture(); !picture.Empty()) {
    canvas.StretchDraw(left, top, right, bottom, picture);
  } else {
    canvas.SetBrushColor(White);
    canvas.FillRect(left, top, right, bottom);
  }
  // The user may have scrolled since the rulers were painted.
  if (const int pos = Box_->HorzScrollPos(); pos != HorzRuler_->ScrollPos())
    HorzRuler_->SetScrollPos(pos);
  if (const int pos = Box_->VertScrollPos(); pos != VertRuler_->ScrollPos())
    VertRuler_->SetScrollPos(pos);
  // Areas wholly outside the part of the surface in view are passed over: with
  // thousands of them most lie elsewhere, and every one drawn costs the platform.
  const std::optional<TRect> visible = canvas.VisibleRect();
  const TState& state = State();
  if (state.PixelGrid && AtLeast(Transform_.Zoom(), PixelGridZoom))
    DrawPixelGrid(canvas, Transform_, Width_, Height_, visible);
  for (int i = 0; i < ChildCount(); ++i) {
    const TLayer& layer = *LayerAt(i);
    if (!layer.Visible()) continue;
    for (int j = 0; j < layer.ChildCount(); ++j) {
      TArea& area = *layer.AreaAt(j);
      if (visible && !MayShow(area, *visible, Transform_)) continue;
      area.Draw();
    }
  }
  if (state.GuidesVisible) {
    GuideH_->DrawAll();
    GuideV_->DrawAll();
  }
  if (state.CutlinesVisible) {
    CutH_->DrawAll();
    CutV_->DrawAll();
  }
}

void TMap::SetZoom(TZoom zoom, TPoint anchor) {
  if (zoom == Transform_.Zoom() || zoom.Num <= 0 || zoom.Den <= 0) return;
  const TZoom old = Transform_.Zoom();
  // The surface point under the anchor, as a point of the unzoomed surface, lands
  // under the anchor again.
  const auto kept = [&](int pos, int at) {
    const double unzoomed = (static_cast<double>(pos) + at) * old.Den / old.Num;
    return static_cast<int>(std::lround(unzoomed * zoom.Num / zoom.Den - at));
  };
  const int horz = kept(Box_->HorzScrollPos(), anchor.x);
  const int vert = kept(Box_->VertScrollPos(), anchor.y);
  Transform_.SetZoom(zoom);
  if (!Active()) return;
  FitBox();
  HorzRuler_->SetScrollPos(MaxInt(0, horz));
  VertRuler_->SetScrollPos(MaxInt(0, vert));
  Box_->Repaint();
  Redraw();
}

void TMap::FitInView(int viewWidth, int viewHeight) {
  const TZoom zoom = FitZoom(Width_, Height_, viewWidth, viewHeight);
  SetZoom(zoom);
  if (!Active()) return;
  // The picture in the middle of the view.
  const auto middle = [this](int mapLength, int viewLength) {
    const int picture = Transform_.ToSurface(mapLength) - Transform_.ToSurface(0);
    return MaxInt(0, Transform_.ToSurface(0) - (viewLength - picture) / 2);
  };
  HorzRuler_->SetScrollPos(middle(Width_, viewWidth));
  VertRuler_->SetScrollPos(middle(Height_, viewHeight));
  Box_->Repaint();
  Redraw();
}

TLayer& TMap::NewLayer() {
  TLayer& layer = TNodeData::Create<TLayer>(*this, false);
  layer.SetActive(true);
  Doc().SetModified(true);
  return layer;
}

TLayer* TMap::LayerAt(int i) const { return static_cast<TLayer*>(ChildAt(i)); }

TLayer* TMap::ActiveLayer() const { return static_cast<TLayer*>(ActiveChild()); }

TArea* TMap::ActiveArea() const {
  const TLayer* layer = ActiveLayer();
  return layer ? layer->ActiveArea() : nullptr;
}

TLayer& TMap::EnsureActiveLayer() {
  if (TLayer* layer = ActiveLayer()) return *layer;
  if (TLayer* first = LayerAt(0)) {
    first->SetActive(true);
    return *first;
  }
  return AddLayer();
}

void TMap::BeginLineStep(const TLines& lines, const char* verb) {
  TEditLog& log = Doc().EditLog();
  log.BeginStep(std::string(verb) + (lines.IsCut() ? " Cutline" : " Guideline"));
  log.RecordBefore(*this, TEditScope::Own);
}

void TMap::EndLineStep() {
  TEditLog& log = Doc().EditLog();
  log.RecordAfter(*this);
  log.EndStep();
}

TLayer& TMap::AddLayer() {
  TEditStep step(Doc().EditLog(), "New Layer");
  TLayer& layer = NewLayer();
  Doc().EditLog().RecordInsert(layer);
  return layer;
}

void TMap::PurgeCutlines() {
  // From the last line to the first, so that a removal moves no line still to visit.
  for (int i = CutV_->Count() - 1; i >= 0; --i) {
    const int x = CutV_->Position(i);
    if (x >= Width_ - 1 || x <= 0) CutV_->DeleteItem(i);
  }
  for (int i = CutH_->Count() - 1; i >= 0; --i) {
    const int y = CutH_->Position(i);
    if (y >= Height_ - 1 || y <= 0) CutH_->DeleteItem(i);
  }
  Redraw();
}

TPoint TMap::SnapPoint(TPoint p) const {
  const TState& state = State();
  if (!state.Snap || !state.GuidesVisible) return p;
  if (const int i = GuideH_->FindNear(p.y, SnapReach); i >= 0) p.y = GuideH_->Position(i);
  if (const int i = GuideV_->FindNear(p.x, SnapReach); i >= 0) p.x = GuideV_->Position(i);
  return p;
}

void TMap::Activated() {
  Doc().MapTabs().SetTabIndex(IndexInParent());
  Doc().Inspector().RebuildAreaList();
  FitBox();
  ScrollRuler(*VertRuler_, SavedVScroll);
  ScrollRuler(*HorzRuler_, SavedHScroll);
  Redraw();
  if (Active()) Doc().MainHooks().SetStatusText(PictureStatusPanel, PictureStatus());
  Doc().MainHooks().UpdateCommands();
}

void TMap::Deactivated() {
  SavedVScroll = VertRuler_->Scroll();
  SavedHScroll = HorzRuler_->Scroll();
  Doc().MainHooks().SetStatusText(PictureStatusPanel, "");
}

void TMap::NameChanged(const std::string& oldName) {
  Doc().MapTabs().SetTabText(IndexInParent(), Name());
  Doc().MapNameChanged(*this, oldName);
}

void TMap::BeforeDelete() {
  if (Root().ChildCount() == 1) {
    Box_->SetWidth(0);
    Box_->SetHeight(0);
    HorzRuler_->Clear();
    VertRuler_->Clear();
  }
  Doc().MapBeforeDelete(*this);
  SetActive(false);
  Doc().Inspector().RebuildAreaList();
}

}  // namespace zonemap
