#pragma once
// TQtMessageUi: the core's message boxes as Qt message boxes. Each kind shows its
// standard icon and caption (a plain box the application's name and no icon); the
// check box of a "don't show again" message sits under the text; a Help button opens
// the topic through OnHelp and leaves the message open. Closing the box with its close
// box answers Cancel for a question and OK otherwise.

#include <QPointer>

#include <functional>
#include <string>

#include "platform/MessageUi.h"

class QWidget;

namespace zonemap {

class TQtMessageUi final : public TMessageUi {
public:
  // The boxes are modal to the owner (null: the whole application).
  explicit TQtMessageUi(QWidget* owner = nullptr);

  TMsgResult Show(const TMessageRequest& request) override;

  // Shows a help topic: the help file (empty: the application's) and the topic number.
  std::function<void(const std::string& helpFile, int topic)> OnHelp;

private:
  QPointer<QWidget> Owner_;
};

}  // namespace zonemap
