/*
 * Runs the open and save dialogs on a temporary folder and checks the filters they offer, the
 * title and folder they show and the path they return. The dialogs block until closed, so a test
 * hands WhenModal its action first and then makes the call; the action types a name or rejects the
 * dialog while the call is waiting.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <string>

#include "ModalDriver.h"
#include "platform/QtFileDialogs.h"

namespace zonemap {
namespace {

using test::WhenModal;

TEST(QtFileDialogs, FiltersKeepTheirDescriptionsAndAllFilesMeansAll) {
  const QStringList documents = TQtFileDialogs::NameFilters(TQtFileDialogs::DocumentFilter);
  // The description keeps its own brackets, even the space in "*. zon"; the patterns for Qt follow
  // in a second pair, parted by spaces instead of commas. "*.*" becomes "*", which also takes
  // names without a dot.
  EXPECT_EQ(documents, (QStringList{"Zonemap files (*.html,*.htm,*. zon) (*.html *.htm *.zon)",
                                    "Zonemap project file (*.zon) (*.zon)",
                                    "HTML document  (*.html,*.htm) (*.html *.htm)",
                                    "All files (*.*) (*)"}));
  const QStringList pictures = TQtFileDialogs::NameFilters(TQtFileDialogs::PictureFilter);
  ASSERT_EQ(pictures.size(), 6);
  // Every format read, first; the dialog shows the description only.
  EXPECT_EQ(pictures[0], "Pictures (*.gif *.jpg *.jpeg *.png *.webp) (*.gif *.jpg *.jpeg *.png *.webp)");
  EXPECT_EQ(pictures[3], "PNG files (*.png) (*.png)");
  EXPECT_EQ(pictures[4], "WebP files (*.webp) (*.webp)");
  EXPECT_TRUE(TQtFileDialogs::NameFilters("").isEmpty());
}

struct TFolder {
  TFolder() { EXPECT_TRUE(Dir.isValid()); }
  std::string Path() const { return Dir.path().toStdString() + "/"; }
  std::string Make(const QString& name) const {
    QFile file(Dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return Dir.filePath(name).toStdString();
  }
  // Removes the folder and the files made in it when the test ends.
  QTemporaryDir Dir;
};

// Types name into the dialog's file name field and presses Enter.
void Choose(QFileDialog& dialog, const QString& name) {
  auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
  // A failure here leaves only Choose; WhenModal then closes the window, so the blocked call still
  // returns.
  ASSERT_TRUE(field);
  field->setText(name);
  QTest::keyClick(field, Qt::Key_Return);
}

TEST(QtFileDialogs, OpenShowsTheFiltersInTheFolderAndGivesTheFile) {
  TFolder folder;
  const std::string page = folder.Make("index.html");
  QString title, shownFilter;
  QDir start;
  WhenModal<QFileDialog>([&](QFileDialog& dialog) {
    title = dialog.windowTitle();
    start = dialog.directory();
    if (auto* filters = dialog.findChild<QComboBox*>("fileTypeCombo")) shownFilter = filters->itemText(0);
    Choose(dialog, "index.html");
  });
  EXPECT_EQ(TQtFileDialogs().OpenDocument(folder.Path()), page);
  EXPECT_EQ(title, "Open");
  EXPECT_EQ(start.absolutePath(), folder.Dir.path());
  // The patterns Qt needs stay hidden behind the description.
  EXPECT_EQ(shownFilter, "Zonemap files (*.html,*.htm,*. zon)");

  // A cancelled dialog gives no value rather than an empty path.
  WhenModal<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
  EXPECT_EQ(TQtFileDialogs().OpenPicture(folder.Path()), std::nullopt);
}

TEST(QtFileDialogs, SaveAddsHtmlAndAsksBeforeOverwriting) {
  TFolder folder;
  QString title;
  WhenModal<QFileDialog>([&](QFileDialog& dialog) {
    title = dialog.windowTitle();
    Choose(dialog, "new");
  });
  EXPECT_EQ(TQtFileDialogs().SaveDocument(folder.Path()), folder.Dir.filePath("new.html").toStdString());
  EXPECT_EQ(title, "Save As");

  const std::string old = folder.Make("old.html");
  bool asked = false;
  WhenModal<QFileDialog>([&](QFileDialog& dialog) {
    // Set up before Choose, because the key press there opens the question, which blocks in turn.
    // The timer fires inside that inner wait and presses Yes.
    WhenModal<QMessageBox>([&](QMessageBox& question) {
      asked = true;
      question.button(QMessageBox::Yes)->click();
    });
    Choose(dialog, "old.html");
  });
  EXPECT_EQ(TQtFileDialogs().SaveDocument(folder.Path()), old);
  EXPECT_TRUE(asked);
}

}  // namespace
}  // namespace zonemap
