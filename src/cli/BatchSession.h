#pragma once
// What every command of the batch tool runs in: the settings read from the usual
// settings file (never written back), the message UI that prints to standard error,
// and one document without views.

#include <iostream>
#include <string>

#include "CliMessageUi.h"
#include "document/Doc.h"
#include "platform/Platform.h"
#include "shell/State.h"
#include "shell/Utils.h"

namespace zonemap {

// The exit status of the tool.
enum TExitCode : int {
  ExitOk = 0,      // the command completed
  ExitFailed = 1,  // a file could not be read or written
  ExitUsage = 2,   // wrong arguments
};

class TBatchSession {
public:
  TBatchSession();
  TBatchSession(const TBatchSession&) = delete;
  TBatchSession& operator=(const TBatchSession&) = delete;

  // Opens the file as the editor's Open does. False when it does not exist or the
  // project reader refused it (each with its message on standard error).
  bool Open(const std::string& fileName);

  TStateScope Settings;
  TCliMessageUi Ui{std::cerr};
  TPlatformScope Scope{&Ui};
  TDoc Doc;
};

class TMap;

// The map of the document named name, compared without regard to case; null when none.
TMap* FindMap(const TDoc& doc, const std::string& name);
// FindMap, saying on standard error when there is no such map in the file in.
TMap* FindMapOrSay(const TDoc& doc, const std::string& name, const std::string& in);

}  // namespace zonemap
