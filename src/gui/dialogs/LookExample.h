#pragma once
// TLookExample: the small paint box beside a colour list and a style list that shows
// the look they make — for an outline a line across the middle of a white box in the
// pen's colour and style, for a fill the whole box as a rectangle in the brush's colour
// and style with a button-face outline. The lists feed it by name; names that are none
// of the table's give the blue defaults (a solid pen, a diagonal-cross brush).

#include <QWidget>

#include <string>

#include "base/Color.h"

namespace zonemap {

class TLookCombo;

class TLookExample final : public QWidget {
  Q_OBJECT

public:
  enum class TKind { Outline, Fill };

  TLookExample(TKind kind, int width, int height, QWidget* parent = nullptr);

  // The two lists whose names the example shows; it repaints whenever either changes.
  void Follow(TLookCombo& color, TLookCombo& style);

  TKind Kind() const { return Kind_; }
  TColor Color() const;
  int Style() const;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  TKind Kind_;
  TLookCombo* ColorList_ = nullptr;
  TLookCombo* StyleList_ = nullptr;
};

}  // namespace zonemap
