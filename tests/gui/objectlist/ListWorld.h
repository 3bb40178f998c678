#pragma once
// An Object List for the tests, made as the application makes it: its creation runs a
// start that makes the settings (defaults, no file) and a document over the window's
// tree; its destruction runs the stop, which lets them go. The main window is a plain
// widget; its hooks, the map tabs and the message UI are those of TRecordingViews (the
// tabs activate the map of the tab they select, message boxes are answered from the
// script).

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../core/fakes/RecordingViews.h"
#include "document/Doc.h"
#include "document/Import.h"
#include "model/Area.h"
#include "model/Layer.h"
#include "model/Map.h"
#include "objectlist/ListForm.h"
#include "objectlist/ListTree.h"
#include "platform/Platform.h"
#include "platform/QtText.h"
#include "platform/QtTreeMirror.h"
#include "platform/TreeIcons.h"
#include "shell/State.h"
#include "shell/Utils.h"

namespace zonemap::test {

class TListWorld : public TRecordingViews<> {
public:
  TListWorld() {
    TAList::THooks hooks;
    hooks.StartApplication = [this](TAList& list) {
      Calls.push_back("start");
      Made = &list;
      // The tree exists already: the document takes its first item.
      EXPECT_EQ(list.Tree().topLevelItemCount(), 1);
      Settings = std::make_unique<TStateScope>(std::string());
      State().Load();
      Doc = std::make_unique<TDoc>(TDocViews{.ObjectTree = &list.Mirror(), .MapTabs = &Tabs});
      State().HtmlDir = "/site/pages/";
    };
    hooks.StopApplication = [this] {
      Calls.push_back("stop");
      // The document goes while its tree still answers.
      EXPECT_EQ(Made->Mirror().NodeOf(Made->Tree().topLevelItem(0)), Doc.get());
      Doc.reset();
      Settings.reset();
    };
    hooks.ConfirmDeleteMap = [this](TMap& map) {
      Calls.push_back("confirm delete " + map.Name());
      map.DeleteTree(map.Level());
    };
    hooks.ShowMapSettings = [this](TMap& map) { Calls.push_back("map settings " + map.Name()); };
    hooks.ShowLayerSettings = [this](TLayer& layer) {
      Calls.push_back("layer settings " + layer.Name());
    };
    List = std::make_unique<TAList>(&MainWindow, std::move(hooks));
    Main.Log.clear();
  }

  ~TListWorld() {
    CloseMenus();
    List.reset();
  }

  TListWorld(const TListWorld&) = delete;
  TListWorld& operator=(const TListWorld&) = delete;

  // The window on screen with every item in view, so that the mouse can reach them.
  void Show() {
    List->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(List.get()));
    Tree().expandAll();
    QApplication::processEvents();
  }

  // Maps "first" (a rectangle R, a circle C and a polygon P in layer Layer1) and
  // "second" (a rectangle S in layer Layer2), read from a page.
  void ImportTwoMaps() {
    ImportHtmlText(*Doc,
                   "<HTML>\r\n<BODY>\r\n"
                   "<IMG SRC=\"a.gif\" USEMAP=\"#first\" WIDTH=300 HEIGHT=200>\r\n"
                   "<MAP NAME=\"first\">\r\n"
                   "<AREA SHAPE=\"RECT\" COORDS=\"10,10,60,40\" HREF=\"#r\" ID=\"R\">\r\n"
                   "<AREA SHAPE=\"CIRCLE\" COORDS=\"150,100,20\" HREF=\"#c\" ID=\"C\">\r\n"
                   "<AREA SHAPE=\"POLY\" COORDS=\"200,20,280,20,240,90\" HREF=\"#p\" ID=\"P\">\r\n"
                   "</MAP>\r\n"
                   "<IMG SRC=\"b.gif\" USEMAP=\"#second\" WIDTH=500 HEIGHT=400>\r\n"
                   "<MAP NAME=\"second\">\r\n"
                   "<AREA SHAPE=\"RECT\" COORDS=\"100,100,200,150\" HREF=\"#s\" ID=\"S\">\r\n"
                   "</MAP>\r\n"
                   "</BODY>\r\n</HTML>\r\n");
    Tree().expandAll();
  }

  TListTree& Tree() const { return List->Tree(); }
  QTreeWidgetItem* ItemOf(const TNodeData& node) const {
    return List->Mirror().ItemOf(node.TreeItem());
  }
  QAction& Entry(const char* name) const {
    auto* entry = List->PopupList().findChild<QAction*>(QLatin1String(name));
    if (!entry) throw std::runtime_error(std::string("no entry ") + name);
    return *entry;
  }

  // A node of the document by its name (maps, layers and areas).
  TNodeData& Node(const std::string& name) const {
    if (TNodeData* node = Find(*Doc, name)) return *node;
    throw std::runtime_error("no node " + name);
  }
  TMap& MapNamed(const std::string& name) const { return dynamic_cast<TMap&>(Node(name)); }
  TLayer& LayerNamed(const std::string& name) const {
    return dynamic_cast<TLayer&>(Node(name));
  }
  TArea& AreaNamed(const std::string& name) const { return dynamic_cast<TArea&>(Node(name)); }

