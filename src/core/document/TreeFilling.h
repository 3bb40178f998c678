#pragma once
// TTreeFilling: the document is filling its Object List (a page or a project being
// read) from here to the end of the scope; the tree shows the items made meanwhile once,
// at the end, however the scope is left.

#include "document/Doc.h"

namespace zonemap {

class TTreeFilling {
public:
  explicit TTreeFilling(TDoc& doc) : Tree_(doc.ObjectTree()) { Tree_.BeginUpdate(); }
  ~TTreeFilling() { Tree_.EndUpdate(); }
  TTreeFilling(const TTreeFilling&) = delete;
  TTreeFilling& operator=(const TTreeFilling&) = delete;

private:
  TTreeMirror& Tree_;
};

}  // namespace zonemap
