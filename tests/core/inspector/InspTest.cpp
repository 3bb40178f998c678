/*
 * Drives the inspector as its window would, with clicks, typed text, keys, drop-down choices and
 * activation, then reads back the grids, the drop-down, the status bar and the areas on the map.
 * An area made active on the map reaches the inspector without a direct call, and a choice in the
 * drop-down travels the other way. An edit starts with a click that selects a cell; Type leaves
 * text in the open editor, and a commit carries it to the area. Row 0 of a grid is its header and
 * is left out by Column, so index 0 of a column is row 1. Answers to expected messages are queued
 * before the action that raises them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inspector/InspWorld.h"

using namespace zonemap;
using namespace zonemap::testinsp;

namespace {

using TTexts = std::vector<std::string>;

// The prefix tells the kind of row: two blanks for a plain row, a plus for a collapsed one. An
// expanded row has "- " instead, and its sub-rows are indented by four blanks. These eleven rows
// fill grid rows 1 to 11.
const TTexts RectNames = {"  Alt",  "  Class", "+Coords", "  Href",   "  Id",    "  Lang",
                          "  Language", "  Shape", "  Style", "  Target", "  Title"};

// The last text of the status bar's second panel.
std::string Status(const TRecordingMainHooks& main) {
  // Panels are numbered from 0, so 1 is the second. A look-up with find works on the const map and
  // keeps a panel that was not written apart from one holding empty text.
  const auto at = main.Status.find(1);
  return at == main.Status.end() ? "(none)" : at->second;
}

}  // namespace

// --- showing an area -----------------------------------------------------------------

TEST(Insp, NoAreaLeavesOneEmptyRowInEveryGrid) {
  TInspWorld w;
  for (TTableGrid* grid : {&w.View.Props, &w.View.Events, &w.View.Data}) {
    // Two rows are the header and one blank row, which is why each column below has a single empty
    // entry.
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->Column(0), TTexts{""});
    EXPECT_EQ(grid->Column(1), TTexts{""});
  }
  // The blank row is row 1, so extra attributes would begin behind it and the blank row is not
  // taken for a place to add one.
  EXPECT_EQ(w.Insp.FirstExtraRow(), 2);
  EXPECT_EQ(w.View.Bound, &w.Insp);
  EXPECT_EQ(w.View.AreaTexts, TTexts{"<No Id selected>"});
  EXPECT_EQ(w.View.ShownArea(), "<No Id selected>");
  EXPECT_EQ(Status(w.W.Main), "<no area selected>");
}

TEST(Insp, SelectingAnAreaShowsItsValues) {
  TInspWorld w;
  TRectArea& rect = w.W.Rect(w.Layer, {1, 2, 30, 40}, "a1");
  rect.SetAttr(AreaAttrIndex::Title, "T");
  rect.SetAttr(AreaAttrIndex::OnClick, "go()");
  // NOHREF is a bare word without a value, while DATA-X has a value in single quotes; the two are
  // displayed differently below.
  rect.OtherAttrs().ParseAttrs("NOHREF DATA-X='1'");
  // The area needs an entry in the drop-down before it is selected, or there would be no "a1" to
  // show.
  w.Insp.AddArea(rect);
  rect.SetActive(true);

  EXPECT_EQ(w.Insp.Area(), &rect);
  TTexts names = RectNames;
  // Behind the table rows come the other attributes. A bare word leaves the name cell blank and
  // stands in the value column, and the last blank row is where a new attribute is typed.
  names.insert(names.end(), {"", "DATA-X", ""});
  EXPECT_EQ(w.View.Props.Column(0), names);
  EXPECT_EQ(w.View.Props.Column(1),
            (TTexts{"", "", "1,2, 30,40", "#", "a1", "", "", "RECT", "", "", "T", "NOHREF",
                    "'1'", ""}));
  // The header and eleven table rows take rows 0 to 11.
  EXPECT_EQ(w.Insp.FirstExtraRow(), 12);

  // Fifteen events and the header.
  ASSERT_EQ(w.View.Events.RowCount(), 16);
  EXPECT_EQ(w.View.Events.Cell(0, 1), "  OnBlur");
  EXPECT_EQ(w.View.Events.Cell(0, 2), "  OnClick");
  EXPECT_EQ(w.View.Events.Cell(1, 2), "go()");
  EXPECT_EQ(w.View.Events.Cell(0, 15), "  OnMouseUp");
  EXPECT_EQ(w.View.Data.Column(0), (TTexts{"  Hint", "  Status"}));
  EXPECT_EQ(w.View.Data.Column(1), (TTexts{"", ""}));

  EXPECT_EQ(w.View.ShownArea(), "a1");
  EXPECT_EQ(Status(w.W.Main),
            "Selected area : Id=\"a1\"  Shape=\"RECT\"  Href=\"#\"  Alt=\"\"");

  // Deselecting on the map empties the grids and the drop-down follows.
  rect.SetActive(false);
  EXPECT_EQ(w.Insp.Area(), nullptr);
  EXPECT_EQ(w.View.Props.RowCount(), 2);
  EXPECT_EQ(w.View.ShownArea(), "<No Id selected>");
  EXPECT_EQ(Status(w.W.Main), "<no area selected>");
}

TEST(Insp, DoubleClickOnCoordsExpandsAndCollapses) {
  TInspWorld w;
  TRectArea& rect = w.W.Rect(w.Layer, {1, 2, 30, 40});
  rect.OtherAttrs().ParseAttrs("NOHREF");
  rect.SetActive(true);
  const int coords = w.View.Props.RowOf("+Coords");
  ASSERT_EQ(coords, 3);

  // The name cannot be selected, but the double-click that follows acts on it.
  w.Click(0, coords);
  EXPECT_EQ(w.View.Props.Col(), 0);
  EXPECT_EQ(w.View.Props.Row(), 1);
  // The double-click is given no position. It uses the cell of the last attempt to select, (0, 3),
  // which is remembered although it was refused; the grid's current cell is still (0, 1).
  w.Insp.GridDblClick();
  EXPECT_EQ(w.View.Props.Cell(0, 3), "- Coords");
  EXPECT_EQ(w.View.Props.Cell(1, 3), "1,2, 30,40");
  for (const auto& [row, name, value] :
       {std::tuple{4, "    Left", "1"}, {5, "    Top", "2"}, {6, "    Right", "30"},
        {7, "    Bottom", "40"}}) {
    EXPECT_EQ(w.View.Props.Cell(0, row), name);
    EXPECT_EQ(w.View.Props.Cell(1, row), value);
  }
  // The four sub-rows push the other attributes down from row 12 to row 16. NOHREF is then in row
  // 16 and the blank row in row 17, which makes 18 rows.
  EXPECT_EQ(w.Insp.FirstExtraRow(), 16);
  EXPECT_EQ(w.View.Props.Cell(1, 16), "NOHREF");
  EXPECT_EQ(w.View.Props.RowCount(), 18);
  // The current cell is the value of Coords, which cannot be typed.
  EXPECT_EQ(w.View.Props.Col(), 1);
  EXPECT_EQ(w.View.Props.Row(), 3);
  EXPECT_FALSE(w.View.Props.Editing);

  // A coordinate sub-row can be typed into; its number goes to the shape.
  w.Enter("    Right", "50");
  EXPECT_EQ(rect.Right(), 50);
  // The parent row is rewritten from the shape too, so its text follows an edit made in a sub-row.
  EXPECT_EQ(w.View.Props.Cell(1, 3), "1,2, 50,40");

  w.Click(0, 3);
  w.Insp.GridDblClick();
  EXPECT_EQ(w.View.Props.Cell(0, 3), "+Coords");
  EXPECT_EQ(w.Insp.FirstExtraRow(), 12);
  // A double-click on a value does nothing.
  w.Click(1, 4);
  w.Insp.GridDblClick();
  EXPECT_EQ(w.View.Props.Cell(0, 3), "+Coords");
}

TEST(Insp, ExpandedCoordsStayForTheNextRectangleOnly) {
  TInspWorld w;
  TRectArea& first = w.W.Rect(w.Layer, {1, 2, 30, 40});
  TRectArea& second = w.W.Rect(w.Layer, {5, 6, 7, 8});
  TCircArea& circ = w.W.Circ(w.Layer, 50, 60, 10);
  first.SetActive(true);
  w.Click(0, 3);
  w.Insp.GridDblClick();
  second.SetActive(true);
  EXPECT_EQ(w.View.Props.Cell(0, 3), "- Coords");
  // Row 4 is the Left sub-row, now filled from the second rectangle: the expansion is kept but the
  // values are not.
  EXPECT_EQ(w.View.Props.Cell(1, 4), "5");
  circ.SetActive(true);
  // A circle needs other sub-rows, so its rows are loaded afresh and start collapsed.
  EXPECT_EQ(w.View.Props.Cell(0, 3), "+Coords");
  w.Click(0, 3);
  w.Insp.GridDblClick();
  // Index 3 is row 4, the first sub-row. Index 5 on the next line is row 6, the radius.
  EXPECT_EQ(w.View.Props.Column(0)[3], "    CentreX");
  EXPECT_EQ(w.View.Props.Column(1)[5], "10");
}

// --- which cells can be selected and typed into ----------------------------------------

TEST(Insp, CellSelectionRules) {
  TInspWorld w;
  TRectArea& rect = w.W.Rect(w.Layer, {1, 2, 30, 40});
  rect.OtherAttrs().ParseAttrs("X=1");
  rect.SetActive(true);
  struct TCase {
    TInspPage Page;
    int Col;
    int Row;
    // The result expected from GridSelectCell. It is separate from Editing because the values of
    // Coords and Shape may be selected but not typed into.
    bool Allowed;
    bool Editing;  // afterwards, in the Properties grid
  };
  // With one other attribute present, rows 1 to 11 are table rows, 12 is that attribute and 13 the
  // blank row. Names of table rows are fixed; names from row 12 on belong to the user and can be
  // selected.
  const TCase cases[] = {
      {TInspPage::Properties, 0, 1, false, true},  // a table row's name
      {TInspPage::Properties, 0, 11, false, true},
      {TInspPage::Properties, 1, 4, true, true},   // Href
      {TInspPage::Properties, 1, 3, true, false},  // +Coords
      {TInspPage::Properties, 1, 8, true, false},  // Shape
      {TInspPage::Properties, 0, 12, true, true},  // an other attribute's name
      {TInspPage::Properties, 0, 13, true, true},  // the empty row's name
      {TInspPage::Events, 0, 2, false, true},
      {TInspPage::Events, 1, 2, true, true},
      {TInspPage::Data, 0, 1, false, true},
      {TInspPage::Data, 1, 2, true, true},
  };
  for (const TCase& c : cases) {
    // Editing is switched on before each case, so a false afterwards was set by this very call and
    // is not left over from the case before.
    w.Insp.SetValueEditing(true);
    EXPECT_EQ(w.Insp.GridSelectCell(c.Page, c.Col, c.Row), c.Allowed) << c.Col << "," << c.Row;
    EXPECT_EQ(w.View.Props.Editing, c.Editing) << c.Col << "," << c.Row;
    // The position is recorded for refused cells too; the double-click on a name relies on that.
    EXPECT_EQ(w.Insp.LastCol(), c.Col);
    EXPECT_EQ(w.Insp.LastRow(), c.Row);
  }

  // A polygon's Coords is a plain row: it can be typed into, but keeps its value.
  TPolyArea& poly = w.W.Poly(w.Layer, {{0, 0}, {10, 0}, {5, 8}});
  poly.SetActive(true);
  // Without sub-rows there is nothing to expand, so the name has the two blanks of a plain row.
  ASSERT_EQ(w.View.Props.Cell(0, 3), "  Coords");
  w.Enter("  Coords", "1,1,2,2");
  EXPECT_EQ(w.View.Props.Cell(1, 3), poly.CoordsText());
  EXPECT_NE(poly.CoordsText(), "1,1,2,2");

  // While busy nothing can be selected and keys do nothing.
  w.W.Doc.BeginWait();
  // The same cell, the value of Href, was allowed in the table above, so the refusal comes from
  // the wait alone.
  EXPECT_FALSE(w.Insp.GridSelectCell(TInspPage::Properties, 1, 4));
  // The flag is cleared first so that a set flag afterwards could come only from the key press.
  w.W.Doc.SetModified(false);
  // True means that the key is used up and does not reach the editor.
  EXPECT_TRUE(w.Insp.GridKeyPress('a'));
  EXPECT_FALSE(w.W.Doc.Modified());
  EXPECT_FALSE(w.Insp.PageChanging());
  w.W.Doc.EndWait();
  EXPECT_TRUE(w.Insp.PageChanging());
}

TEST(Insp, MovingOnCommitsAnOpenEditor) {
  TInspWorld w;
  TRectArea& rect = w.W.Rect(w.Layer, {1, 2, 30, 40});
  rect.SetActive(true);
  w.Click(1, 4);
  w.Grid().Type("moved.html");
  // The commit has to happen before the current cell changes, or the text typed for row 4 would be
  // stored under Title in row 11.
  w.Click(1, 11);
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::Href), "moved.html");
  EXPECT_EQ(w.View.Props.Cell(1, 4), "moved.html");
  // Without an open editor a move stores nothing.
  w.View.Props.SetCell(1, 11, "not typed");
  // The cell text now differs from the stored title, but no editor is open. The move must go by
  // the editor, not by a difference in text.
  w.View.Props.Open = false;
  w.Click(1, 1);
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::Title), "");
}

// --- committing typed values -----------------------------------------------------------

TEST(Insp, EnterStoresAValueAndMarksTheDocumentModified) {
  TInspWorld w;
  TRectArea& rect = w.W.Rect(w.Layer, {1, 2, 30, 40});
  rect.SetActive(true);
  // Cleared after the selection, so the flag checked below can come only from the edit.
  w.W.Doc.SetModified(false);
  w.Enter("  Href", "page.html");
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::Href), "page.html");
  EXPECT_NE(rect.AreaTag().find(" HREF=\"page.html\""), std::string::npos);
  EXPECT_TRUE(w.W.Doc.Modified());

  // The page decides which grid the following clicks and typed text go to.
  w.View.Page = TInspPage::Events;
  w.Enter("  OnClick", "go()");
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::OnClick), "go()");

  // A value that breaks the quoting rules is refused with its warning.
  w.W.Ui.Answer(TMsgResult::OK);
  w.Enter("  OnClick", "say(\"hi\")");
  EXPECT_EQ(w.W.Ui.Shown.size(), 1u);
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::OnClick), "go()");
  // Enter rewrites the grids even after a refusal, so the stored value replaces the typed text. A
  // bare Commit leaves that text standing, as the test of refused attributes shows.
  EXPECT_EQ(w.View.Events.Cell(1, 2), "go()");
}

TEST(Insp, EscapeRestoresTheStoredValue) {
  TInspWorld w;
  TRectArea& rect = w.W.Rect(w.Layer, {1, 2, 30, 40});
  rect.SetActive(true);
  w.W.Doc.SetModified(false);
  w.Click(1, 4);
  w.Grid().Type("typed");
  // Escape is used up by the inspector, hence true; the ordinary key at the end returns false and
  // is left to the editor.
  EXPECT_TRUE(w.Insp.GridKeyPress('\x1b'));
  EXPECT_EQ(w.View.Props.Cell(1, 4), "#");
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::Href), "#");
  // Nothing was committed, so nothing changed.
  EXPECT_FALSE(w.W.Doc.Modified());
  EXPECT_FALSE(w.Insp.GridKeyPress('x'));
}

TEST(Insp, AnIdChangeRenamesTheAreaAndItsEntry) {
  TInspWorld w;
  TRectArea& rect = w.W.Rect(w.Layer, {1, 2, 30, 40}, "m2");
  TRectArea& other = w.W.Rect(w.Layer, {1, 2, 30, 40}, "b");
  // The drop-down is filled from the map here, once both areas exist.
  w.Insp.RebuildAreaList();
  rect.SetActive(true);
  EXPECT_EQ(w.View.AreaTexts, (TTexts{"<No Id selected>", "b", "m2"}));

  w.Enter("  Id", "A");
  EXPECT_EQ(rect.Name(), "A");
  // The entry is moved as well as renamed: "m2" stood behind "b", while "A" sorts in front of it.
  // The shown entry moves along.
  EXPECT_EQ(w.View.AreaTexts, (TTexts{"<No Id selected>", "A", "b"}));
  EXPECT_EQ(w.View.ShownArea(), "A");

  w.W.Ui.Answer(TMsgResult::OK);
  // "B" clashes with the other area's "b" because case is ignored. Neither the name nor the list
  // may change, and the Id cell in row 5 goes back to "A".
  w.Enter("  Id", "B");
  EXPECT_EQ(w.W.Ui.Texts(), TTexts{"Cannot rename :\r\nname \"B\" is already in use"});
  EXPECT_EQ(rect.Name(), "A");
  EXPECT_EQ(w.View.Props.Cell(1, 5), "A");
  EXPECT_EQ(w.View.AreaTexts, (TTexts{"<No Id selected>", "A", "b"}));

  // Clearing the ID removes the entry; giving one again adds it.
  w.Enter("  Id", "");
  EXPECT_EQ(w.View.AreaTexts, (TTexts{"<No Id selected>", "b"}));
  EXPECT_EQ(w.View.ShownArea(), "<No Id selected>");
  w.Enter("  Id", "c");
  EXPECT_EQ(w.View.AreaTexts, (TTexts{"<No Id selected>", "b", "c"}));
  EXPECT_EQ(w.View.ShownArea(), "c");
  EXPECT_EQ(other.Name(), "b");
}

TEST(Insp, OtherAttributesAreAddedRenamedAndRemoved) {
  TInspWorld w;
  TRectArea& rect = w.W.Rect(w.Layer, {1, 2, 30, 40});
  rect.SetActive(true);
  const int first = w.Insp.FirstExtraRow();
  ASSERT_EQ(w.View.Props.RowCount(), first + 1);

  // Committing the empty row without typing creates nothing.
  w.EnterAt(1, first, "");
  w.EnterAt(0, first, "");
  EXPECT_EQ(rect.OtherAttrs().Count(), 0);

  // A bare word as the value of the empty row.
  w.EnterAt(1, first, "NOHREF");
  ASSERT_EQ(rect.OtherAttrs().Count(), 1);
  EXPECT_EQ(rect.OtherAttrs().NameAt(0), "");
  EXPECT_EQ(rect.OtherAttrs().ValueAt(0), "NOHREF");
  // The bare word goes at the end of the tag without a name, an equals sign or quotes.
  EXPECT_EQ(rect.AreaTag(), "     <AREA SHAPE=\"RECT\" HREF=\"#\" COORDS=\"1,2, 30,40\" NOHREF>\r\n");
  // A new blank row appears once the old one has been used, so there is always room for one more
  // attribute here.
  EXPECT_EQ(w.View.Props.RowCount(), first + 2);

  // A name, then a value in single quotes, on the new empty row.
  w.EnterAt(0, first + 1, "data_x");
  w.EnterAt(1, first + 1, "'a b'");
  ASSERT_EQ(rect.OtherAttrs().Count(), 2);
  EXPECT_EQ(rect.OtherAttrs().NameAt(1), "data_x");
  EXPECT_EQ(rect.OtherAttrs().ValueAt(1), "a b");
  // The value is stored without its single quotes and the flag records that it had them. That is
  // how the cell below can show 'a b' again.
  EXPECT_TRUE(rect.OtherAttrs().FlagAt(1));
  EXPECT_EQ(w.View.Props.Cell(1, first + 1), "'a b'");

  // Emptying the name keeps the value as a bare word; emptying both removes it.
  w.EnterAt(0, first + 1, "");
  EXPECT_EQ(rect.OtherAttrs().Count(), 2);
  w.EnterAt(1, first + 1, "");
  EXPECT_EQ(rect.OtherAttrs().Count(), 1);
  EXPECT_EQ(w.View.Props.RowCount(), first + 2);
}

TEST(Insp, RefusedOtherAttributesChangeNothing) {
  TInspWorld w;
  TRectArea& rect = w.W.Rect(w.Layer, {1, 2, 30, 40});
  rect.OtherAttrs().ParseAttrs("Data_X=1");
  rect.SetActive(true);
  // Row first holds Data_X and the row behind it is the blank one, so the cases cover both editing
  // an attribute and adding one.
  const int first = w.Insp.FirstExtraRow();
  const int empty = first + 1;
  struct TCase {
    int Col;
    int Row;
    const char* Text;
    // Null where the wording is not checked, only that exactly one message appears.
    const char* Message;
  };
  // A value without a name must be all letters, so a blank or a digit is refused. A typed name may
  // not repeat an attribute of the area or another extra one, whatever its case: "DATA_x" clashes
  // with "Data_X". A typed name may not contain a dash either, although ParseAttrs takes DATA-X
  // from a tag. The last two cases put a quote inside the value of a named attribute.
  const TCase cases[] = {
      {1, empty, "a b",
       "Error attribute value : a b\r\nUse only English letters in such values or type name first"},
      {1, empty, "x1",
       "Error attribute value : x1\r\nUse only English letters in such values or type name first"},
      {0, empty, "HREF", "Error attribute name : HREF\r\nYou cannot use one name twice."},
      {0, empty, "href", "Error attribute name : href\r\nYou cannot use one name twice."},
      {0, empty, "onmouseover",
       "Error attribute name : onmouseover\r\nYou cannot use one name twice."},
      {0, empty, "COORDS", "Error attribute name : COORDS\r\nYou cannot use one name twice."},
      {0, empty, "DATA_x", "Error attribute name : DATA_x\r\nYou cannot use one name twice."},
      {0, empty, "a-b",
       "Error attribute name : a-b\r\nYou cannot use such characters in the attribute name."},
      {1, first, "'it's'", nullptr},
      {1, first, "say\"hi\"", nullptr},
  };
  for (const TCase& c : cases) {
    // Emptied for each case, so the count of one below belongs to this case alone.
    w.W.Ui.Shown.clear();
    w.W.Ui.Answer(TMsgResult::OK);
    w.Click(c.Col, c.Row);
    w.Grid().Type(c.Text);
    // Commit is called directly, since the Enter key would rewrite the grids and hide the text
    // that was typed.
    w.Insp.Commit();
    ASSERT_EQ(w.W.Ui.Shown.size(), 1u) << c.Text;
    if (c.Message) {
      EXPECT_EQ(w.W.Ui.Shown[0].Text, c.Message);
    }
    EXPECT_EQ(rect.OtherAttrs().Count(), 1) << c.Text;
    EXPECT_EQ(rect.OtherAttrs().NameAt(0), "Data_X");
    EXPECT_EQ(rect.OtherAttrs().ValueAt(0), "1");
    // The typed text stays until the grids are rewritten.
    EXPECT_EQ(w.View.Props.Cell(c.Col, c.Row), c.Text);
    // Escape drops the refused text. Otherwise the editor would still be open, and the click of
    // the next case would commit that text again and raise a second message.
    w.Insp.GridKeyPress('\x1b');
  }
  // Its own name again is no repetition.
  w.EnterAt(0, first, "data_x");
  EXPECT_EQ(rect.OtherAttrs().NameAt(0), "data_x");
}

TEST(Insp, StatusFillsTheMouseHandlersAndAsksBeforeOverwriting) {
  TInspWorld w;
  TRectArea& rect = w.W.Rect(w.Layer, {1, 2, 30, 40});
  rect.SetActive(true);
  w.View.Page = TInspPage::Data;
  w.Enter("  Status", "Home");
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::OnMouseOver), "window.status='Home'; return true;");
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::OnMouseOut), "window.status=''; return true;");
  // The row is blank again at once, since its text now lives in the two handlers.
  EXPECT_EQ(w.View.Data.Cell(1, 2), "");
  EXPECT_TRUE(w.W.Ui.Shown.empty());
  // The Events page shows what it made.
  EXPECT_EQ(w.View.Events.Cell(1, w.View.Events.RowOf("  OnMouseOver")),
            "window.status='Home'; return true;");

  // One answer for each handler, in the order they are asked about: OnMouseOver is kept and
  // OnMouseOut is overwritten.
  w.W.Ui.Answer(TMsgResult::No).Answer(TMsgResult::Yes);
  w.Enter("  Status", "Away");
  EXPECT_EQ(w.W.Ui.Texts(),
            (TTexts{"Attribute OnMouseOver is not empty.\r\nDo you want to overwrite it?",
                    "Attribute OnMouseOut is not empty.\r\nDo you want to overwrite it?"}));
  EXPECT_EQ(w.W.Ui.Shown[0].HelpTopic, 45);
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::OnMouseOver), "window.status='Home'; return true;");

  // The Data page takes any text: no quoting check.
  w.Enter("  Hint", "say \"x\"");
  // The Events page refuses text with such quotes, so this value shows that the Data page goes by
  // a rule of its own.
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::Title), "say \"x\"");
}

TEST(Insp, AMessageThatTakesTheActivationCommitsNothingTwice) {
  TInspWorld w;
  TRectArea& rect = w.W.Rect(w.Layer, {1, 2, 30, 40});
  rect.SetActive(true);
  // A real message box takes the activation from the inspector, which commits.
  class TStealingUi final : public TMessageUi {
  public:
    explicit TStealingUi(TInsp& insp) : Insp(insp) {}
    TMsgResult Show(const TMessageRequest& request) override {
      Texts.push_back(request.Text);
      // Calls back into the inspector while its commit is still running. The limit of five makes
      // endless nesting end in a failed expectation and not in a stack overflow.
      if (Texts.size() < 5) Insp.FormDeactivate();
      return TMsgResult::OK;
    }
    TInsp& Insp;
    TTexts Texts;
  } ui(w.Insp);
  // Puts this message box in place of the world's for the rest of the test. Declared after ui, the
  // scope is destroyed before the object it points to.
  TPlatformScope scope(&ui);
  w.Click(1, 4);
  w.Grid().Type("say\"hi\"");
  w.Insp.GridKeyPress('\r');
  // The deactivation inside the message met the same open editor with the same refused text; a
  // second commit would have added a second message.
  EXPECT_EQ(ui.Texts.size(), 1u);
}

TEST(Insp, ActivationGoesToTheValueColumns) {
  TInspWorld w;
  TRectArea& rect = w.W.Rect(w.Layer, {1, 2, 30, 40});
  rect.OtherAttrs().ParseAttrs("X=1");
  rect.SetActive(true);
  // The name of an extra attribute can be selected, which puts the grid in column 0 and gives the
  // activation something to change.
  w.Click(0, 12);
  w.Insp.FormActivate();
  for (TTableGrid* grid : {&w.View.Props, &w.View.Events, &w.View.Data}) EXPECT_EQ(grid->Col(), 1);
  // Only the column changes; the row stays where the user left it.
  EXPECT_EQ(w.View.Props.Row(), 12);

  // Deactivation commits without rewriting the grids.
  w.Grid().Type("2");
  // Counts how often the grids were rewritten; comparing it before and after shows that the
  // deactivation stored the value without doing so.
  const int syncs = w.View.Syncs;
  w.Insp.FormDeactivate();
  EXPECT_EQ(rect.OtherAttrs().ValueAt(0), "2");
  EXPECT_EQ(w.View.Syncs, syncs);

  // The Events grid's double-click goes to the value of the row.
  w.View.Page = TInspPage::Events;
  w.View.Events.MoveTo(0, 1);
  w.Insp.SelectEventValue(5);
  EXPECT_EQ(w.View.Events.Col(), 1);
  EXPECT_EQ(w.View.Events.Row(), 5);
  // Row 0 is the header and has no value to go to, so the current cell stays in row 5.
  w.Insp.SelectEventValue(0);
  EXPECT_EQ(w.View.Events.Row(), 5);
}

// --- the drop-down of IDs ----------------------------------------------------------------

TEST(Insp, TheDropDownListsTheActiveMapsIdsSorted) {
  TInspWorld w;
  TRectArea& b = w.W.Rect(w.Layer, {1, 2, 30, 40}, "b");
  // An area without an ID gets no entry, so the list below has three names for four areas.
  w.W.Rect(w.Layer, {1, 2, 30, 40});
  TLayer& second = w.W.Layer(w.Map, "l2");
  TRectArea& a = w.W.Rect(second, {1, 2, 30, 40}, "A");
  w.W.Rect(second, {1, 2, 30, 40}, "c");
  TMap& other = w.W.Map("m2");
  TLayer& otherLayer = w.W.Layer(other, "l3");
  w.W.Rect(otherLayer, {1, 2, 30, 40}, "z");

  // Activating a map rebuilds the list from it.
  w.Map.SetActive(true);
  // Sorting ignores case and spans both layers of the map, while "z" belongs to another map and is
  // left out.
  EXPECT_EQ(w.View.AreaTexts, (TTexts{"<No Id selected>", "A", "b", "c"}));
  EXPECT_EQ(w.View.ShownArea(), "<No Id selected>");

  // Choosing an entry selects its area on the map; entry 0 deselects it.
  w.Insp.AreasChange(2);
  EXPECT_TRUE(b.Active());
  EXPECT_EQ(w.Insp.Area(), &b);
  EXPECT_EQ(w.View.ShownArea(), "b");
  w.Insp.AreasChange(1);
  EXPECT_TRUE(a.Active());
  EXPECT_FALSE(b.Active());
  EXPECT_EQ(w.View.ShownArea(), "A");
  w.Insp.AreasChange(0);
  EXPECT_FALSE(a.Active());
  EXPECT_EQ(w.Insp.Area(), nullptr);
  EXPECT_EQ(w.View.Props.RowCount(), 2);

  // New areas join in their place, removed ones leave, the shown entry stays.
  w.Insp.AreasChange(3);
  TRectArea& made = w.W.Rect(w.Layer, {1, 2, 30, 40}, "B2");
  w.Insp.AddArea(made);
  EXPECT_EQ(w.View.AreaTexts, (TTexts{"<No Id selected>", "A", "b", "B2", "c"}));
  EXPECT_EQ(w.View.ShownArea(), "c");
  w.Insp.RemoveArea(b);
  EXPECT_EQ(w.View.AreaTexts, (TTexts{"<No Id selected>", "A", "B2", "c"}));
  EXPECT_EQ(w.View.ShownArea(), "c");
  w.Insp.RemoveLayerAreas(second);
  // "A" and "c" were both in the second layer. The shown entry goes with them, so the drop-down
  // falls back to entry 0.
  EXPECT_EQ(w.View.AreaTexts, (TTexts{"<No Id selected>", "B2"}));
  EXPECT_EQ(w.View.ShownArea(), "<No Id selected>");

  // Another map's IDs when it becomes the active one.
  other.SetActive(true);
  EXPECT_EQ(w.View.AreaTexts, (TTexts{"<No Id selected>", "z"}));
}

TEST(Insp, IdsReadWhileTheDocumentIsBusyJoinTheListOnceAtItsEnd) {
  TInspWorld w;
  TRectArea& shown = w.W.Rect(w.Layer, {1, 2, 30, 40}, "m");
  w.Insp.AddArea(shown);
  w.Insp.ShowAreaInList(&shown);
  ASSERT_EQ(w.View.AreaTexts, (TTexts{"<No Id selected>", "m"}));
  // Counts how often the list was written to the view.
  const int lists = w.View.Lists;

  // A page being read: its IDs come in the page's order, and the list waits.
  w.W.Doc.BeginWait();
  for (const char* id : {"q", "B", "z", "a", "N"}) w.Insp.AddArea(w.W.Rect(w.Layer, {1, 2, 3, 4}, id));
  EXPECT_EQ(w.View.AreaTexts, (TTexts{"<No Id selected>", "m"}));
  w.W.Doc.EndWait();
  // Five additions cost a single rewrite, made when the wait ends.
  EXPECT_EQ(w.View.Lists, lists + 1);
  EXPECT_EQ(w.View.AreaTexts, (TTexts{"<No Id selected>", "a", "B", "m", "N", "q", "z"}));
  EXPECT_EQ(w.View.ShownArea(), "m");
  // Entries are found in the sorted list whatever the case.
  w.Insp.AreasChange(5);
  EXPECT_EQ(w.Insp.Area()->Name(), "q");

  // A layer's areas leave in one go; the entry shown stays shown.
  TLayer& second = w.W.Layer(w.Map, "l2");
  for (const char* id : {"c", "Y", "b2"}) w.Insp.AddArea(w.W.Rect(second, {1, 2, 3, 4}, id));
  w.Insp.ShowAreaInList(w.Insp.Area());
  w.W.Doc.BeginWait();
  w.Insp.RemoveLayerAreas(second);
  w.W.Doc.EndWait();
  // With "b2", "c" and "Y" in the list, "q" stood at index 7; it is back at 5 and is still the one
  // shown.
  EXPECT_EQ(w.View.AreaTexts, (TTexts{"<No Id selected>", "a", "B", "m", "N", "q", "z"}));
  EXPECT_EQ(w.View.ShownArea(), "q");
}

TEST(Insp, DeletingTheShownAreaLeavesNothingBehind) {
  TInspWorld w;
  TRectArea& rect = w.W.Rect(w.Layer, {1, 2, 30, 40}, "a1");
  w.Insp.RebuildAreaList();
  rect.SetActive(true);
  // The inspector is not called directly here: the deletion itself has to clear both the grids and
  // the entry.
  rect.DeleteTree(3);
  EXPECT_EQ(w.Insp.Area(), nullptr);
  EXPECT_EQ(w.View.AreaTexts, TTexts{"<No Id selected>"});
  EXPECT_EQ(w.View.Props.RowCount(), 2);

  // An entry whose area went without telling the list selects nothing.
  TRectArea& gone = w.W.Rect(w.Layer, {1, 2, 30, 40}, "g");
  w.Insp.AddArea(gone);
  // With the inspector detached from the document, the deletion goes unreported and the entry "g"
  // stays at index 1 with no area behind it.
  w.W.Doc.SetInspector(nullptr);
  gone.DeleteTree(3);
  w.W.Doc.SetInspector(&w.Insp);
  w.Insp.AreasChange(1);
  EXPECT_EQ(w.Insp.Area(), nullptr);
  // The stale choice must not make some other area of the layer active either.
  EXPECT_EQ(w.Layer.ActiveChild(), nullptr);
}

TEST(Insp, BusyKeepsTheDropDownAndTheStatusBar) {
  TInspWorld w;
  TRectArea& rect = w.W.Rect(w.Layer, {1, 2, 30, 40}, "a1");
  w.Insp.RebuildAreaList();
  w.W.Doc.BeginWait();
  // Drops what was written before the wait, so that an entry for panel 1 could come only from the
  // calls below.
  w.W.Main.Status.clear();
  w.Insp.AreasChange(1);
  EXPECT_FALSE(rect.Active());
  // The choice is undone in the drop-down as well; otherwise it would name an area that is not
  // selected.
  EXPECT_EQ(w.View.ShownArea(), "<No Id selected>");
  // Outside a wait, having no area writes "<no area selected>" to this panel; during one nothing
  // is written.
  w.Insp.SelectArea(nullptr);
  EXPECT_EQ(w.W.Main.Status.count(1), 0u);
  // Ends the wait before the world is destroyed, so that it does not go down while still busy.
  w.W.Doc.EndWait();
}
