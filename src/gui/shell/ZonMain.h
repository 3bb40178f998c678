#pragma once
// TA: the main window. A tool bar, the menus, the page control with the "Images" page
// (rulers, drawing surface, map tabs) and the status bar. The window holds no document
// logic: each command checks the application's state and hands the work to the part
// that does it. It is also the core's view of the main window (TMainHooks): check
// marks, command states, the caption, the status panels and the "&Reopen" list follow
// what the core tells it.
//
// Life: the constructor builds the controls and installs the window, its message boxes
// and its progress bar as the platform's; StartApplication makes the Object List, whose
// start makes the document over its tree, reads the settings and shows the window;
// closing asks to save the document; StopApplication destroys the list, whose stop
// writes the settings and lets the document go while this window is still whole.

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "document/DocFiles.h"
#include "help/HelpTopics.h"
#include "platform/MainHooks.h"
#include "platform/PictureProgress.h"
#include "platform/QtFileDialogs.h"
#include "platform/QtMessageUi.h"
#include "source/PageCodec.h"

class QAbstractButton;
class QAction;
class QButtonGroup;
class QMenu;
class QTabWidget;
class QToolBar;
class QToolButton;
class QTreeWidget;

namespace zonemap {

class TAAbout;
class TACut;
class TAGuide;
class TAHelp;
class TAHelpLang;
class TAInsp;
class TALayerSet;
class TALinks;
class TAList;
class TAMapSet;
class TANewMap;
class TAOpt;
class TTermSignal;
class TAdvStatusBar;
class TAreaCommands;
class TFileDrops;
class TArea;
class TDoc;
class TImagesPage;
class TInsp;
class TLayer;
class TMap;
class TPageTools;
class TPlatformScope;
class TProgress;
class TQtProgressBar;
class TQtTabStrip;
class TQtTreeMirror;
class TRulers;
class TSourcePage;
class TUndoCommands;
class TUserPageChange;
class TZoomCommands;
class TStateScope;
struct TSurfaceMouseEvent;
enum class TAreaOrder;
enum class TAreaShape;
enum class TToolGlyph;

class TA final : public QMainWindow, public TMainHooks {
  Q_OBJECT

public:
  // The window's help topic, which F1 opens.
  static constexpr int HelpTopic = htMainWindow;

  explicit TA(QWidget* parent = nullptr);
  ~TA() override;

  // The start routine: the document over the window's views, the settings read from
  // their file, the window shown on the "Images" page, then the file named on the
  // command line (empty: none) opened.
  void StartApplication(const std::string& fileToOpen);
  // Writes the settings (an error box when that fails) and lets the document go. Once;
  // the destructor runs it when nobody did.
  void StopApplication();

  // The document; null before StartApplication and after StopApplication.
  TDoc* Document() const { return Doc_.get(); }
  // Null when a link of the chain is missing.
  TMap* CurrentMap() const;
  TLayer* CurrentLayer() const;
  TArea* CurrentArea() const;

  // Asks before deleting the map with everything on it; nothing without a map.
  void ConfirmDeleteMap(TMap* map);

  // The file dialogs, each starting in the folder given; tests put their own here.
  std::function<std::optional<std::string>(const std::string& folder)> OpenDialog;
  std::function<std::optional<std::string>(const std::string& folder)> SaveDialog;
  // The picture chooser of Map Settings; tests put their own here.
  std::function<std::optional<std::string>(const std::string& folder)> PictureDialog;

