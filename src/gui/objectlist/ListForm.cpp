#include "objectlist/ListForm.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QPalette>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include <string>
#include <utility>

#include "document/Doc.h"
#include "document/Edits.h"
#include "help/Help.h"
#include "help/HelpTopics.h"
#include "model/Area.h"
#include "platform/ToolWindow.h"
#include "model/Layer.h"
#include "model/Map.h"
#include "objectlist/ListTree.h"
#include "platform/QtText.h"
#include "platform/QtTreeMirror.h"
#include "shell/Messages.h"
#include "shell/State.h"

namespace zonemap {

namespace {

constexpr int DocLevel = 0;
constexpr int MapLevel = 1;
constexpr int LayerLevel = 2;
constexpr int AreaLevel = 3;

}  // namespace

TAList::TAList(QWidget* mainWindow, THooks hooks)
    : QWidget(mainWindow, Qt::Tool), Hooks_(std::move(hooks)) {
  setObjectName(QStringLiteral("AList"));
  setWindowTitle(QStringLiteral("Object List"));
  resize(DesignWidth, DesignHeight);
  CreateTree();
  CreatePopup();
  // The list is described with the main window.
  InstallHelpKey(this, htMainWindow);
  // The document is made over this window's tree; the tree's icons are drawn on
  // their first use (TreeIcons.h).
  if (Hooks_.StartApplication) Hooks_.StartApplication(*this);
}

TAList::~TAList() {
  if (Hooks_.StopApplication) Hooks_.StopApplication();
  // The tree goes while the window is whole, so that nothing it does on the way out
  // reaches a handler of a window half gone.
  Tree_->blockSignals(true);
  Tree_->OnMouseDown = nullptr;
  Tree_->OnChanging = nullptr;
  Tree_->OnChange = nullptr;
  Tree_->OnStartDrag = nullptr;
  Tree_->OnDragOver = nullptr;
  Tree_->OnDragDrop = nullptr;
  Mirror_.reset();
  delete Tree_;
}

void TAList::CreateTree() {
  Tree_ = new TListTree(this);
  Tree_->setObjectName(QStringLiteral("Tree"));
  Tree_->setColumnCount(1);
  Tree_->setHeaderHidden(true);
  Tree_->setRootIsDecorated(false);
  Tree_->setIndentation(TreeIndent);
  Tree_->setSelectionMode(QAbstractItemView::SingleSelection);
  Tree_->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
  Tree_->setDragDropMode(QAbstractItemView::DragDrop);
  Tree_->setDropIndicatorShown(false);
  Tree_->setContextMenuPolicy(Qt::CustomContextMenu);
  // The selection stays visible while the window is not focused.
  QPalette palette = Tree_->palette();
  for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
    palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
  Tree_->setPalette(palette);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(Tree_);

  // The item the tree holds from the start becomes the document's.
  Mirror_ = std::make_unique<TQtTreeMirror>(*Tree_);

  Tree_->OnMouseDown = [this](QTreeWidgetItem* item, Qt::MouseButton button) {
    TreeMouseDown(item, button);
  };
  Tree_->OnChanging = [this](QTreeWidgetItem* item) { return TreeChanging(item); };
  Tree_->OnChange = [this](QTreeWidgetItem* item) { TreeChange(item); };
  Tree_->OnStartDrag = [this] {
    const TNodeData* node = PressedNode();
    return DragAllowed_ && node && (node->Level() == LayerLevel || node->Level() == AreaLevel);
  };
  Tree_->OnDragOver = [this](QTreeWidgetItem* target) { return TreeDragOver(target); };
  Tree_->OnDragDrop = [this](QTreeWidgetItem* target) { TreeDragDrop(target); };
  connect(Tree_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
    if (column == 0) TreeEdited(item);
  });
  connect(Tree_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    PopupListPopup();
    PopupList_->popup(Tree_->viewport()->mapToGlobal(at));
  });
}

