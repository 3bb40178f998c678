/*
 * Builds the main window and joins its menus, buttons, dialogs and drawing surface to the document
 * and the settings. The constructor makes widgets and dialogs; StartApplication then brings up the
 * Object List, whose hook makes the document. Control runs two ways: a user's click lands in a
 * handler that calls a command on the document or the current map, while the core calls back to
 * set check marks, captions and window places. UpdateCommands derives what is enabled from the
 * shown page and the current map, layer and area. StopDocument takes the parts down in a fixed
 * order.
 */
#include "shell/ZonMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogs/About.h"
#include "dialogs/CutLines.h"
#include "dialogs/Guide.h"
#include "dialogs/HelpLang.h"
#include "dialogs/LayerSet.h"
#include "dialogs/Links.h"
#include "dialogs/MapSet.h"
#include "dialogs/NewMap.h"
#include "dialogs/OptForm.h"
#include "document/Cutting.h"
#include "document/Doc.h"
#include "document/Edits.h"
#include "document/AreaEdits.h"
#include "document/SurfaceKeys.h"
#include "help/Help.h"
#include "help/HelpViewer.h"
#include "inspector/Insp.h"
#include "inspector/Inspect.h"
#include "model/Area.h"
#include "model/Editing.h"
#include "model/Layer.h"
#include "model/Map.h"
#include "model/SurfaceEvents.h"
#include "objectlist/ListForm.h"
#include "objectlist/ListTree.h"
#include "platform/FileError.h"
#include "platform/MessageUi.h"
#include "platform/Platform.h"
#include "platform/QtProgressBar.h"
#include "platform/QtTabStrip.h"
#include "platform/QtText.h"
#include "platform/QtTreeMirror.h"
#include "platform/PaintedSurface.h"
#include "platform/SurfaceWidget.h"
#include "shell/AdvStatusBar.h"
#include "shell/AreaCommands.h"
#include "shell/FileDrops.h"
#include "shell/ImagesPage.h"
#include "shell/Messages.h"
#include "shell/PageTools.h"
#include "shell/Progress.h"
#include "shell/State.h"
#include "platform/TermSignal.h"
#include "shell/Rulers.h"
#include "shell/ScreenPlace.h"
#include "shell/ToolGlyphs.h"
#include "shell/ToolWindowPlaces.h"
#include "shell/UndoCommands.h"
#include "shell/ZoomCommands.h"
#include "source/SourcePage.h"
#include "source/UserPageChange.h"

