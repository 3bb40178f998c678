/*
 * Writes one named map of an opened document as an SVG file, with a message and status 1 when a
 * step fails.
 */
#include "SvgCommand.h"

#include <iostream>

#include "BatchSession.h"
#include "document/DocFiles.h"
#include "document/SvgExport.h"
#include "model/Map.h"
#include "platform/FileError.h"

namespace zonemap {

int RunSvg(const std::vector<std::string>& args) {
  TBatchSession session;
  if (!session.Open(AbsoluteFileName(args[0]))) return ExitFailed;
  const TMap* map = FindMapOrSay(session.Doc, args[1], args[0]);
  // Leaving here, before the export starts, keeps an existing OUT untouched when the map name is
  // wrong.
  if (!map) return ExitFailed;
  try {
    ExportMapSvg(*map, AbsoluteFileName(args[2]));
  } catch (const EFileError& error) {
    ShowFileError(error);
    return ExitFailed;
  }
  return ExitOk;
}

}  // namespace zonemap
