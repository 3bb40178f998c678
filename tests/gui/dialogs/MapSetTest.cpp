/*
 * Drives the map settings dialog the way a user does and checks what reaches the map. A test
 * builds a TMapSetWorld, hands WhenActive a lambda and only then calls ShowFor, which does not
 * return until the dialog is closed. Expectations inside the lambda look at the controls of the
 * open dialog, and those after ShowFor look at the map and the document. The lambda therefore has
 * to end with a click that closes the dialog, OK or Cancel. Where a message box is due, its answer
 * is queued with Ui.Answer before the dialog is shown.
 */
#include "dialogs/MapSet.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <optional>
#include <string>
#include <vector>

#include "../../core/fakes/PictureFixtures.h"
#include "../../core/fakes/ScratchFolder.h"
#include "../ModalDriver.h"
#include "DialogWorld.h"
#include "dialogs/AttrGrid.h"
#include "model/Map.h"

namespace zonemap::test {
namespace {

// Typing "width" once is enough for this message, because the size has fields of its own outside
// the grid. The tests compare the whole text, line break included.
const char* const TwiceWidth = "Error attribute name : width\r\nYou cannot use one name twice.";

// A GIF file of the given size in the scratch folder.
std::string WriteGif(const TScratchFolder& folder, const std::string& name, int width,
                     int height) {
  fixtures::TGifSpec spec;
  spec.Width = width;
  spec.Height = height;
  spec.Palette = fixtures::NumberedPalette(2);
  // The pixel value alternates between 0 and 1 by column, so it stays within the two palette
  // entries set above.
  spec.Frames.push_back(fixtures::GifFrame(width, height, [](int x, int) { return x % 2; }));
  return folder.Write(name, fixtures::MakeGif(spec));
}

// The document in the scratch folder, a map on a 20 x 10 picture shown at 100 x 50.
struct TMapSetWorld : TDialogWorld {
  // Folder has to stay above Old and New: members are initialised in the order they are declared,
  // and both write their file into it.
  TScratchFolder Folder;
  std::string Old = WriteGif(Folder, "old.gif", 20, 10);
  // At 7 x 5 this differs from the old picture and from the map's 100 x 50, so a size seen in a
  // test tells where it came from.
  std::string New = WriteGif(Folder, "new.gif", 7, 5);
  TMap& M = Map();
  TAMapSet Dialog;

  TMapSetWorld() {
    Settings.Get().HtmlDir = Folder.Path.string() + "/";
    M.SetImageSrc(Old);
    // The size is set after the source, so 100 x 50 stands whatever size the picture brings with
    // it.
    M.SetWidth(100);
    M.SetHeight(50);
    // The calls above may mark the document as modified. Clearing the flag last lets a test read
    // it as the effect of the dialog alone.
    Doc.SetModified(false);
  }