namespace zonemap {

namespace {

// The size until a place for the main window comes in through PlaceWindow.
constexpr int DesignWidth = 527;
constexpr int DesignHeight = 390;
constexpr int ToolBarHeight = 29;
constexpr int ButtonSize = 23;
constexpr int PositionPanelWidth = 150;

// Translates the buttons held and the modifier keys at the time of the event. The button that
// caused the event is a separate field, which BoxMouseUp reads for itself, since Qt does not count
// a released button among the held ones.
TShiftState ShiftOf(const TSurfaceMouseEvent& event) {
  TShiftState shift;
  shift.Left = event.Buttons.testFlag(Qt::LeftButton);
  shift.Right = event.Buttons.testFlag(Qt::RightButton);
  shift.Middle = event.Buttons.testFlag(Qt::MiddleButton);
  shift.Shift = event.Modifiers.testFlag(Qt::ShiftModifier);
  shift.Ctrl = event.Modifiers.testFlag(Qt::ControlModifier);
  shift.Alt = event.Modifiers.testFlag(Qt::AltModifier);
  return shift;
}

QPoint At(const TSurfaceMouseEvent& event) { return {event.X, event.Y}; }

}  // namespace

// The order of the steps counts. The popups must exist before the Images page, whose rulers take
// the lines menu; the page, the menus and the status bar must exist before the zoom and area
// commands, which are given references to them. There is no document yet, so the hooks made here
// look up the current map at each call and get null until StartDocument has run.
TA::TA(QWidget* parent) : QMainWindow(parent), MessageUi_(this), Dialogs_(this) {
  setObjectName(QStringLiteral("A"));
  resize(DesignWidth, DesignHeight);
  // The popup menus are shown by code only; Qt's own tool-bar menu is not ours.
  setContextMenuPolicy(Qt::NoContextMenu);

  CreateToolBar();
  CreateMenus();
  CreatePopups();
  CreateImagesPage();
  CreateStatusBar();
  // The zoom panel stands beside the pointer position, before the second panel.
  Zoom_ = new TZoomCommands(*TabPicture_, *ViewMenu_, *StatusBar_, 1,
                            {[this] { return CurrentMap(); }, [this] { return Busy(); },
                             [this] { return IsHtmlPage(); }});
  TAreaCommands::THooks areaHooks;
  areaHooks.CurrentMap = [this] { return CurrentMap(); };
  areaHooks.Busy = [this] { return Busy(); };
  areaHooks.IsHtmlPage = [this] { return IsHtmlPage(); };
  areaHooks.SelectAllText = [this] { TabHtml_->Editor().selectAll(); };
  Areas_ = new TAreaCommands(*TabPicture_, *EditMenu_, *PasteItem_, std::move(areaHooks));
  // Adds to the popup that a right click on the map opens; BoxMouseUp calls PreparePopup just
  // before it shows it.
  Areas_->AddPointItems(*MainPopup_);

  PlatformScope_ = std::make_unique<TPlatformScope>(&MessageUi_, this, ProgressBar_);
  // The callback set before is returned and kept, so that the destructor can put it back. The
  // percentage is turned into a fraction for the progress bar: 25 becomes 0.25.
  SavedPictureProgress_ =
      SetPictureProgress([this](int percent) { Progress_->SetValue(percent / 100.0); });

  Help_ = new TAHelp(this);
  SetApplicationHelp(Help_);
  InstallHelpKey(this, HelpTopic);
  MessageUi_.OnHelp = [](const std::string& helpFile, int topic) {
    ShowHelpTopic(helpFile, topic);
  };

  // The file dialogs sit in function fields that can be replaced. They are looked up at the moment
  // of use, and a missing function counts as a cancelled dialog.
  OpenDialog = [this](const std::string& folder) { return Dialogs_.OpenDocument(folder); };
  SaveDialog = [this](const std::string& folder) { return Dialogs_.SaveDocument(folder); };

  Tabs_ = std::make_unique<TQtTabStrip>(TabPicture_->TabSet());
  // The codec is passed as a function, not as a value, because the charset can differ from one
  // page to the next while the tab strip stays.
  Tabs_->SetLabelCodec([this] { return PageCodec(); });
  Tabs_->OnChange = [this](int index) { TabSetChange(index); };

  // The tool window and the dialogs come before StartApplication, whose settings place
  // the inspector and set the stored check boxes of Map Settings.
  HelpLang_ = std::make_unique<TAHelpLang>(this);
  InspWindow_ = new TAInsp(this);
  // Attribute values are the page's bytes: shown and typed in the page's charset.
  InspWindow_->SetPageCodec([this] { return PageCodec(); });
  About_ = std::make_unique<TAAbout>(this);
  Opt_ = std::make_unique<TAOpt>(this);
  LayerSet_ = new TALayerSet(this);
  LayerSet_->SetPageCodec([this] { return PageCodec(); });
  MapSet_ = new TAMapSet(this);
  MapSet_->SetPageCodec([this] { return PageCodec(); });
  // Reads PictureDialog at each call, so it works although the field is filled in only further
  // down, and it follows a later replacement.
  MapSet_->PictureChooser = [this](const std::string& folder) -> std::optional<std::string> {
    return PictureDialog ? PictureDialog(folder) : std::nullopt;
  };
  PictureDialog = [this](const std::string& folder) { return Dialogs_.OpenPicture(folder); };
  Guide_ = std::make_unique<TAGuide>(this);
  Cut_ = std::make_unique<TACut>(this);

  // Joins several items, such as a menu item and its popup twin, to one handler, so that they run
  // the same checks. The inner lambda copies the member pointer, because the parameter is gone by
  // the time an item is triggered.
  auto on = [this](std::initializer_list<QAction*> items, void (TA::*command)()) {
    for (QAction* item : items)
      connect(item, &QAction::triggered, this, [this, command] { (this->*command)(); });
  };
  on({GuideSetupItem_, PopGuideSetupItem_}, &TA::GuideSetupClick);
  on({CutSetupItem_, PopCutSetupItem_}, &TA::CutSetupClick);
  on({LayerSettingsItem_, PopLayerSettingsItem_}, &TA::LayerSettingsClick);
  on({MapSettingsItem_, PopMapSettingsItem_}, &TA::MapSettingsClick);
  on({OptionsItem_, PopOptionsItem_}, &TA::OptionsClick);
  on({LinksItem_}, &TA::LinksClick);
  on({AboutItem_}, &TA::AboutClick);
  connect(InspItem_, &QAction::triggered, this, [this] { InspClick(false); });
  connect(InspButton_, &QToolButton::clicked, this, [this] { InspClick(true); });
  connect(ListItem_, &QAction::triggered, this, [this] { ListClick(false); });
  connect(ListButton_, &QToolButton::clicked, this, [this] { ListClick(true); });

  // Made once with the window and reused by its three menu items and its button.
  NewMap_ = new TANewMap(this);
  NewMap_->SetPageCodec([this] { return PageCodec(); });
  for (QAction* item : {NewMapItem_, EditNewMapItem_, PopNewMapItem_})
    connect(item, &QAction::triggered, this, [this] { NewMapClick(); });
  connect(NewMapButton_, &QToolButton::clicked, this, [this] { NewMapClick(); });

  Links_ = std::make_unique<TALinks>(this);

  TFileDrops::THooks drops;
  drops.Busy = [this] { return Busy(); };
  drops.IsHtmlPage = [this] { return IsHtmlPage(); };
  // A dropped file takes the same path as OpenClick and ReopenItemClick: OpenCommand with the Save
  // As dialog, then UpdateCommands. The document is tested first, because the window exists for a
  // while without one, before StartDocument and after StopDocument.
  drops.Open = [this](const std::string& file) {
    if (!Doc_) return;
    OpenCommand(*Doc_, file, SaveAsDialog());
    UpdateCommands();
  };
  drops.NewMap = [this](const std::string& file) {
    if (Doc_) NewMap_->Show(*Doc_, file);
  };
  Drops_ = new TFileDrops(*this, *TabHtml_->Editor().viewport(), std::move(drops));

  // The application is stopped first and the event loop ended after that. The destructor calls
  // StopApplication once more later, which then returns at once because Stopped_ is set.
  TermSignal_ = std::make_unique<TTermSignal>([this] {
    // The settings are written while every window is still as the user left it.
    StopApplication();
    QCoreApplication::exit(0);
  });
}

// Stops the application if that has not happened yet, then cuts the links through which others
// could still call in. The child widgets go only after this body, in the base class, so a tab or
// page change on their way out would otherwise reach a window whose members are gone.
TA::~TA() {
  StopApplication();
  // Nothing may reach the window once it starts to go.
  Tabs_->OnChange = nullptr;
  PageChange_->OnChanging = nullptr;
  PageChange_->OnChange = nullptr;
  // Help registered by someone else in the meantime is left in place.
  if (ApplicationHelp() == Help_) SetApplicationHelp(nullptr);
  SetPictureProgress(std::move(SavedPictureProgress_));
  // The override cursor belongs to the application and would outlast the window if it were still
  // set.
  SetWaitCursor(false);
  // Comes last, so that the platform services stay registered during the steps above, which may
  // still have an error to show.
  PlatformScope_.reset();
}

// ---------------------------------------------------------------------------------
// Building the window.

QToolButton* TA::AddButton(QToolBar& bar, const char* name, const char* tip,
                           TToolGlyph glyph) {
  // The bar is the parent and so owns the button. Name and tip are read as Latin-1, so text beyond
  // that charset would come out wrong.
  auto* button = new QToolButton(&bar);
  button->setObjectName(QLatin1String(name));
  button->setToolTip(QLatin1String(tip));
  button->setIcon(ToolGlyph(glyph));
  button->setIconSize(QSize(16, 16));
  button->setAutoRaise(true);
  button->setFixedSize(ButtonSize, ButtonSize);
  bar.addWidget(button);
  return button;
}

void TA::CreateToolBar() {
  ToolBar_ = new QToolBar(this);
  ToolBar_->setObjectName(QStringLiteral("ToolBar"));
  ToolBar_->setMovable(false);
  ToolBar_->setFloatable(false);
  ToolBar_->setFixedHeight(ToolBarHeight);
  ToolBar_->setContextMenuPolicy(Qt::PreventContextMenu);
  addToolBar(Qt::TopToolBarArea, ToolBar_);
  QToolBar& bar = *ToolBar_;

  NewButton_ = AddButton(bar, "NewButton", "New project", TToolGlyph::New);
  NewMapButton_ = AddButton(bar, "NewMapButton", "New map", TToolGlyph::NewMap);
  OpenButton_ = AddButton(bar, "OpenButton", "Open project", TToolGlyph::Open);
  SaveButton_ = AddButton(bar, "SaveButton", "Save HTML", TToolGlyph::Save);
  SaveAllButton_ = AddButton(bar, "SaveAllButton", "Save All", TToolGlyph::SaveAll);
  // Off until the core allows it through SetSaveAllEnabled, which switches the menu item along
  // with it.
  SaveAllButton_->setEnabled(false);
  bar.addSeparator();
  UndoButton_ = AddButton(bar, "UndoButton", "Undo", TToolGlyph::Undo);
  CutButton_ = AddButton(bar, "CutButton", "Cut", TToolGlyph::Cut);
  CopyButton_ = AddButton(bar, "CopyButton", "Copy", TToolGlyph::Copy);
  PasteButton_ = AddButton(bar, "PasteButton", "Paste", TToolGlyph::Paste);
  bar.addSeparator();
  InspButton_ = AddButton(bar, "InspButton", "Area Inspector", TToolGlyph::Inspector);
  ListButton_ = AddButton(bar, "ListButton", "Object List", TToolGlyph::ObjectList);
  InspButton_->setCheckable(true);
  ListButton_->setCheckable(true);
  bar.addSeparator();
  ArrowButton_ = AddButton(bar, "ArrowButton", "Arrow", TToolGlyph::Arrow);
  RectButton_ = AddButton(bar, "RectButton", "Rectangle", TToolGlyph::Rectangle);
  CircButton_ = AddButton(bar, "CircButton", "Circle", TToolGlyph::Circle);
  PolyButton_ = AddButton(bar, "PolyButton", "Polygon", TToolGlyph::Polygon);
  ToolGroup_ = new QButtonGroup(this);
  ToolGroup_->setExclusive(true);
  // The ids are the tool numbers that ToolClick takes: Arrow 1, Rectangle 2, Circle 3, Polygon 4.
  // The items of the Area menu are counted in the same order, so the two lists must be changed
  // together.
  int tool = 1;
  for (QToolButton* button : {ArrowButton_, RectButton_, CircButton_, PolyButton_}) {
    button->setCheckable(true);
    ToolGroup_->addButton(button, tool++);
  }
  ArrowButton_->setChecked(true);
  bar.addSeparator();
  HelpButton_ = AddButton(bar, "HelpButton", "Help", TToolGlyph::Help);

  connect(NewButton_, &QToolButton::clicked, this, [this] { NewClick(); });
  connect(OpenButton_, &QToolButton::clicked, this, [this] { OpenClick(); });
  connect(SaveButton_, &QToolButton::clicked, this, [this] { SaveClick(); });
  connect(SaveAllButton_, &QToolButton::clicked, this, [this] { SaveAllClick(); });
  // This signal comes for clicks and not for setChecked, so the marks set by ToolClick and
  // SetChecked do not run ToolClick again.
  connect(ToolGroup_, &QButtonGroup::idClicked, this, [this](int id) { ToolClick(id); });
  connect(HelpButton_, &QToolButton::clicked, this, [] { ShowHelpContents(); });
  // The page checks the active page and Busy itself.
  connect(UndoButton_, &QToolButton::clicked, this, [this] {
    // Undo_ lives from StartDocument to StopDocument, a shorter time than the button.
    if (Undo_) Undo_->Undo(IsHtmlPage());
  });
  connect(CutButton_, &QToolButton::clicked, this, [this] { CutClick(); });
  connect(CopyButton_, &QToolButton::clicked, this, [this] { CopyClick(); });
  connect(PasteButton_, &QToolButton::clicked, this, [this] { PasteClick(); });
}

// Makes a menu entry whose hint becomes its status tip. Qt sends the tip as a StatusTip event when
// the entry is highlighted; event() catches it and ShowAppHint writes it to the status bar.
QAction* TA::AddItem(QMenu& menu, const char* name, const char* caption, const char* hint) {
  QAction* item = menu.addAction(QString::fromLatin1(caption));
  item->setObjectName(QLatin1String(name));
  item->setStatusTip(QLatin1String(hint));
  return item;
}

// Fills the menu bar from left to right. Entries left unconnected here, such as Map Settings, are
// joined in the constructor once their dialogs exist. The page tools must come last: they look for
// their place behind Cut Map and add their check to the end of the Area menu.
void TA::CreateMenus() {
  QMenuBar& bar = *menuBar();
  auto on = [this](QAction* item, void (TA::*command)()) {
    connect(item, &QAction::triggered, this, [this, command] { (this->*command)(); });
  };

  QMenu& file = *bar.addMenu(QStringLiteral("&File"));
  NewItem_ = AddItem(file, "NewItem", "&New", "Creates a new document");
  NewMapItem_ = AddItem(file, "NewMapItem", "New &Map ...", "Adds a map for a picture");
  OpenItem_ = AddItem(file, "OpenItem", "&Open...", "Opens an HTML page or a project");
  SaveItem_ = AddItem(file, "SaveItem", "&Save", "Saves the document");
  SaveAsItem_ = AddItem(file, "SaveAsItem", "Save &As...", "Saves the document under a new name");
  SaveCopyAsItem_ =
      AddItem(file, "SaveCopyAsItem", "Save Cop&y As ...", "Saves the HTML copy of the project");
  SaveAllItem_ = AddItem(file, "SaveAllItem", "Save Al&l", "Saves the project and its HTML copy");
  SaveCopyAsItem_->setEnabled(false);
  SaveAllItem_->setEnabled(false);
  file.addSeparator();
  CutMapItem_ = AddItem(file, "CutMapItem", "&Cut Map", "Cuts the map into parts along its cutlines");
  file.addSeparator();
  ReopenMenu_ = file.addMenu(QStringLiteral("&Reopen"));
  ReopenMenu_->setObjectName(QStringLiteral("ReopenMenu"));
  ReopenMenu_->menuAction()->setStatusTip(QStringLiteral("Opens a file used lately"));
  file.addSeparator();
  ExitItem_ = AddItem(file, "ExitItem", "E&xit", "Closes the program");
  // The keys every desktop editor has.
  NewItem_->setShortcut(QKeySequence::New);
  OpenItem_->setShortcut(QKeySequence::Open);
  SaveItem_->setShortcut(QKeySequence::Save);
  SaveAsItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  ExitItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  on(NewItem_, &TA::NewClick);
  on(OpenItem_, &TA::OpenClick);
  on(SaveItem_, &TA::SaveClick);
  on(SaveAsItem_, &TA::SaveAsClick);
  on(SaveCopyAsItem_, &TA::SaveCopyAsClick);
  on(SaveAllItem_, &TA::SaveAllClick);
  on(CutMapItem_, &TA::CutMapClick);
  on(ExitItem_, &TA::ExitClick);

  QMenu& edit = *bar.addMenu(QStringLiteral("&Edit"));
  EditMenu_ = &edit;
  UndoItem_ = AddItem(edit, "UndoItem", "&Undo", "Undoes the last change");
  // Replace keeps R: Redo takes E.
  RedoItem_ = AddItem(edit, "RedoItem", "R&edo", "Does the change undone last again");
  UndoItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  // Two keys do the same; Qt shows the first of the list in the menu.
  RedoItem_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y),
                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  CutItem_ = AddItem(edit, "CutItem", "Cu&t", "Cuts the selected area or text");
  CopyItem_ = AddItem(edit, "CopyItem", "&Copy", "Copies the selected area or text");
  PasteItem_ = AddItem(edit, "PasteItem", "&Paste", "Pastes the areas or the text of the clipboard");
  CutItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
  CopyItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  PasteItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
  edit.addSeparator();
  FindItem_ = AddItem(edit, "FindItem", "&Find...", "Finds a text in the HTML source");
  ReplaceItem_ = AddItem(edit, "ReplaceItem", "&Replace...", "Replaces a text in the HTML source");
  FindItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
  ReplaceItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  edit.addSeparator();
  EditNewMapItem_ = AddItem(edit, "EditNewMapItem", "New &Map...", "Adds a map for a picture");
  NewLayerItem_ = AddItem(edit, "NewLayerItem", "New &Layer", "Adds a layer to the map");
  edit.addSeparator();
  // Paste has P: the map's delete gets a key of its own.
  DeleteMapItem_ = AddItem(edit, "DeleteMapItem", "&Delete Map", "Deletes the current map");
  DeleteLayerItem_ = AddItem(edit, "DeleteLayerItem", "Delete La&yer", "Deletes the current layer");
  DeleteAreaItem_ = AddItem(edit, "DeleteAreaItem", "Delete Are&a", "Deletes the selected area");
  // The menu shows Ctrl+Delete, the first of the list, and plain Delete works as well. On the HTML
  // page UpdateCommands disables the item, which leaves both keys to the text editor.
  DeleteAreaItem_->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Delete), QKeySequence(Qt::Key_Delete)});
  // The HTML Source page checks the active page and Busy itself.
  connect(UndoItem_, &QAction::triggered, this, [this] {
    if (Undo_) Undo_->Undo(IsHtmlPage());
  });
  connect(RedoItem_, &QAction::triggered, this, [this] {
    if (Undo_) Undo_->Redo(IsHtmlPage());
  });
  connect(CutItem_, &QAction::triggered, this, [this] { CutClick(); });
  connect(CopyItem_, &QAction::triggered, this, [this] { CopyClick(); });
  connect(PasteItem_, &QAction::triggered, this, [this] { PasteClick(); });
  // The source page is made only later, by CreateImagesPage. The lambda reads the member when the
  // item is triggered, so the order does no harm.
  connect(FindItem_, &QAction::triggered, this, [this] { TabHtml_->ShowFindDialog(); });
  // Find next and previous have keys but no menu items; the page checks that it is shown.
  for (const bool backward : {false, true}) {
    auto* again = new QAction(this);
    again->setObjectName(backward ? QStringLiteral("FindPreviousKey") : QStringLiteral("FindNextKey"));
    again->setShortcut(backward ? QKeySequence(Qt::SHIFT | Qt::Key_F3) : QKeySequence(Qt::Key_F3));
    // An action that is in no menu must be added to a widget, or its shortcut would not work.
    addAction(again);
    connect(again, &QAction::triggered, this, [this, backward] { TabHtml_->FindAgain(backward); });
  }
  connect(ReplaceItem_, &QAction::triggered, this, [this] { TabHtml_->ShowReplaceDialog(); });
  on(NewLayerItem_, &TA::NewLayerClick);
  on(DeleteMapItem_, &TA::DeleteMapClick);
  on(DeleteLayerItem_, &TA::DeleteLayerClick);
  on(DeleteAreaItem_, &TA::DeleteAreaClick);

  QMenu& view = *bar.addMenu(QStringLiteral("&View"));
  ViewMenu_ = &view;
  RulersItem_ = AddItem(view, "RulersItem", "&Rulers", "Shows or hides the rulers");
  InspItem_ = AddItem(view, "InspItem", "Area &Inspector", "Shows or hides the Area Inspector");
  ListItem_ = AddItem(view, "ListItem", "Object &List", "Shows or hides the Object List");
  view.addSeparator();
  GuidelinesItem_ = AddItem(view, "GuidelinesItem", "&Guidelines", "Shows or hides the guidelines");
  CutlinesItem_ = AddItem(view, "CutlinesItem", "&Cutlines", "Shows or hides the cutlines");
  view.addSeparator();
  HtmlSourceItem_ =
      AddItem(view, "HtmlSourceItem", "&HTMLSource", "Shows or hides the HTML Source page");
  for (QAction* item :
       {RulersItem_, InspItem_, ListItem_, GuidelinesItem_, CutlinesItem_, HtmlSourceItem_})
    item->setCheckable(true);
  // Agrees with the Images page, which starts with its rulers shown.
  RulersItem_->setChecked(true);
  on(RulersItem_, &TA::RulersClick);
  on(GuidelinesItem_, &TA::GuidelinesClick);
  on(CutlinesItem_, &TA::CutlinesClick);
  on(HtmlSourceItem_, &TA::HtmlSourceClick);

  QMenu& area = *bar.addMenu(QStringLiteral("&Area"));
  ArrowItem_ = AddItem(area, "ArrowItem", "&Arrow", "Selects, moves and reshapes areas");
  RectItem_ = AddItem(area, "RectItem", "&Rectangle", "Draws rectangles");
  CircItem_ = AddItem(area, "CircItem", "&Circle", "Draws circles");
  PolyItem_ = AddItem(area, "PolyItem", "&Polygon", "Draws polygons");
  int tool = 1;
  for (QAction* item : {ArrowItem_, RectItem_, CircItem_, PolyItem_}) {
    item->setCheckable(true);
    // Each handler keeps its own number, 1 to 4, and not the running counter, which stands at 5
    // after the loop.
    const int t = tool++;
    connect(item, &QAction::triggered, this, [this, t] { ToolClick(t); });
  }
  area.addSeparator();
  SnapItem_ = AddItem(area, "SnapItem", "&Snap To Guidelines", "Areas snap to the guidelines");
  SnapItem_->setCheckable(true);
  on(SnapItem_, &TA::SnapClick);
  area.addSeparator();
  QMenu& order = *area.addMenu(QStringLiteral("&Order"));
  order.setObjectName(QStringLiteral("OrderMenu"));
  ToFrontItem_ = AddItem(order, "ToFrontItem", "To &Front", "Moves the area to the front");
  ToBackItem_ = AddItem(order, "ToBackItem", "To &Back", "Moves the area to the back");
  ForwardOneItem_ = AddItem(order, "ForwardOneItem", "Forward &One", "Moves the area one forward");
  BackOneItem_ = AddItem(order, "BackOneItem", "Back O&ne", "Moves the area one back");
  ToFrontItem_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_PageUp));
  ToBackItem_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_PageDown));
  ForwardOneItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp));
  BackOneItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown));
  // Each row pairs an item with the value its handler passes on, so OrderClick need not look at
  // which item sent the signal. The shapes of the Convert menu below work the same way.
  const std::pair<QAction*, TAreaOrder> orders[] = {{ToFrontItem_, TAreaOrder::ToFront},
                                                    {ToBackItem_, TAreaOrder::ToBack},
                                                    {ForwardOneItem_, TAreaOrder::ForwardOne},
                                                    {BackOneItem_, TAreaOrder::BackOne}};
  for (const auto& [item, how] : orders)
    connect(item, &QAction::triggered, this, [this, how = how] { OrderClick(how); });
  QMenu& convert = *area.addMenu(QStringLiteral("Co&nvert"));
  convert.setObjectName(QStringLiteral("ConvertMenu"));
  ToRectItem_ = AddItem(convert, "ToRectItem", "To &Rectangle", "Makes the area a rectangle");
  ToCircItem_ = AddItem(convert, "ToCircItem", "To &Circle", "Makes the area a circle");
  ToPolyItem_ = AddItem(convert, "ToPolyItem", "To &Polygon", "Makes the area a polygon");
  const std::pair<QAction*, TAreaShape> shapes[] = {{ToRectItem_, TAreaShape::Rectangle},
                                                    {ToCircItem_, TAreaShape::Circle},
                                                    {ToPolyItem_, TAreaShape::Polygon}};
  for (const auto& [item, to] : shapes)
    connect(item, &QAction::triggered, this, [this, to = to] { ConvertClick(to); });

  QMenu& settings = *bar.addMenu(QStringLiteral("&Settings"));
  GuideSetupItem_ =
      AddItem(settings, "GuideSetupItem", "&Guidelines Setup...", "Sets up the guidelines");
  CutSetupItem_ = AddItem(settings, "CutSetupItem", "&Cutlines Setup...", "Sets up the cutlines");
  settings.addSeparator();
  LayerSettingsItem_ =
      AddItem(settings, "LayerSettingsItem", "La&yer Settings...", "Settings of the current layer");
  MapSettingsItem_ =
      AddItem(settings, "MapSettingsItem", "&Map Settings...", "Settings of the current map");
  settings.addSeparator();
  OptionsItem_ = AddItem(settings, "OptionsItem", "&Options...", "Defaults for new objects");

  QMenu& help = *bar.addMenu(QStringLiteral("&Help"));
  ContentsItem_ = AddItem(help, "ContentsItem", "&Contents", "Shows the contents of the help");
  SearchHelpItem_ = AddItem(help, "SearchHelpItem", "&Search for Help On...",
                            "Searches the help for a keyword");
  HowToUseHelpItem_ =
      AddItem(help, "HowToUseHelpItem", "&How to Use Help", "Tells how to use the help");
  help.addSeparator();
  QMenu& language = *help.addMenu(QStringLiteral("Help &Language"));
  language.setObjectName(QStringLiteral("HelpLangMenu"));
  EnglishItem_ = AddItem(language, "EnglishItem", "&English", "The help in English");
  RussianItem_ = AddItem(language, "RussianItem", "&Russian", "The help in Russian");
  EnglishItem_->setCheckable(true);
  RussianItem_->setCheckable(true);
  help.addSeparator();
  LinksItem_ = AddItem(help, "LinksItem", "Li&nks...", "Addresses on the web");
  AboutItem_ = AddItem(help, "AboutItem", "&About...", "About the program");
  connect(ContentsItem_, &QAction::triggered, this, [] { ShowHelpContents(); });
  connect(SearchHelpItem_, &QAction::triggered, this, [] { ShowHelpSearch(); });
  connect(HowToUseHelpItem_, &QAction::triggered, this, [] { ShowHelpOnHelp(); });
  // 1 stands for English and 2 for Russian; HelpLangClick compares the setting with the same
  // numbers.
  connect(EnglishItem_, &QAction::triggered, this, [this] { HelpLangClick(1); });
  connect(RussianItem_, &QAction::triggered, this, [this] { HelpLangClick(2); });

  // The page as visitors get it: File › Export, File › Preview in Browser, Area › Check Page.
  PageTools_ = new TPageTools(*this, file, *CutMapItem_, area);
}

