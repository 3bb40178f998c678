#include "BatchSession.h"

#include "document/DocFiles.h"
#include "model/Map.h"
#include "text/TextHelpers.h"

namespace zonemap {

TBatchSession::TBatchSession() { Settings.Get().Load(); }

bool TBatchSession::Open(const std::string& fileName) {
  const int plainBefore = Ui.Plain;
  if (!OpenDocument(Doc, fileName)) return false;
  // The project reader tells a refusal (not a project, a newer version, a tag out of
  // place) only by its plain message box; a project it read shows none.
  return !(IsProjectFile(fileName) && Ui.Plain > plainBefore);
}

TMap* FindMap(const TDoc& doc, const std::string& name) {
  for (int i = 0; i < doc.ChildCount(); ++i) {
    // The document's children are always maps.
    auto* map = static_cast<TMap*>(doc.ChildAt(i));
    if (SameText(map->Name(), name)) return map;
  }
  return nullptr;
}

TMap* FindMapOrSay(const TDoc& doc, const std::string& name, const std::string& in) {
  TMap* map = FindMap(doc, name);
  if (!map) std::cerr << "zonemap-cli: there is no map \"" << name << "\" in " << in << '\n';
  return map;
}

}  // namespace zonemap
