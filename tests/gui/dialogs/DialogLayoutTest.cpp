// Every dialog at its own size: no label or field clipped or outside the dialog, no
// plain caption read as rich text, and a Tab order that follows what the eye reads. The
// same cases run again at QT_SCALE_FACTOR=2 (see CMakeLists.txt).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DialogWorld.h"
#include "dialogs/About.h"
#include "dialogs/AttrGrid.h"
#include "dialogs/CutLines.h"
#include "dialogs/Guide.h"
#include "dialogs/HelpLang.h"
#include "dialogs/LayerSet.h"
#include "dialogs/Links.h"
#include "dialogs/MapSet.h"
#include "dialogs/NewMap.h"
#include "dialogs/OptForm.h"
#include "source/SearchDialog.h"

namespace zonemap::test {
namespace {

struct TDialogCase {
  const char* Name;
  std::function<std::unique_ptr<QDialog>()> Make;
};

std::vector<TDialogCase> Dialogs() {
  return {
      {"About", [] { return std::make_unique<TAAbout>(); }},
      {"Options", [] { return std::make_unique<TAOpt>(); }},
      {"Map Settings", [] { return std::make_unique<TAMapSet>(); }},
      {"Layer Settings", [] { return std::make_unique<TALayerSet>(); }},
      {"New Map", [] { return std::make_unique<TANewMap>(); }},
      {"Guidelines Setup", [] { return std::make_unique<TAGuide>(); }},
      {"Cutlines Setup", [] { return std::make_unique<TACut>(); }},
      {"Help Language", [] { return std::make_unique<TAHelpLang>(); }},
      {"Links", [] { return std::make_unique<TALinks>(); }},
      {"Find", [] { return std::make_unique<TASearchDialog>(TASearchDialog::TKind::Find); }},
      {"Replace",
       [] { return std::make_unique<TASearchDialog>(TASearchDialog::TKind::Replace); }},
  };
}

QRect InDialog(const QWidget& widget, const QWidget& dialog) {
  return QRect(widget.mapTo(&dialog, QPoint(0, 0)), widget.size());
}

bool Shown(const QWidget& widget, const QWidget& dialog) {
  return widget.isVisibleTo(&dialog) && widget.window() == &dialog;
}

// Every page of every tab widget in turn, the first one as shown.
void ForEachPage(QDialog& dialog, const std::function<void(const std::string&)>& check) {
  const QList<QTabWidget*> tabs = dialog.findChildren<QTabWidget*>();
  if (tabs.isEmpty()) {
    check("");
    return;
  }
  for (QTabWidget* tab : tabs) {
    for (int i = 0; i < tab->count(); ++i) {
      tab->setCurrentIndex(i);
      QApplication::processEvents();
      check(tab->tabText(i).toStdString());
    }
    tab->setCurrentIndex(0);
  }
}

// Every dialog shown, every page of it in turn.
void ForEachDialogPage(const std::function<void(QDialog&)>& check) {
  TDialogWorld world;
  for (const TDialogCase& c : Dialogs()) {
    SCOPED_TRACE(c.Name);
    std::unique_ptr<QDialog> dialog = c.Make();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    ForEachPage(*dialog, [&](const std::string& page) {
      SCOPED_TRACE(page);
      check(*dialog);
    });
    dialog->hide();
  }
}

TEST(DialogLayout, NothingIsClippedOrOutsideTheDialog) {
  ForEachDialogPage([](QDialog& shown) {
    QDialog* dialog = &shown;
    const QRect inside = dialog->rect();
    for (QWidget* widget : dialog->findChildren<QWidget*>()) {
      if (!Shown(*widget, *dialog)) continue;
      const bool control = qobject_cast<QLabel*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                           qobject_cast<QAbstractButton*>(widget) ||
                           qobject_cast<QComboBox*>(widget) ||
                           qobject_cast<QAbstractItemView*>(widget);
      if (!control || widget->parentWidget()->inherits("QAbstractScrollArea") ||
          qobject_cast<QAbstractItemView*>(widget->parentWidget()->parentWidget()))
        continue;  // the grids' own cell editors and headers live inside them
      if (auto* label = qobject_cast<QLabel*>(widget); label && label->text().isEmpty())
        continue;  // a picture's preview, empty until there is a picture
      const std::string what = widget->metaObject()->className() + std::string(" ") +
                               widget->objectName().toStdString();
      const QSize least = widget->minimumSizeHint();
      if (least.isValid()) {
        EXPECT_GE(widget->width(), least.width()) << what;
        EXPECT_GE(widget->height(), least.height()) << what;
      }
      EXPECT_TRUE(inside.contains(InDialog(*widget, *dialog))) << what;
      if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->textFormat() == Qt::AutoText && label->pixmap().isNull() &&
            !label->text().contains(QLatin1String("<a "))) {
          EXPECT_FALSE(Qt::mightBeRichText(label->text())) << label->text().toStdString();
        }
      }
    }
    // A grid of attributes leaves its values room.
    for (TAttrGrid* grid : dialog->findChildren<TAttrGrid*>()) {
      if (!Shown(*grid, *dialog)) continue;
      EXPECT_GE(grid->viewport()->width() - grid->columnWidth(0), 100);
    }
  });
}

// The focusable widgets in the order Tab reaches them.
std::vector<QWidget*> TabChain(QDialog& dialog) {
  std::vector<QWidget*> chain;
  QWidget* widget = &dialog;
  for (int guard = 0; guard < 1000; ++guard) {
    widget = widget->nextInFocusChain();
    if (widget == &dialog) break;
    if (Shown(*widget, dialog) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus))
      chain.push_back(widget);
  }
  return chain;
}

// Of two widgets in one box, one above the other and sharing some width, Tab reaches the
// upper one first.
TEST(DialogLayout, TabFollowsTheVisualOrder) {
  ForEachDialogPage([](QDialog& shown) {
    QDialog* dialog = &shown;
    const std::vector<QWidget*> chain = TabChain(*dialog);
    for (std::size_t i = 0; i < chain.size(); ++i) {
      for (std::size_t j = i + 1; j < chain.size(); ++j) {
        QWidget* first = chain[i];
        QWidget* later = chain[j];
        if (first->parentWidget() != later->parentWidget()) continue;
        const QRect a = InDialog(*first, *dialog);
        const QRect b = InDialog(*later, *dialog);
        const bool shareWidth = a.left() < b.right() && b.left() < a.right();
        EXPECT_FALSE(shareWidth && b.bottom() < a.top())
            << later->objectName().toStdString() << " (below) is reached after "
            << first->objectName().toStdString();
      }
    }
  });
}

// Typed after one Tab from "Find what", the text lands in "Replace with".
TEST(DialogLayout, TabFromFindWhatGoesToReplaceWith) {
  TASearchDialog dialog(TASearchDialog::TKind::Replace);
  dialog.ShowDialog();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  auto* find = dialog.findChild<QLineEdit*>(QStringLiteral("FindEdit"));
  auto* replace = dialog.findChild<QLineEdit*>(QStringLiteral("ReplaceEdit"));
  ASSERT_TRUE(find && replace);
  QTest::keyClicks(find, QStringLiteral("old"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("new"));
  EXPECT_EQ(find->text(), QStringLiteral("old"));
  EXPECT_EQ(replace->text(), QStringLiteral("new"));
}

}  // namespace
}  // namespace zonemap::test