  // The controls other windows and the tests reach.
  TImagesPage& ImagesPage() const { return *TabPicture_; }
  TAdvStatusBar& AdvStatusBar() const { return *StatusBar_; }
  QTabWidget& Page() const { return *Page_; }
  QMenu& MainPopup() const { return *MainPopup_; }
  QMenu& LinesPopup() const { return *LinesPopup_; }
  QMenu& ReopenMenu() const { return *ReopenMenu_; }
  TQtProgressBar& ProgressBar() const { return *ProgressBar_; }
  TProgress& Progress() const { return *Progress_; }
  // The Object List's tree; only between StartApplication and StopApplication.
  QTreeWidget& ObjectTree() const;
  // The Object List window; null before StartApplication and after StopApplication.
  TAList* ObjectList() const;
  // The "HTML Source" page and the user's page changes of the page control.
  TSourcePage& SourcePage() const { return *TabHtml_; }
  // The charset of the page, which every window showing its texts decodes them with.
  TPageCodec PageCodec() const;
  TUserPageChange& PageChange() const { return *PageChange_; }
  TZoomCommands& ZoomCommands() const;
  // The keys and the clipboard of the areas on the "Images" page.
  TAreaCommands& AreaCommands() const { return *Areas_; }
  TANewMap& NewMapDialog() const { return *NewMap_; }
  // The settings dialogs, also opened from the Object List's nodes.
  TAMapSet& MapSettings() const { return *MapSet_; }
  TALayerSet& LayerSettings() const { return *LayerSet_; }
  TAInsp& InspectorWindow() const { return *InspWindow_; }
  // Check Page, the SVG export and the browser preview.
  TPageTools& PageTools() const { return *PageTools_; }
  // The inspector controller; null outside StartApplication .. StopApplication.
  TInsp* InspectorController() const { return InspCtl_.get(); }

  // The tool windows go while the HTML Source page is shown and come back as the
  // settings have them on the "Images" page.
  void ShowToolWindows(bool show);
  const std::string& HelpFile() const { return HelpFile_; }

  // TMainHooks.
  bool IsHtmlPage() const override;
  void UpdateCommands() override;
  void SetChecked(TCheckItem item, bool checked) override;
  void ShowRulers(bool visible) override;
  void ShowObjectList(bool visible) override;
  void ShowAreaInspector(bool visible) override;
  void ShowHtmlSourceTab(bool visible) override;
  void ShowImagesPage() override;
  void SetHelpFile(const std::string& fileName) override;
  void RebuildReopenMenu() override;
  void PlaceWindow(TPlacedWindow window, const TWindowPlace& place) override;
  std::optional<TWindowPlace> WindowPlace(TPlacedWindow window) const override;
  void MaximizeMainWindow() override;
  std::optional<bool> MainWindowMaximized() const override;
  void SetStoredCheckBox(TStoredCheckBox box, bool checked) override;
  std::optional<bool> StoredCheckBox(TStoredCheckBox box) const override;
  void SetCaption(const std::string& caption) override;
  void SetSaveEnabled(bool enabled) override;
  void SetSaveCopyAs(const std::string& caption, bool enabled) override;
  void SetSaveAllEnabled(bool enabled) override;
  void SetStatusText(int panel, const std::string& text) override;
  void SetWaitCursor(bool on) override;

protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  // The start proper, run by the Object List once it exists, over its tree's mirror.
  void StartDocument(TQtTreeMirror& mirror, const std::string& fileToOpen);
  // The stop proper, run by the Object List as it goes.
  void StopDocument();
  // The tool windows whose place the settings do not hold go beside this window.
  void PlaceToolWindowsAtFirstStart();
  void ListClick(bool fromButton);
  void HtmlSourceClick();
  void CreateToolBar();
  void CreateMenus();
  void CreatePopups();
  void CreateImagesPage();
  void CreateStatusBar();
  QAction* AddItem(QMenu& menu, const char* name, const char* caption, const char* hint);
  QToolButton* AddButton(QToolBar& bar, const char* name, const char* tip, TToolGlyph glyph);
  void Enable(QAction* item, bool enabled);
  void Enable(QAbstractButton* button, bool enabled);
  void SetToolButton(QAbstractButton* button, bool pressed);
  bool Busy() const;
  TSaveAsDialog SaveAsDialog();
  void ShowAppHint(const QString& hint);