  // The mouse on the node's item.
  QPoint At(const TNodeData& node) const {
    QTreeWidgetItem* item = ItemOf(node);
    Tree().scrollToItem(item);
    return Tree().visualItemRect(item).center();
  }
  void Click(const TNodeData& node, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(Tree().viewport(), button, {}, At(node));
  }
  // A right click on the node's item, and the context menu it opens.
  void RightClick(const TNodeData& node) {
    const QPoint at = At(node);
    QTest::mouseClick(Tree().viewport(), Qt::RightButton, {}, at);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, Tree().viewport()->mapToGlobal(at));
    QApplication::sendEvent(Tree().viewport(), &menu);
  }
  // A left press on dragged, then the drop on target as the tree reports it while the
  // platform's drag runs, which the offscreen platform cannot; the button comes up
  // where no item is.
  void Drag(const TNodeData& dragged, const TNodeData& target) {
    QTest::mousePress(Tree().viewport(), Qt::LeftButton, {}, At(dragged));
    EXPECT_TRUE(Tree().OnStartDrag());
    EXPECT_TRUE(List->TreeDragOver(ItemOf(target)));
    List->TreeDragDrop(ItemOf(target));
    QTest::mouseRelease(Tree().viewport(), Qt::LeftButton, {}, Nowhere());
  }
  QPoint Nowhere() const { return {5, Tree().viewport()->height() - 3}; }

  // Types text into the node's label and confirms it with Enter.
  void EditLabel(const TNodeData& node, const std::string& text) {
    QTreeWidgetItem* item = ItemOf(node);
    Tree().editItem(item);
    QLineEdit* editor = nullptr;
    for (QLineEdit* open : Tree().viewport()->findChildren<QLineEdit*>())
      if (open->isVisible()) editor = open;
    ASSERT_NE(editor, nullptr);
    editor->setText(ToQString(text));
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits after the key; the closed editor goes later still.
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  std::string Label(const TNodeData& node) const { return ToBytes(ItemOf(node)->text(0)); }

  void CloseMenus() const {
    if (List && List->PopupList().isVisible()) List->PopupList().hide();
    QApplication::processEvents();
  }

  QWidget MainWindow;
  std::unique_ptr<TStateScope> Settings;
  std::unique_ptr<TDoc> Doc;
  // "start", "stop", "confirm delete m", "map settings m", "layer settings l".
  std::vector<std::string> Calls;
  std::unique_ptr<TAList> List;

private:
  // The list as its start saw it; the stop runs while it goes.
  TAList* Made = nullptr;

  static TNodeData* Find(TNodeData& node, const std::string& name) {
    if (node.Parent() && node.Name() == name) return &node;
    for (int i = 0; i < node.ChildCount(); ++i)
      if (TNodeData* found = Find(*node.ChildAt(i), name)) return found;
    return nullptr;
  }
};

// The widget tree has exactly the document's shape: one item per node in the order of
// the children, the node's name (an area without one its default label, the document
// its file's stem), the icon of its state and its active icon for the selection, no
// item left over, and the end of the active path selected.
inline ::testing::AssertionResult MirrorsDoc(const TAList& list, const TDoc& doc) {
  auto same = [](const QIcon& icon, QIcon::Mode mode, int index) {
    return icon.pixmap(QSize(16, 16), mode).toImage().convertToFormat(QImage::Format_ARGB32) ==
           TreeIcon(index).toImage().convertToFormat(QImage::Format_ARGB32);
  };
  int items = 0;
  std::function<::testing::AssertionResult(const TNodeData&, const QTreeWidgetItem*)> compare =
      [&](const TNodeData& node, const QTreeWidgetItem* item) -> ::testing::AssertionResult {
    ++items;
    const std::string name = node.Name().empty() ? node.DisplayName() : node.Name();
    if (!item) return ::testing::AssertionFailure() << name << ": no item";
    if (list.Mirror().NodeOf(item) != &node)
      return ::testing::AssertionFailure() << name << ": the item stands for another node";
    const std::string text = node.Parent() ? name : FileStem(doc.FileName());
    if (ToBytes(item->text(0)) != text)
      return ::testing::AssertionFailure() << name << ": item shows \""
                                           << item->text(0).toStdString() << "\"";
    const int icon = node.Active() ? node.ActiveImage() : node.Image();
    if (!same(item->icon(0), QIcon::Normal, icon) ||
        !same(item->icon(0), QIcon::Selected, node.ActiveImage()))
      return ::testing::AssertionFailure() << name << ": not the icons " << icon << "/"
                                           << node.ActiveImage();
    if (item->childCount() != node.ChildCount())
      return ::testing::AssertionFailure() << name << ": " << item->childCount()
                                           << " child items for " << node.ChildCount();
    for (int i = 0; i < node.ChildCount(); ++i)
      if (auto result = compare(*node.ChildAt(i), item->child(i)); !result) return result;
    return ::testing::AssertionSuccess();
  };
  const QTreeWidget& tree = list.Tree();
  if (tree.topLevelItemCount() != 1)
    return ::testing::AssertionFailure() << tree.topLevelItemCount() << " top-level items";
  if (auto result = compare(doc, tree.topLevelItem(0)); !result) return result;
  int all = 0;
  for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tree)); *it; ++it) ++all;
  if (all != items) return ::testing::AssertionFailure() << all - items << " items left over";
  if (doc.Active()) {
    const TNodeData* last = &doc;
    while (last->ActiveChild()) last = last->ActiveChild();
    if (tree.currentItem() != list.Mirror().ItemOf(last->TreeItem()))
      return ::testing::AssertionFailure() << "the selection is not on the active node " << (void*)tree.currentItem() << " " << (void*)list.Mirror().ItemOf(last->TreeItem()) << " " << last->Name();
  }
  return ::testing::AssertionSuccess();
}

}  // namespace zonemap::test
