#include "BatchSession.h"

#include "document/DocFiles.h"

namespace zonemap {

TBatchSession::TBatchSession() { Settings.Get().Load(); }

bool TBatchSession::Open(const std::string& fileName) {
  const int plainBefore = Ui.Plain;
  if (!OpenDocument(Doc, fileName)) return false;
  // The project reader tells a refusal (not a project, a newer version, a tag out of
  // place) only by its plain message box; a project it read shows none.
  return !(IsProjectFile(fileName) && Ui.Plain > plainBefore);
}

}  // namespace zonemap
