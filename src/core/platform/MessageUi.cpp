/*
 * Answers message requests without showing anything, choosing between OK and Cancel from the
 * button mask alone.
 */
#include "platform/MessageUi.h"

namespace zonemap {

TMsgResult TNullMessageUi::Show(const TMessageRequest& request) {
  const TMsgButtons questions = mbYes | mbNo | mbCancel | mbAll;
  return (request.Buttons & questions) ? TMsgResult::Cancel : TMsgResult::OK;
}

}  // namespace zonemap
