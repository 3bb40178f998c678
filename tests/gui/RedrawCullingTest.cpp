// A map's full redraw passes over the areas wholly outside the part of the surface in
// view, when its canvas says which part that is; what the view shows stays the same.

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "document/Doc.h"
#include "model/Area.h"
#include "model/CircArea.h"
#include "model/Layer.h"
#include "model/Map.h"
#include "model/PolyArea.h"
#include "model/RectArea.h"
#include "platform/DrawingSurface.h"
#include "platform/MessageUi.h"
#include "platform/Platform.h"
#include "platform/QtCanvas.h"
#include "shell/State.h"

namespace zonemap {
namespace {

// The Qt canvas seen through a canvas that logs the shapes drawn and tells the part in
// view only while Culling is set.
class TViewCanvas final : public TCanvas {
public:
  explicit TViewCanvas(TQtCanvas& target) : Target(target) {}

  void SetPenColor(TColor color) override { Target.SetPenColor(color); }
  void SetPenStyle(int style) override { Target.SetPenStyle(style); }
  void SetPenWidth(int width) override { Target.SetPenWidth(width); }
  void SetPenMode(TPenMode mode) override { Target.SetPenMode(mode); }
  void SetBrushColor(TColor color) override { Target.SetBrushColor(color); }
  void SetBrushStyle(int style) override { Target.SetBrushStyle(style); }
  void Rectangle(int x1, int y1, int x2, int y2) override {
    Log.push_back(Box("Rectangle", x1, y1, x2, y2));
    Target.Rectangle(x1, y1, x2, y2);
  }
  void Ellipse(int x1, int y1, int x2, int y2) override {
    Log.push_back(Box("Ellipse", x1, y1, x2, y2));
    Target.Ellipse(x1, y1, x2, y2);
  }
  void Polygon(std::span<const TPoint> points) override {
    Log.push_back("Polygon@" + std::to_string(points[0].x) + "," + std::to_string(points[0].y));
    Target.Polygon(points);
  }
  void MoveTo(int x, int y) override { Target.MoveTo(x, y); }
  void LineTo(int x, int y) override { Target.LineTo(x, y); }
  void FillRect(int x1, int y1, int x2, int y2) override { Target.FillRect(x1, y1, x2, y2); }
  void StretchDraw(int x1, int y1, int x2, int y2, const TPicture& picture) override {
    Target.StretchDraw(x1, y1, x2, y2, picture);
  }
  void SetFont(const TFont& font) override { Target.SetFont(font); }
  void TextOut(int x, int y, std::string_view text) override { Target.TextOut(x, y, text); }
  TTextExtent TextExtent(std::string_view text) override { return Target.TextExtent(text); }
  std::optional<TRect> VisibleRect() const override {
    return Culling ? Target.VisibleRect() : std::nullopt;
  }

  TQtCanvas& Target;
  bool Culling = true;
  std::vector<std::string> Log;

private:
  static std::string Box(const char* name, int x1, int y1, int x2, int y2) {
    return std::string(name) + "(" + std::to_string(x1) + "," + std::to_string(y1) + "," +
           std::to_string(x2) + "," + std::to_string(y2) + ")";
  }
};

class TViewSurface final : public TDrawingSurface {
public:
  int Width() const override { return Width_; }
  int Height() const override { return Height_; }
  void SetWidth(int width) override { Width_ = width; }
  void SetHeight(int height) override { Height_ = height; }
  int HorzScrollPos() const override { return Image.View().x(); }
  int VertScrollPos() const override { return Image.View().y(); }
  void SetHorzScrollPos(int) override {}
  void SetVertScrollPos(int) override {}
  TCanvas& Canvas() override { return View; }
  void Repaint() override {}
  void SetCursor(TCursorShape) override {}

  TQtCanvas Image;
  TViewCanvas View{Image};

private:
  int Width_ = 0;
  int Height_ = 0;
};

// A 600 by 400 map without a picture; the view shows map x 100..399 and y 50..249.
struct TCullWorld {
  TStateScope Settings{std::string()};
  TNullMessageUi Ui;
  TPlatformScope Scope{&Ui};
  TViewSurface Box;
  TDoc Doc{TDocViews{.PaintBox = &Box}};
  TMap& Map = TNodeData::Create<TMap>(Doc, "m");
  TLayer& Layer = TNodeData::Create<TLayer>(Map, true, "L");

