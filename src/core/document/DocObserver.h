#pragma once
// What a view of the document hears once per step: the document changed, and which
// node the change is about (null: several or none). Views subscribe with
// TDoc::Subscribe instead of the model calling each of them by hand.

namespace zonemap {

class TNodeData;

enum class TDocChange {
  Edited,   // a step was done
  Undone,   // a step was taken back
  Redone,   // a step was done again
  Cleared,  // the history was emptied (a new or opened document)
};

class TDocObserver {
public:
  virtual void Changed(TDocChange what, TNodeData* node) = 0;

protected:
  ~TDocObserver() = default;
};

}  // namespace zonemap
