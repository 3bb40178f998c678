#pragma once
// A message UI for tests: answers from a queue of scripted results and logs every box
// it was shown. A box nobody scripted an answer for fails the test, and so does an
// answer left unused when the fake goes away. Install it with TPlatformScope:
//
//   TScriptedMessageUi ui;
//   TPlatformScope scope(&ui);
//   ui.Answer(TMsgResult::No, /*check=*/true);

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/MessageUi.h"

namespace zonemap {

class TScriptedMessageUi final : public TMessageUi {
public:
  // What one box showed, as the request carried it.
  struct TShown {
    std::string Text;
    TMsgKind Kind = TMsgKind::Information;
    TMsgButtons Buttons = 0;
    int HelpTopic = 0;
    std::string HelpFile;
    int Top = -1;
    int Left = -1;
    std::string CheckText;
    bool HasCheck = false;    // a check flag was bound to the box
    bool CheckedOnShow = false;  // its state when the box opened
  };

  TScriptedMessageUi() = default;
  TScriptedMessageUi(const TScriptedMessageUi&) = delete;
  TScriptedMessageUi& operator=(const TScriptedMessageUi&) = delete;

  ~TScriptedMessageUi() override {
    if (!Script.empty())
      ADD_FAILURE() << Script.size() << " scripted answer(s) never asked for";
  }

  // Queues the button that closes the next box; with check, the state the user leaves
  // the check box in (unset: as it was).
  TScriptedMessageUi& Answer(TMsgResult result, std::optional<bool> check = std::nullopt) {
    Script.push_back({result, check});
    return *this;
  }

  TMsgResult Show(const TMessageRequest& request) override {
    TShown shown{request.Text,     request.Kind, request.Buttons,   request.HelpTopic,
                 request.HelpFile, request.Top,  request.Left,      request.CheckText,
                 request.CheckFlag != nullptr,
                 request.CheckFlag != nullptr && *request.CheckFlag};
    Shown.push_back(shown);
    if (Script.empty()) {
      ADD_FAILURE() << "unscripted message: " << request.Text;
      return IsQuestion(request.Buttons) ? TMsgResult::Cancel : TMsgResult::OK;
    }
    const TStep step = Script.front();
    Script.pop_front();
    if (!Offers(request.Buttons, step.Result))
      ADD_FAILURE() << "scripted answer is not a button of the message: " << request.Text;
    if (step.Check) {
      if (request.CheckFlag)
        *request.CheckFlag = *step.Check;
      else
        ADD_FAILURE() << "scripted a check box the message does not have: " << request.Text;
    }
    return step.Result;
  }

  // The texts of all boxes shown, in order.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const TShown& shown : Shown) texts.push_back(shown.Text);
    return texts;
  }

  std::size_t Pending() const { return Script.size(); }

  std::vector<TShown> Shown;

private:
  struct TStep {
    TMsgResult Result;
    std::optional<bool> Check;
  };

  static bool IsQuestion(TMsgButtons buttons) {
    return (buttons & (mbYes | mbNo | mbCancel | mbAll)) != 0;
  }

  // Cancel also stands for the close box of a question.
  static bool Offers(TMsgButtons buttons, TMsgResult result) {
    switch (result) {
      case TMsgResult::OK: return (buttons & mbOK) != 0;
      case TMsgResult::Yes: return (buttons & mbYes) != 0;
      case TMsgResult::No: return (buttons & mbNo) != 0;
      case TMsgResult::All: return (buttons & mbAll) != 0;
      case TMsgResult::Cancel: return (buttons & mbCancel) != 0 || IsQuestion(buttons);
    }
    return false;
  }

  std::deque<TStep> Script;
};

}  // namespace zonemap
