#include "document/Doc.h"

#include <algorithm>
#include <type_traits>
#include <vector>

#include "document/DocFiles.h"
#include "document/DocObserver.h"
#include "document/Sync.h"
#include "platform/MainHooks.h"
#include "platform/Platform.h"
#include "shell/Utils.h"

namespace zonemap {

namespace {

template <class T>
T* Given(T* view, std::type_identity_t<T>& none) {
  return view ? view : &none;
}

}  // namespace

TDoc::TDoc(const TDocViews& views)
    : TNodeData(*this, 0, 0, "Doc"),
      Html(Given(views.SourceLines, NullLines_)),
      ObjectTree_(Given(views.ObjectTree, NullTree_)),
      MapTabs_(Given(views.MapTabs, NullTabs_)),
      PaintBox_(Given(views.PaintBox, NullPaintBox_)),
      RulerHBox_(Given(views.RulerHBox, NullRulerH_)),
      RulerVBox_(Given(views.RulerVBox, NullRulerV_)),
      Inspector_(Given(views.Inspector, NullInspector_)),
      Main_(views.Main) {
  TakeRootItem();
  SetFileName(std::string(NoName));
  // Empty, with the starting page; nothing is modified yet, so nothing is asked.
  NewDocument(*this);
  // From modified to not, so that Save starts disabled, whatever the window heard
  // before.
  Modified_ = true;
  SetModified(false);
}

TDoc::~TDoc() { ReleaseSubtree(); }

TMainHooks& TDoc::MainHooks() { return Main_ ? *Main_ : *Platform().Main; }

void TDoc::SetFileName(const std::string& path) {
  if (path == FileName_) return;
  FileName_ = path;
  NoOverwritePrompt = false;
  const std::size_t slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  MainHooks().SetCaption(name + " - Zonemap");
  ObjectTree().SetText(TreeItem(), FileStem(path));
}

void TDoc::BeginWait() {
  Busy_ = true;
  MainHooks().SetStatusText(1, "Wait please ...");
  MainHooks().SetWaitCursor(true);
}

void TDoc::EndWait() {
  Busy_ = false;
  MainHooks().SetStatusText(1, "");
  MainHooks().SetWaitCursor(false);
  Inspector().WaitEnded();
}

void TDoc::SetModified(bool modified) {
  // Inside a step the history decides at its end; outside, a save makes the state the
  // saved one, and a change that is no step cuts the way back to it.
  if (History.Collecting()) {
    if (modified)
      History.NoteModified();
    else
      History.NoteSavedInStep();
  } else if (!History.Applying()) {
    if (modified)
      History.LoseSavedState();
    else
      History.MarkSaved();
  }
  ShowModified(modified);
}

void TDoc::ShowModified(bool modified) {
  if (modified == Modified_) return;
  Modified_ = modified;
  MainHooks().SetSaveEnabled(modified);
}

void TDoc::EnsureActiveMap() {
  if (!ActiveChild() && FirstChild()) FirstChild()->SetActive(true);
}

void TDoc::SetInspector(TInspectorHooks* inspector) {
  Inspector_ = Given(inspector, NullInspector_);
}

void TDoc::MapNameChanged(TMap& map, const std::string& oldName) {
  // An undo or redo puts the page's text back itself.
  if (!History.Applying()) RenameMapTags(*this, map, oldName);
}

void TDoc::MapBeforeDelete(TMap& map) {
  if (!History.Applying()) RemoveMapTags(*this, map);
}

void TDoc::Subscribe(TDocObserver& observer) {
  if (std::find(Observers_.begin(), Observers_.end(), &observer) == Observers_.end())
    Observers_.push_back(&observer);
}

void TDoc::Unsubscribe(TDocObserver& observer) {
  std::erase(Observers_, &observer);
}

void TDoc::Announce(TDocChange what, TNodeData* node) {
  // A copy: an observer may unsubscribe while it hears.
  const std::vector<TDocObserver*> observers = Observers_;
  for (TDocObserver* observer : observers) observer->Changed(what, node);
}

}  // namespace zonemap