  TCullWorld() {
    Box.Image.SetView(QRect(TMap::Margin + 100, TMap::Margin + 50, 300, 200), Qt::black);
    Map.SetWidth(600);
    Map.SetHeight(400);
    Map.SetActive(true);
    Rect({150, 100, 250, 180});                                  // inside
    Rect({450, 300, 500, 350});                                  // below and right
    Circ(50, 300, 20);                                           // below and left
    Poly({{80, 120}, {130, 110}, {120, 160}, {70, 150}});        // across the left edge
    Circ(300, 40, 25);                                           // across the top edge
    Poly({{10, 10}, {60, 10}, {30, 40}});                        // above and left
    // Wholly left of the view, but the handles of the active area reach one pixel in.
    Rect({60, 100, 97, 140}).SetActive(true);
  }

  TRectArea& Rect(TRect r) { return TNodeData::Create<TRectArea>(Layer, r, true, ""); }
  void Circ(int x, int y, int radius) {
    TNodeData::Create<TCircArea>(Layer, TRect{x - radius, y - radius, x + radius, y + radius},
                                 true, "");
  }
  void Poly(std::initializer_list<TPoint> points) {
    auto it = points.begin();
    const TPoint a = *it++;
    const TPoint b = *it++;
    TPolyArea& poly = TNodeData::Create<TPolyArea>(Layer, TRect{a.x, a.y, b.x, b.y}, true, "");
    for (; it != points.end(); ++it) poly.Points().AddPoint(it->x, it->y);
    poly.SetOpen(false);
  }

  // The shapes drawn and the pixels shown by a full redraw, culling or not.
  std::vector<std::string> Redraw(bool culling, QImage* shown = nullptr) {
    Box.View.Culling = culling;
    Box.View.Log.clear();
    Box.Image.Fill(Qt::black);
    Map.Redraw();
    if (shown) *shown = Box.Image.Image().copy();
    return Box.View.Log;
  }
};

bool Has(const std::vector<std::string>& log, const std::string& entry) {
  return std::find(log.begin(), log.end(), entry) != log.end();
}

TEST(RedrawCulling, AreasOutsideTheViewAreNotDrawnAndTheOthersAreInOrder) {
  TCullWorld w;
  const std::vector<std::string> all = w.Redraw(false);
  const std::vector<std::string> culled = w.Redraw(true);
  // Map (150,100)-(250,180) is (1150,1100)-(1251,1181) on the surface, and so on.
  EXPECT_TRUE(Has(culled, "Rectangle(1150,1100,1251,1181)"));
  EXPECT_TRUE(Has(culled, "Polygon@1080,1120"));
  EXPECT_TRUE(Has(culled, "Ellipse(1275,1015,1326,1066)"));
  EXPECT_TRUE(Has(culled, "Rectangle(1060,1100,1098,1141)"));
  const std::vector<std::string> outside = {"Rectangle(1450,1300,1501,1351)",
                                             "Ellipse(1030,1280,1071,1321)", "Polygon@1010,1010"};
  for (const std::string& entry : outside) {
    EXPECT_TRUE(Has(all, entry)) << entry;
    EXPECT_FALSE(Has(culled, entry)) << entry;
  }
  // What is left is drawn as before, in the same order, handles and all.
  std::vector<std::string> expected;
  for (const std::string& entry : all)
    if (!Has(outside, entry)) expected.push_back(entry);
  EXPECT_EQ(culled, expected);
}

TEST(RedrawCulling, TheViewShowsTheSamePixelsAsWithoutIt) {
  TCullWorld w;
  QImage all;
  QImage culled;
  w.Redraw(false, &all);
  w.Redraw(true, &culled);
  ASSERT_EQ(culled.size(), QSize(300, 200));
  EXPECT_EQ(culled, all);
  // The handle that reaches into the view from the culled side is there: the column
  // at map x 100 holds the handle's black edge at map y 97..103.
  EXPECT_EQ(culled.pixel(0, 100 - 50) & 0xFFFFFF, 0x000000u);
}

}  // namespace
}  // namespace zonemap
