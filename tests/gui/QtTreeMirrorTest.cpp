/*
 * Checks a mirror that keeps a QTreeWidget in step through integer-like handles instead of item
 * pointers. The tests change the tree through the mirror and then read the widget itself: its
 * shape as text, its icons, its current item, and the signals it or its model sent. Handles
 * outlive moves, and a handle whose item is gone looks up to null. Between BeginUpdate and the
 * matching EndUpdate new items may wait outside the tree, so several tests look at what has to be
 * in place before, during and after such a span.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTreeWidget>

#include <string>

#include "platform/QtTreeMirror.h"
#include "platform/TreeIcons.h"

namespace zonemap {
namespace {

// The tree as text: an item's text, then its children in brackets.
std::string Shape(const QTreeWidgetItem* item) {
  // Recursion gives nested brackets: a root doc holding m1 with child a, and then m2, reads
  // "doc(m1(a),m2)".
  std::string text = item->text(0).toStdString();
  if (item->childCount() == 0) return text;
  text += '(';
  for (int i = 0; i < item->childCount(); ++i) text += (i ? "," : "") + Shape(item->child(i));
  return text + ')';
}

struct TMirrorFixture {
  TMirrorFixture() : Mirror(Tree) { Mirror.SetText(Mirror.RootItem(), "doc"); }
  TTreeItem Add(TTreeItem parent, bool first, const std::string& text) {
    const TTreeItem item = Mirror.AddItem(parent, first);
    Mirror.SetText(item, text);
    return item;
  }
  // The qualified name is needed because this member hides the free function of the same name.
  std::string Shape() const { return zonemap::Shape(Tree.topLevelItem(0)); }

  // Declared before Mirror, which holds on to it: the tree is built first and is still alive when
  // the mirror is destroyed.
  QTreeWidget Tree;
  TQtTreeMirror Mirror;
};

TEST(QtTreeMirror, TakesTheTreesFirstItemAsRoot) {
  QTreeWidget tree;
  auto* designed = new QTreeWidgetItem(&tree);
  TQtTreeMirror mirror(tree);
  EXPECT_EQ(tree.topLevelItemCount(), 1);
  EXPECT_EQ(mirror.ItemOf(mirror.RootItem()), designed);
  EXPECT_EQ(mirror.HandleOf(designed), mirror.RootItem());

  // A tree without items gets its root from the mirror, which the fixture relies on.
  QTreeWidget empty;
  TQtTreeMirror made(empty);
  ASSERT_EQ(empty.topLevelItemCount(), 1);
  EXPECT_EQ(made.ItemOf(made.RootItem()), empty.topLevelItem(0));
}

TEST(QtTreeMirror, ItemsGoFirstOrLastAndMoveWithTheirSubtree) {
  TMirrorFixture f;
  const TTreeItem root = f.Mirror.RootItem();
  const TTreeItem m1 = f.Add(root, false, "m1");
  const TTreeItem m2 = f.Add(root, false, "m2");
  // Both go in as first child, so the later l2 ends up ahead of l1.
  const TTreeItem l1 = f.Add(m1, true, "l1");
  const TTreeItem l2 = f.Add(m1, true, "l2");
  const TTreeItem a = f.Add(l1, false, "a");
  const TTreeItem b = f.Add(l1, false, "b");
  EXPECT_EQ(f.Shape(), "doc(m1(l2,l1(a,b)),m2)");

  // Qt's view forgets that an item was expanded once it is taken out of the tree, so a move has to
  // carry this over.
  f.Mirror.ItemOf(l1)->setExpanded(true);
  f.Mirror.MoveItem(l1, m2, NoTreeItem);
  EXPECT_EQ(f.Shape(), "doc(m1(l2),m2(l1(a,b)))");
  EXPECT_TRUE(f.Mirror.ItemOf(l1)->isExpanded());

  // The third argument is the sibling to land in front of; NoTreeItem puts the item last. Here b
  // goes before a, turning (a,b) into (b,a).
  f.Mirror.MoveItem(b, l1, a);
  EXPECT_EQ(f.Shape(), "doc(m1(l2),m2(l1(b,a)))");
  f.Mirror.MoveItem(b, l2, NoTreeItem);
  f.Mirror.MoveItem(a, l2, b);
  EXPECT_EQ(f.Shape(), "doc(m1(l2(a,b)),m2(l1))");

  // What no tree can do leaves it as it is.
  f.Mirror.MoveItem(m1, l2, NoTreeItem);  // into its own subtree
  // The root has no parent to leave, and m2 lies below it.
  f.Mirror.MoveItem(root, m2, NoTreeItem);
  f.Mirror.MoveItem(a, l2, a);
  EXPECT_EQ(f.Mirror.AddItem(12345, false), NoTreeItem);
  EXPECT_EQ(f.Shape(), "doc(m1(l2(a,b)),m2(l1))");
}

TEST(QtTreeMirror, DeletedItemsLeaveNoHandleBehind) {
  TMirrorFixture f;
  const TTreeItem map = f.Add(f.Mirror.RootItem(), false, "m");
  const TTreeItem layer = f.Add(map, false, "l");
  const TTreeItem area = f.Add(layer, false, "a");
  f.Mirror.DeleteItem(area);
  EXPECT_EQ(f.Shape(), "doc(m(l))");
  EXPECT_EQ(f.Mirror.ItemOf(area), nullptr);

  // An item deleted with children left over takes their handles with it.
  f.Add(layer, false, "left over");
  f.Mirror.DeleteItem(map);
  EXPECT_EQ(f.Shape(), "doc");
  // The layer was never deleted by name, only through its parent, yet its handle must be dead too
  // or it would lead to a freed item.
  EXPECT_EQ(f.Mirror.ItemOf(layer), nullptr);
  f.Mirror.SetText(layer, "gone");  // does nothing
  f.Mirror.DeleteItem(f.Mirror.RootItem());
  EXPECT_EQ(f.Shape(), "doc");
}

TEST(QtTreeMirror, KeepsTheNodeOfEachItem) {
  TMirrorFixture f;
  // Only the addresses count here; the mirror never follows them.
  int docPlace = 0, mapPlace = 0;
  auto* doc = reinterpret_cast<TNodeData*>(&docPlace);
  auto* map = reinterpret_cast<TNodeData*>(&mapPlace);
  const TTreeItem item = f.Add(f.Mirror.RootItem(), false, "m");
  f.Mirror.SetNode(f.Mirror.RootItem(), doc);
  f.Mirror.SetNode(item, map);
  EXPECT_EQ(f.Mirror.NodeOf(f.Tree.topLevelItem(0)), doc);
  EXPECT_EQ(f.Mirror.NodeOf(f.Mirror.ItemOf(item)), map);
  f.Mirror.SetNode(item, nullptr);
  EXPECT_EQ(f.Mirror.NodeOf(f.Mirror.ItemOf(item)), nullptr);

  // An item made outside the mirror carries no handle, and asking about it must not fail.
  QTreeWidgetItem stranger;
  EXPECT_EQ(f.Mirror.NodeOf(&stranger), nullptr);
  EXPECT_EQ(f.Mirror.HandleOf(&stranger), NoTreeItem);
}

TEST(QtTreeMirror, IconsFollowTheSelection) {
  TMirrorFixture f;
  const TTreeItem map = f.Add(f.Mirror.RootItem(), false, "m");
  f.Mirror.SetIcons(map, 2, 1);
  const QIcon icon = f.Mirror.ItemOf(map)->icon(0);
  // Both sides are brought to one pixel format, so that the comparison is about the picture and
  // not how it is stored.
  const auto image = [](const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
  };
  EXPECT_EQ(image(icon.pixmap(16, QIcon::Normal)), image(TreeIcon(2)));
  EXPECT_EQ(image(icon.pixmap(16, QIcon::Selected)), image(TreeIcon(1)));
  // If two icons looked alike, the checks above could pass with the wrong one.
  for (int a = 0; a < TreeIconCount; ++a)
    for (int b = a + 1; b < TreeIconCount; ++b)
      EXPECT_NE(image(TreeIcon(a)), image(TreeIcon(b))) << a << " and " << b;
}

TEST(QtTreeMirror, ANewIconOfAnItemInTheTreeReachesTheView) {
  TMirrorFixture f;
  const TTreeItem map = f.Add(f.Mirror.RootItem(), false, "m");
  f.Mirror.SetIcons(map, 2, 1);
  QSignalSpy changed(f.Tree.model(), &QAbstractItemModel::dataChanged);
  f.Mirror.SetIcons(map, 3, 1);
  ASSERT_EQ(changed.count(), 1);
  // The inner index is the root's row, the outer one its first child, which is the map.
  const QModelIndex index = f.Tree.model()->index(0, 0, f.Tree.model()->index(0, 0));
  const QIcon shown = f.Tree.model()->data(index, Qt::DecorationRole).value<QIcon>();
  EXPECT_EQ(shown.pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32),
            TreeIcon(3).toImage().convertToFormat(QImage::Format_ARGB32));
  EXPECT_EQ(f.Tree.model()->data(index, TQtTreeMirror::HandleRole).toInt(), map);
}

TEST(QtTreeMirror, SelectingAndChangingTellTheWindowNothing) {
  TMirrorFixture f;
  QSignalSpy current(&f.Tree, &QTreeWidget::currentItemChanged);
  QSignalSpy changed(&f.Tree, &QTreeWidget::itemChanged);
  QSignalSpy selection(&f.Tree, &QTreeWidget::itemSelectionChanged);
  const TTreeItem map = f.Add(f.Mirror.RootItem(), false, "m");
  const TTreeItem layer = f.Add(map, false, "l");
  f.Mirror.SetIcons(layer, 4, 3);
  f.Mirror.Select(layer);
  EXPECT_EQ(f.Tree.currentItem(), f.Mirror.ItemOf(layer));
  f.Mirror.Select(map);
  // The layer moves out from under the current item to stand before it, and is then deleted;
  // neither step may shift the current item.
  f.Mirror.MoveItem(layer, f.Mirror.RootItem(), map);
  f.Mirror.DeleteItem(layer);
  EXPECT_EQ(f.Tree.currentItem(), f.Mirror.ItemOf(map));
  // Counts can't be negative, so a sum of zero means that none of the three signals came.
  EXPECT_EQ(current.count() + changed.count() + selection.count(), 0);

  // The user's own picks still come through.
  f.Tree.setCurrentItem(f.Tree.topLevelItem(0));
  EXPECT_EQ(current.count(), 1);
}

TEST(QtTreeMirror, AMovedItemKeepsTheSelection) {
  TMirrorFixture f;
  const TTreeItem root = f.Mirror.RootItem();
  const TTreeItem m1 = f.Add(root, false, "m1");
  const TTreeItem m2 = f.Add(root, false, "m2");
  const TTreeItem l1 = f.Add(m1, false, "l1");
  const TTreeItem a = f.Add(l1, false, "a");
  const TTreeItem b = f.Add(l1, false, "b");
  f.Mirror.Select(a);
  // Parent and list stay the same: with a taken out, b is left, and a goes in behind it.
  f.Mirror.MoveItem(a, l1, NoTreeItem);  // to the back of its own list
  EXPECT_EQ(f.Shape(), "doc(m1(l1(b,a)),m2)");
  EXPECT_EQ(f.Tree.currentItem(), f.Mirror.ItemOf(a));
  // Inside a moved subtree too; a move elsewhere leaves the selection alone.
  f.Mirror.MoveItem(l1, m2, NoTreeItem);
  EXPECT_EQ(f.Tree.currentItem(), f.Mirror.ItemOf(a));
  f.Mirror.MoveItem(b, l1, NoTreeItem);
  EXPECT_EQ(f.Tree.currentItem(), f.Mirror.ItemOf(a));
  // Qt keeps the current item and the selected items apart, so a move could restore one and lose
  // the other.
  EXPECT_EQ(f.Tree.selectedItems(), QList<QTreeWidgetItem*>{f.Mirror.ItemOf(a)});
}

TEST(QtTreeMirror, UpdatesAreHeldUntilTheLastEnd) {
  TMirrorFixture f;
  f.Mirror.BeginUpdate();
  f.Mirror.BeginUpdate();
  f.Mirror.EndUpdate();
  EXPECT_FALSE(f.Tree.updatesEnabled());
  f.Mirror.EndUpdate();
  EXPECT_TRUE(f.Tree.updatesEnabled());
  f.Mirror.EndUpdate();  // one too many changes nothing
  EXPECT_TRUE(f.Tree.updatesEnabled());
}

TEST(QtTreeMirror, ItemsAddedDuringAnUpdateKeepTheirPlaceAndGoInOncePerParent) {
  TMirrorFixture f;
  const TTreeItem root = f.Mirror.RootItem();
  const TTreeItem m1 = f.Add(root, false, "m1");
  QSignalSpy inserted(f.Tree.model(), &QAbstractItemModel::rowsInserted);
  // Six items are added in this span; put in one by one they would give six insertions instead of
  // two.
  f.Mirror.BeginUpdate();
  const TTreeItem l1 = f.Add(m1, false, "l1");
  f.Add(l1, false, "a");
  f.Add(l1, false, "b");
  f.Add(l1, true, "c");
  const TTreeItem m2 = f.Add(root, false, "m2");
  f.Add(m2, false, "l2");
  f.Mirror.SetIcons(l1, 3, 4);
  f.Mirror.EndUpdate();
  EXPECT_EQ(f.Shape(), "doc(m1(l1(c,a,b)),m2(l2))");
  // One insertion under m1 (with its subtree) and one under the root (with m2's).
  EXPECT_EQ(inserted.count(), 2);
  // The handles given out while the items waited must still lead to the same items.
  EXPECT_EQ(f.Mirror.HandleOf(f.Mirror.ItemOf(l1)), l1);
  EXPECT_EQ(f.Mirror.ItemOf(l1)->treeWidget(), &f.Tree);
  EXPECT_FALSE(f.Mirror.ItemOf(l1)->icon(0).isNull());

  // What needs the tree as it is finds every item there, in its place.
  f.Mirror.BeginUpdate();
  const TTreeItem l3 = f.Add(m2, false, "l3");
  // An item has to be in the tree to become current, so l3 can't go on waiting for EndUpdate.
  f.Mirror.Select(l3);
  EXPECT_EQ(f.Tree.currentItem(), f.Mirror.ItemOf(l3));
  f.Add(m2, false, "l4");
  f.Add(m2, true, "l0");
  const TTreeItem l5 = f.Add(m2, false, "l5");
  f.Mirror.DeleteItem(l5);
  f.Add(m2, false, "l6");
  // Counted while the update is still open: l0, l2, l3, l4 and l6 are there, l5 is deleted.
  EXPECT_EQ(f.Mirror.ItemOf(m2)->childCount(), 5);
  f.Mirror.EndUpdate();
  EXPECT_EQ(f.Shape(), "doc(m1(l1(c,a,b)),m2(l0,l2,l3,l4,l6))");
  EXPECT_EQ(f.Mirror.ItemOf(l5), nullptr);
}

TEST(QtTreeMirror, ItemsWaitingWhenTheMirrorGoesGoIntoTheTree) {
  QTreeWidget tree;
  {
    // The inner scope ends the mirror with its update still open, while the tree lives on; the
    // waiting item must be neither lost nor left without its text.
    TQtTreeMirror mirror(tree);
    mirror.BeginUpdate();
    mirror.SetText(mirror.AddItem(mirror.RootItem(), false), "m1");
  }
  ASSERT_EQ(tree.topLevelItem(0)->childCount(), 1);
  EXPECT_EQ(tree.topLevelItem(0)->child(0)->text(0), "m1");
}

}  // namespace
}  // namespace zonemap
