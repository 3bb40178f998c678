/*
 * Drives the object list window with simulated presses, clicks, drags, label edits and menu
 * actions, and checks that its tree and the document stay in step. Each test builds its own
 * TListWorld, usually imports two maps and shows the window, then acts either through the tree's
 * viewport or by calling the list's handlers directly. Results are read from three sides: the
 * document's nodes and active path, the tree's items through MirrorsDoc, and the recorded calls
 * and messages. The modified flag, the log or the selection is often put into a known state first,
 * so that a later check can only be met by the action under test.
 */
#include <gtest/gtest.h>

#include <QDragEnterEvent>
#include <QMimeData>

#include "ListWorld.h"
#include "model/Editing.h"

namespace zonemap::test {
namespace {

// Expected message texts, compared character for character, blank before the exclamation mark
// included.
const std::string FromLocked = "You can't move an area from the layer marked as not editable !";
const std::string ToLocked = "You can't move an area to the layer marked as not editable !";

// The names (or default labels) of a node's children, joined with blanks.
std::string Children(const TNodeData& node) {
  // The text shows order as well as content: the first child stands leftmost. An area without a
  // name appears as its default label, so a layer with a nameless rectangle before R reads
  // "[RectArea] R".
  std::string text;
  for (int i = 0; i < node.ChildCount(); ++i) {
    const TNodeData& child = *node.ChildAt(i);
    // The blank goes before each child but the first, so a node without children gives an empty
    // string and no result ends in a blank.
    text += (i ? " " : "") + (child.Name().empty() ? child.DisplayName() : child.Name());
  }
  return text;
}

// The node at the end of the active path.
const TNodeData* ActiveEnd(const TDoc& doc) {
  // Walks down from the document until a node has no active child. The result is never null: with
  // no active map it is the document itself.
  const TNodeData* node = &doc;
  while (node->ActiveChild()) node = node->ActiveChild();
  return node;
}

TEST(ObjectList, IsAToolWindowWhoseCreationStartsAndDestructionStopsTheApplication) {
  TListWorld w;
  TAList& list = *w.List;
  // The whole list is compared, here and in the later tests, so an extra call fails just as a
  // missing one does.
  EXPECT_EQ(w.Calls, std::vector<std::string>{"start"});
  EXPECT_TRUE(list.windowFlags().testFlag(Qt::Tool));
  EXPECT_EQ(list.parentWidget(), &w.MainWindow);
  EXPECT_EQ(list.windowTitle(), QStringLiteral("Object List"));
  EXPECT_EQ(list.size(), QSize(180, 288));
  EXPECT_TRUE(w.Tree().isHeaderHidden());
  EXPECT_FALSE(w.Tree().rootIsDecorated());
  EXPECT_EQ(w.Tree().indentation(), 19);
  // Nothing has been pressed yet.
  EXPECT_EQ(list.PressedNode(), nullptr);
  // The tree's first item became the document's.
  EXPECT_TRUE(MirrorsDoc(list, *w.Doc));

  const QList<QAction*> entries = list.PopupList().actions();
  ASSERT_EQ(entries.size(), 4);
  EXPECT_EQ(entries[0]->text(), QStringLiteral("New Layer"));
  EXPECT_EQ(entries[1]->text(), QStringLiteral("&Delete"));
  EXPECT_TRUE(entries[2]->isSeparator());
  EXPECT_EQ(entries[3]->text(), QStringLiteral("&Settings"));

  // This has to come last: destroying the window leaves the reference taken above dangling, and
  // the document is expected to be gone with it.
  w.List.reset();
  EXPECT_EQ(w.Calls, (std::vector<std::string>{"start", "stop"}));
  EXPECT_EQ(w.Doc, nullptr);
}

TEST(ObjectList, ClosingItHidesItThroughTheSettingAndThePlaceRoundTrips) {
  TListWorld w;
  w.Show();
  w.List->PlaceWindow({.Top = 40, .Left = 30, .Width = 200, .Height = 350});
  EXPECT_EQ(w.List->WindowPlace(), (TWindowPlace{.Top = 40, .Left = 30, .Width = 200, .Height = 350}));

  // The setting is turned on first so that closing has something to turn off, and the log is
  // cleared afterwards so that it holds only what close() causes.
  State().SetListVisible(true);
  w.Main.Log.clear();
  EXPECT_TRUE(w.List->close());
  EXPECT_FALSE(State().ListVisible);
  EXPECT_FALSE(w.List->isVisible());
  // The order counts: the main window's check mark goes before the window is hidden.
  EXPECT_EQ(w.Main.Log, (std::vector<std::string>{"uncheck ObjectList", "hide ObjectList"}));
}

TEST(ObjectList, TheTreeMirrorsTheDocumentThroughImportDrawingConversionReorderAndDelete) {
  TListWorld w;
  w.ImportTwoMaps();
  EXPECT_TRUE(MirrorsDoc(*w.List, *w.Doc));
  TMap& first = w.MapNamed("first");
  TLayer& layer = w.LayerNamed("Layer1");
  EXPECT_EQ(Children(layer), "R C P");
  EXPECT_EQ(w.Label(*w.Doc), FileStem(w.Doc->FileName()));

  first.SetActive(true);
  State().SetTool(2);  // rectangle
  // The margin is added to both coordinates of each mouse point, so the drag spans 50 by 40 pixels
  // whatever its value.
  const int m = TMap::Margin;
  MouseDown(first, TShiftState{.Left = true}, 70 + m, 50 + m);
  MouseMove(first, TShiftState{.Left = true}, 120 + m, 90 + m);
  MouseUp(first, 120 + m, 90 + m);
  // The drawn area goes in front of the existing ones and has no name yet, which is why its
  // default label shows up here.
  EXPECT_EQ(Children(layer), "[RectArea] R C P");
  EXPECT_EQ(ActiveEnd(*w.Doc), layer.AreaAt(0));
  EXPECT_TRUE(MirrorsDoc(*w.List, *w.Doc));

  // No area is passed, only the layer: the one converted is the active area, here the rectangle
  // just drawn. Its label changes with its shape while its place among the children stays.
  ConvertArea(layer, TAreaShape::Polygon);
  EXPECT_EQ(Children(layer), "[PolyArea] R C P");
  EXPECT_TRUE(MirrorsDoc(*w.List, *w.Doc));

  ReorderArea(layer, TAreaOrder::ToBack);
  // The back is the end of the child list, so the front is its beginning.
  EXPECT_EQ(Children(layer), "R C P [PolyArea]");
  EXPECT_TRUE(MirrorsDoc(*w.List, *w.Doc));

  w.AreaNamed("C").DeleteTree(3);
  EXPECT_EQ(Children(layer), "R P [PolyArea]");
  EXPECT_TRUE(MirrorsDoc(*w.List, *w.Doc));

  // The active path ran through this map down to the drawn area, so deleting the map takes the
  // whole path away. The document is told to settle on an active map before it is compared with
  // the tree.
  first.DeleteTree(1);
  w.Doc->EnsureActiveMap();
  EXPECT_EQ(Children(*w.Doc), "second");
  EXPECT_TRUE(MirrorsDoc(*w.List, *w.Doc));
}

TEST(ObjectList, ClickingItemsActivatesTheirNodesAndAParentItemDeselectsItsActiveChild) {
  TListWorld w;
  w.ImportTwoMaps();
  w.Show();
  TLayer& layer = w.LayerNamed("Layer1");
  TArea& circle = w.AreaNamed("C");

  w.Click(circle);
  EXPECT_TRUE(circle.Active());
  EXPECT_EQ(ActiveEnd(*w.Doc), &circle);
  EXPECT_TRUE(MirrorsDoc(*w.List, *w.Doc));

  // The active layer's item while one of its areas is active: the area goes, the layer
  // stays.
  w.Click(layer);
  EXPECT_FALSE(circle.Active());
  EXPECT_TRUE(layer.Active());
  EXPECT_EQ(ActiveEnd(*w.Doc), &layer);
  EXPECT_EQ(w.Tree().currentItem(), w.ItemOf(layer));

  // The same one level up, and another map's item activates that map.
  TMap& first = w.MapNamed("first");
  w.Click(first);
  EXPECT_TRUE(first.Active());
  EXPECT_FALSE(layer.Active());
  EXPECT_EQ(ActiveEnd(*w.Doc), &first);
  TArea& s = w.AreaNamed("S");
  w.Click(s);
  // S belongs to the map "second", so this one click moves the path to another map, and "first"
  // must lose its active state.
  EXPECT_EQ(ActiveEnd(*w.Doc), &s);
  EXPECT_FALSE(first.Active());
  EXPECT_TRUE(MirrorsDoc(*w.List, *w.Doc));
}

TEST(ObjectList, AnAreaOfALockedLayerSelectsItsLayerInstead) {
  TListWorld w;
  w.ImportTwoMaps();
  w.Show();
  TArea& s = w.AreaNamed("S");
  // The path starts in the other map, so the locked layer can only become active through the click
  // that follows.
  s.SetActive(true);
  TLayer& locked = w.LayerNamed("Layer1");
  locked.SetEditable(false);

  w.Click(w.AreaNamed("R"));
  EXPECT_FALSE(w.AreaNamed("R").Active());
  EXPECT_TRUE(locked.Active());
  EXPECT_EQ(ActiveEnd(*w.Doc), &locked);
  EXPECT_EQ(w.Tree().currentItem(), w.ItemOf(locked));
  // Current item and selection are separate things in Qt: the current item could move to the layer
  // while the clicked area stayed highlighted, so both are checked.
  EXPECT_EQ(w.Tree().selectedItems(), QList<QTreeWidgetItem*>{w.ItemOf(locked)});
  // Still the area the press was on.
  EXPECT_EQ(w.List->PressedNode(), &w.AreaNamed("R"));

  // The keyboard cannot step onto it either.
  QTest::keyClick(&w.Tree(), Qt::Key_Down);
  // R is the first child of the locked layer, so the Down key would otherwise go from the layer to
  // it.
  EXPECT_EQ(w.Tree().currentItem(), w.ItemOf(locked));
  EXPECT_EQ(ActiveEnd(*w.Doc), &locked);
}

TEST(ObjectList, TheContextMenuIsRelabelledForThePressedNode) {
  TListWorld w;
  w.ImportTwoMaps();
  w.Show();
  // One row for each kind of node: the entry texts expected after a right click on it, and whether
  // the entries can be used.
  struct TCase {
    const char* Node;  // empty: the document
    const char* Delete;
    bool DeleteOn;
    const char* Settings;
    bool SettingsOn;
  };
  const TCase cases[] = {
      {"", "&Delete Document", false, "Documet &Settings", false},
      {"first", "&Delete Map", true, "Map &Settings", true},
      {"Layer1", "&Delete Layer", true, "Layer &Settings", true},
      {"R", "&Delete Area", true, "Area &Settings", false},
  };
  // All rows share one window, so each popup has to replace the labels the row before it left. The
  // order matters after the loop too: the area comes last, and its labels are the ones expected to
  // remain.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Delete);
    TNodeData& node = *c.Node ? w.Node(c.Node) : *w.Doc;
    w.RightClick(node);
    EXPECT_EQ(w.List->PressedNode(), &node);
    EXPECT_TRUE(w.List->PopupList().isVisible());
    EXPECT_EQ(w.Entry("Layer1").text(), QStringLiteral("New Layer"));
    EXPECT_TRUE(w.Entry("Layer1").isEnabled());
    EXPECT_EQ(w.Entry("Delete1").text(), QString::fromLatin1(c.Delete));
    EXPECT_EQ(w.Entry("Delete1").isEnabled(), c.DeleteOn);
    EXPECT_EQ(w.Entry("Settings1").text(), QString::fromLatin1(c.Settings));
    EXPECT_EQ(w.Entry("Settings1").isEnabled(), c.SettingsOn);
    w.CloseMenus();
  }