  // The focus as the user sees it: the grid's editor stands for the grid.
  static QWidget* Focus() { return QApplication::focusWidget(); }
};

void Click(QAbstractButton& button) { QTest::mouseClick(&button, Qt::LeftButton); }

// Several fields get values a new map does not have, such as a CrossSize of 25 instead of 40 and
// numbers instead of letters across, so a control that was not filled from the map would show.
TEST(MapSettings, ActivationFillsEveryControlFromTheMap) {
  TMapSetWorld w;
  w.M.ImgAttrs.ParseAttrs("BORDER=0 ALT='a b'");
  w.M.CutType = "Full";
  w.M.CrossAltName = false;
  w.M.CrossAlt = "next";
  w.M.CrossSize = 25;
  w.M.Prefix = "part";
  w.M.Suffix = "_x";
  w.M.HorzLetter = false;
  WhenActive<TAMapSet>([&](TAMapSet& d) {
    EXPECT_EQ(d.windowTitle(), "Map Settings");
    EXPECT_EQ(d.TargetMap(), &w.M);
    EXPECT_EQ(d.PageControl().currentWidget(), &d.TabAttributes());
    EXPECT_EQ(d.NameEdit().text(), "map");
    EXPECT_EQ(d.SourceEdit().text(), "old.gif");  // relative to the document's folder
    EXPECT_EQ(d.WidthEdit().text(), "100");
    EXPECT_EQ(d.HeightEdit().text(), "50");
    // The preview goes by the picture's own 20 x 10, not by the 100 x 50 at which the map shows
    // it.
    EXPECT_EQ(d.PreviewPicture().Width(), 20);
    EXPECT_EQ(d.Image().size(), QSize(20, 10));
    EXPECT_TRUE(d.RadioFull().isChecked());
    EXPECT_TRUE(d.RadioAlt().isChecked());
    EXPECT_EQ(d.CrossAltEdit().text(), "next");
    EXPECT_EQ(d.SizeEdit().text(), "25");
    EXPECT_EQ(d.OtherGrid().AttrRowCount(), 3);
    // CellText and FocusCell take the column first and then the row. Attributes start at row 1,
    // with the name in column 0 and the value in column 1.
    EXPECT_EQ(d.OtherGrid().CellText(0, 1), "BORDER");
    EXPECT_EQ(d.OtherGrid().CellText(1, 2), "'a b'");
    EXPECT_EQ(d.OtherGrid().columnWidth(0), 100);
    EXPECT_EQ(d.HorzCombo().currentText(), "numbers");
    EXPECT_EQ(d.VertCombo().currentText(), "letters");
    // Built as prefix, horizontal part, vertical part, suffix: "part" + "1" + "a" + "_x", then
    // ".html". The 1 comes first because HorzLetter is false.
    EXPECT_EQ(d.ExampleEdit().text(), "part1a_x.html");
    EXPECT_TRUE(d.ExampleEdit().isReadOnly());
    Click(d.CancelButton());
  });
  EXPECT_FALSE(w.Dialog.ShowFor(w.M));
  // The dialog points to the map only while it is shown, so nothing may ask for TargetMap after
  // ShowFor has returned.
  EXPECT_EQ(w.Dialog.TargetMap(), nullptr);
  EXPECT_FALSE(w.Doc.Modified());
}

TEST(MapSettings, OkTakesEverythingOverAndMarksTheDocumentModified) {
  TMapSetWorld w;
  w.Ui.Answer(TMsgResult::OK);  // the page has no IMG tag for the renamed map yet
  WhenActive<TAMapSet>([&](TAMapSet& d) {
    TypeInto(d.NameEdit(), "world");
    TypeInto(d.SourceEdit(), "new.gif");
    TypeInto(d.WidthEdit(), "30");
    TypeInto(d.HeightEdit(), "40");
    d.OtherGrid().FocusCell({0, 2});
    TypeInto(d.OtherGrid().Editor(), "ALT");
    // This is Qt's own call: row before column, both counted from 0 and without the row above the
    // attributes. (1, 1) is thus the cell that FocusCell would call {1, 2}, the value of ALT.
    d.OtherGrid().setCurrentCell(1, 1);
    TypeInto(d.OtherGrid().Editor(), "'x y'");  // left typed in the cell; OK takes it
    d.PageControl().setCurrentWidget(&d.TabCut());
    Click(d.RadioAll());
    TypeInto(d.SizeEdit(), "12");
    QTest::mouseClick(&d.CrossAltEdit(), Qt::LeftButton);
    EXPECT_TRUE(d.RadioAlt().isChecked());  // a press in the edit chooses "Other Alt"
    TypeInto(d.CrossAltEdit(), "go");
    TypeInto(d.PrefixEdit(), "w");
    TypeInto(d.SuffixEdit(), "_s");
    // Numbers down the side mean letters across, so HorzLetter is expected to be true below.
    d.VertCombo().setCurrentText("numbers");
    Click(d.OkButton());
  });
  EXPECT_TRUE(w.Dialog.ShowFor(w.M));
  EXPECT_EQ(w.M.Name(), "world");
  // The field held just "new.gif"; the map gets the full path, resolved against the document's
  // folder.
  EXPECT_EQ(w.M.ImageSrc(), w.New);
  EXPECT_EQ(w.M.Picture().Width(), 7);
  // The typed size wins over the picture's own.
  EXPECT_EQ(w.M.Width(), 30);
  EXPECT_EQ(w.M.Height(), 40);
  // A bare value comes out in double quotes, while a value typed with its own quotes keeps them.
  // The text starts with a space so that it can follow other attributes.
  EXPECT_EQ(w.M.ImgAttrs.BuildAttrs(), " BORDER=\"0\" ALT='x y'");
  EXPECT_EQ(w.M.CutType, "All");
  EXPECT_EQ(w.M.CrossSize, 12);
  EXPECT_FALSE(w.M.CrossAltName);
  EXPECT_EQ(w.M.CrossAlt, "go");
  EXPECT_EQ(w.M.Prefix, "w");
  EXPECT_EQ(w.M.Suffix, "_s");
  EXPECT_TRUE(w.M.HorzLetter);
  EXPECT_TRUE(w.Doc.Modified());
}

TEST(MapSettings, AnAttributeNamedWidthIsRefusedAtItsNameCell) {
  TMapSetWorld w;
  w.Ui.Answer(TMsgResult::OK);
  WhenActive<TAMapSet>([&](TAMapSet& d) {
    d.PageControl().setCurrentWidget(&d.TabCut());
    // A valid size, typed so that the map shows how far OK got before the attributes stopped it.
    TypeInto(d.SizeEdit(), "12");
    d.OtherGrid().FocusCell({0, 2});
    TypeInto(d.OtherGrid().Editor(), "width");
    QTest::keyClick(&d.OtherGrid().Editor(), Qt::Key_Return);
    Click(d.OkButton());
    EXPECT_EQ(w.Ui.Texts(), std::vector<std::string>{TwiceWidth});
    EXPECT_TRUE(d.isVisible());
    // OK was clicked with the cut settings in front. The page has to change first, as the cell
    // editor could not take the focus on a hidden page.
    EXPECT_EQ(d.PageControl().currentWidget(), &d.TabAttributes());
    EXPECT_EQ(d.OtherGrid().CurrentCell(), (TAttrCell{0, 2}));
    EXPECT_EQ(TMapSetWorld::Focus(), &d.OtherGrid().Editor());
    // What came before the attributes is in the map; the attributes are not.
    EXPECT_EQ(w.M.CrossSize, 12);
    EXPECT_EQ(w.M.ImgAttrs.BuildAttrs(), " BORDER=\"0\"");
    Click(d.CancelButton());
  });
  EXPECT_FALSE(w.Dialog.ShowFor(w.M));
  EXPECT_EQ(w.M.CrossSize, 12);  // Cancel keeps what the stopped OK took over
  EXPECT_EQ(w.M.ImgAttrs.BuildAttrs(), " BORDER=\"0\"");
}

// Names are compared without regard to case: "border" in row 1 and "BORDER" in row 3 clash. The
// later one is reported and gets the focus, and the map keeps all three attributes.
TEST(MapSettings, ARepeatedNameIsRefusedInUpperCase) {
  TMapSetWorld w;
  w.M.ImgAttrs.ParseAttrs("border=0 ALT=x BORDER=1");
  w.Ui.Answer(TMsgResult::OK);
  WhenActive<TAMapSet>([&](TAMapSet& d) {
    Click(d.OkButton());
    EXPECT_EQ(w.Ui.Texts(), std::vector<std::string>{
                                "Error attribute name : BORDER\r\nYou cannot use one name twice."});
    EXPECT_EQ(d.OtherGrid().CurrentCell(), (TAttrCell{0, 3}));
    EXPECT_EQ(TMapSetWorld::Focus(), &d.OtherGrid().Editor());
    Click(d.CancelButton());
  });
  EXPECT_FALSE(w.Dialog.ShowFor(w.M));
  EXPECT_EQ(w.M.ImgAttrs.BuildAttrs(), " border=\"0\" ALT=\"x\" BORDER=\"1\"");
}

// The cut size is checked before anything is written to the map, so the valid name, source and
// width typed here are not taken over either.
TEST(MapSettings, ABadSizeSwitchesToCutSettingsWithNothingChanged) {
  TMapSetWorld w;
  w.Ui.Answer(TMsgResult::OK);
  WhenActive<TAMapSet>([&](TAMapSet& d) {
    TypeInto(d.NameEdit(), "other");
    TypeInto(d.SourceEdit(), "new.gif");
    TypeInto(d.WidthEdit(), "30");
    TypeInto(d.SizeEdit(), "4x");
    Click(d.OkButton());
    EXPECT_EQ(w.Ui.Texts(), std::vector<std::string>{"'4x' is not a valid integer value."});
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.PageControl().currentWidget(), &d.TabCut());
    EXPECT_EQ(TMapSetWorld::Focus(), &d.SizeEdit());
    Click(d.CancelButton());
  });
  EXPECT_FALSE(w.Dialog.ShowFor(w.M));
  EXPECT_EQ(w.M.Name(), "map");
  // 40 is what a new map has; the text "4x" never reached it.
  EXPECT_EQ(w.M.CrossSize, 40);
  EXPECT_EQ(w.M.ImageSrc(), w.Old);
  EXPECT_EQ(w.M.Width(), 100);
  EXPECT_FALSE(w.Doc.Modified());
}

// OK takes the cut size, the source, the width and the height in that order, and the name after
// them. Here the new source first makes the map 7 x 5, the width then becomes 30, and "4x" stops
// the rest. That leaves 30 x 5 and the old name.
TEST(MapSettings, ABadHeightKeepsWhatWasTakenOverBeforeIt) {
  TMapSetWorld w;
  w.Ui.Answer(TMsgResult::OK);
  WhenActive<TAMapSet>([&](TAMapSet& d) {
    TypeInto(d.NameEdit(), "other");
    TypeInto(d.SourceEdit(), "new.gif");
    TypeInto(d.WidthEdit(), "30");
    TypeInto(d.SizeEdit(), "12");
    // The other page is brought to the front so that the jump back to the height field can be
    // seen.
    d.PageControl().setCurrentWidget(&d.TabCut());
    TypeInto(d.HeightEdit(), "4x");
    Click(d.OkButton());
    EXPECT_EQ(w.Ui.Texts(), std::vector<std::string>{"'4x' is not a valid integer value."});
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.PageControl().currentWidget(), &d.TabAttributes());
    EXPECT_EQ(TMapSetWorld::Focus(), &d.HeightEdit());
    Click(d.CancelButton());
  });
  EXPECT_FALSE(w.Dialog.ShowFor(w.M));
  EXPECT_EQ(w.M.CrossSize, 12);
  EXPECT_EQ(w.M.ImageSrc(), w.New);
  EXPECT_EQ(w.M.Width(), 30);
  EXPECT_EQ(w.M.Height(), 5);  // the new picture's own
  EXPECT_EQ(w.M.Name(), "map");
}

