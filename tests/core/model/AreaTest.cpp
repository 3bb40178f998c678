/*
 * Checks areas by making them in a fresh TAreaWorld, calling their methods and comparing the
 * stored attributes, the tag text, the message boxes and the logs of the recording views.
 * Attribute writes go through the index table first, then into the tag, the status line and the
 * questions asked before overwriting; later tests cover moving, activating and deleting. The views
 * share one running log, so a test clears it just before the step it wants to observe. Where a
 * call shows a message, the scripted answer has to be queued before that call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/ScriptedMessageUi.h"
#include "model/AreaWorld.h"
#include "platform/Platform.h"

using namespace zonemap;
using namespace zonemap::testareas;

namespace {

// The status panel's last text.
std::string StatusText(const TRecordingMainHooks& main) {
  // Searches from the newest entry back, so a later status text hides earlier ones. The prefix
  // "status 1 " has nine characters, which substr(9) cuts off. After ClearLogs the result is
  // "(none)" until a new status text is logged.
  for (auto it = main.Log.rbegin(); it != main.Log.rend(); ++it)
    if (it->rfind("status 1 ", 0) == 0) return it->substr(9);
  return "(none)";
}

}  // namespace

// --- the attribute table -------------------------------------------------------------

TEST(Area, AttributeNamesAndIndexes) {
  // Names are found whatever their case ("ID" and "id" both give 1) but otherwise must match
  // exactly: "HREF " with its trailing space gives 0, the same as an unknown or empty name.
  struct TCase {
    const char* Name;
    int Index;
  };
  const TCase cases[] = {
      {"ID", 1},       {"id", 1},         {"shape", 2},     {"HREF", 5},  {"alt", 7},
      {"onmouseover", 24}, {"OnMouseOut", 23}, {"COORDS", 26}, {"NOHREF", 0}, {"", 0},
      {"HREF ", 0},
  };
  for (const TCase& c : cases) EXPECT_EQ(TArea::AttrIndex(c.Name), c.Index) << c.Name;

  EXPECT_EQ(TArea::AttrName(0), "");
  EXPECT_EQ(TArea::AttrName(11), "OnBlur");
  EXPECT_EQ(TArea::AttrName(26), "COORDS");
  EXPECT_EQ(TArea::AttrName(27), "");
  // Takes each index from 1 to Count - 1 to its name and back. Two entries with the same name
  // would fail here, since the lookup can return only one of their indexes.
  for (int i = 1; i < AreaAttrIndex::Count; ++i)
    EXPECT_EQ(TArea::AttrIndex(TArea::AttrName(i)), i);
}

TEST(Area, NewAreaTakesTheDefaultsOfTheSettings) {
  TAreaWorld w;
  // The defaults are changed before the area is made, because the test is about what a new area
  // starts with.
  w.Settings.Get().DefTarget = "_top";
  w.Settings.Get().DefAlt = "pic";
  TRectArea& rect = w.Rect({1, 2, 3, 4}, "a1");
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::Href), "#");
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::Target), "_top");
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::Alt), "pic");
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::Id), "a1");
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::Title), "");
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::None), "");
  EXPECT_TRUE(rect.Settled());
  EXPECT_EQ(rect.OtherAttrs().Count(), 0);
  EXPECT_EQ(rect.BaseName(), "Area");
}

TEST(Area, SetAttrStoresTheTableAndIgnoresShapeAndCoords) {
  TAreaWorld w;
  TRectArea& rect = w.Rect({1, 2, 3, 4});
  // Each attribute gets a value of its own, so a write that landed in another slot would show when
  // the second loop reads them back.
  for (int i = AreaAttrIndex::Class; i <= AreaAttrIndex::OnMouseUp; ++i)
    rect.SetAttr(i, "v" + std::to_string(i));
  rect.SetAttr(AreaAttrIndex::None, "x");
  rect.SetAttr(AreaAttrIndex::Shape, "CIRCLE");
  rect.SetAttr(AreaAttrIndex::Coords, "9,9,9");
  for (int i = AreaAttrIndex::Class; i <= AreaAttrIndex::OnMouseUp; ++i)
    EXPECT_EQ(rect.GetAttr(i), "v" + std::to_string(i));
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::None), "");
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::Shape), "RECT");
  // Shape and coordinates describe the area itself: the box {1, 2, 3, 4} still reads "1,2, 3,4",
  // and "CIRCLE" and "9,9,9" leave no trace.
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::Coords), "1,2, 3,4");
  // Indexes outside the table are no attributes.
  rect.SetAttr(27, "x");
  rect.SetAttr(-1, "x");
  EXPECT_EQ(rect.GetAttr(27), "");
  EXPECT_EQ(rect.GetAttr(-1), "");
}

TEST(Area, SettingTheIdRenamesAndAlwaysUpdatesTheStatus) {
  TAreaWorld w;
  TScriptedMessageUi ui;
  TPlatformScope scope(&ui);
  TRectArea& rect = w.Rect({10, 20, 110, 70}, "a1");
  // This second area only occupies a name. The rename further down asks for "area1" in lower case
  // and is refused, so names that differ only in case count as the same.
  w.Rect({0, 0, 1, 1}, "Area1");

  rect.SetAttr(AreaAttrIndex::Id, "top");
  EXPECT_EQ(rect.Name(), "top");
  EXPECT_EQ(w.Tree.Find(rect.TreeItem())->Text, "top");
  EXPECT_EQ(StatusText(w.Main), "Selected area : Id=\"top\"  Shape=\"RECT\"  Href=\"#\"  Alt=\"\"");

  // A name in use is refused with its message; the status still runs.
  w.ClearLogs();
  // Queued first, because the refused rename shows its message from inside SetAttr.
  ui.Answer(TMsgResult::OK);
  rect.SetAttr(AreaAttrIndex::Id, "area1");
  EXPECT_EQ(rect.Name(), "top");
  EXPECT_EQ(ui.Texts(), (std::vector<std::string>{"Cannot rename :\r\nname \"area1\" is already in use"}));
  EXPECT_NE(StatusText(w.Main), "(none)");

  // An area may lose its ID; the tree then shows its class.
  rect.SetAttr(AreaAttrIndex::Id, "");
  EXPECT_EQ(rect.Name(), "");
  EXPECT_EQ(w.Tree.Find(rect.TreeItem())->Text, "[RectArea]");
  EXPECT_EQ(w.Insp.Names().back(), "AreaRenamed");

  w.ClearLogs();
  // The value brings its own single quotes, so the status shows it as it stands instead of
  // wrapping it in double quotes.
  rect.SetAttr(AreaAttrIndex::Alt, "'it'");
  EXPECT_EQ(StatusText(w.Main), "Selected area : Id=\"\"  Shape=\"RECT\"  Href=\"#\"  Alt='it'");
  w.ClearLogs();
  // Unlike ID and ALT, a new HREF puts no text on the status panel, although that text contains
  // the HREF.
  rect.SetAttr(AreaAttrIndex::Href, "x.html");
  EXPECT_EQ(StatusText(w.Main), "(none)");
}

TEST(Area, StatusStaysQuietWhileTheDocumentIsBusy) {
  TAreaWorld w;
  TRectArea& rect = w.Rect({1, 2, 3, 4}, "a1");
  // The wait begins before the logs are cleared, so whatever BeginWait itself logs is not taken
  // for a status text. It needs the matching EndWait at the end.
  w.Doc.BeginWait();
  w.ClearLogs();
  rect.ShowStatus();
  rect.SetAttr(AreaAttrIndex::Alt, "x");
  EXPECT_EQ(StatusText(w.Main), "(none)");
  w.Doc.EndWait();
}

// --- the AREA tag --------------------------------------------------------------------

TEST(Area, AreaTagTexts) {
  TAreaWorld w;
  TRectArea& plain = w.Rect({10, 20, 110, 70}, "a1");
  EXPECT_EQ(plain.AreaTag(), "     <AREA ID=\"a1\" SHAPE=\"RECT\" HREF=\"#\" COORDS=\"10,20, 110,70\">\r\n");

  // With an empty default the next area has no HREF value, and its tag leaves the attribute out
  // altogether instead of writing HREF="".
  w.Settings.Get().DefHref = "";
  // The box from 0,0 to 20,20 gives the centre 10,10 and the radius 10, hence COORDS="10,10,10".
  TCircArea& bare = w.Circ({0, 0, 20, 20});
  bare.OtherAttrs().AddItem(TAttrList::NewAttr("", "NOHREF"));
  bare.OtherAttrs().AddItem(TAttrList::NewAttrFromRaw("data-x", "'1'"));
  EXPECT_EQ(bare.AreaTag(), "     <AREA SHAPE=\"CIRCLE\" COORDS=\"10,10,10\" NOHREF data-x='1'>\r\n");

  // Quoting follows the display form: 'x' is written as it is, a lone quote is wrapped,
  // a value holding double quotes goes between single ones.
  TPolyArea& poly = w.Poly({{0, 0}, {10, 0}, {5, 8}});
  poly.SetAttr(AreaAttrIndex::OnClick, "'go()'");
  poly.SetAttr(AreaAttrIndex::Alt, "'");
  poly.SetAttr(AreaAttrIndex::Title, "a \"b\"");
  // The attributes follow a fixed order, not the order of the SetAttr calls: OnClick was set first
  // but comes after ALT and TITLE. COORDS repeats 0,0 at its end because the helper closes the
  // polygon.
  EXPECT_EQ(poly.AreaTag(),
            "     <AREA SHAPE=\"POLY\" ALT=\"'\" TITLE='a \"b\"' OnClick='go()' "
            "COORDS=\"0,0, 10,0, 5,8, 0,0\">\r\n");
}

// --- asking before overwriting -------------------------------------------------------

TEST(Area, SetAttrAskedAsksOnlyForAValueThatIsThere) {
  TAreaWorld w;
  TScriptedMessageUi ui;
  TPlatformScope scope(&ui);
  TRectArea& rect = w.Rect({1, 2, 3, 4});

  rect.SetAttrAsked(AreaAttrIndex::Title, "t1");  // empty: no question
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::Title), "t1");
  EXPECT_TRUE(ui.Shown.empty());

  // The title stays "t1" through the No here and the Cancel below; only the Yes at the end lets a
  // new value in.
  ui.Answer(TMsgResult::No);
  rect.SetAttrAsked(AreaAttrIndex::Title, "t2");
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::Title), "t1");
  ASSERT_EQ(ui.Shown.size(), 1u);
  EXPECT_EQ(ui.Shown[0].Text, "Attribute TITLE is not empty.\r\nDo you want to overwrite it?");
  EXPECT_EQ(ui.Shown[0].Kind, TMsgKind::Confirmation);
  EXPECT_EQ(ui.Shown[0].Buttons, mbYes | mbNo | mbHelp);
  EXPECT_EQ(ui.Shown[0].HelpTopic, 45);

  ui.Answer(TMsgResult::Cancel);  // closing the box is no Yes
  rect.SetAttrAsked(AreaAttrIndex::Title, "t3");
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::Title), "t1");
  ui.Answer(TMsgResult::Yes);
  rect.SetAttrAsked(AreaAttrIndex::Title, "t4");
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::Title), "t4");
}

TEST(Area, ApplyStatusWritesTheMouseHandlers) {
  TAreaWorld w;
  TScriptedMessageUi ui;
  TPlatformScope scope(&ui);
  TRectArea& rect = w.Rect({1, 2, 3, 4});

  rect.ApplyStatus("");
  // An empty text ends the call early: not even a Refresh reaches the inspector.
  EXPECT_TRUE(w.Insp.Calls.empty());

  rect.ApplyStatus("Home");
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::OnMouseOver), "window.status='Home'; return true;");
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::OnMouseOut), "window.status=''; return true;");
  EXPECT_TRUE(ui.Shown.empty());
  // Two attributes were written, but the inspector is refreshed once for the whole call.
  EXPECT_EQ(w.Insp.Names(), (std::vector<std::string>{"Refresh"}));

  // No to OnMouseOver keeps it; OnMouseOut is still asked for.
  rect.SetAttr(AreaAttrIndex::OnMouseOut, "");
  ui.Answer(TMsgResult::No);
  rect.ApplyStatus("Away");
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::OnMouseOver), "window.status='Home'; return true;");
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::OnMouseOut), "window.status=''; return true;");
  // The answers are used in the order of the questions: Yes for OnMouseOver, No for OnMouseOut.
  // The second question comes up because the previous round filled OnMouseOut again.
  ui.Answer(TMsgResult::Yes).Answer(TMsgResult::No);
  rect.ApplyStatus("it's");  // put in unchanged, without escaping
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::OnMouseOver), "window.status='it's'; return true;");
  EXPECT_EQ(ui.Texts().back(), "Attribute OnMouseOut is not empty.\r\nDo you want to overwrite it?");
}

TEST(Area, ApplyHintWritesAltAndTitle) {
  TAreaWorld w;
  TScriptedMessageUi ui;
  TPlatformScope scope(&ui);
  TRectArea& rect = w.Rect({1, 2, 3, 4});
  rect.ApplyHint("");
  EXPECT_TRUE(w.Insp.Calls.empty());
  // Only TITLE is filled, so only TITLE asks and one answer is enough; ALT is empty and is written
  // without a question.
  rect.SetAttr(AreaAttrIndex::Title, "old");
  ui.Answer(TMsgResult::No);
  rect.ApplyHint("Go home");
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::Alt), "Go home");
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::Title), "old");
  EXPECT_EQ(ui.Texts(), (std::vector<std::string>{"Attribute TITLE is not empty.\r\nDo you want to overwrite it?"}));
  EXPECT_EQ(w.Insp.Names().back(), "Refresh");
}

// --- moving between layers -----------------------------------------------------------

TEST(Area, MovesOnlyBetweenEditableLayers) {
  TAreaWorld w;
  TScriptedMessageUi ui;
  TPlatformScope scope(&ui);
  TLayer& other = TNodeData::Create<TLayer>(w.Map, true, "l2");
  TRectArea& a = w.Rect({1, 2, 3, 4}, "a");
  TRectArea& b = w.Rect({1, 2, 3, 4}, "b");

  other.SetEditable(false);
  ui.Answer(TMsgResult::OK);
  a.MoveAfter(other, nullptr);
  EXPECT_EQ(&a.Layer(), &w.Layer);
  EXPECT_EQ(ui.Texts().back(), "You can't move an area to the layer marked as not editable !");

  // Out of a locked layer, also within it.
  other.SetEditable(true);
  w.Layer.SetEditable(false);
  ui.Answer(TMsgResult::OK);
  a.MoveAfter(w.Layer, &b);
  // Behind b the area would have index 1; 0 shows that the refused move left the order alone.
  EXPECT_EQ(a.IndexInParent(), 0);
  EXPECT_EQ(ui.Texts().back(), "You can't move an area from the layer marked as not editable !");
  EXPECT_EQ(ui.Shown.back().Buttons, mbOK);

  w.Layer.SetEditable(true);
  a.MoveAfter(other, nullptr);
  EXPECT_EQ(&a.Layer(), &other);
  EXPECT_EQ(&a.Map(), &w.Map);
  // Still the two refusals from above: the move that succeeds shows no message.
  EXPECT_EQ(ui.Shown.size(), 2u);
  ExpectMirrors(w.Doc, w.Tree);
}

// --- active state and deletion -------------------------------------------------------

TEST(Area, ActivationRepaintsAndPointsTheInspectorAtTheArea) {
  TAreaWorld w;
  TRectArea& a = w.Rect({10, 10, 20, 20}, "a");
  TRectArea& b = w.Rect({30, 30, 40, 40}, "b");
  a.SetActive(true);
  w.ClearLogs();

  // Switching to another area: only the new one repaints and selects.
  b.SetActive(true);
  // The outgoing area sends no SelectArea with a null area first. The inspector goes straight from
  // a to b and never shows an empty selection in between.
  EXPECT_EQ(w.Insp.Names(), (std::vector<std::string>{"SelectArea"}));
  EXPECT_EQ(w.Insp.Calls[0].Area, &b);
  EXPECT_TRUE(w.Redrawn());
  EXPECT_EQ(w.Main.Log, (std::vector<std::string>{"UpdateCommands"}));

  // Deactivation alone clears the selection.
  w.ClearLogs();
  b.SetActive(false);
  ASSERT_EQ(w.Insp.Names(), (std::vector<std::string>{"SelectArea"}));
  EXPECT_EQ(w.Insp.Calls[0].Area, nullptr);
  EXPECT_TRUE(w.Redrawn());
  EXPECT_EQ(w.Main.Log, (std::vector<std::string>{"UpdateCommands"}));

  // In a hidden layer the activation does not repaint.
  w.Layer.SetVisible(false);
  w.ClearLogs();
  a.SetActive(true);
  EXPECT_FALSE(w.Redrawn());
  EXPECT_EQ(w.Insp.Calls.back().Area, &a);
}

TEST(Area, DeletingAnAreaTellsTheInspectorAndMarksTheDocument) {
  TAreaWorld w;
  TRectArea& a = w.Rect({10, 10, 20, 20}, "a");
  w.Rect({30, 30, 40, 40}, "b");
  a.SetActive(true);
  // Reset here so that the flag checked below can only come from the deletion.
  w.Doc.SetModified(false);
  w.ClearLogs();
  a.DeleteTree(3);
  // The order counts: the inspector drops the area from its list first and only then changes the
  // selection.
  EXPECT_EQ(w.Insp.Names(), (std::vector<std::string>{"RemoveArea", "SelectArea"}));
  EXPECT_EQ(w.Insp.Calls[0].Area, &a);
  EXPECT_TRUE(w.Doc.Modified());
  EXPECT_EQ(w.Layer.ChildCount(), 1);
  // The repaint on the way out no longer shows the area.
  EXPECT_EQ(w.Canvas().Text().find("Rectangle(1010,1010"), std::string::npos);
  ExpectMirrors(w.Doc, w.Tree);

  // Areas of a deleted layer get neither hook.
  w.ClearLogs();
  w.Doc.SetModified(false);
  w.Layer.DeleteTree(2);
  // The layer still holds area b, so a RemoveArea sent for each area would show up in this loop.
  for (const auto& call : w.Insp.Calls) EXPECT_NE(call.Name, "RemoveArea");
  ExpectMirrors(w.Doc, w.Tree);
}
