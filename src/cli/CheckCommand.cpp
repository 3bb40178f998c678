/*
 * Checks one page or project straight from its bytes, without building a document. The file is
 * read whole, its extension picks the page or the project checker, and both give the same kind of
 * finding list, which is then printed. Findings go to standard output and refusals to standard
 * error, so the two can be redirected apart.
 */
#include "CheckCommand.h"

#include <iostream>

#include "BatchSession.h"
#include "document/DocFiles.h"
#include "document/Import.h"
#include "document/PageCheck.h"
#include "document/Project.h"
#include "platform/SafeFile.h"
#include "shell/Messages.h"
#include "shell/Utils.h"

namespace zonemap {

int RunCheck(const std::vector<std::string>& args) {
  TCliMessageUi ui{std::cerr};
  TPlatformScope scope{&ui};
  const std::string& in = args[0];
  const std::string fileName = AbsoluteFileName(in);
  if (!FileCanOpen(fileName)) {
    MsgFileNotFound(fileName);
    return ExitFailed;
  }
  const std::optional<std::string> text = ReadFileBytes(fileName, MaxPageFileSize);
  if (!text) {
    MsgFileTooLarge(fileName);
    return ExitFailed;
  }
  // The slash stays on the folder: "/a/b.html" has its last slash at 2 and gives "/a/".
  const std::size_t slash = fileName.rfind('/');
  const TCheckFiles files = FilesBeside(fileName.substr(0, slash + 1));
  std::vector<TPageFinding> findings;
  if (IsProjectFile(fileName)) {
    if (!text->starts_with(ProjectSignature)) {
      std::cerr << "zonemap-cli: " << in << " is not a Zonemap project file\n";
      return ExitFailed;
    }
    findings = CheckProjectText(*text, files);
  } else {
    findings = CheckPageText(*text, files);
  }
  bool errors = false;
  for (const TPageFinding& finding : findings) {
    std::cout << FindingLine(in, finding) << '\n';
    // Once set, the flag stays set; findings below Error are printed but leave the status at 0.
    errors = errors || CheckCodeSeverity(finding.Code) == TCheckSeverity::Error;
  }
  std::cout.flush();
  return errors ? ExitFailed : ExitOk;
}

}  // namespace zonemap