  // The commands.
  void NewClick();
  void NewMapClick();
  void OpenClick();
  void SaveClick();
  void SaveAsClick();
  void SaveCopyAsClick();
  void SaveAllClick();
  void CutMapClick();
  void ExitClick();
  void NewLayerClick();
  void DeleteMapClick();
  void DeleteLayerClick();
  void DeleteAreaClick();
  // Edit › Cut, Copy and Paste: the text on the HTML Source page, the areas on Images.
  void CutClick();
  void CopyClick();
  void PasteClick();
  void RulersClick();
  void GuidelinesClick();
  void CutlinesClick();
  void ToolClick(int tool);
  void SnapClick();
  void OrderClick(TAreaOrder how);
  void ConvertClick(TAreaShape to);
  void HelpLangClick(int lang);
  void InspClick(bool fromButton);
  void GuideSetupClick();
  void CutSetupClick();
  void LayerSettingsClick();
  void MapSettingsClick();
  void OptionsClick();
  void LinksClick();
  void AboutClick();
  void ReopenItemClick(QAction* item);

  // The "Images" page.
  void TabSetChange(int index);
  void BoxPaint();
  void BoxMouseDown(const TSurfaceMouseEvent& event);
  void BoxMouseMove(const TSurfaceMouseEvent& event);
  void BoxMouseUp(const TSurfaceMouseEvent& event);
  void BoxDoubleClick();

  TQtMessageUi MessageUi_;
  TQtFileDialogs Dialogs_;
  TQtProgressBar* ProgressBar_ = nullptr;
  TAdvStatusBar* StatusBar_ = nullptr;
  std::unique_ptr<TProgress> Progress_;
  std::unique_ptr<TPlatformScope> PlatformScope_;
  TPictureProgress SavedPictureProgress_;
  QPointer<TAHelp> Help_;
  TANewMap* NewMap_ = nullptr;
  // The tool window and the dialogs, made once with the window and reused.
  std::unique_ptr<TAHelpLang> HelpLang_;
  TAInsp* InspWindow_ = nullptr;
  std::unique_ptr<TAAbout> About_;
  std::unique_ptr<TAOpt> Opt_;
  TALayerSet* LayerSet_ = nullptr;
  TAMapSet* MapSet_ = nullptr;
  std::unique_ptr<TAGuide> Guide_;
  std::unique_ptr<TACut> Cut_;
  std::unique_ptr<TALinks> Links_;
  // SIGTERM ends the program as File › Exit does, but without the save question: no one
  // is there to answer it, and the document is not saved silently.
  std::unique_ptr<TTermSignal> TermSignal_;
  TPageTools* PageTools_ = nullptr;

  // The views the document is made over. The Object List window owns the tree and its
  // mirror, and its life brackets the document's: it runs the start when made and the
  // stop when it goes.
  QPointer<TAList> List_;
  std::unique_ptr<TQtTabStrip> Tabs_;
  std::unique_ptr<TDoc> Doc_;
  std::unique_ptr<TInsp> InspCtl_;
  std::unique_ptr<TUndoCommands> Undo_;
  std::unique_ptr<TStateScope> StateScope_;
  bool Started_ = false;
  bool Stopped_ = false;
  bool WaitCursor_ = false;
  std::string HelpFile_;
  int LastMoveX_ = -1;
  int LastMoveY_ = -1;

  QTabWidget* Page_ = nullptr;
  TImagesPage* TabPicture_ = nullptr;
  TSourcePage* TabHtml_ = nullptr;
  TUserPageChange* PageChange_ = nullptr;
  std::unique_ptr<TRulers> Rulers_;
  QPointer<TZoomCommands> Zoom_;  // owned by the "Images" page
  TAreaCommands* Areas_ = nullptr;  // owned by the window
  TFileDrops* Drops_ = nullptr;     // owned by the window
  QMenu* ViewMenu_ = nullptr;
  QMenu* EditMenu_ = nullptr;

