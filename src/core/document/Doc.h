#pragma once
// TDoc: the document, root of the tree of maps, layers and areas, and owner of the
// page's working text. There is one for the whole run; opening or creating a document
// empties it and fills it again. It reaches the views it was handed when it was made;
// a view it was not handed is a null one that does nothing.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/DocLink.h"
#include "document/DocObserver.h"
#include "document/History.h"
#include "document/NodeData.h"
#include "platform/DrawingSurface.h"
#include "platform/InspectorHooks.h"
#include "platform/SafeFile.h"
#include "platform/SourceLines.h"
#include "platform/TabStrip.h"
#include "platform/TreeMirror.h"
#include "shell/Product.h"
#include "text/HtmlText.h"

namespace zonemap {

class TMainHooks;

// The page of a new document.
inline constexpr std::string_view StartPageText =
    "<!-- This document was created with Zonemap " ZONEMAP_VERSION " (https://zonemap.example.org/) -->\r\n"
    "<HTML>\r\n"
    "<HEAD>\r\n"
    "    <TITLE>untitled</TITLE>\r\n"
    "</HEAD>\r\n"
    "<BODY>\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "</BODY>\r\n"
    "</HTML>\r\n";
// The comment names the product's own version and home page.
static_assert(StartPageText.find(ProductVersion) != std::string_view::npos &&
              StartPageText.find(HomePageAddress) != std::string_view::npos);

// The file name of a document that was never saved.
inline constexpr std::string_view NoName = "<noname>";

// What the document is made with; null members are views that do not exist.
struct TDocViews {
  TTreeMirror* ObjectTree = nullptr;
  TTabStrip* MapTabs = nullptr;
  TDrawingSurface* PaintBox = nullptr;
  TDrawingSurface* RulerHBox = nullptr;
  TDrawingSurface* RulerVBox = nullptr;
  // Usually installed later with SetInspector: the inspector is made for the document.
  TInspectorHooks* Inspector = nullptr;
  // Null: the process-wide hooks, Platform().Main.
  TMainHooks* Main = nullptr;
  // The HTML Source page's lines, which Html loads from and stores to.
  TSourceLines* SourceLines = nullptr;
};

class TDoc : public TDocLink, public TNodeData {
  // The views that do not exist; first, so that they are made before whatever uses them.
  TNullTreeMirror NullTree_;
  TNullTabStrip NullTabs_;
  TNullDrawingSurface NullPaintBox_;
  TNullDrawingSurface NullRulerH_;
  TNullDrawingSurface NullRulerV_;
  TNullInspectorHooks NullInspector_;
  // Without an editor the page's lines are kept here.
  TNullSourceLines NullLines_;

public:
  explicit TDoc(const TDocViews& views = {});
  // Releases the maps without their delete hooks; the views must still exist.
  ~TDoc() override;

  // The page's working text, over the lines of the HTML Source page.
  THtmlText Html;
  // Every edit of the document, for undo and redo.
  THistory History{*this};
  // The file as it was on the disk when it was last opened or saved; a save over a file
  // that no longer matches it asks first. Empty: nothing known.
  std::optional<TFileStamp> DiskStamp;
  // The user switched the overwrite question off for the HTML copy of this file;
  // cleared whenever FileName changes.
  bool NoOverwritePrompt = false;

  const std::string& FileName() const { return FileName_; }
  // FileName := path; the caption and the document's tree item follow.
  void SetFileName(const std::string& path);
  // The HTML copy of a project file; empty for an HTML document.
  const std::string& HtmlCopyName() const { return HtmlCopyName_; }
  // Sets it together with the Save Copy As and Save All commands (DocFiles.h).
  friend void SetHtmlCopyName(TDoc& doc, const std::string& path);

  // Busy with the wait note in the status bar and the hourglass, and back.
  void BeginWait();
  void EndWait();
  void SetLoadingProject(bool loading) { LoadingProject_ = loading; }

  // The active map, or null.
  // Until the map class exists this is the active child as a node.
  TNodeData* ActiveMap() const { return ActiveChild(); }
  // Activates the first map when there are maps and none is active.
  void EnsureActiveMap();

  // The Area Inspector, made after the document; null: none.
  void SetInspector(TInspectorHooks* inspector);

  TTreeMirror& ObjectTree() override { return *ObjectTree_; }
  TTabStrip& MapTabs() override { return *MapTabs_; }
  TDrawingSurface& PaintBox() override { return *PaintBox_; }
  TDrawingSurface& RulerHBox() override { return *RulerHBox_; }
  TDrawingSurface& RulerVBox() override { return *RulerVBox_; }
  TInspectorHooks& Inspector() override { return *Inspector_; }
  TMainHooks& MainHooks() override;

  bool Busy() const override { return Busy_; }
  bool LoadingProject() const override { return LoadingProject_; }
  bool Modified() const override { return Modified_; }
  // Save is enabled exactly while the document is modified.
  void SetModified(bool modified) override;

  TNodeData* ActivatingNode() const override { return ActivatingNode_; }
  void SetActivatingNode(TNodeData* node) override { ActivatingNode_ = node; }

  TEditLog& EditLog() override { return History; }
  // Views that hear of every step; an observer unsubscribes before it goes.
  void Subscribe(TDocObserver& observer);
  void Unsubscribe(TDocObserver& observer);
  // Tells every observer, once per step.
  void Announce(TDocChange what, TNodeData* node);

  void MapNameChanged(TMap& map, const std::string& oldName) override;
  void MapBeforeDelete(TMap& map) override;

private:
  friend class THistory;
  // Modified as the history works it out, the history left as it is.
  void ShowModified(bool modified);

  TTreeMirror* ObjectTree_;
  TTabStrip* MapTabs_;
  TDrawingSurface* PaintBox_;
  TDrawingSurface* RulerHBox_;
  TDrawingSurface* RulerVBox_;
  TInspectorHooks* Inspector_;
  TMainHooks* Main_;

  std::string FileName_;
  std::string HtmlCopyName_;
  bool Modified_ = false;
  bool Busy_ = false;
  bool LoadingProject_ = false;
  TNodeData* ActivatingNode_ = nullptr;
  std::vector<TDocObserver*> Observers_;
};

}  // namespace zonemap