// Makes two popup menus: the main one for the map and the empty background, the other for the
// rulers and the corner. Qt does not open them by itself; BoxMouseUp, eventFilter and TRulers do.
// New Map, the settings, Options and the setup entries get their handlers in the constructor, once
// the dialogs are there.
void TA::CreatePopups() {
  MainPopup_ = new QMenu(this);
  MainPopup_->setObjectName(QStringLiteral("MainPopup"));
  QMenu& main = *MainPopup_;
  PopNewMapItem_ = AddItem(main, "PopNewMapItem", "New Map...", "Adds a map for a picture");
  PopNewLayerItem_ = AddItem(main, "PopNewLayerItem", "New Layer", "Adds a layer to the map");
  main.addSeparator();
  PopDeleteMapItem_ = AddItem(main, "PopDeleteMapItem", "&Delete Map", "Deletes the current map");
  PopDeleteLayerItem_ =
      AddItem(main, "PopDeleteLayerItem", "Delete Layer", "Deletes the current layer");
  PopDeleteAreaItem_ = AddItem(main, "PopDeleteAreaItem", "Delete Area", "Deletes the selected area");
  main.addSeparator();
  PopMapSettingsItem_ =
      AddItem(main, "PopMapSettingsItem", "Map &Settings...", "Settings of the current map");
  PopLayerSettingsItem_ =
      AddItem(main, "PopLayerSettingsItem", "Layer Settings...", "Settings of the current layer");
  main.addSeparator();
  PopOptionsItem_ = AddItem(main, "PopOptionsItem", "&Options...", "Defaults for new objects");
  connect(PopNewLayerItem_, &QAction::triggered, this, [this] { NewLayerClick(); });
  connect(PopDeleteMapItem_, &QAction::triggered, this, [this] { DeleteMapClick(); });
  connect(PopDeleteLayerItem_, &QAction::triggered, this, [this] { DeleteLayerClick(); });
  connect(PopDeleteAreaItem_, &QAction::triggered, this, [this] { DeleteAreaClick(); });

  LinesPopup_ = new QMenu(this);
  LinesPopup_->setObjectName(QStringLiteral("LinesPopup"));
  PopGuideSetupItem_ =
      AddItem(*LinesPopup_, "PopGuideSetupItem", "&Guidelines Setup...", "Sets up the guidelines");
  PopCutSetupItem_ =
      AddItem(*LinesPopup_, "PopCutSetupItem", "&Cutlines Setup...", "Sets up the cutlines");
}

