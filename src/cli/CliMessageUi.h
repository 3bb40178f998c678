#pragma once
// The message UI of the batch tool: every box goes to a stream (standard error) as its
// kind, a colon, a blank and its text, each CR LF of the text a line break. Questions
// are answered as a person running a batch would: Yes to overwriting a file and to
// cutting a map, No to saving a modified document first.

#include <ostream>

#include "platform/MessageUi.h"

namespace zonemap {

class TCliMessageUi final : public TMessageUi {
public:
  explicit TCliMessageUi(std::ostream& out) : Out(out) {}

  TMsgResult Show(const TMessageRequest& request) override;

  // Boxes shown so far, and the plain ones among them (the project reader's refusals
  // are plain boxes).
  int Shown = 0;
  int Plain = 0;

private:
  std::ostream& Out;
};

// "information", "warning", "error", "confirmation", or "message" for a plain box.
const char* KindWord(TMsgKind kind);

}  // namespace zonemap