  // Pressed on no item, or on a node that has gone since: the menu stays as it was.
  QTest::mouseClick(w.Tree().viewport(), Qt::RightButton, {}, w.Nowhere());
  EXPECT_EQ(w.List->PressedNode(), nullptr);
  // The handler is called directly with no pressed node. The text still reads "&Delete Area" from
  // the last row of the table.
  w.List->PopupListPopup();
  EXPECT_EQ(w.Entry("Delete1").text(), QStringLiteral("&Delete Area"));
  w.RightClick(w.Node("first"));
  w.CloseMenus();
  w.MapNamed("first").DeleteTree(1);
  // The pressed node is forgotten when it is deleted, so the handlers called below have no
  // dangling pointer to follow.
  EXPECT_EQ(w.List->PressedNode(), nullptr);
  w.List->PopupListPopup();
  EXPECT_EQ(w.Entry("Delete1").text(), QStringLiteral("&Delete Map"));
  // Without a pressed node both handlers do nothing: the map "second" survives, and neither a
  // question nor a dialog is added to the calls.
  w.List->Delete1Click();
  w.List->Settings1Click();
  EXPECT_EQ(Children(*w.Doc), "second");
  EXPECT_EQ(w.Calls, std::vector<std::string>{"start"});
}

TEST(ObjectList, DeleteAreaDeletesTheRightClickedAreaNotTheSelectedOne) {
  TListWorld w;
  w.ImportTwoMaps();
  w.Show();
  TArea& r = w.AreaNamed("R");
  w.Click(r);
  // Import and selection are over, so a set flag below can only come from the deletion.
  w.Doc->SetModified(false);

  w.RightClick(w.AreaNamed("C"));
  // The right press leaves the selection where it was.
  EXPECT_TRUE(r.Active());
  EXPECT_EQ(w.Tree().currentItem(), w.ItemOf(r));
  w.Entry("Delete1").trigger();
  w.CloseMenus();

  EXPECT_EQ(Children(w.LayerNamed("Layer1")), "R P");
  EXPECT_TRUE(r.Active());
  // The pressed node was the deleted area itself.
  EXPECT_EQ(w.List->PressedNode(), nullptr);
  EXPECT_TRUE(w.Doc->Modified());
  EXPECT_TRUE(MirrorsDoc(*w.List, *w.Doc));
  EXPECT_TRUE(w.Ui.Shown.empty());
}

TEST(ObjectList, DeleteLayerAsksNothingAndMarksTheDocumentDeleteMapAsksTheMainWindow) {
  TListWorld w;
  w.ImportTwoMaps();
  w.Show();
  TMap& first = w.MapNamed("first");
  first.NewLayer();  // Layer3, first
  w.Doc->SetModified(false);

  w.RightClick(w.LayerNamed("Layer1"));
  w.Entry("Delete1").trigger();
  w.CloseMenus();
  // The three areas of Layer1 go with it, and no question is asked about them.
  EXPECT_EQ(Children(first), "Layer3");
  EXPECT_TRUE(w.Doc->Modified());
  EXPECT_TRUE(first.Active());
  EXPECT_TRUE(w.Ui.Shown.empty());
  EXPECT_TRUE(MirrorsDoc(*w.List, *w.Doc));

  // The question is the main window's; a map is active again afterwards.
  w.RightClick(first);
  w.Entry("Delete1").trigger();
  w.CloseMenus();
  // Only a map goes through a confirmation, and it names the map that was pressed.
  EXPECT_EQ(w.Calls, (std::vector<std::string>{"start", "confirm delete first"}));
  EXPECT_EQ(Children(*w.Doc), "second");
  EXPECT_TRUE(w.MapNamed("second").Active());
  EXPECT_TRUE(MirrorsDoc(*w.List, *w.Doc));
}

TEST(ObjectList, SettingsOpensTheDialogOfAMapOrALayer) {
  TListWorld w;
  w.ImportTwoMaps();
  w.Show();
  // The areas leave no trace in the calls, so three names give only two entries, in the order of
  // this list.
  for (const char* name : {"second", "Layer1", "R"}) {
    w.RightClick(w.Node(name));
    // The handler is called directly because trigger() does nothing on a disabled action, and the
    // area's case would then pass without reaching it.
    w.List->Settings1Click();  // an area's entry is disabled; the handler ignores it too
    w.CloseMenus();
  }
  EXPECT_EQ(w.Calls,
            (std::vector<std::string>{"start", "map settings second", "layer settings Layer1"}));
}

TEST(ObjectList, NewLayerGoesToTheActiveMapOrExplainsThatThereIsNone) {
  TListWorld w;
  w.Show();
  // The reply is set up before the action that brings up the message.
  w.Ui.Answer(TMsgResult::OK);
  w.RightClick(*w.Doc);
  w.Entry("Layer1").trigger();
  w.CloseMenus();
  EXPECT_EQ(w.TakeMessages(),
            std::vector<std::string>{"Level adding error\r\nYou must open an image first"});

  w.ImportTwoMaps();
  TMap& first = w.MapNamed("first");
  first.SetActive(true);
  // Whatever item was pressed.
  w.RightClick(w.AreaNamed("S"));
  w.Entry("Layer1").trigger();
  w.CloseMenus();
  // The pressed area lies in "second", yet the layer goes to the active map "first", and in front
  // of its old layer. The number continues across maps: Layer1 and Layer2 exist, so the new one is
  // Layer3.
  EXPECT_EQ(Children(first), "Layer3 Layer1");
  EXPECT_EQ(ActiveEnd(*w.Doc), &w.Node("Layer3"));
  EXPECT_EQ(Children(w.MapNamed("second")), "Layer2");
  EXPECT_TRUE(MirrorsDoc(*w.List, *w.Doc));
}

TEST(ObjectList, LayersAreDroppedFirstUnderAMapOrRightAfterALayer) {
  TListWorld w;
  w.ImportTwoMaps();
  TMap& first = w.MapNamed("first");
  TMap& second = w.MapNamed("second");
  first.NewLayer();  // Layer3
  first.NewLayer();  // Layer4
  w.Show();
  // New layers go to the front, so the latest stands first.
  EXPECT_EQ(Children(first), "Layer4 Layer3 Layer1");
  w.Doc->SetModified(false);

  // Onto another map: first among its layers, with its areas, and selected.
  w.Drag(w.LayerNamed("Layer1"), second);
  EXPECT_EQ(Children(first), "Layer4 Layer3");
  EXPECT_EQ(Children(second), "Layer1 Layer2");
  EXPECT_EQ(Children(w.LayerNamed("Layer1")), "R C P");
  EXPECT_EQ(ActiveEnd(*w.Doc), &w.Node("Layer1"));
  EXPECT_TRUE(w.Doc->Modified());
  EXPECT_TRUE(MirrorsDoc(*w.List, *w.Doc));

  // Onto a layer of the same map: right after it.
  first.NewLayer();  // Layer5
  // Items inside a collapsed branch have no place in the viewport, and the drags below need both
  // layers to be visible.
  w.Tree().expandAll();
  EXPECT_EQ(Children(first), "Layer5 Layer4 Layer3");
  w.Drag(w.LayerNamed("Layer5"), w.LayerNamed("Layer4"));
  // Taking Layer5 out leaves "Layer4 Layer3", and putting it back right after Layer4 gives this
  // order.
  EXPECT_EQ(Children(first), "Layer4 Layer5 Layer3");
  EXPECT_EQ(ActiveEnd(*w.Doc), &w.Node("Layer5"));
  EXPECT_TRUE(MirrorsDoc(*w.List, *w.Doc));

  // Onto itself: nothing moves.
  w.Drag(w.LayerNamed("Layer4"), w.LayerNamed("Layer4"));
  EXPECT_EQ(Children(first), "Layer4 Layer5 Layer3");
  // Though the order stays, the layer that was dragged ends up active.
  EXPECT_EQ(ActiveEnd(*w.Doc), &w.Node("Layer4"));
  EXPECT_TRUE(w.Ui.Shown.empty());
}

TEST(ObjectList, AreasAreDroppedFirstUnderALayerOrRightAfterAnArea) {
  TListWorld w;
  w.ImportTwoMaps();
  w.Show();
  TLayer& layer1 = w.LayerNamed("Layer1");
  TLayer& layer2 = w.LayerNamed("Layer2");

  w.Drag(w.AreaNamed("P"), layer1);
  EXPECT_EQ(Children(layer1), "P R C");
  w.Drag(w.AreaNamed("P"), w.AreaNamed("C"));
  // From "P R C", taking P out leaves "R C", and right after C means at the end.
  EXPECT_EQ(Children(layer1), "R C P");
  // Into a layer of another map.
  w.Drag(w.AreaNamed("R"), w.AreaNamed("S"));
  EXPECT_EQ(Children(layer1), "C P");
  EXPECT_EQ(Children(layer2), "S R");
  EXPECT_EQ(ActiveEnd(*w.Doc), &w.Node("R"));
  EXPECT_TRUE(MirrorsDoc(*w.List, *w.Doc));
  EXPECT_TRUE(w.Ui.Shown.empty());
}

TEST(ObjectList, AnAreaDoesNotLeaveOrEnterALockedLayerAndIsSelectedAgain) {
  TListWorld w;
  w.ImportTwoMaps();
  w.Show();
  TLayer& locked = w.LayerNamed("Layer1");
  TLayer& open = w.LayerNamed("Layer2");
  locked.SetEditable(false);
  // Cleared once for all four cases: a refused move must not mark the document, which is checked
  // after the loop.
  w.Doc->SetModified(false);

  struct TCase {
    const char* Dragged;
    const char* Target;
    std::string Message;
  };
  // Where source and target are the same locked layer, the message about leaving is the one
  // expected, not the one about entering.
  const TCase cases[] = {
      {"R", "Layer2", FromLocked},  // out of the locked layer
      {"R", "P", FromLocked},       // within it
      {"S", "C", ToLocked},         // into it
      {"S", "Layer1", ToLocked},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Dragged) + " onto " + c.Target);
    w.Ui.Answer(TMsgResult::OK);
    w.Drag(w.Node(c.Dragged), w.Node(c.Target));
    EXPECT_EQ(w.TakeMessages(), std::vector<std::string>{c.Message});
    EXPECT_EQ(Children(locked), "R C P");
    EXPECT_EQ(Children(open), "S");
    // The dragged area itself is active again, even R in the locked layer, where a plain click
    // would have selected the layer instead.
    EXPECT_EQ(ActiveEnd(*w.Doc), &w.Node(c.Dragged));
    EXPECT_TRUE(MirrorsDoc(*w.List, *w.Doc));
  }
  EXPECT_FALSE(w.Doc->Modified());
}

