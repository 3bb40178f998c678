#pragma once
// THistory: the document's undo and redo. Every user-level edit is one step; a step
// holds what it changed and nothing more: the project text of each node it made, took
// away or changed (a moved area is one area's text, however many areas the map has),
// the places of the nodes it moved, and the part of the page's working text it
// rewrote. Nodes are found again by their place in the tree, never by a pointer, so a
// step brings back exactly the nodes it took away, with their IDs, attributes and
// places.
//
// The count of steps is unlimited; past MaxBytes the oldest steps go. Whether the
// document is modified follows the history: undoing back to the state last saved
// leaves it unmodified.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "document/EditLog.h"

namespace zonemap {

class TAttrList;
class TDoc;
class TNodeData;

class THistory final : public TEditLog {
public:
  static constexpr std::size_t MaxBytes = std::size_t{256} << 20;

  explicit THistory(TDoc& doc);
  ~THistory();
  THistory(const THistory&) = delete;
  THistory& operator=(const THistory&) = delete;

  void BeginStep(const std::string& caption) override;
  void BeginPageStep(const std::string& caption) override;
  void EndStep() override;
  void RecordInsert(const TNodeData& node) override;
  void RecordRemove(const TNodeData& node) override;
  void RecordMoveFrom(const TNodeData& node) override;
  void RecordMoveTo(const TNodeData& node) override;
  void RecordBefore(const TNodeData& node, TEditScope scope) override;
  void RecordAfter(const TNodeData& node) override;

  bool CanUndo() const { return Done_ > 0; }
  bool CanRedo() const { return Done_ < Steps_.size(); }
  // The caption of the step Undo / Redo would take back / do again; empty when none.
  std::string UndoCaption() const;
  std::string RedoCaption() const;
  // A step still open (a drawing in progress) is closed first. The changed node is
  // selected afterwards; where it is gone, no area is.
  void Undo();
  void Redo();

  // Forgets every step (a new or opened document).
  void Clear();
  // The document as it stands is the one on the disk.
  void MarkSaved();
  // The document changed without a step: no step leads back to the saved state.
  void LoseSavedState();
  // The open step marks the document modified (SetModified(true) within it). A step
  // that does not (a guideline dragged with the mouse: lines are view aids) is undone
  // and redone without touching Modified.
  void NoteModified();
  // The document was saved while a step was open: the state at its end is the saved one.
  void NoteSavedInStep();
  // A step is open and no undo or redo is running: changes go into the open step.
  bool Collecting() const { return Depth_ > 0 && !Applying_; }
  // Undo or redo is putting the document back: hooks that keep the page's text in step
  // leave it alone, the history restores it itself.
  bool Applying() const { return Applying_; }

  std::size_t StepCount() const { return Steps_.size(); }
  std::size_t Bytes() const { return Bytes_; }

private:
  using TPath = std::vector<int>;
  // The attributes a node keeps as it read them (a map's other IMG attributes, an
  // area's other AREA attributes), one entry per map and area of the text in tree order,
  // null for none: the project text writes them in its own quoting, and a step must
  // bring back the very attributes it took away.
  using TLists = std::vector<std::unique_ptr<TAttrList>>;
  enum class TKind { Node, Own, Move };
  // Node: the subtree at Path before (HasBefore) and after (HasAfter) the change; one
  // of them alone is a node made or taken away. Own: a map's or layer's own settings.
  // Move: the node left Path for To.
  struct TChange {
    TKind Kind = TKind::Node;
    TPath Path;
    TPath To;
    bool HasBefore = false;
    bool HasAfter = false;
    std::string Before;
    std::string After;
    TLists BeforeLists;
    TLists AfterLists;
  };
  // The page's working text around a page step: the whole text before it, and what the
  // step put in place of Before's bytes [Head, size - Tail). The maps' tags in it are
  // rewritten from the maps at every synchronisation, so the text as it was is the text
  // to go back to, whatever synchronisations came since.
  struct TTextChange {
    bool Changed = false;
    std::string Before;
    std::size_t Head = 0;
    std::size_t Tail = 0;
    std::string Middle;
  };
  struct TStep {
    std::string Caption;
    std::vector<TChange> Changes;
    TTextChange Text;
    std::size_t Bytes = 0;
    bool Marks = false;
    // Begun with BeginPageStep: the step may rewrite the page's text.
    bool Page = false;
  };
  struct TPending {
    const TNodeData* Node;
    TPath Path;
    TEditScope Scope;
    std::string Before;
    TLists Lists;
  };

  static TPath PathOf(const TNodeData& node);
  static TLists ListsOf(const TNodeData& node, bool children);
  static void RestoreLists(TNodeData& node, bool children, const TLists& lists);
  TNodeData* NodeAt(const TPath& path) const;
  void Add(TChange change);
  void Commit();
  void Apply(const TStep& step, bool forward);
  void ApplyChange(const TChange& change, bool forward);
  void ApplyText(const TTextChange& text, bool forward);
  // Keeps the tabs in the order of the maps after a map came back or moved.
  void FixTabs();
  void Select();
  void DropOldest();
  void ShowModified();

  TDoc& Doc_;
  std::vector<TStep> Steps_;
  // Steps_[0, Done_) are done, the rest undone.
  std::size_t Done_ = 0;
  // Done_ at the last save; -1 when no step leads there.
  long long Saved_ = 0;
  std::size_t Bytes_ = 0;

  int Depth_ = 0;
  bool Applying_ = false;
  bool SavedInStep_ = false;
  TStep Open_;
  std::string TextBefore_;
  std::vector<TPending> Pending_;
  // Where the selection goes after a step was applied; Gone: what was there went.
  TPath Focus_;
  bool FocusGone_ = false;
};

}  // namespace zonemap
