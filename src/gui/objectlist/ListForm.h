#pragma once
// TAList: the Object List, a tool window that stays on top of the main window and
// shows the whole document as a tree — the document, its maps, their layers and the
// layers' areas. Its tree is also where the document keeps its items: the window owns
// the tree and the mirror the document is made over. What the user does in the tree
// goes to the nodes: selecting activates, editing a label renames, dragging moves
// layers and areas, and the context menu adds a layer, deletes and opens the settings.
//
// Life: the constructor builds the window and then runs the application's start,
// which makes the document over Mirror(); the destructor runs the application's stop,
// which must let the document go, since the mirror and the tree go with the window.
// The settings place the window and show or hide it (section "List"); closing it with
// its close box is the user's "hide".

#include <QWidget>

#include <functional>
#include <memory>

#include "platform/MainHooks.h"
#include "platform/TreeMirror.h"

class QAction;
class QCloseEvent;
class QMenu;
class QTreeWidgetItem;

namespace zonemap {

class TDoc;
class TLayer;
class TListTree;
class TMap;
class TNodeData;
class TQtTreeMirror;

class TAList final : public QWidget {
  Q_OBJECT

public:
  static constexpr int DesignWidth = 180;
  static constexpr int DesignHeight = 288;
  static constexpr int TreeIndent = 19;

  // What the window asks of the rest of the application.
  struct THooks {
    // Runs once the window and its tree exist: makes the settings and the document
    // over list.Mirror(), places and shows the windows.
    std::function<void(TAList& list)> StartApplication;
    // Runs while the window still exists: saves the settings, lets the document go.
    std::function<void()> StopApplication;
    // "&Delete Map": asks, then deletes the map.
    std::function<void(TMap& map)> ConfirmDeleteMap;
    // "Map &Settings" and "Layer &Settings": the dialogs for that map or layer.
    std::function<void(TMap& map)> ShowMapSettings;
    std::function<void(TLayer& layer)> ShowLayerSettings;
  };

  TAList(QWidget* mainWindow, THooks hooks);
  ~TAList() override;
  TAList(const TAList&) = delete;
  TAList& operator=(const TAList&) = delete;

  // The document's view of the tree.
  TQtTreeMirror& Mirror() const { return *Mirror_; }
  TListTree& Tree() const { return *Tree_; }
  QMenu& PopupList() const { return *PopupList_; }
  // The node under the last mouse press in the tree; null when there was none, when
  // it was over no item, and once that node is gone.
  TNodeData* PressedNode() const;

  // The window's frame position and size, as the settings keep them.
  void PlaceWindow(const TWindowPlace& place);
  TWindowPlace WindowPlace() const;

  // The handlers, one per event of the tree and the menu. The drag handlers are what
  // the tree asks while the platform's drag runs; tests call them directly.
  void TreeMouseDown(QTreeWidgetItem* item, Qt::MouseButton button);
  bool TreeChanging(QTreeWidgetItem* item);
  void TreeChange(QTreeWidgetItem* item);
  void TreeEdited(QTreeWidgetItem* item);
  bool TreeDragOver(QTreeWidgetItem* target) const;
  void TreeDragDrop(QTreeWidgetItem* target);
  void PopupListPopup();
  void Layer1Click();
  void Delete1Click();
  void Settings1Click();

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  void CreateTree();
  void CreatePopup();
  // Null before the start and after the stop.
  TDoc* Document() const;
  bool Busy() const;
  TNodeData* NodeOf(const QTreeWidgetItem* item) const;
  // A layer goes onto a map or a layer, an area onto a layer or an area.
  static bool Accepts(const TNodeData& dragged, const TNodeData& target);

  THooks Hooks_;
  TListTree* Tree_ = nullptr;
  std::unique_ptr<TQtTreeMirror> Mirror_;
  QMenu* PopupList_ = nullptr;
  QAction* Layer1_ = nullptr;
  QAction* Delete1_ = nullptr;
  QAction* Settings1_ = nullptr;
  // The pressed item by its handle: the handle of a deleted node's item names nothing.
  TTreeItem Pressed_ = NoTreeItem;
  // The last press was a left one on a layer or an area.
  bool DragAllowed_ = false;
};

}  // namespace zonemap