void TAList::CreatePopup() {
  PopupList_ = new QMenu(this);
  PopupList_->setObjectName(QStringLiteral("PopupList"));
  Layer1_ = PopupList_->addAction(QStringLiteral("New Layer"));
  Layer1_->setObjectName(QStringLiteral("Layer1"));
  Delete1_ = PopupList_->addAction(QStringLiteral("&Delete"));
  Delete1_->setObjectName(QStringLiteral("Delete1"));
  PopupList_->addSeparator();
  Settings1_ = PopupList_->addAction(QStringLiteral("&Settings"));
  Settings1_->setObjectName(QStringLiteral("Settings1"));
  connect(Layer1_, &QAction::triggered, this, [this] { Layer1Click(); });
  connect(Delete1_, &QAction::triggered, this, [this] { Delete1Click(); });
  connect(Settings1_, &QAction::triggered, this, [this] { Settings1Click(); });
}

// ---------------------------------------------------------------------------------
// What the window finds in its tree.

TDoc* TAList::Document() const {
  return dynamic_cast<TDoc*>(Mirror_->NodeOf(Tree_->topLevelItem(0)));
}

bool TAList::Busy() const {
  const TDoc* doc = Document();
  return doc && doc->Busy();
}

TNodeData* TAList::NodeOf(const QTreeWidgetItem* item) const { return Mirror_->NodeOf(item); }

TNodeData* TAList::PressedNode() const { return NodeOf(Mirror_->ItemOf(Pressed_)); }

void TAList::PlaceWindow(const TWindowPlace& place) {
  move(place.Left, place.Top);
  resize(place.Width, place.Height);
}

TWindowPlace TAList::WindowPlace() const { return TWindowPlace{y(), x(), width(), height()}; }

// ---------------------------------------------------------------------------------
// The tree.

void TAList::TreeMouseDown(QTreeWidgetItem* item, Qt::MouseButton button) {
  if (Busy()) {
    DragAllowed_ = false;
    return;
  }
  const TNodeData* node = NodeOf(item);
  Pressed_ = node ? Mirror_->HandleOf(item) : NoTreeItem;
  DragAllowed_ = button == Qt::LeftButton && node &&
                 (node->Level() == LayerLevel || node->Level() == AreaLevel);
}

bool TAList::TreeChanging(QTreeWidgetItem* item) {
  auto* area = dynamic_cast<TArea*>(NodeOf(item));
  if (!area || area->Layer().Editable()) return true;
  // An area of a locked layer is not selected from the list; its layer is instead.
  area->Layer().SetActive(true);
  return false;
}

void TAList::TreeChange(QTreeWidgetItem* item) {
  if (!item || Busy()) return;
  TNodeData* node = NodeOf(item);
  if (!node) return;
  // Picking a parent again deselects what is active below it, and it stays active.
  if (node->Level() != DocLevel && node->ActiveChild())
    node->SetActiveChild(nullptr);
  else
    node->SetActive(true);
}

void TAList::TreeEdited(QTreeWidgetItem* item) {
  TNodeData* node = NodeOf(item);
  if (!node) return;
  const TTreeItem handle = Mirror_->HandleOf(item);
  // A label left as it was shown is no new name: its bytes stay as the page has them.
  const std::string label = node->Name().empty() ? node->DisplayName() : node->Name();
  const std::string typed = Mirror_->LabelBytes(item->text(0), label);
  // Typing an area's default label takes its ID away.
  RenameNode(*node, typed == node->DisplayName() ? std::string() : typed);
  // A refused name puts the old label back.
  if (const TNodeData* now = NodeOf(Mirror_->ItemOf(handle)))
    Mirror_->SetText(handle, now->Name().empty() ? now->DisplayName() : now->Name());
}

bool TAList::Accepts(const TNodeData& dragged, const TNodeData& target) {
  switch (dragged.Level()) {
    case LayerLevel: return target.Level() == MapLevel || target.Level() == LayerLevel;
    case AreaLevel: return target.Level() == LayerLevel || target.Level() == AreaLevel;
    default: return false;
  }
}

