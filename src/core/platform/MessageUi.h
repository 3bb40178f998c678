#pragma once
// The message UI: the one way the core shows a message box or asks a question.
// The GUI implements it with real dialogs; the null implementation answers as a
// window closed without a button would; tests use a scripted one.

#include <string>

namespace zonemap {

enum class TMsgKind { Information, Warning, Error, Confirmation, Plain };

// Buttons of a message box; combine with |.
enum TMsgButton : unsigned {
  mbOK = 1u << 0,
  mbYes = 1u << 1,
  mbNo = 1u << 2,
  mbCancel = 1u << 3,
  mbAll = 1u << 4,
  mbHelp = 1u << 5,
};
using TMsgButtons = unsigned;

// The button that closed the box. Closing a question without a button is Cancel.
enum class TMsgResult { OK, Yes, No, Cancel, All };

struct TMessageRequest {
  std::string Text;           // the message, "\r\n" marks line breaks
  TMsgKind Kind = TMsgKind::Information;
  TMsgButtons Buttons = mbOK;
  int HelpTopic = 0;          // 0: none
  std::string HelpFile;       // empty: the application's help file
  int Top = -1;               // -1: the platform's default place
  int Left = -1;
  // A check box under the text when CheckText is set; its state is read from and
  // written back to *CheckFlag whatever button closes the box.
  std::string CheckText;
  bool* CheckFlag = nullptr;
};

class TMessageUi {
public:
  virtual ~TMessageUi() = default;
  virtual TMsgResult Show(const TMessageRequest& request) = 0;
};

// Answers as a window closed with its close box: OK for a box without questions,
// Cancel for a question. Leaves any check flag as it is.
class TNullMessageUi final : public TMessageUi {
public:
  TMsgResult Show(const TMessageRequest& request) override;
};

}  // namespace zonemap