TEST(ObjectList, DropsOnTheWrongLevelAreNotAccepted) {
  TListWorld w;
  w.ImportTwoMaps();
  w.Show();
  struct TCase {
    const char* Dragged;  // empty: the document
    const char* Target;   // empty: the document; "-": no item
    bool Accepted;
  };
  // A layer may land on a map or a layer, an area on a layer or an area: the target is at the
  // dragged node's own level or the one above. Other pairs are refused, and so is a drop on no
  // item.
  const TCase cases[] = {
      {"Layer1", "second", true}, {"Layer1", "Layer2", true}, {"Layer1", "Layer1", true},
      {"Layer1", "S", false},     {"Layer1", "", false},      {"Layer1", "-", false},
      {"R", "Layer2", true},      {"R", "S", true},           {"R", "C", true},
      {"R", "second", false},     {"R", "", false},           {"R", "-", false},
      {"first", "second", false}, {"first", "Layer2", false}, {"", "first", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Dragged) + " onto " + c.Target);
    TNodeData& dragged = *c.Dragged ? w.Node(c.Dragged) : *w.Doc;
    // "-" gives a null item, an empty string the document's item, and other texts the item of the
    // node with that name.
    QTreeWidgetItem* target = std::string(c.Target) == "-" ? nullptr
                              : *c.Target                 ? w.ItemOf(w.Node(c.Target))
                                                          : w.ItemOf(*w.Doc);
    // Only a press is sent, and the drag handlers are then called by hand, so the verdict on each
    // pair can be read without running a real drag.
    QTest::mousePress(w.Tree().viewport(), Qt::LeftButton, {}, w.At(dragged));
    // Maps and the document are not dragged at all.
    EXPECT_EQ(w.Tree().OnStartDrag(), dragged.Level() >= 2);
    EXPECT_EQ(w.List->TreeDragOver(target), c.Accepted);
    // Ends the press away from the items, so the next row starts with no button held.
    QTest::mouseRelease(w.Tree().viewport(), Qt::LeftButton, {}, w.Nowhere());
  }

  // A drop the tree would not take moves nothing and activates nothing.
  TArea& r = w.AreaNamed("R");
  // Layer2 is made active first; the press on R then moves the path to R. That R is still the end
  // of it below shows that neither refused drop activated anything.
  w.Click(w.LayerNamed("Layer2"));
  QTest::mousePress(w.Tree().viewport(), Qt::LeftButton, {}, w.At(r));
  QTest::mouseRelease(w.Tree().viewport(), Qt::LeftButton, {}, w.Nowhere());
  w.List->TreeDragDrop(w.ItemOf(w.MapNamed("second")));
  w.List->TreeDragDrop(nullptr);
  EXPECT_EQ(Children(w.LayerNamed("Layer1")), "R C P");
  EXPECT_EQ(ActiveEnd(*w.Doc), &r);

  // Only the right button on a layer: no drag.
  QTest::mousePress(w.Tree().viewport(), Qt::RightButton, {}, w.At(w.LayerNamed("Layer1")));
  EXPECT_FALSE(w.Tree().OnStartDrag());
  QTest::mouseRelease(w.Tree().viewport(), Qt::RightButton, {}, w.Nowhere());

  // A drag that did not start in this tree is not taken in.
  QMimeData data;
  // The data carries the tree's own format, so the format alone does not get a drag in: an event
  // built by hand has no source widget.
  data.setData(QLatin1String(TListTree::DragFormat), QByteArray());
  QDragEnterEvent enter(w.At(w.LayerNamed("Layer2")), Qt::MoveAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(w.Tree().viewport(), &enter);
  EXPECT_FALSE(enter.isAccepted());
}