  QToolBar* ToolBar_ = nullptr;
  QToolButton* NewButton_ = nullptr;
  QToolButton* NewMapButton_ = nullptr;
  QToolButton* OpenButton_ = nullptr;
  QToolButton* SaveButton_ = nullptr;
  QToolButton* SaveAllButton_ = nullptr;
  QToolButton* UndoButton_ = nullptr;
  QToolButton* CutButton_ = nullptr;
  QToolButton* CopyButton_ = nullptr;
  QToolButton* PasteButton_ = nullptr;
  QToolButton* InspButton_ = nullptr;
  QToolButton* ListButton_ = nullptr;
  QToolButton* ArrowButton_ = nullptr;
  QToolButton* RectButton_ = nullptr;
  QToolButton* CircButton_ = nullptr;
  QToolButton* PolyButton_ = nullptr;
  QToolButton* HelpButton_ = nullptr;
  QButtonGroup* ToolGroup_ = nullptr;

  // "&File"
  QAction* NewItem_ = nullptr;
  QAction* NewMapItem_ = nullptr;
  QAction* OpenItem_ = nullptr;
  QAction* SaveItem_ = nullptr;
  QAction* SaveAsItem_ = nullptr;
  QAction* SaveCopyAsItem_ = nullptr;
  QAction* SaveAllItem_ = nullptr;
  QAction* CutMapItem_ = nullptr;
  QMenu* ReopenMenu_ = nullptr;
  QAction* ExitItem_ = nullptr;
  // "&Edit"
  QAction* UndoItem_ = nullptr;
  QAction* RedoItem_ = nullptr;
  QAction* CutItem_ = nullptr;
  QAction* CopyItem_ = nullptr;
  QAction* PasteItem_ = nullptr;
  QAction* FindItem_ = nullptr;
  QAction* ReplaceItem_ = nullptr;
  QAction* EditNewMapItem_ = nullptr;
  QAction* NewLayerItem_ = nullptr;
  QAction* DeleteMapItem_ = nullptr;
  QAction* DeleteLayerItem_ = nullptr;
  QAction* DeleteAreaItem_ = nullptr;
  // "&View"
  QAction* RulersItem_ = nullptr;
  QAction* InspItem_ = nullptr;
  QAction* ListItem_ = nullptr;
  QAction* GuidelinesItem_ = nullptr;
  QAction* CutlinesItem_ = nullptr;
  QAction* HtmlSourceItem_ = nullptr;
  // "&Area"
  QAction* ArrowItem_ = nullptr;
  QAction* RectItem_ = nullptr;
  QAction* CircItem_ = nullptr;
  QAction* PolyItem_ = nullptr;
  QAction* SnapItem_ = nullptr;
  QAction* ToFrontItem_ = nullptr;
  QAction* ToBackItem_ = nullptr;
  QAction* ForwardOneItem_ = nullptr;
  QAction* BackOneItem_ = nullptr;
  QAction* ToRectItem_ = nullptr;
  QAction* ToCircItem_ = nullptr;
  QAction* ToPolyItem_ = nullptr;
  // "&Settings"
  QAction* GuideSetupItem_ = nullptr;
  QAction* CutSetupItem_ = nullptr;
  QAction* LayerSettingsItem_ = nullptr;
  QAction* MapSettingsItem_ = nullptr;
  QAction* OptionsItem_ = nullptr;
  // "&Help"
  QAction* ContentsItem_ = nullptr;
  QAction* SearchHelpItem_ = nullptr;
  QAction* HowToUseHelpItem_ = nullptr;
  QAction* EnglishItem_ = nullptr;
  QAction* RussianItem_ = nullptr;
  QAction* LinksItem_ = nullptr;
  QAction* AboutItem_ = nullptr;

  QMenu* MainPopup_ = nullptr;
  QAction* PopNewMapItem_ = nullptr;
  QAction* PopNewLayerItem_ = nullptr;
  QAction* PopDeleteMapItem_ = nullptr;
  QAction* PopDeleteLayerItem_ = nullptr;
  QAction* PopDeleteAreaItem_ = nullptr;
  QAction* PopMapSettingsItem_ = nullptr;
  QAction* PopLayerSettingsItem_ = nullptr;
  QAction* PopOptionsItem_ = nullptr;
  QMenu* LinesPopup_ = nullptr;
  QAction* PopGuideSetupItem_ = nullptr;
  QAction* PopCutSetupItem_ = nullptr;
};

}  // namespace zonemap
