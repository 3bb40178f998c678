/*
 * Keeps the list of steps and replays them backwards or forwards. Between BeginStep and the
 * matching EndStep the Record calls gather changes as text and index paths; Commit turns them into
 * one step, drops undone steps and trims the oldest ones. Steps_[0..Done_) are done and the rest
 * can be redone, while Saved_ is the value of Done_ at the last save, or -1 when no step count
 * leads back to it. Undo and Redo go through Apply, during which Applying_ keeps the edits made by
 * the replay itself out of the history.
 */
#include "document/History.h"

#include <algorithm>
#include <utility>

#include "document/Doc.h"
#include "document/DocObserver.h"
#include "document/Project.h"
#include "model/Area.h"
#include "model/Map.h"
#include "text/AttrList.h"
#include "platform/TabStrip.h"

namespace zonemap {

namespace {

std::size_t Size(const std::vector<int>& path) { return path.size() * sizeof(int); }

}  // namespace

THistory::THistory(TDoc& doc) : Doc_(doc) {}

THistory::~THistory() = default;

// Child indexes from the document down: the second area of the first layer of the third map is {2,
// 0, 1}, and the document itself is the empty path. A path holds only for the tree as it stood
// when taken, so changes must be replayed in order.
THistory::TPath THistory::PathOf(const TNodeData& node) {
  TPath path;
  for (const TNodeData* n = &node; n->Parent(); n = n->Parent()) path.push_back(n->IndexInParent());
  std::reverse(path.begin(), path.end());
  return path;
}

namespace {

// The kept attributes of one node: the map's IMG attributes or the area's others.
TAttrList* KeptAttrs(const TNodeData& node) {
  switch (node.Level()) {
    case 1: return &const_cast<TMap&>(static_cast<const TMap&>(node)).ImgAttrs;
    case 3: return &static_cast<const TArea&>(node).OtherAttrs();
    default: return nullptr;
  }
}

// Visits the node first, then its children in order. ListsOf and RestoreLists match lists to nodes
// by this order alone, so both must walk the same way.
template <class Visit>
void EachKept(const TNodeData& node, bool children, Visit visit) {
  if (TAttrList* attrs = KeptAttrs(node)) visit(*attrs);
  if (!children) return;
  for (int i = 0; i < node.ChildCount(); ++i) EachKept(*node.ChildAt(i), true, visit);
}

}  // namespace

THistory::TLists THistory::ListsOf(const TNodeData& node, bool children) {
  TLists lists;
  EachKept(node, children, [&lists](const TAttrList& attrs) {
    if (attrs.Count() == 0) {
      // An empty list still takes a slot, as a null entry; without it the later lists would land
      // on the wrong nodes.
      lists.emplace_back();
      return;
    }
    auto copy = std::make_unique<TAttrList>();
    copy->Assign(attrs);
    lists.push_back(std::move(copy));
  });
  return lists;
}

void THistory::RestoreLists(TNodeData& node, bool children, const TLists& lists) {
  std::size_t i = 0;
  EachKept(node, children, [&](TAttrList& attrs) {
    // Nodes beyond the kept lists are left as they are.
    if (i >= lists.size()) return;
    if (const TAttrList* kept = lists[i++].get())
      attrs.Assign(*kept);
    else
      attrs.ClearItems();
  });
}

TNodeData* THistory::NodeAt(const TPath& path) const {
  TNodeData* node = &Doc_;
  for (const int i : path) {
    node = node->ChildAt(i);
    if (!node) return nullptr;
  }
  return node;
}

void THistory::BeginStep(const std::string& caption) {
  // Replaying a step runs model operations that may open steps of their own; they must not be
  // recorded again.
  if (Applying_) return;
  if (Depth_++ > 0) return;
  Open_ = TStep{};
  Open_.Caption = caption;
  SavedInStep_ = false;
  Pending_.clear();
}

void THistory::BeginPageStep(const std::string& caption) {
  if (Applying_) return;
  BeginStep(caption);
  // A page step inside a plain one turns the whole outer step into a page step. Only the first
  // takes the text, so a nested one cannot overwrite the starting point.
  if (Open_.Page) return;
  Open_.Page = true;
  TextBefore_ = Doc_.Html.Text;
}

void THistory::EndStep() {
  // The depth is already 0 when Undo, Redo or Clear closed the step early; the EndStep that still
  // comes from its owner is then ignored.
  if (Applying_ || Depth_ == 0) return;
  if (--Depth_ > 0) return;
  Commit();
}

void THistory::Add(TChange change) {
  if (!Collecting()) return;
  Open_.Changes.push_back(std::move(change));
}

void THistory::RecordInsert(const TNodeData& node) {
  // Outside a step the node's text would be written only to be thrown away.
  if (!Collecting()) return;
  TChange change;
  change.Path = PathOf(node);
  change.HasAfter = true;
  change.After = WriteNodeText(node, true);
  change.AfterLists = ListsOf(node, true);
  Add(std::move(change));
}

void THistory::RecordRemove(const TNodeData& node) {
  if (!Collecting()) return;
  TChange change;
  // The path and text can only be had before the deletion, so this call has to come first.
  change.Path = PathOf(node);
  change.HasBefore = true;
  change.Before = WriteNodeText(node, true);
  change.BeforeLists = ListsOf(node, true);
  Add(std::move(change));
}

void THistory::RecordMoveFrom(const TNodeData& node) {
  if (!Collecting()) return;
  // Only the place is needed for a move, so the text stays empty. The node's address serves just
  // to find this entry again before the step ends.
  Pending_.push_back({&node, PathOf(node), TEditScope::Whole, std::string(), {}});
}

void THistory::RecordMoveTo(const TNodeData& node) {
  // Searched from the newest entry back, so nested records of one node pair up innermost first. No
  // entry, as outside a step, means nothing to do.
  for (auto it = Pending_.rbegin(); it != Pending_.rend(); ++it) {
    if (it->Node != &node) continue;
    TChange change;
    change.Kind = TKind::Move;
    change.Path = std::move(it->Path);
    change.To = PathOf(node);
    // A reverse iterator's base lies one past its element, so the next one's base is the entry
    // itself. The path was moved out before, as erasing ends the entry.
    Pending_.erase(std::next(it).base());
    if (change.Path != change.To) Add(std::move(change));
    return;
  }
}

void THistory::RecordBefore(const TNodeData& node, TEditScope scope) {
  if (!Collecting()) return;
  const bool whole = scope == TEditScope::Whole;
  Pending_.push_back({&node, PathOf(node), scope, WriteNodeText(node, whole), ListsOf(node, whole)});
}

void THistory::RecordAfter(const TNodeData& node) {
  for (auto it = Pending_.rbegin(); it != Pending_.rend(); ++it) {
    if (it->Node != &node) continue;
    TChange change;
    change.Kind = it->Scope == TEditScope::Own ? TKind::Own : TKind::Node;
    // The place is the one before the change; a change of place needs the move records instead.
    change.Path = std::move(it->Path);
    change.Before = std::move(it->Before);
    const bool whole = it->Scope == TEditScope::Whole;
    change.After = WriteNodeText(node, whole);
    change.BeforeLists = std::move(it->Lists);
    change.AfterLists = ListsOf(node, whole);
    change.HasBefore = change.HasAfter = true;
    Pending_.erase(std::next(it).base());
    if (change.Before != change.After) Add(std::move(change));
    return;
  }
}

void THistory::Commit() {
  // What was begun and not finished (the node went meanwhile) is not part of the step.
  Pending_.clear();
  TStep step = std::move(Open_);
  Open_ = TStep{};
  const std::string& now = Doc_.Html.Text;
  // Only the differing middle of the new text is kept beside the old text. From "abcd" to "abXcd",
  // Head is 2, Tail is 2 and Middle is "X".
  if (step.Page && now != TextBefore_) {
    const std::string& was = TextBefore_;
    std::size_t head = 0;
    const std::size_t shorter = std::min(was.size(), now.size());
    while (head < shorter && was[head] == now[head]) ++head;
    std::size_t tail = 0;
    // The tail may not reach into the head: from "aa" to "aaa" the head takes both letters, the
    // tail must stay 0 and Middle is "a". Overlapping parts would make the length of Middle wrap
    // around.
    while (tail < shorter - head && was[was.size() - 1 - tail] == now[now.size() - 1 - tail])
      ++tail;
    step.Text.Changed = true;
    step.Text.Head = head;
    step.Text.Tail = tail;
    step.Text.Middle = now.substr(head, now.size() - tail - head);
    step.Text.Before = std::move(TextBefore_);
  }
  // Empties the string and gives its memory back; the text of a page can be large.
  std::string().swap(TextBefore_);
  // A save during the step can be marked only once the step counts in Done_, or the saved state
  // would be the one before it.
  const bool saved = std::exchange(SavedInStep_, false);
  // A step that changed nothing is not kept, and the steps that could be redone survive it.
  if (step.Changes.empty() && !step.Text.Changed) {
    if (saved) MarkSaved();
    return;
  }
  // An estimate for the memory limit: the kept attribute lists count only by their pointers.
  step.Bytes = sizeof(TStep) + step.Caption.size() + step.Text.Before.size() +
               step.Text.Middle.size();
  for (const TChange& change : step.Changes)
    step.Bytes += sizeof(TChange) + change.Before.size() + change.After.size() +
                  Size(change.Path) + Size(change.To) +
                  (change.BeforeLists.size() + change.AfterLists.size()) * sizeof(void*);
  // A new step drops the steps undone before it.
  while (Steps_.size() > Done_) {
    Bytes_ -= Steps_.back().Bytes;
    Steps_.pop_back();
  }
  // The saved state lay among the steps just dropped. With five steps saved and two undone, Saved_
  // is 5 and Done_ is 3, so a new step puts the saved state out of reach.
  if (Saved_ > static_cast<long long>(Done_)) Saved_ = -1;
  Bytes_ += step.Bytes;
  Steps_.push_back(std::move(step));
  Done_ = Steps_.size();
  if (saved) MarkSaved();
  DropOldest();
  ShowModified();
  Doc_.Announce(TDocChange::Edited, nullptr);
}

void THistory::DropOldest() {
  std::size_t drop = 0;
  std::size_t bytes = Bytes_;
  // The newest step stays, however large.
  while (bytes > MaxBytes && drop + 1 < Steps_.size()) bytes -= Steps_[drop++].Bytes;
  if (drop == 0) return;
  Steps_.erase(Steps_.begin(), Steps_.begin() + static_cast<std::ptrdiff_t>(drop));
  Bytes_ = bytes;
  // Both counts shift with the list. After dropping three steps, a Saved_ of 3 becomes 0, still
  // reachable by undoing everything, while a Saved_ of 2 becomes -1.
  Done_ -= std::min(Done_, drop);
  Saved_ = Saved_ >= static_cast<long long>(drop) ? Saved_ - static_cast<long long>(drop) : -1;
}

std::string THistory::UndoCaption() const { return CanUndo() ? Steps_[Done_ - 1].Caption : ""; }

std::string THistory::RedoCaption() const { return CanRedo() ? Steps_[Done_].Caption : ""; }

void THistory::Undo() {
  // An edit still open is closed and committed first, so that it is the one taken back.
  if (Depth_ > 0) {
    Depth_ = 0;
    Commit();
  }
  if (!CanUndo()) return;
  --Done_;
  Apply(Steps_[Done_], false);
  ShowModified();
  Doc_.Announce(TDocChange::Undone, NodeAt(Focus_));
}

void THistory::Redo() {
  if (Depth_ > 0) {
    Depth_ = 0;
    Commit();
  }
  // If closing an open step added a new one, the undone steps are gone and nothing is left to
  // redo.
  if (!CanRedo()) return;
  Apply(Steps_[Done_], true);
  ++Done_;
  ShowModified();
  Doc_.Announce(TDocChange::Redone, NodeAt(Focus_));
}

void THistory::Apply(const TStep& step, bool forward) {
  Applying_ = true;
  Focus_.clear();
  FocusGone_ = false;
  // A map being drawn on or a line being dragged is left alone.
  if (TMap* map = static_cast<TMap*>(Doc_.ActiveMap())) {
    map->DragMode = TMap::ModeIdle;
    map->DragTarget = std::monostate{};
  }
  // The maps' hooks leave the text alone meanwhile.
  ApplyText(step.Text, forward);
  if (forward) {
    for (const TChange& change : step.Changes) ApplyChange(change, true);
  } else {
    // Each path fits the tree as it was at its change, so undoing must run from the last change to
    // the first. A converted area is a removal and an insertion at one place: the new area goes
    // before the old one returns.
    for (auto it = step.Changes.rbegin(); it != step.Changes.rend(); ++it)
      ApplyChange(*it, false);
  }
  // Tabs come before the selection, which sets the tab index by the map's place.
  FixTabs();
  Select();
  Applying_ = false;
}

// Replays one change and leaves in Focus_ the place to select: the node itself, or its parent with
// FocusGone_ set when the node went.
void THistory::ApplyChange(const TChange& change, bool forward) {
  switch (change.Kind) {
    case TKind::Node: {
      // An insertion has only an After and a removal only a Before; a change with both deletes the
      // node and makes it anew from the other text.
      const bool takes = forward ? change.HasBefore : change.HasAfter;
      const bool makes = forward ? change.HasAfter : change.HasBefore;
      if (change.Path.empty()) return;
      TPath parentPath(change.Path.begin(), change.Path.end() - 1);
      if (takes)
        if (TNodeData* node = NodeAt(change.Path)) node->DeleteTree(node->Level());
      Focus_ = parentPath;
      FocusGone_ = true;
      if (!makes) return;
      TNodeData* parent = NodeAt(parentPath);
      if (!parent) return;
      TNodeData* made = ReadNodeText(Doc_, *parent, forward ? change.After : change.Before);
      if (!made) return;
      RestoreLists(*made, true, forward ? change.AfterLists : change.BeforeLists);
      // The index is the recorded one, so the node gets back its old place among its siblings and
      // later paths of the step hold.
      made->PlaceAt(*parent, change.Path.back());
      Focus_ = change.Path;
      FocusGone_ = false;
      return;
    }
    case TKind::Own:
      // Changed in place rather than made anew, so the children stay.
      if (TNodeData* node = NodeAt(change.Path)) {
        ApplyOwnText(*node, forward ? change.After : change.Before);
        RestoreLists(*node, false, forward ? change.AfterLists : change.BeforeLists);
        Focus_ = change.Path;
        FocusGone_ = false;
      }
      return;
    case TKind::Move: {
      const TPath& from = forward ? change.Path : change.To;
      const TPath& to = forward ? change.To : change.Path;
      TNodeData* node = NodeAt(from);
      if (!node || to.empty()) return;
      TNodeData* parent = NodeAt(TPath(to.begin(), to.end() - 1));
      if (!parent) return;
      node->PlaceAt(*parent, to.back());
      Focus_ = to;
      FocusGone_ = false;
      return;
    }
  }
}

void THistory::ApplyText(const TTextChange& text, bool forward) {
  if (!text.Changed) return;
  const std::string& was = text.Before;
  if (!forward) {
    Doc_.Html.Text = was;
    return;
  }
  std::string now;
  now.reserve(text.Head + text.Middle.size() + text.Tail);
  now.append(was, 0, text.Head);
  now += text.Middle;
  // Head and tail come from the old text, so "abcd" with Head 2, Middle "X" and Tail 2 gives
  // "abXcd" again.
  now.append(was, was.size() - text.Tail, text.Tail);
  Doc_.Html.Text = std::move(now);
}

void THistory::FixTabs() {
  TTabStrip& tabs = Doc_.MapTabs();
  const int maps = Doc_.ChildCount();
  int first = 0;
  // Leading tabs that still match their maps are kept, the rest rebuilt. With maps A, B, C and
  // tabs A, C, tab C is removed, then B and C are added.
  while (first < maps && first < tabs.TabCount() &&
         tabs.TabMap(first) == static_cast<TMap*>(Doc_.ChildAt(first)))
    ++first;
  if (first == maps && tabs.TabCount() == maps) return;
  while (tabs.TabCount() > first) tabs.RemoveTab(tabs.TabCount() - 1);
  for (int i = first; i < maps; ++i) {
    auto* map = static_cast<TMap*>(Doc_.ChildAt(i));
    tabs.AddTab(map->Name(), map);
  }
}

void THistory::Select() {
  TNodeData* node = NodeAt(Focus_);
  // An empty path, as after a deleted map, means the document, which has no selection of its own.
  if (!node || node == &Doc_) {
    Doc_.EnsureActiveMap();
  } else {
    node->SetActive(true);
    // Where the changed area went, no area stays selected.
    if (FocusGone_ && node->Level() == 2)
      if (TNodeData* area = node->ActiveChild()) area->SetActive(false);
  }
  if (auto* map = static_cast<TMap*>(Doc_.ActiveMap())) {
    Doc_.MapTabs().SetTabIndex(map->IndexInParent());
    map->Redraw();
  }
}

void THistory::Clear() {
  Steps_.clear();
  Done_ = 0;
  // The emptied history counts as saved: no steps done, none needed to get back.
  Saved_ = 0;
  Bytes_ = 0;
  Depth_ = 0;
  Open_ = TStep{};
  Pending_.clear();
  std::string().swap(TextBefore_);
  Doc_.Announce(TDocChange::Cleared, nullptr);
}

void THistory::MarkSaved() { Saved_ = static_cast<long long>(Done_); }

void THistory::LoseSavedState() { Saved_ = -1; }

void THistory::NoteModified() {
  // Marks tells ShowModified that this step makes the document differ from the saved one; outside
  // a step there is nothing to mark.
  if (Depth_ > 0) Open_.Marks = true;
}

void THistory::NoteSavedInStep() {
  if (Depth_ > 0) SavedInStep_ = true;
}

void THistory::ShowModified() {
  if (Saved_ < 0) return Doc_.ShowModified(true);
  // Only the steps between the saved state and this one that marked the document count.
  const auto saved = static_cast<std::size_t>(Saved_);
  // The saved state may lie on either side: saved at 5 with 3 done, the steps at indexes 3 and 4
  // decide.
  const std::size_t from = std::min(saved, Done_);
  const std::size_t to = std::max(saved, Done_);
  bool modified = false;
  for (std::size_t i = from; i < to && !modified; ++i) modified = Steps_[i].Marks;
  Doc_.ShowModified(modified);
}

}  // namespace zonemap