// Builds the central column: a thin line on top, and below it the tab widget with the two pages,
// which takes the rest of the height. Then the drawing surface is hooked up, so that its paint and
// mouse events arrive in the Box handlers, and the rulers are given a way to ask for the current
// map.
void TA::CreateImagesPage() {
  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* bevel = new QFrame(central);
  bevel->setFrameShape(QFrame::HLine);
  bevel->setFrameShadow(QFrame::Sunken);
  bevel->setFixedHeight(2);
  column->addWidget(bevel);
  Page_ = new QTabWidget(central);
  Page_->setObjectName(QStringLiteral("Page"));
  column->addWidget(Page_, 1);
  setCentralWidget(central);

  TabPicture_ = new TImagesPage;
  TabPicture_->setObjectName(QStringLiteral("TabPicture"));
  Page_->addTab(TabPicture_, QStringLiteral("Images"));
  TabHtml_ = new TSourcePage;
  TabHtml_->setObjectName(QStringLiteral("TabHtml"));
  Page_->addTab(TabHtml_, QStringLiteral("HTML Source"));
  // Connected once both tabs are in, since adding the first tab already makes it current and would
  // send the signal. From here on it comes for page changes by code as well as by the user.
  connect(Page_, &QTabWidget::currentChanged, this, [this] { UpdateCommands(); });
  // Only the user's page changes bring the page and the document into step; the page
  // then hides or restores the tool windows and updates the commands.
  PageChange_ = new TUserPageChange(*Page_);
  // Both handlers turn a tab index into a yes or no, whether that tab is the HTML Source page, so
  // the source page need not know its own index.
  PageChange_->OnChanging = [this](int from, int) {
    return TabHtml_->PageChanging(Page_->widget(from) == TabHtml_);
  };
  PageChange_->OnChange = [this](int to) { TabHtml_->PageChanged(Page_->widget(to) == TabHtml_); };

  TSurfaceWidget& box = TabPicture_->Box();
  // A click on the map takes the keyboard there: the keys of the areas work on the page.
  box.setFocusPolicy(Qt::ClickFocus);
  box.OnRedraw = [this] { BoxPaint(); };
  box.OnMouseDown = [this](const TSurfaceMouseEvent& e) { BoxMouseDown(e); };
  box.OnMouseMove = [this](const TSurfaceMouseEvent& e) { BoxMouseMove(e); };
  box.OnMouseUp = [this](const TSurfaceMouseEvent& e) { BoxMouseUp(e); };
  box.OnDoubleClick = [this] { BoxDoubleClick(); };

  // The menu is taken by reference, so it must exist by now. The page and the menu are child
  // widgets and go after this member, as TRulers requires of them.
  Rulers_ = std::make_unique<TRulers>(*TabPicture_, [this] { return CurrentMap(); }, *LinesPopup_);
  TabPicture_->ScrollBox().viewport()->installEventFilter(this);
}