TEST(ObjectList, APressThatDragsNothingSelectsNothingOnItsWay) {
  TListWorld w;
  w.ImportTwoMaps();
  w.Show();
  TMap& first = w.MapNamed("first");
  const QPoint from = w.At(first);
  const QPoint to = w.At(w.AreaNamed("P"));
  QTest::mousePress(w.Tree().viewport(), Qt::LeftButton, {}, from);
  EXPECT_EQ(ActiveEnd(*w.Doc), &first);
  // Steps of 4 pixels make the pointer pass over the rows between the two items rather than jump
  // across them. The loop relies on P lying below the map in the tree.
  for (int y = from.y(); y <= to.y(); y += 4) QTest::mouseMove(w.Tree().viewport(), {to.x(), y});
  QTest::mouseRelease(w.Tree().viewport(), Qt::LeftButton, {}, to);
  EXPECT_EQ(ActiveEnd(*w.Doc), &first);
  EXPECT_EQ(w.Tree().currentItem(), w.ItemOf(first));
}

TEST(ObjectList, EditedLabelsRenameWithTheRulesAndShowTheNameAfterwards) {
  TListWorld w;
  w.ImportTwoMaps();
  w.Show();
  TArea& r = w.AreaNamed("R");
  TArea& c = w.AreaNamed("C");
  TLayer& layer = w.LayerNamed("Layer1");
  TMap& first = w.MapNamed("first");

  // An area's default label takes its ID away; another text is its new ID.
  w.EditLabel(r, "[RectArea]");
  EXPECT_EQ(r.Name(), "");
  // The label looks the same as the text typed in, but it is now the default shown for an area
  // without a name.
  EXPECT_EQ(w.Label(r), "[RectArea]");
  EXPECT_TRUE(w.Doc->Modified());
  w.EditLabel(c, "Hot");
  EXPECT_EQ(c.Name(), "Hot");
  EXPECT_EQ(w.Label(c), "Hot");
  w.EditLabel(c, "[CircArea]");
  EXPECT_EQ(c.Name(), "");
  // Another shape's default label is a name like any other.
  w.EditLabel(c, "[RectArea]");
  // C is a circle, so this text is not its own default. R shows the same label by now, but its
  // name is empty, so the text does not count as in use.
  EXPECT_EQ(c.Name(), "[RectArea]");

  // Refused: the old label comes back.
  w.Ui.Answer(TMsgResult::OK);
  w.EditLabel(layer, "");
  EXPECT_EQ(w.TakeMessages(), std::vector<std::string>{"You must input a name!"});
  EXPECT_EQ(layer.Name(), "Layer1");
  // The label is checked apart from the name, since a refused edit could leave the typed text
  // standing in the tree while the node kept its name.
  EXPECT_EQ(w.Label(layer), "Layer1");

  w.Ui.Answer(TMsgResult::OK);
  w.EditLabel(first, "p");
  // The clash is with the area "P": names are compared without regard to case, and a map's name
  // may not repeat an area's.
  EXPECT_EQ(w.TakeMessages(),
            std::vector<std::string>{"Cannot rename :\r\nname \"p\" is already in use"});
  EXPECT_EQ(first.Name(), "first");
  EXPECT_EQ(w.Label(first), "first");

  w.EditLabel(first, "main");
  EXPECT_EQ(first.Name(), "main");
  EXPECT_EQ(w.Label(first), "main");
  EXPECT_TRUE(MirrorsDoc(*w.List, *w.Doc));
}

