/*
 * Opens one file into a session and saves its document under a second name, turning a failed write
 * into a message and status 1.
 */
#include "ConvertCommand.h"

#include "BatchSession.h"
#include "document/DocFiles.h"
#include "platform/FileError.h"

namespace zonemap {

int RunConvert(const std::vector<std::string>& args) {
  TBatchSession session;
  if (!session.Open(AbsoluteFileName(args[0]))) return ExitFailed;
  try {
    SaveDocument(session.Doc, AbsoluteFileName(args[1]));
  } catch (const EFileError& error) {
    ShowFileError(error);
    return ExitFailed;
  }
  return ExitOk;
}

}  // namespace zonemap