TEST(MapSettings, ARefusedNameStillTakesTheRestOver) {
  TMapSetWorld w;
  // A second map in the same document. Its name differs from the typed "TAKEN" only in case, which
  // is enough for a refusal.
  TNodeData::Create<TMap>(w.Doc, "taken");
  w.Ui.Answer(TMsgResult::OK);
  WhenActive<TAMapSet>([&](TAMapSet& d) {
    TypeInto(d.NameEdit(), "TAKEN");
    TypeInto(d.PrefixEdit(), "p");
    Click(d.OkButton());
  });
  // Unlike a bad number, a refused name does not keep the dialog open: ShowFor reports true and
  // only the name stays as it was.
  EXPECT_TRUE(w.Dialog.ShowFor(w.M));
  ASSERT_EQ(w.Ui.Texts().size(), 1u);
  EXPECT_NE(w.Ui.Texts()[0].find("TAKEN"), std::string::npos);
  EXPECT_EQ(w.M.Name(), "map");
  EXPECT_EQ(w.M.Prefix, "p");
  EXPECT_TRUE(w.Doc.Modified());
}

TEST(MapSettings, TheExampleFollowsTheNamingControls) {
  TMapSetWorld w;
  WhenActive<TAMapSet>([&](TAMapSet& d) {
    d.PageControl().setCurrentWidget(&d.TabCut());
    EXPECT_EQ(d.HorzCombo().currentText(), "letters");  // a new map's
    TypeInto(d.PrefixEdit(), "map");
    TypeInto(d.SuffixEdit(), "_p");
    EXPECT_EQ(d.ExampleEdit().text(), "mapa1_p.html");
    // The two combos mirror each other: changing one switches the other, so there is always one
    // letter and one number. With "numbers" across, "mapa1_p" turns into "map1a_p".
    d.HorzCombo().setCurrentText("numbers");
    EXPECT_EQ(d.VertCombo().currentText(), "letters");
    EXPECT_EQ(d.ExampleEdit().text(), "map1a_p.html");
    d.VertCombo().setCurrentText("numbers");
    EXPECT_EQ(d.HorzCombo().currentText(), "letters");
    EXPECT_EQ(d.ExampleEdit().text(), "mapa1_p.html");
    d.VertCombo().setCurrentText("letters");
    EXPECT_EQ(d.HorzCombo().currentText(), "numbers");
    Click(d.CancelButton());
  });
  w.Dialog.ShowFor(w.M);
  // The combos were left on numbers across, so a true value here shows that Cancel did not write
  // them to the map.
  EXPECT_TRUE(w.M.HorzLetter);
  EXPECT_EQ(w.M.Prefix, "map");
}

