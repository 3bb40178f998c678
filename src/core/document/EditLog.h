#pragma once
// What the model tells the document's history about an edit it makes. The history
// (THistory) implements it; maps, layers, areas and the mouse editing reach it through
// their document, so the model never includes the history's own header.
//
// A step is one user-level edit, bracketed by BeginStep and EndStep (brackets nest:
// an edit inside another belongs to the outer step). Inside a step each change of a
// node is recorded where it happens: a node made, a node about to go, a node moved, or
// a node changed in place between RecordBefore and RecordAfter. The history keeps the
// text of what changed, never a pointer to a node, so that a step brings back exactly
// the nodes it took away.

#include <string>

namespace zonemap {

class TNodeData;

// What of a node a change in place concerns: its own settings only (a map's picture,
// size, lines and cut settings, a layer's look; the children stay as they are), or the
// node with everything under it.
enum class TEditScope { Own, Whole };

class TEditLog {
public:
  virtual void BeginStep(const std::string& caption) = 0;
  // A step that rewrites the page's text (a map renamed, made or deleted, the HTML
  // Source taken over): the history brings the maps' tags in step with the maps on
  // both sides of it, so that it finds its part of the text again after any later
  // synchronisation.
  virtual void BeginPageStep(const std::string& caption) = 0;
  virtual void EndStep() = 0;
  // Node was just made at its place.
  virtual void RecordInsert(const TNodeData& node) = 0;
  // Node, with its subtree, is about to be deleted.
  virtual void RecordRemove(const TNodeData& node) = 0;
  // Node is about to move / has moved to another place in the tree.
  virtual void RecordMoveFrom(const TNodeData& node) = 0;
  virtual void RecordMoveTo(const TNodeData& node) = 0;
  // Node is about to change in place / has changed. A RecordBefore without its
  // RecordAfter by the end of the step is dropped.
  virtual void RecordBefore(const TNodeData& node, TEditScope scope) = 0;
  virtual void RecordAfter(const TNodeData& node) = 0;

protected:
  ~TEditLog() = default;
};

// Records nothing: a document without a history.
class TNullEditLog final : public TEditLog {
public:
  void BeginStep(const std::string&) override {}
  void BeginPageStep(const std::string&) override {}
  void EndStep() override {}
  void RecordInsert(const TNodeData&) override {}
  void RecordRemove(const TNodeData&) override {}
  void RecordMoveFrom(const TNodeData&) override {}
  void RecordMoveTo(const TNodeData&) override {}
  void RecordBefore(const TNodeData&, TEditScope) override {}
  void RecordAfter(const TNodeData&) override {}
};

// What a step rewrites: the document's nodes only, or the page's text too.
enum class TStepKind { Nodes, Page };

// One step for the lifetime of the object; with a node, that node's change in place.
class TEditStep {
public:
  TEditStep(TEditLog& log, const std::string& caption, TStepKind kind = TStepKind::Nodes)
      : Log_(log) {
    if (kind == TStepKind::Page)
      Log_.BeginPageStep(caption);
    else
      Log_.BeginStep(caption);
  }
  TEditStep(TEditLog& log, const std::string& caption, const TNodeData& node,
            TEditScope scope, TStepKind kind = TStepKind::Nodes)
      : TEditStep(log, caption, kind) {
    Node_ = &node;
    Log_.RecordBefore(node, scope);
  }
  ~TEditStep() {
    if (Node_) Log_.RecordAfter(*Node_);
    Log_.EndStep();
  }
  TEditStep(const TEditStep&) = delete;
  TEditStep& operator=(const TEditStep&) = delete;

private:
  TEditLog& Log_;
  const TNodeData* Node_ = nullptr;
};

}  // namespace zonemap
