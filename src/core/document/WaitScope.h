#pragma once
// TWaitScope: the document is busy (BeginWait) from here to the end of the scope,
// however the scope is left — a reader, a save or a cut that fails half way must not
// leave the program waiting.

#include "document/Doc.h"

namespace zonemap {

class TWaitScope {
public:
  explicit TWaitScope(TDoc& doc) : Doc_(doc) { Doc_.BeginWait(); }
  ~TWaitScope() { Doc_.EndWait(); }
  TWaitScope(const TWaitScope&) = delete;
  TWaitScope& operator=(const TWaitScope&) = delete;

private:
  TDoc& Doc_;
};

}  // namespace zonemap
