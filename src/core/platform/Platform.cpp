/*
 * Keeps one process-wide set of service pointers that starts at the null objects, and lets a scope
 * swap some of them for its lifetime.
 */
#include "platform/Platform.h"

#include "platform/MainHooks.h"
#include "platform/MessageUi.h"
#include "platform/ProgressBar.h"

namespace zonemap {

namespace {
TNullMessageUi NullMessages;
TNullMainHooks NullMain;
TNullProgressBar NullProgress;
}  // namespace

TPlatform& Platform() {
  static TPlatform platform{&NullMessages, &NullMain, &NullProgress};
  return platform;
}

TPlatformScope::TPlatformScope(TMessageUi* messages, TMainHooks* main,
                               TProgressBar* progress)
    : Saved(Platform()) {
  if (messages) Platform().Messages = messages;
  if (main) Platform().Main = main;
  if (progress) Platform().Progress = progress;
}

// Puts back all three pointers, so nested scopes must end in reverse order.
TPlatformScope::~TPlatformScope() { Platform() = Saved; }

}  // namespace zonemap