bool TAList::TreeDragOver(QTreeWidgetItem* target) const {
  const TNodeData* dragged = PressedNode();
  const TNodeData* over = NodeOf(target);
  return dragged && over && Accepts(*dragged, *over);
}

void TAList::TreeDragDrop(QTreeWidgetItem* target) {
  if (Busy()) return;
  TNodeData* over = NodeOf(target);
  TNodeData* dragged = PressedNode();
  if (!over || !dragged || !Accepts(*dragged, *over)) return;
  const TTreeItem handle = Pressed_;
  dragged->SetActive(false);
  // Onto a node of its own level: right after it, under its parent. Onto the level
  // above: first under that node.
  if (over->Level() == dragged->Level())
    MoveNode(*dragged, *over->Parent(), over);
  else
    MoveNode(*dragged, *over, nullptr);
  // Selected again, in its new place or, refused, in its old one.
  if (TNodeData* node = NodeOf(Mirror_->ItemOf(handle))) node->SetActive(true);
}

// ---------------------------------------------------------------------------------
// The context menu.

void TAList::PopupListPopup() {
  const TNodeData* node = PressedNode();
  if (!node) return;
  switch (node->Level()) {
    case DocLevel:
      Delete1_->setText(QStringLiteral("&Delete Document"));
      Delete1_->setEnabled(false);
      Settings1_->setText(QStringLiteral("Documet &Settings"));
      Settings1_->setEnabled(false);
      break;
    case MapLevel:
      Delete1_->setText(QStringLiteral("&Delete Map"));
      Delete1_->setEnabled(true);
      Settings1_->setText(QStringLiteral("Map &Settings"));
      Settings1_->setEnabled(true);
      break;
    case LayerLevel:
      Delete1_->setText(QStringLiteral("&Delete Layer"));
      Delete1_->setEnabled(true);
      Settings1_->setText(QStringLiteral("Layer &Settings"));
      Settings1_->setEnabled(true);
      break;
    case AreaLevel:
      Delete1_->setText(QStringLiteral("&Delete Area"));
      Delete1_->setEnabled(true);
      Settings1_->setText(QStringLiteral("Area &Settings"));
      Settings1_->setEnabled(false);
      break;
    default: break;
  }
  Layer1_->setEnabled(true);
}

void TAList::Layer1Click() {
  TDoc* doc = Document();
  if (!doc || doc->Busy()) return;
  // The map the user works on, whatever item was pressed.
  if (auto* map = dynamic_cast<TMap*>(doc->ActiveMap()))
    NewLayer(*map);
  else
    MsgNoImageForLayer();
}

void TAList::Delete1Click() {
  TDoc* doc = Document();
  TNodeData* node = PressedNode();
  if (!doc || doc->Busy() || !node) return;
  if (auto* map = dynamic_cast<TMap*>(node)) {
    if (Hooks_.ConfirmDeleteMap) Hooks_.ConfirmDeleteMap(*map);
  } else if (auto* layer = dynamic_cast<TLayer*>(node)) {
    DeleteLayer(*layer);
  } else if (auto* area = dynamic_cast<TArea*>(node)) {
    DeleteArea(*area);
  }
  doc->EnsureActiveMap();
}

void TAList::Settings1Click() {
  TNodeData* node = PressedNode();
  if (Busy() || !node) return;
  if (auto* map = dynamic_cast<TMap*>(node)) {
    if (Hooks_.ShowMapSettings) Hooks_.ShowMapSettings(*map);
  } else if (auto* layer = dynamic_cast<TLayer*>(node)) {
    if (Hooks_.ShowLayerSettings) Hooks_.ShowLayerSettings(*layer);
  }
}

// ---------------------------------------------------------------------------------
// The window.

void TAList::closeEvent(QCloseEvent* event) {
  // The close box hides the window the way the View menu does, and the setting follows.
  // The program's end closes every window after the main one has gone: then the window
  // was shown at exit and is shown again at the next start.
  if (!MainWindowClosed(*this)) State().SetListVisible(false);
  QWidget::closeEvent(event);
}

}  // namespace zonemap
