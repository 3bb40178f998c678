/*
 * Cuts one map of an opened document, the named one or the one already active, and maps the
 * outcome to the exit status.
 */
#include "CutCommand.h"

#include <iostream>

#include "BatchSession.h"
#include "document/Cutting.h"
#include "document/DocFiles.h"
#include "model/Map.h"
#include "platform/FileError.h"

namespace zonemap {

int RunCut(const std::vector<std::string>& args) {
  TBatchSession session;
  if (!session.Open(AbsoluteFileName(args[0]))) return ExitFailed;
  if (args.size() > 1) {
    TMap* map = FindMapOrSay(session.Doc, args[1], args[0]);
    if (!map) return ExitFailed;
    // CutMap is given the document and no map, so the named map must be active before the call.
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