// Makes the panels in the order in which they are addressed by number; panel 0 is the pointer
// position, written by BoxMouseMove. The constructor has the zoom panel come in afterwards at
// index 1, before the other two made here.
void TA::CreateStatusBar() {
  StatusBar_ = new TAdvStatusBar(this);
  StatusBar_->setObjectName(QStringLiteral("StatusBar"));
  setStatusBar(StatusBar_);
  StatusBar_->AddPanel(PositionPanelWidth);
  StatusBar_->AddPanel(-1);
  // Why the active map's picture is not shown (PictureStatusPanel).
  StatusBar_->AddPanel(-1);
  // A child laid over the bar, not a panel of its own. Its left edge already allows for the width
  // of the zoom panel, which is added only later.
  ProgressBar_ = new TQtProgressBar(StatusBar_);
  ProgressBar_->setObjectName(QStringLiteral("ProgressBar"));
  // Over the second panel, 2 pixels from the bar's top.
  ProgressBar_->setGeometry(PositionPanelWidth + TZoomCommands::PanelWidth + 8, 2, 150, 16);
  Progress_ = std::make_unique<TProgress>(*ProgressBar_);
}

// ---------------------------------------------------------------------------------
// Start and end.

void TA::StartApplication(const std::string& fileToOpen) {
  // The flag is set before the work starts and is not cleared again, so a second call does
  // nothing, and StopApplication can tell from it whether there is anything to stop.
  if (Started_) return;
  Started_ = true;
  // The Object List's tree holds the document's items, so the document is made once the
  // list exists and goes before it does. The inspector and the settings dialogs, which
  // the settings touch, exist already.
  TAList::THooks hooks;
  // The file name is copied into the hook, which the list holds on to; a reference could outlive
  // the argument.
  hooks.StartApplication = [this, fileToOpen](TAList& list) {
    // Loading the settings places and shows the list, so it must be known first.
    List_ = &list;
    list.Mirror().SetLabelCodec([this] { return PageCodec(); });
    StartDocument(list.Mirror(), fileToOpen);
  };
  hooks.StopApplication = [this] { StopDocument(); };
  hooks.ConfirmDeleteMap = [this](TMap& map) { ConfirmDeleteMap(&map); };
  // The list's requests do not pass through MapSettingsClick or LayerSettingsClick, so they need
  // the busy test of those handlers here as well.
  hooks.ShowMapSettings = [this](TMap& map) {
    if (!Busy()) MapSet_->ShowFor(map);
  };
  hooks.ShowLayerSettings = [this](TLayer& layer) {
    if (!Busy()) LayerSet_->ShowFor(layer);
  };
  // The pointer is not stored from here: the start hook puts the list into List_ itself, before
  // the settings that place the list are loaded.
  new TAList(this, std::move(hooks));
}

// Makes the document and what hangs on it, then loads the settings and shows the window. The order
// counts: the document needs its views, the inspector and the undo commands need the document, and
// loading the settings needs the windows that they place and mark. StopDocument goes through the
// parts in reverse.
void TA::StartDocument(TQtTreeMirror& mirror, const std::string& fileToOpen) {
  // The program's pointer shapes are drawn on their first use (SurfaceCursors.h).
  TImagesPage& page = *TabPicture_;
  TDocViews views;
  views.ObjectTree = &mirror;
  views.SourceLines = TabHtml_;
  views.MapTabs = Tabs_.get();
  views.PaintBox = &page.Box();
  views.RulerHBox = &page.RulHBox();
  views.RulerVBox = &page.RulVBox();
  views.Main = this;
  Doc_ = std::make_unique<TDoc>(views);
  TabHtml_->SetDocument(Doc_.get());
  InspCtl_ = std::make_unique<TInsp>(*Doc_, *InspWindow_);
  // The two need each other: the inspector takes the document in its constructor, so the document
  // can learn of the inspector only afterwards. StopDocument clears this link before the inspector
  // goes.
  Doc_->SetInspector(InspCtl_.get());
  Undo_ = std::make_unique<TUndoCommands>(*Doc_, *TabHtml_, *UndoItem_, *RedoItem_,
                                          *UndoButton_, [this] { UpdateCommands(); });

  // The scope must be there before the first use of State() below, and StopDocument lets go of it
  // only after the save.
  StateScope_ = std::make_unique<TStateScope>();
  State().Load();

  show();
  // Must follow both Load and show: the loaded settings tell which places were stored, and Qt
  // knows the size of the window's frame only once the window is shown.
  PlaceToolWindowsAtFirstStart();
  Page_->setCurrentWidget(TabPicture_);
  Doc_->Inspector().SelectArea(nullptr);
  // An empty name means that no file was asked for. The window is already up, so a question or an
  // error raised by opening the file appears over it.
  if (!fileToOpen.empty()) OpenDocument(*Doc_, fileToOpen, SaveAsDialog());
  UpdateCommands();
  HelpLang_->ShowAtStart();
}

// Gives a tool window without a stored place its part of a column beside this window. Both frames
// are worked out even if just one window needs placing, so that it still lands in its own part of
// the column. The result goes through PlaceWindow and is held to the screen like a stored place.
void TA::PlaceToolWindowsAtFirstStart() {
  const bool inspector = !State().PlaceStored(TPlacedWindow::AreaInspector);
  const bool list = List_ && !State().PlaceStored(TPlacedWindow::ObjectList);
  if ((!inspector && !list) || !screen()) return;
  // Windows not yet framed by the desktop are taken to get the frame of this one.
  const QRect frame = frameGeometry();
  // The thickness of the frame on the four sides. With the frame starting at (100, 100) and the
  // inside at (104, 130), the left margin is 4 and the top one 30; right and bottom are the outer
  // edge minus the inner one.
  const QMargins margins(geometry().left() - frame.left(), geometry().top() - frame.top(),
                         frame.right() - geometry().right(), frame.bottom() - geometry().bottom());
  const TToolWindowFrames frames =
      ToolWindowsBeside(frame, screen()->availableGeometry(), InspWindow_->size().grownBy(margins),
                        List_ ? List_->size().grownBy(margins) : QSize());
  // The margins added for the reckoning come off again, because a window place holds the size
  // inside the frame: an inspector 200 wide with margins of 4 on both sides is reckoned as 208 and
  // placed with a width of 200. The fields go in as top, left, width, height.
  auto place = [this, &margins](TPlacedWindow window, const QRect& at) {
    const QSize inside = at.size().shrunkBy(margins);
    PlaceWindow(window, {at.top(), at.left(), inside.width(), inside.height()});
  };
  if (inspector) place(TPlacedWindow::AreaInspector, frames.Inspector);
  if (list) place(TPlacedWindow::ObjectList, frames.List);
}

// Ends what StartApplication began. The termination handler and the destructor both call it;
// before the start or after a stop it does nothing.
void TA::StopApplication() {
  if (!Started_ || Stopped_) return;
  // The list's going runs StopDocument, while this window is still whole.
  delete List_.data();
  // A list already gone without its stop leaves the document to go here.
  StopDocument();
}

// Saves the settings and takes the document down. It is reached through the Object List's stop
// hook or straight from StopApplication, whichever comes first; the flag is set before the work,
// so the other call returns at once.
void TA::StopDocument() {
  if (Stopped_) return;
  Stopped_ = true;
  // A file error while saving is shown and the stop goes on: the parts below must be released in
  // any case, and the error must not escape, since this can run inside a destructor.
  try {
    State().Save();
  } catch (const EFileError& error) {
    ShowFileError(error);
  }
  // From here on the parts go in the reverse of their making. The undo commands unsubscribe from
  // the document in their destructor, and the inspector was given a reference to it, so both must
  // be gone before Doc_ is reset.
  StateScope_.reset();
  Undo_.reset();
  if (Doc_) Doc_->SetInspector(nullptr);
  InspCtl_.reset();
  TabHtml_->SetDocument(nullptr);
  Doc_.reset();
}

bool TA::event(QEvent* event) {
  // The hints of the menu items go to the status bar's single text, which is not shown
  // while it has panels.
  if (event->type() == QEvent::StatusTip) {
    ShowAppHint(static_cast<QStatusTipEvent*>(event)->tip());
    // True ends the event here; the base class would otherwise show the tip in the status bar in
    // its own way.
    return true;
  }
  return QMainWindow::event(event);
}