TEST(MapSettings, TheSourceFillsTheSizeOnlyWithThePreviewOn) {
  TMapSetWorld w;
  std::vector<std::optional<std::string>> picks{w.New, std::nullopt, w.New};
  std::vector<std::string> folders;
  // Stands in for the file dialog and hands out the picks in order, nullopt meaning cancelled. It
  // serves exactly three clicks on Open; a fourth would call front() on an empty vector, which is
  // undefined.
  w.Dialog.PictureChooser = [&](const std::string& folder) {
    folders.push_back(folder);
    std::optional<std::string> pick = picks.front();
    picks.erase(picks.begin());
    return pick;
  };
  WhenActive<TAMapSet>([&](TAMapSet& d) {
    TypeInto(d.SourceEdit(), "new.gif");
    QTest::keyClick(&d.SourceEdit(), Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());  // Enter in "Source" is no OK
    EXPECT_EQ(d.WidthEdit().text(), "7");
    EXPECT_EQ(d.HeightEdit().text(), "5");
    EXPECT_EQ(d.Image().size(), QSize(7, 5));

    Click(d.Stretch());
    // A stretched image takes the size of the scroll box less 4 pixels each way, whatever the
    // picture measures.
    EXPECT_EQ(d.Image().size(), d.ScrollBox().size() - QSize(4, 4));
    Click(d.Stretch());

    // A file that cannot be read shows nothing and gives no size.
    TypeInto(d.SourceEdit(), "missing.gif");
    QTest::keyClick(&d.SourceEdit(), Qt::Key_Return);
    EXPECT_TRUE(d.PreviewPicture().Empty());
    EXPECT_EQ(d.WidthEdit().text(), "7");

    Click(d.Preview());
    EXPECT_FALSE(d.Preview().isChecked());
    // Sizes that belong to neither picture, so that a pick which filled them in would be noticed.
    TypeInto(d.WidthEdit(), "100");
    TypeInto(d.HeightEdit(), "50");
    Click(d.Open());  // picks new.gif with the preview off
    EXPECT_EQ(d.SourceEdit().text(), "new.gif");
    EXPECT_EQ(d.WidthEdit().text(), "100");
    EXPECT_TRUE(d.PreviewPicture().Empty());

    // A name other than the last pick, so that a cancelled choice which still wrote to the field
    // would show.
    TypeInto(d.SourceEdit(), "old.gif");
    Click(d.Open());  // cancelled
    EXPECT_EQ(d.SourceEdit().text(), "old.gif");

    Click(d.ResetButton());  // turns the preview on and takes the picture's size
    EXPECT_TRUE(d.Preview().isChecked());
    EXPECT_EQ(d.WidthEdit().text(), "20");
    EXPECT_EQ(d.HeightEdit().text(), "10");

    Click(d.Open());  // preview on: the picked file gives its size
    EXPECT_EQ(d.WidthEdit().text(), "7");
    Click(d.CancelButton());
  });
  EXPECT_FALSE(w.Dialog.ShowFor(w.M));
  // One entry for each click on Open, the cancelled one included.
  EXPECT_EQ(folders, (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(w.M.ImageSrc(), w.Old);
}

TEST(MapSettings, PreviewAndStretchAreStoredSettings) {
  TMapSetWorld w;
  EXPECT_EQ(w.Dialog.StoredCheckBox(TStoredCheckBox::MapSettingsPreview), true);
  EXPECT_EQ(w.Dialog.StoredCheckBox(TStoredCheckBox::MapSettingsStretch), false);
  w.Dialog.SetStoredCheckBox(TStoredCheckBox::MapSettingsPreview, false);
  w.Dialog.SetStoredCheckBox(TStoredCheckBox::MapSettingsStretch, true);
  WhenActive<TAMapSet>([&](TAMapSet& d) {
    EXPECT_FALSE(d.Preview().isChecked());
    EXPECT_TRUE(d.PreviewPicture().Empty());  // the preview is off
    EXPECT_TRUE(d.Stretch().isChecked());
    // Turns the preview back on. Together with Cancel this shows that the box keeps its state even
    // when the map's settings are dropped.
    Click(d.Preview());
    Click(d.CancelButton());
  });
  w.Dialog.ShowFor(w.M);
  // The boxes keep their states from one use to the next.
  EXPECT_EQ(w.Dialog.StoredCheckBox(TStoredCheckBox::MapSettingsPreview), true);
  EXPECT_EQ(w.Dialog.StoredCheckBox(TStoredCheckBox::MapSettingsStretch), true);
}

}  // namespace
}  // namespace zonemap::test