TEST(ObjectList, WhileTheDocumentIsBusyTheTreeAndTheMenuDoNothing) {
  TListWorld w;
  w.ImportTwoMaps();
  w.Show();
  TArea& r = w.AreaNamed("R");
  w.Click(r);
  // Leaves Layer2 as the pressed node, so the handlers below have something to act on and can only
  // be held back by the wait.
  w.RightClick(w.LayerNamed("Layer2"));
  w.CloseMenus();
  w.Doc->BeginWait();

  w.Click(w.AreaNamed("S"));
  EXPECT_EQ(ActiveEnd(*w.Doc), &r);
  // The press before the wait is still the pressed one.
  EXPECT_EQ(w.List->PressedNode(), &w.Node("Layer2"));
  // Outside a wait this would be a valid move, a layer onto another map.
  w.List->TreeDragDrop(w.ItemOf(w.MapNamed("first")));
  w.List->Layer1Click();
  w.List->Delete1Click();
  w.List->Settings1Click();
  w.Doc->EndWait();

  // The layers show that nothing was moved, added or deleted, and the calls that no settings
  // dialog was opened.
  EXPECT_EQ(Children(w.MapNamed("first")), "Layer1");
  EXPECT_EQ(Children(w.MapNamed("second")), "Layer2");
  EXPECT_EQ(w.Calls, std::vector<std::string>{"start"});
}

}  // namespace
}  // namespace zonemap::test
