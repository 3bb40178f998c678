#include "CutCommand.h"

#include <iostream>

#include "BatchSession.h"
#include "document/Cutting.h"
#include "document/DocFiles.h"
#include "model/Map.h"
#include "platform/FileError.h"
#include "text/TextHelpers.h"

namespace zonemap {

namespace {

TMap* FindMap(const TDoc& doc, const std::string& name) {
  for (int i = 0; i < doc.ChildCount(); ++i) {
    // The document's children are always maps.
    auto* map = static_cast<TMap*>(doc.ChildAt(i));
    if (SameText(map->Name(), name)) return map;
  }
  return nullptr;
}

}  // namespace

int RunCut(const std::vector<std::string>& args) {
  TBatchSession session;
  if (!session.Open(AbsoluteFileName(args[0]))) return ExitFailed;
  if (args.size() > 1) {
    TMap* map = FindMap(session.Doc, args[1]);
    if (!map) {
      std::cerr << "zonemap-cli: there is no map \"" << args[1] << "\" in " << args[0] << '\n';
      return ExitFailed;
    }
    map->SetActive(true);
  }
  try {
    // The question is answered Yes; a refusal has shown its message.
    return CutMap(session.Doc) ? ExitOk : ExitFailed;
  } catch (const EFileError& error) {
    ShowFileError(error);
    return ExitFailed;
  }
}

}  // namespace zonemap
