/*
 * Connects keys, clipboard and menu items to the map the page shows, and leaves the edits
 * themselves to the document functions. Most commands ask Target for the map when they run, so
 * none of them keeps a map pointer between events, and they end without effect when it gives null.
 * SelectAll asks the hooks itself because it also serves the text page. Update sets which actions
 * are enabled, while PreparePopup chooses the point items by the pointer's position and needs
 * AddPointItems to have run first.
 */
#include "shell/AreaCommands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QWidget>

#include <string>
#include <utility>

#include "document/AreaClipboard.h"
#include "document/AreaEdits.h"
#include "document/SurfaceKeys.h"
#include "model/Editing.h"
#include "model/Map.h"
#include "model/PolyArea.h"
#include "model/Selection.h"
#include "platform/QtText.h"

namespace zonemap {

namespace {

// The keys and the modifiers they are taken with.
struct TKeyBinding {
  TSurfaceKey Key;
  int Code;
};

// Reads the modifier bits of a combined key code: Qt::ALT | Qt::Key_Left gives Alt alone.
TShiftState ShiftOf(int code) {
  TShiftState shift;
  shift.Shift = (code & Qt::SHIFT) != 0;
  shift.Ctrl = (code & Qt::CTRL) != 0;
  shift.Alt = (code & Qt::ALT) != 0;
  return shift;
}

void PutOnClipboard(const std::string& text) {
  // Without text the clipboard keeps what it held.
  if (text.empty()) return;
  auto* data = new QMimeData;
  const QString lines = ToQString(text);
  data->setText(lines);
  data->setHtml(lines);
  // The clipboard takes ownership of data.
  QApplication::clipboard()->setMimeData(data);
}

std::string ClipboardText() {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  if (!data) return {};
  // Plain text is preferred, even when the clipboard also holds HTML; the HTML is read only when
  // there is no text.
  if (data->hasText()) return ToBytes(data->text());
  if (data->hasHtml()) return ToBytes(data->html());
  return {};
}

}  // namespace

TAreaCommands::TAreaCommands(QWidget& page, QMenu& edit, QAction& paste, THooks hooks)
    : QObject(&page), Hooks_(std::move(hooks)) {
  QAction* after = nullptr;
  const QList<QAction*> items = edit.actions();
  const int at = static_cast<int>(items.indexOf(&paste));
  // Both items are inserted before the action that follows Paste, so the order becomes Paste,
  // Duplicate, Select All. When Paste is the last item or not in the menu, after stays null and
  // insertAction appends them.
  if (at >= 0 && at + 1 < items.size()) after = items[at + 1];
  DuplicateItem_ = new QAction(QStringLiteral("Dupl&icate"), &edit);
  DuplicateItem_->setObjectName(QStringLiteral("DuplicateItem"));
  DuplicateItem_->setStatusTip(QStringLiteral("Makes a copy of the selected area"));
  DuplicateItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  edit.insertAction(after, DuplicateItem_);
  connect(DuplicateItem_, &QAction::triggered, this, [this] { Duplicate(); });
  SelectAllItem_ = new QAction(QStringLiteral("&Select All"), &edit);
  SelectAllItem_->setObjectName(QStringLiteral("SelectAllItem"));
  SelectAllItem_->setStatusTip(QStringLiteral("Selects every area of the map, or all the text"));
  SelectAllItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
  edit.insertAction(after, SelectAllItem_);
  connect(SelectAllItem_, &QAction::triggered, this, [this] { SelectAll(); });

  const TKeyBinding bindings[] = {
      {TSurfaceKey::Left, Qt::Key_Left},
      {TSurfaceKey::Right, Qt::Key_Right},
      {TSurfaceKey::Up, Qt::Key_Up},
      {TSurfaceKey::Down, Qt::Key_Down},
  };
  // Each arrow gets four shortcuts, plain, Shift, Alt and Alt+Shift, because a QKeySequence
  // matches only its exact modifiers. Four arrows make 16 actions.
  for (const TKeyBinding& binding : bindings)
    for (const int modifiers : {0, int(Qt::SHIFT), int(Qt::ALT), int(Qt::ALT | Qt::SHIFT)})
      AddKey(page, static_cast<int>(binding.Key), binding.Code | modifiers);
  AddKey(page, static_cast<int>(TSurfaceKey::Tab), Qt::Key_Tab);
  AddKey(page, static_cast<int>(TSurfaceKey::Tab), (Qt::SHIFT | Qt::Key_Backtab).toCombined());
  AddKey(page, static_cast<int>(TSurfaceKey::Tab), Qt::Key_Backtab);
  AddKey(page, static_cast<int>(TSurfaceKey::Home), Qt::Key_Home);
  AddKey(page, static_cast<int>(TSurfaceKey::End), Qt::Key_End);
  AddKey(page, static_cast<int>(TSurfaceKey::Escape), Qt::Key_Escape);
  AddKey(page, static_cast<int>(TSurfaceKey::Backspace), Qt::Key_Backspace);
  // Del is Delete Area's key; over a vertex of the selected polygon the page claims it,
  // wherever the window's focus is.
  page.window()->installEventFilter(this);
  // Sets the first enabled states, so the hooks must already be callable while the constructor
  // runs.
  Update();
}

// Makes one shortcut action, owned by the page, that works while the focus is on the page or a
// child of it. The modifiers passed on are those of the bound code, not read from the keyboard
// when it fires.
void TAreaCommands::AddKey(QWidget& page, int key, int code) {
  auto* action = new QAction(&page);
  action->setShortcut(QKeySequence(code));
  action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  page.addAction(action);
  Keys_.push_back(action);
  connect(action, &QAction::triggered, this, [this, key, code] {
    TMap* map = Target();
    if (!map) return;
    const auto surfaceKey = static_cast<TSurfaceKey>(key);
    TShiftState shift = ShiftOf(code);
    // Backtab is Shift+Tab, with or without the Shift the platform reports.
    if ((code & ~int(Qt::KeyboardModifierMask)) == Qt::Key_Backtab) shift.Shift = true;
    // Escape abandons a shape being drawn before it clears the selection.
    if (surfaceKey == TSurfaceKey::Escape && CancelDrawing(*map)) return;
    SurfaceKeyDown(*map, surfaceKey, shift);
  });
}

bool TAreaCommands::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // Accepting ShortcutOverride makes Qt send the key as an ordinary KeyPress instead of firing the
  // Delete shortcut. The vertex is removed only at that KeyPress, so one stroke does not delete
  // twice.
  if (type == QEvent::ShortcutOverride || type == QEvent::KeyPress) {
    const auto& key = static_cast<QKeyEvent&>(*event);
    TMap* map = key.key() == Qt::Key_Delete && key.modifiers() == Qt::NoModifier ? Target()
                                                                                  : nullptr;
    // During a drag, or away from a vertex, the event passes on and Del keeps its menu meaning.
    if (map && map->DragMode == TMap::ModeIdle && VertexUnderPointer(*map) >= 0) {
      event->accept();
      if (type == QEvent::KeyPress) SurfaceKeyDown(*map, TSurfaceKey::Delete, {});
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

// Gives the map a command may change now, or null while the document is busy, on the HTML page or
// without a map.
TMap* TAreaCommands::Target() const {
  if (Hooks_.Busy() || Hooks_.IsHtmlPage()) return nullptr;
  return Hooks_.CurrentMap();
}

void TAreaCommands::Update() {
  // Busy is not asked here, so an enabled action can still find no map through Target when it is
  // triggered.
  const bool on = !Hooks_.IsHtmlPage() && Hooks_.CurrentMap();
  for (QAction* key : Keys_) key->setEnabled(on);
  DuplicateItem_->setEnabled(on && Hooks_.CurrentMap()->ActiveArea());
  SelectAllItem_->setEnabled(Hooks_.IsHtmlPage() || Hooks_.CurrentMap());
}

void TAreaCommands::Cut() {
  if (TMap* map = Target()) PutOnClipboard(CutAreas(*map));
}

void TAreaCommands::Copy() {
  if (TMap* map = Target()) PutOnClipboard(AreasText(*map));
}

void TAreaCommands::Paste() {
  if (TMap* map = Target()) PasteAreas(*map, ClipboardText());
}

void TAreaCommands::Duplicate() {
  if (TMap* map = Target()) DuplicateAreas(*map);
}

void TAreaCommands::SelectAll() {
  if (Hooks_.Busy()) return;
  if (Hooks_.IsHtmlPage()) {
    if (Hooks_.SelectAllText) Hooks_.SelectAllText();
  } else if (TMap* map = Hooks_.CurrentMap()) {
    // The qualified name is needed: a plain SelectAll would find this member and not the
    // document's function.
    zonemap::SelectAll(*map);
  }
}

void TAreaCommands::AddPointItems(QMenu& popup) {
  // With an empty menu first is null, and insertActions then appends.
  QAction* first = popup.actions().isEmpty() ? nullptr : popup.actions().front();
  InsertPointItem_ = new QAction(QStringLiteral("Insert Point"), &popup);
  InsertPointItem_->setObjectName(QStringLiteral("PopInsertPointItem"));
  InsertPointItem_->setStatusTip(QStringLiteral("Adds a vertex to the polygon here"));
  DeletePointItem_ = new QAction(QStringLiteral("Delete Point"), &popup);
  DeletePointItem_->setObjectName(QStringLiteral("PopDeletePointItem"));
  DeletePointItem_->setStatusTip(QStringLiteral("Removes this vertex of the polygon"));
  PointSeparator_ = new QAction(&popup);
  PointSeparator_->setSeparator(true);
  popup.insertActions(first, {InsertPointItem_, DeletePointItem_, PointSeparator_});
  connect(InsertPointItem_, &QAction::triggered, this, [this] {
    TMap* map = Target();
    if (!map) return;
    // The edge is looked up again at the click, since the map may have changed while the menu was
    // open; a negative result inserts nothing. The cast relies on an edge being found only when
    // the active area is a polygon.
    const int edge = EdgeUnderPointer(*map);
    if (edge >= 0)
      InsertPoint(static_cast<TPolyArea&>(*map->ActiveArea()), edge,
                  map->ToMap(map->LastPointer));
  });
  connect(DeletePointItem_, &QAction::triggered, this, [this] {
    TMap* map = Target();
    if (!map) return;
    if (const int i = VertexUnderPointer(*map); i >= 0)
      DeletePoint(static_cast<TPolyArea&>(*map->ActiveArea()), i);
  });
  // Gives the new items their visibility at once, before the menu is first opened.
  PreparePopup();
}

void TAreaCommands::PreparePopup() {
  TMap* map = Target();
  const int vertex = map ? VertexUnderPointer(*map) : -1;
  // A vertex takes precedence over the edges that meet there, so at most one of the two point
  // items is visible.
  const int edge = map && vertex < 0 ? EdgeUnderPointer(*map) : -1;
  DeletePointItem_->setVisible(vertex >= 0);
  // At the minimum number of points the item stays visible but disabled. The test of vertex comes
  // first because map may be null when it is negative.
  DeletePointItem_->setEnabled(vertex >= 0 &&
                               map->ActiveArea()->Points().Count() > MinPolygonPoints);
  InsertPointItem_->setVisible(edge >= 0);
  PointSeparator_->setVisible(vertex >= 0 || edge >= 0);
}

}  // namespace zonemap
