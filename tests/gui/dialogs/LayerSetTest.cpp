/*
 * Drives the layer settings dialog with clicks and typed text and checks what reaches the layer,
 * the document's modified flag and the two example boxes. Each test queues a script with
 * WhenActive and then calls ShowFor, which runs it while the dialog is open; the order matters, as
 * nothing after ShowFor could press a button. ShowFor returns true after OK and false after
 * Cancel. Layer colours hold red in the low byte, so 0x0000FF is red, while pixels read from a
 * grabbed image hold it in the high byte.
 */
#include "dialogs/LayerSet.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

#include "../ModalDriver.h"
#include "../PixelTools.h"
#include "DialogWorld.h"
#include "dialogs/LookCombo.h"
#include "dialogs/LookExample.h"
#include "model/Layer.h"
#include "model/RectArea.h"

namespace zonemap::test {
namespace {

// The base is built first, so Doc exists when Map() runs, and M stands before L because the layer
// is created inside it. The modified flag is reset after both, so that building them does not
// count as a change.
struct TLayerSetWorld : TDialogWorld {
  TMap& M = Map();
  TLayer& L = TNodeData::Create<TLayer>(M, true, "Layer1");
  TALayerSet Dialog;

  TLayerSetWorld() { Doc.SetModified(false); }
};

void Click(QAbstractButton& button) { QTest::mouseClick(&button, Qt::LeftButton); }

QImage Grab(QWidget& widget) { return widget.grab().toImage(); }

TEST(LayerSettings, ActivationShowsTheLayerAndOkTakesTheChoicesOver) {
  TLayerSetWorld w;
  w.L.SetVisible(false);
  w.L.SetPenColor(0x0000FF);    // Red
  w.L.SetBrushColor(0x123456);  // none of the sixteen
  w.L.SetPenStyle(2);           // Dot
  w.L.SetBrushStyle(1);         // Clear
  WhenActive<TALayerSet>([&](TALayerSet& d) {
    EXPECT_EQ(d.windowTitle(), "Layer Settings");
    EXPECT_EQ(d.TargetLayer(), &w.L);
    EXPECT_EQ(d.NameEdit().text(), "Layer1");
    EXPECT_FALSE(d.VisibleBox().isChecked());
    EXPECT_TRUE(d.EditableBox().isChecked());
    EXPECT_EQ(d.LineColor().Name(), "Red");
    // 0x123456 matches no entry, so the box falls back to Blue.
    EXPECT_EQ(d.FillColor().Name(), "Blue");
    EXPECT_EQ(d.LineStyle().Name(), "Dot");
    EXPECT_EQ(d.FillStyle().Name(), "Clear");
    EXPECT_EQ(d.LineColor().count(), 16);
    EXPECT_EQ(d.LineStyle().count(), 6);
    EXPECT_EQ(d.FillStyle().count(), 8);
    TypeInto(d.NameEdit(), "Roads");
    Click(d.VisibleBox());
    d.LineStyle().SetName("DashDot");
    d.FillColor().SetName("Lime");
    Click(d.OkButton());
  });
  EXPECT_TRUE(w.Dialog.ShowFor(w.L));
  EXPECT_EQ(w.Dialog.TargetLayer(), nullptr);
  EXPECT_EQ(w.L.Name(), "Roads");
  EXPECT_TRUE(w.L.Visible());
  EXPECT_TRUE(w.L.Editable());
  EXPECT_EQ(w.L.PenColor(), 0x0000FFu);
  EXPECT_EQ(w.L.BrushColor(), 0x00FF00u);
  // DashDot has index 3 in the list of line styles, one after the Dot that was set as 2. The fill
  // style was not touched and comes back as 1.
  EXPECT_EQ(w.L.PenStyle(), 3);
  EXPECT_EQ(w.L.BrushStyle(), 1);
  EXPECT_TRUE(w.L.Exportable());
  EXPECT_TRUE(w.Doc.Modified());
}

TEST(LayerSettings, AColourFromAFileBecomesBlueOnOkEvenWithNothingChanged) {
  TLayerSetWorld w;
  w.L.SetPenColor(0x010203);
  WhenActive<TALayerSet>([&](TALayerSet& d) {
    EXPECT_EQ(d.LineColor().Name(), "Blue");
    Click(d.OkButton());
  });
  EXPECT_TRUE(w.Dialog.ShowFor(w.L));
  // OK stores the colour of the name shown, not the one the layer had: 0x010203 was shown as Blue
  // and is written back as 0xFF0000.
  EXPECT_EQ(w.L.PenColor(), 0xFF0000u);
  EXPECT_TRUE(w.Doc.Modified());
}

TEST(LayerSettings, AnEmptyNameIsRefusedAndTheRestStillApplies) {
  TLayerSetWorld w;
  w.Ui.Answer(TMsgResult::OK);
  WhenActive<TALayerSet>([&](TALayerSet& d) {
    TypeInto(d.NameEdit(), "");
    d.LineColor().SetName("Maroon");
    d.FillColor().SetName("Yellow");
    d.FillStyle().SetName("Cross");
    Click(d.OkButton());
  });
  // A refused name does not keep the dialog open: OK still closes it and ShowFor returns true.
  EXPECT_TRUE(w.Dialog.ShowFor(w.L));
  EXPECT_EQ(w.Ui.Texts(), std::vector<std::string>{"You must input a name!"});
  EXPECT_EQ(w.L.Name(), "Layer1");
  EXPECT_EQ(w.L.PenColor(), 0x000080u);
  EXPECT_EQ(w.L.BrushColor(), 0x00FFFFu);
  EXPECT_EQ(w.L.BrushStyle(), 6);
  EXPECT_TRUE(w.Doc.Modified());
}

TEST(LayerSettings, LockingTheLayerDeselectsItsArea) {
  TLayerSetWorld w;
  TRectArea& area = TNodeData::Create<TRectArea>(w.L, TRect{1, 1, 9, 9}, true, "");
  area.SetActive(true);
  ASSERT_EQ(w.L.ActiveArea(), &area);
  WhenActive<TALayerSet>([&](TALayerSet& d) {
    Click(d.EditableBox());
    Click(d.OkButton());
  });
  EXPECT_TRUE(w.Dialog.ShowFor(w.L));
  EXPECT_FALSE(w.L.Editable());
  EXPECT_EQ(w.L.ActiveArea(), nullptr);
}

TEST(LayerSettings, CancelChangesNothing) {
  TLayerSetWorld w;
  WhenActive<TALayerSet>([&](TALayerSet& d) {
    TypeInto(d.NameEdit(), "Other");
    d.LineColor().SetName("Red");
    Click(d.CancelButton());
  });
  EXPECT_FALSE(w.Dialog.ShowFor(w.L));
  EXPECT_EQ(w.L.Name(), "Layer1");
  // The layer's own starting colour, blue; had Red been taken over, this would be 0x0000FF.
  EXPECT_EQ(w.L.PenColor(), 0xFF0000u);
  EXPECT_FALSE(w.Doc.Modified());
}

TEST(LayerSettings, TheExamplesDrawTheChosenLook) {
  TLayerSetWorld w;
  WhenActive<TALayerSet>([&](TALayerSet& d) {
    ASSERT_EQ(d.LineExample().size(), QSize(105, 33));
    d.LineColor().SetName("Red");
    d.LineStyle().SetName("Solid");
    QImage line = Grab(d.LineExample());
    // The box is 33 pixels high, so row 16 is its middle, with 16 rows above and 16 below. The
    // line is one pixel thick and runs over the full width of 105.
    EXPECT_EQ(InkBounds(line), QRect(0, 16, 105, 1)) << Picture(line);
    EXPECT_EQ(Rgb(line, 50, 16), 0xFF0000u);

    d.LineStyle().SetName("Clear");
    line = Grab(d.LineExample());
    EXPECT_TRUE(InkBounds(line).isNull()) << "an empty white box";
    EXPECT_EQ(CountOf(line, 0xFFFFFF), 105 * 33);

    d.FillColor().SetName("Lime");
    d.FillStyle().SetName("Solid");
    const QImage fill = Grab(d.FillExample());
    EXPECT_EQ(Rgb(fill, 50, 16), 0x00FF00u);
    // The corner pixel belongs to the outline, which the fill must not cover.
    EXPECT_NE(Rgb(fill, 0, 0), 0x00FF00u) << "the outline is in the button face colour";
    Click(d.CancelButton());
  });
  w.Dialog.ShowFor(w.L);
}

}  // namespace
}  // namespace zonemap::test