void TA::ShowAppHint(const QString& hint) { StatusBar_->SetSimpleText(hint); }

void TA::keyPressEvent(QKeyEvent* event) {
  // Escape abandons the shape being drawn, wherever the focus is on the Images page.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !IsHtmlPage()) {
    // The key is used up only if CancelDrawing returns true. With no map, or nothing cancelled,
    // Escape goes on to the base class.
    if (TMap* map = CurrentMap(); map && CancelDrawing(*map)) {
      event->accept();
      return;
    }
  }
  QMainWindow::keyPressEvent(event);
}

void TA::closeEvent(QCloseEvent* event) {
  // CloseQuery gets the Save As dialog in case the document must be saved first; a false answer
  // keeps the window open. Without a document there is nothing to ask and the window closes.
  if (Doc_ && !CloseQuery(*Doc_, SaveAsDialog())) {
    event->ignore();
    return;
  }
  UpdateCommands();
  event->accept();
}

// Answers mouse releases on the scroll box's viewport: the left button brings the message that
// there is no map, the right button the main popup. The event is handed on to the base class in
// any case, so the viewport still gets it.
bool TA::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint global = mouse->globalPosition().toPoint();
    // Only the scroll box's background, where no map is shown, gets here.
    if (watched == TabPicture_->ScrollBox().viewport()) {
      if (mouse->button() == Qt::LeftButton) MsgNoMap();
      if (mouse->button() == Qt::RightButton) MainPopup_->popup(global);
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------
// State of the commands.

TMap* TA::CurrentMap() const { return Doc_ ? dynamic_cast<TMap*>(Doc_->ActiveMap()) : nullptr; }

// Goes one step down from the current map, and CurrentArea goes one further. A null on one level
// gives null below it, so an area that is not null proves that its layer and its map are there.
TLayer* TA::CurrentLayer() const {
  const TMap* map = CurrentMap();
  return map ? map->ActiveLayer() : nullptr;
}

TArea* TA::CurrentArea() const {
  const TLayer* layer = CurrentLayer();
  return layer ? layer->ActiveArea() : nullptr;
}

TZoomCommands& TA::ZoomCommands() const { return *Zoom_; }

// False when there is no document. A handler that goes on to use the document must therefore test
// Doc_ too, or start from CurrentMap, which is null in that case.
bool TA::Busy() const { return Doc_ && Doc_->Busy(); }

void TA::Enable(QAction* item, bool enabled) { item->setEnabled(enabled); }

void TA::Enable(QAbstractButton* button, bool enabled) { button->setEnabled(enabled); }

bool TA::IsHtmlPage() const { return Page_->currentWidget() == TabHtml_; }

TPageCodec TA::PageCodec() const { return TabHtml_ ? TabHtml_->PageCodec() : TPageCodec(); }

// Needs a living Object List. ObjectList() is the one to use where the list may be gone, since it
// can return null.
QTreeWidget& TA::ObjectTree() const { return List_->Tree(); }

TAList* TA::ObjectList() const { return List_; }

// Works out the enabled state from scratch, from the page shown (h) and the current map (m), layer
// (l) and area (a), so a caller need not say what changed. Code that changes one of the four must
// see to it that this runs afterwards; the undo commands do so for changes the document reports,
// and many handlers below call it themselves.
void TA::UpdateCommands() {
  const bool h = IsHtmlPage();
  const TMap* m = CurrentMap();
  const TLayer* l = CurrentLayer();
  const TArea* a = CurrentArea();

  // On the Images page they work on the areas.
  Enable(CutItem_, h || a);
  Enable(CopyItem_, h || a);
  // Unlike Cut and Copy, pasting needs no selected area, just a map to paste into.
  Enable(PasteItem_, h || m);
  Enable(CutButton_, h || a);
  Enable(CopyButton_, h || a);
  Enable(PasteButton_, h || m);
  // The helpers are tested because they come at different times: Areas_ and Zoom_ in the
  // constructor, Undo_ with the document, and Undo_ goes again in StopDocument.
  if (Areas_) Areas_->Update();
  if (Undo_) Undo_->Update(h);

  for (QAction* item : {ToFrontItem_, ToBackItem_, ForwardOneItem_, BackOneItem_})
    Enable(item, a != nullptr);
  // An area is not offered the shape it already has: for "CIRCLE" the rectangle and polygon items
  // are on and the circle item is off. Without an area the three are off.
  const std::string shape = a ? a->Shape() : std::string();
  Enable(ToRectItem_, a && shape != "RECT");
  Enable(ToCircItem_, a && shape != "CIRCLE");
  Enable(ToPolyItem_, a && shape != "POLY");

  // An area can stay current while the HTML page is shown. The item is off there all the same, so
  // that the Delete key edits the text and does not remove an area out of sight.
  Enable(DeleteAreaItem_, a && !h);
  Enable(PopDeleteAreaItem_, a && !h);

  // These need a map but work from either page; the deletions below are held to the Images page as
  // well.
  for (QAction* item : {NewLayerItem_, PopNewLayerItem_, GuideSetupItem_, PopGuideSetupItem_,
                        CutSetupItem_, PopCutSetupItem_, MapSettingsItem_, PopMapSettingsItem_,
                        CutMapItem_})
    Enable(item, m != nullptr);
  Enable(DeleteMapItem_, m && !h);
  Enable(PopDeleteMapItem_, m && !h);

  Enable(LayerSettingsItem_, l != nullptr);
  Enable(PopLayerSettingsItem_, l != nullptr);
  Enable(DeleteLayerItem_, l && !h);
  Enable(PopDeleteLayerItem_, l && !h);
  if (Zoom_) Zoom_->Update();
}

// ---------------------------------------------------------------------------------
// What the core tells the window.

void TA::SetToolButton(QAbstractButton* button, bool pressed) {
  // Pressing a button, or releasing one that is already up, works within the group. What remains
  // for the lines below is the release of the pressed button, which Qt refuses as long as the
  // group is exclusive.
  if (pressed || !button->isChecked()) {
    button->setChecked(pressed);
    return;
  }
  // An exclusive group keeps its pressed button; "no tool" must release it all the same.
  ToolGroup_->setExclusive(false);
  button->setChecked(false);
  ToolGroup_->setExclusive(true);
}

// Brings the controls into step with a setting; where an option has both a menu item and a button,
// both are set. setChecked sends neither triggered nor clicked, so no command runs in answer.
void TA::SetChecked(TCheckItem item, bool checked) {
  switch (item) {
    case TCheckItem::ToolArrow:
      ArrowItem_->setChecked(checked);
      SetToolButton(ArrowButton_, checked);
      break;
    case TCheckItem::ToolRectangle:
      RectItem_->setChecked(checked);
      SetToolButton(RectButton_, checked);
      break;
    case TCheckItem::ToolCircle:
      CircItem_->setChecked(checked);
      SetToolButton(CircButton_, checked);
      break;
    case TCheckItem::ToolPolygon:
      PolyItem_->setChecked(checked);
      SetToolButton(PolyButton_, checked);
      break;
    case TCheckItem::SnapToGuidelines: SnapItem_->setChecked(checked); break;
    case TCheckItem::Guidelines: GuidelinesItem_->setChecked(checked); break;
    case TCheckItem::Cutlines: CutlinesItem_->setChecked(checked); break;
    case TCheckItem::Rulers: RulersItem_->setChecked(checked); break;
    case TCheckItem::ObjectList:
      ListItem_->setChecked(checked);
      ListButton_->setChecked(checked);
      break;
    case TCheckItem::AreaInspector:
      InspItem_->setChecked(checked);
      InspButton_->setChecked(checked);
      break;
    case TCheckItem::HtmlSource: HtmlSourceItem_->setChecked(checked); break;
    case TCheckItem::PixelGrid:
      if (Zoom_) Zoom_->SetPixelGridChecked(checked);
      break;
    case TCheckItem::HelpEnglish: EnglishItem_->setChecked(checked); break;
    case TCheckItem::HelpRussian: RussianItem_->setChecked(checked); break;
  }
}

void TA::ShowRulers(bool visible) { TabPicture_->SetRulersVisible(visible); }

void TA::ShowObjectList(bool visible) {
  if (List_) List_->setVisible(visible);
}
void TA::ShowAreaInspector(bool visible) { InspWindow_->setVisible(visible); }

// With show true, a window comes back only if the settings have it visible. With false both are
// hidden while the settings stay as they are, which is what lets a later call restore the earlier
// picture.
void TA::ShowToolWindows(bool show) {
  ShowAreaInspector(show && State().InspVisible);
  ShowObjectList(show && State().ListVisible);
}

// Only the tab is hidden. The page stays in the tab widget and keeps its index, so indexOf still
// finds it when it is to be shown again.
void TA::ShowHtmlSourceTab(bool visible) {
  Page_->setTabVisible(Page_->indexOf(TabHtml_), visible);
}

void TA::ShowImagesPage() { Page_->setCurrentWidget(TabPicture_); }

void TA::SetHelpFile(const std::string& fileName) {
  HelpFile_ = fileName;
  if (Help_) Help_->SetHelpFile(fileName);
}

void TA::RebuildReopenMenu() {
  // An entry may be the one being clicked, so the old entries go once it is done.
  for (QAction* item : ReopenMenu_->actions()) {
    ReopenMenu_->removeAction(item);
    item->deleteLater();
  }
  const TState& state = State();
  // The recent files are counted from 1, and so are the digits in the menu.
  for (int i = 1; i <= state.RecentCount; ++i) {
    // The caption carries the file name: the second entry may read "&2 /maps/a.html", with the
    // digit as its mnemonic. ReopenItemClick drops the first three characters to get
    // "/maps/a.html" back, so the format must not be changed on one side alone.
    QAction* item = ReopenMenu_->addAction(QStringLiteral("&%1 ").arg(i) +
                                           FileNameToQString(state.GetRecentFile(i)));
    // The handler is given the item and reads the name from its caption, so it needs no index into
    // a list that may have been reordered since.
    connect(item, &QAction::triggered, this, [this, item] { ReopenItemClick(item); });
  }
}

// Places one of the three windows, be it from the settings or from PlaceToolWindowsAtFirstStart;
// both kinds of place are held to the screen first.
void TA::PlaceWindow(TPlacedWindow window, const TWindowPlace& stored) {
  // The settings file may hold anything: a window as large as the numbers allow would
  // take gigabytes, one far off the screen could never be reached.
  const TWindowPlace place = HeldToScreen(stored);
  switch (window) {
    case TPlacedWindow::Main:
      // In Qt, move sets the corner of the frame while resize sets the size inside it, so the
      // stored width and height leave out the title bar and the borders.
      move(place.Left, place.Top);
      resize(place.Width, place.Height);
      break;
    case TPlacedWindow::AreaInspector: InspWindow_->PlaceAt(place); break;
    case TPlacedWindow::ObjectList:
      if (List_) List_->PlaceWindow(place);
      break;
  }
}

std::optional<TWindowPlace> TA::WindowPlace(TPlacedWindow window) const {
  switch (window) {
    // The same terms that PlaceWindow uses: x() and y() give the corner of the frame, width() and
    // height() the inside. A place saved and loaded again therefore does not drift by the size of
    // the frame. The order is top, left, width, height.
    case TPlacedWindow::Main: return TWindowPlace{y(), x(), width(), height()};
    case TPlacedWindow::AreaInspector: return InspWindow_->Place();
    case TPlacedWindow::ObjectList:
      if (List_) return List_->WindowPlace();
      break;
  }
  // Reached when the Object List is gone: there is no place to report then.
  return std::nullopt;
}

// The flag is added to the present state, so other state flags are kept.
void TA::MaximizeMainWindow() { setWindowState(windowState() | Qt::WindowMaximized); }

std::optional<bool> TA::MainWindowMaximized() const { return isMaximized(); }

void TA::SetStoredCheckBox(TStoredCheckBox box, bool checked) {
  MapSet_->SetStoredCheckBox(box, checked);
}

std::optional<bool> TA::StoredCheckBox(TStoredCheckBox box) const {
  return MapSet_->StoredCheckBox(box);
}

void TA::SetCaption(const std::string& caption) { setWindowTitle(ToQString(caption)); }

void TA::SetSaveEnabled(bool enabled) {
  SaveItem_->setEnabled(enabled);
  SaveButton_->setEnabled(enabled);
}

void TA::SetSaveCopyAs(const std::string& caption, bool enabled) {
  SaveCopyAsItem_->setText(FileNameToQString(caption));
  SaveCopyAsItem_->setEnabled(enabled);
}

void TA::SetSaveAllEnabled(bool enabled) {
  SaveAllItem_->setEnabled(enabled);
  SaveAllButton_->setEnabled(enabled);
}

void TA::SetStatusText(int panel, const std::string& text) {
  // The panels quote the selected area's attributes, which are the page's bytes.
  StatusBar_->SetPanelText(panel, PageCodec().Decode(text));
}

void TA::SetWaitCursor(bool on) {
  // Qt stacks override cursors, so one set needs exactly one restore. A call that changes nothing
  // is dropped here: on, on, off sets the cursor once and restores it once.
  if (on == WaitCursor_) return;
  WaitCursor_ = on;
  if (on)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------------------------
// The commands.

TSaveAsDialog TA::SaveAsDialog() {
  // The dialog and the folder are looked up when a command asks for a name, not when it is handed
  // this function. Without a dialog the answer is empty, as if the user had cancelled.
  return [this]() -> std::optional<std::string> {
    return SaveDialog ? SaveDialog(State().HtmlDir) : std::nullopt;
  };
}

// New and Open empty the document, and no map being deactivated tells the commands.
void TA::NewClick() {
  if (!Doc_) return;
  NewCommand(*Doc_, SaveAsDialog());
  UpdateCommands();
}

void TA::NewMapClick() {
  if (Doc_ && !Busy()) NewMap_->Show(*Doc_);
}

void TA::OpenClick() {
  // The tests come before the dialog, so the user is not asked for a file that could not be opened
  // now. A cancelled dialog then leaves the document untouched.
  if (!Doc_ || Busy() || !OpenDialog) return;
  const std::optional<std::string> file = OpenDialog(State().HtmlDir);
  if (!file || file->empty()) return;
  OpenCommand(*Doc_, *file, SaveAsDialog());
  UpdateCommands();
}

void TA::ReopenItemClick(QAction* item) {
  if (!Doc_) return;
  // The caption without "&", the digit and the blank.
  const std::string file = FileNameFromQString(item->text().mid(3));
  OpenCommand(*Doc_, file, SaveAsDialog());
  UpdateCommands();
}

void TA::SaveClick() {
  if (Doc_) SaveCommand(*Doc_, SaveAsDialog());
}

void TA::SaveAsClick() {
  if (Doc_) SaveAsCommand(*Doc_, SaveAsDialog());
}

void TA::SaveCopyAsClick() {
  if (Doc_) SaveCopyAsCommand(*Doc_);
}

void TA::SaveAllClick() {
  if (Doc_) SaveAllCommand(*Doc_, SaveAsDialog());
}

void TA::CutMapClick() {
  if (!Doc_ || Busy()) return;
  // Cutting can fail on a file. The error is shown here, because an exception must not pass
  // through Qt's event loop, from which this handler is called.
  try {
    CutMap(*Doc_);
  } catch (const EFileError& error) {
    ShowFileError(error);
  }
}

void TA::ExitClick() {
  // close() leads to closeEvent, so the question about the document can still keep the window
  // open.
  if (!Busy()) close();
}

void TA::NewLayerClick() {
  if (!Doc_ || Busy()) return;
  TMap* map = CurrentMap();
  if (!map) {
    // The menu items are off without a map; this answers a call that comes all the same.
    MsgNoImageForLayer();
    return;
  }
  // The new layer is named and styled at once.
  LayerSet_->ShowFor(NewLayer(*map));
}

void TA::DeleteMapClick() {
  if (!Busy()) ConfirmDeleteMap(CurrentMap());
}

// Asks, then deletes. The menus come here with the current map, the Object List with the map it
// names, which may be another one. DeleteMapClick may pass null, which ends the call at once.
void TA::ConfirmDeleteMap(TMap* map) {
  if (!map || !Doc_) return;
  TMessageRequest question;
  question.Text = "Do you really want to delete map \"" + map->Name() + "\" ?";
  question.Kind = TMsgKind::Confirmation;
  question.Buttons = mbYes | mbNo;
  // An answer other than Yes, such as closing the box, leaves the map alone.
  if (Platform().Messages->Show(question) != TMsgResult::Yes) return;
  // The wait begins only after the question has been answered, and it must be ended once for this
  // one beginning.
  Doc_->BeginWait();
  DeleteMap(*map);
  Doc_->EndWait();
  UpdateCommands();
  // Makes the map of the tab that is now selected the active one. With no tab left there is no
  // map, and nothing is activated.
  if (TMap* next = Tabs_->TabMap(Tabs_->TabIndex())) next->SetActive(true);
}

void TA::DeleteLayerClick() {
  TLayer* layer = CurrentLayer();
  if (!layer) return;
  TMessageRequest question;
  question.Text = "Do you really want to delete current layer \"" + layer->Name() + "\"?";
  question.Kind = TMsgKind::Confirmation;
  question.Buttons = mbYes | mbNo;
  if (Platform().Messages->Show(question) != TMsgResult::Yes) return;
  Doc_->BeginWait();
  DeleteLayer(*layer);
  Doc_->EndWait();
  UpdateCommands();
}

void TA::DeleteAreaClick() {
  // The menu items are already off on the HTML page; the test also holds for a call that does not
  // come from them.
  if (Busy() || IsHtmlPage()) return;
  // Every selected area goes.
  if (TMap* map = CurrentMap()) DeleteAreas(*map);
}

// The check marks of the items below follow the settings; Qt has toggled the clicked
// item already, so it is put back where the setting says.
void TA::RulersClick() {
  TState& state = State();
  state.SetRulersVisible(!state.RulersVisible);
  RulersItem_->setChecked(state.RulersVisible);
}

void TA::GuidelinesClick() {
  if (Busy()) return;
  TState& state = State();
  state.SetGuidesVisible(!state.GuidesVisible);
  GuidelinesItem_->setChecked(state.GuidesVisible);
  // The guidelines are drawn with the map, so the change shows only after a redraw.
  if (TMap* map = CurrentMap()) map->Redraw();
}

void TA::CutlinesClick() {
  if (Busy()) return;
  TState& state = State();
  state.SetCutlinesVisible(!state.CutlinesVisible);
  CutlinesItem_->setChecked(state.CutlinesVisible);
  if (TMap* map = CurrentMap()) map->Redraw();
}

void TA::ToolClick(int tool) {
  // An open polygon is finished before the tool changes: the Arrow's clicks must not
  // add vertices to it.
  if (TMap* map = CurrentMap(); map && !IsHtmlPage()) EndDrawing(*map);
  TState& state = State();
  state.SetTool(static_cast<std::uint8_t>(tool));
  // Read back from the settings, so that the marks show the tool they now hold and not just the
  // one asked for.
  const int now = state.Tool;
  QAction* items[] = {ArrowItem_, RectItem_, CircItem_, PolyItem_};
  QToolButton* buttons[] = {ArrowButton_, RectButton_, CircButton_, PolyButton_};
  // Marks one tool in the menu and in the tool bar. The menu items are in no exclusive group, so
  // the others must be cleared by hand: for tool 3 the Circle item is set and those for 1, 2 and 4
  // are cleared. A click on the item already marked has toggled it off, and this puts it back.
  for (int t = 1; t <= 4; ++t) {
    items[t - 1]->setChecked(now == t);
    SetToolButton(buttons[t - 1], now == t);
  }
}

void TA::SnapClick() {
  TState& state = State();
  state.SetSnap(!state.Snap);
  SnapItem_->setChecked(state.Snap);
}

void TA::OrderClick(TAreaOrder how) {
  if (Busy()) return;
  if (TMap* map = CurrentMap()) OrderAreas(*map, how);
}

void TA::ConvertClick(TAreaShape to) {
  if (Busy()) return;
  if (TLayer* layer = CurrentLayer()) ConvertAreaShape(*layer, to);
}

void TA::HelpLangClick(int lang) {
  TState& state = State();
  state.SetHelpLang(lang);
  // The two items are in no exclusive group, so both are set: after a choice of 2, English is
  // cleared and Russian marked.
  EnglishItem_->setChecked(state.HelpLang == 1);
  RussianItem_->setChecked(state.HelpLang == 2);
}

void TA::InspClick(bool fromButton) {
  // The menu item works even while the document is busy; the button does not.
  if (fromButton && Busy()) {
    // A checkable button has already toggled itself when the click arrives, so a refused click is
    // put back from the setting.
    InspButton_->setChecked(State().InspVisible);
    return;
  }
  TState& state = State();
  // The new value comes from the setting, not from what is on the screen: ShowToolWindows(false)
  // hides the window while the setting still says visible.
  state.SetInspVisible(!state.InspVisible);
}

void TA::ListClick(bool fromButton) {
  // The menu item works even while the document is busy; the button does not.
  if (fromButton && Busy()) {
    ListButton_->setChecked(State().ListVisible);
    return;
  }
  TState& state = State();
  state.SetListVisible(!state.ListVisible);
}

void TA::HtmlSourceClick() {
  if (Busy()) {
    // Qt has toggled the item already; the setting says where it stays.
    HtmlSourceItem_->setChecked(State().HtmlVisible);
    return;
  }
  // The wanted state is the opposite of the setting, and it goes to the source page rather than
  // straight to the settings.
  TabHtml_->SetHtmlVisible(!State().HtmlVisible);
}

void TA::GuideSetupClick() {
  if (Busy()) return;
  TMap* map = CurrentMap();
  if (!map) return;
  Guide_->ShowFor(*map);
  // The dialog may have changed what shows and whether areas snap.
  UpdateCommands();
  // The current map is asked for again, because the pointer taken before the dialog need not be
  // the current map any more once it closes.
  if (TMap* now = CurrentMap()) now->Redraw();
}

void TA::CutSetupClick() {
  if (Busy()) return;
  TMap* map = CurrentMap();
  if (!map) return;
  Cut_->ShowFor(*map);
  UpdateCommands();
  if (TMap* now = CurrentMap()) now->Redraw();
}

void TA::LayerSettingsClick() {
  if (Busy()) return;
  if (TLayer* layer = CurrentLayer()) LayerSet_->ShowFor(*layer);
}

void TA::MapSettingsClick() {
  if (Busy()) return;
  if (TMap* map = CurrentMap()) MapSet_->ShowFor(*map);
}

void TA::OptionsClick() {
  // The options are defaults for new objects, so a document is enough and no map is needed.
  if (Doc_ && !Busy()) Opt_->Show(*Doc_);
}

void TA::LinksClick() {
  if (!Busy()) Links_->Show();
}

void TA::AboutClick() {
  if (!Busy()) About_->Show();
}

// ---------------------------------------------------------------------------------
// The "Images" page.

void TA::TabSetChange(int index) {
  // An index with no map behind it, as when the strip has no tabs left, is passed over.
  if (TMap* map = Tabs_->TabMap(index)) map->SetActive(true);
}

void TA::BoxPaint() {
  // Work on the document may be under way, and the map is not to be drawn in the middle of it.
  if (Busy()) return;
  if (TMap* map = CurrentMap()) map->Redraw();
}

void TA::BoxMouseDown(const TSurfaceMouseEvent& event) {
  if (Busy()) return;
  if (TMap* map = CurrentMap()) zonemap::MouseDown(*map, ShiftOf(event), event.X, event.Y);
}

void TA::BoxMouseMove(const TSurfaceMouseEvent& event) {
  // A move event can arrive without a change of position. It is dropped, so that the status text
  // is not rewritten and the map's move handling not run again for nothing.
  if (event.X == LastMoveX_ && event.Y == LastMoveY_) return;
  // Stored before the busy test, so a position first seen during the wait counts as known:
  // afterwards the pointer must move by a pixel before the map hears of it.
  LastMoveX_ = event.X;
  LastMoveY_ = event.Y;
  if (Busy()) {
    // The surface is given the wait shape directly, and the map does not hear of the move, so a
    // drag stands still while the document is busy.
    TabPicture_->Box().setCursor(Qt::WaitCursor);
    return;
  }
  TMap* map = CurrentMap();
  if (!map) return;
  StatusBar_->SetPanelText(0, ToQString(PointerPositionText(*map, event.X, event.Y)));
  zonemap::MouseMove(*map, ShiftOf(event), event.X, event.Y);
}

void TA::BoxMouseUp(const TSurfaceMouseEvent& event) {
  if (Busy()) return;
  TMap* map = CurrentMap();
  if (!map) return;
  // The release that drops a guideline or cutline is not a click for the popup.
  const bool draggedLine = map->DragMode == TMap::ModeLine;
  // The drag mode was read before this call, since handling the release may end the drag and reset
  // the mode.
  zonemap::MouseUp(*map, event.X, event.Y);
  if (event.Button == Qt::RightButton && !draggedLine) {
    // The popup is prepared after the release has been handled, so its point items fit the state
    // the map is in now. The position is turned from surface to screen coordinates for showing it.
    Areas_->PreparePopup();
    MainPopup_->popup(TabPicture_->Box().mapToGlobal(At(event)));
  }
}

void TA::BoxDoubleClick() {
  if (Busy()) return;
  TMap* map = CurrentMap();
  if (!map) return;
  // Outside a polygon being drawn, a double click on the selected polygon's edge adds a
  // vertex there.
  const bool drawing = map->DragMode == TMap::ModePolygon;
  // Whether a polygon was being drawn was noted before this call, because the double click may
  // finish it; tested afterwards, the finished polygon could get an extra vertex at the pointer.
  zonemap::DoubleClick(*map);
  if (!drawing) InsertPointAtPointer(*map);
}

// Cut, Copy and Paste have one menu item and one button for both pages, and the page shown decides
// whether the text or the areas are meant. There is no busy test here; the area commands were
// given a Busy hook of their own.
void TA::CutClick() {
  if (IsHtmlPage())
    TabHtml_->Cut();
  else
    Areas_->Cut();
}

void TA::CopyClick() {
  if (IsHtmlPage())
    TabHtml_->Copy();
  else
    Areas_->Copy();
}

void TA::PasteClick() {
  if (IsHtmlPage())
    TabHtml_->Paste();
  else
    Areas_->Paste();
}

}  // namespace zonemap
