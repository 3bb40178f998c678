#pragma once
// A surface the core paints on: the drawing surface of the Images page, which every
// map sizes and paints while it is active, and the two ruler strips. The scroll
// positions are those of the scroll box that holds the surface, in surface
// coordinates; a strip that does not scroll keeps them at 0.

#include "platform/Canvas.h"

namespace zonemap {

// The pointer over the surface. Shape, NullCross and Size are the program's own
// shapes 1 to 3; SizeNS and SizeWE the platform's sizing arrows.
enum class TCursorShape { Default, Shape, NullCross, Size, SizeNS, SizeWE };

class TDrawingSurface {
public:
  virtual ~TDrawingSurface() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void SetWidth(int width) = 0;
  virtual void SetHeight(int height) = 0;

  virtual int HorzScrollPos() const = 0;
  virtual int VertScrollPos() const = 0;
  virtual void SetHorzScrollPos(int pos) = 0;
  virtual void SetVertScrollPos(int pos) = 0;

  virtual TCanvas& Canvas() = 0;
  // Asks for a paint event; the surface then calls back for a full redraw.
  virtual void Repaint() = 0;
  virtual void SetCursor(TCursorShape shape) = 0;
};

// Keeps its size and scroll positions, so that what the core sets it reads back
// without a window, and draws nothing.
class TNullDrawingSurface final : public TDrawingSurface {
public:
  int Width() const override { return Width_; }
  int Height() const override { return Height_; }
  void SetWidth(int width) override { Width_ = width; }
  void SetHeight(int height) override { Height_ = height; }
  int HorzScrollPos() const override { return HorzScroll_; }
  int VertScrollPos() const override { return VertScroll_; }
  void SetHorzScrollPos(int pos) override { HorzScroll_ = pos; }
  void SetVertScrollPos(int pos) override { VertScroll_ = pos; }
  TCanvas& Canvas() override { return Canvas_; }
  void Repaint() override {}
  void SetCursor(TCursorShape) override {}

private:
  int Width_ = 0;
  int Height_ = 0;
  int HorzScroll_ = 0;
  int VertScroll_ = 0;
  TNullCanvas Canvas_;
};

}  // namespace zonemap
