#include "CliMessageUi.h"

#include <string_view>

namespace zonemap {

const char* KindWord(TMsgKind kind) {
  switch (kind) {
    case TMsgKind::Information: return "information";
    case TMsgKind::Warning: return "warning";
    case TMsgKind::Error: return "error";
    case TMsgKind::Confirmation: return "confirmation";
    case TMsgKind::Plain: return "message";
  }
  return "message";
}

TMsgResult TCliMessageUi::Show(const TMessageRequest& request) {
  ++Shown;
  if (request.Kind == TMsgKind::Plain) ++Plain;
  Out << KindWord(request.Kind) << ": ";
  std::string_view text = request.Text;
  for (std::size_t crlf; (crlf = text.find("\r\n")) != std::string_view::npos;) {
    Out << text.substr(0, crlf) << '\n';
    text.remove_prefix(crlf + 2);
  }
  Out << text << '\n';
  Out.flush();

  const TMsgButtons buttons = request.Buttons;
  if ((buttons & (mbYes | mbNo)) == 0) return (buttons & mbOK) ? TMsgResult::OK : TMsgResult::Cancel;
  // The one question with Cancel a batch meets is whether to save the document first;
  // the batch never saves what it was not told to. Every other question (overwrite
  // this file, cut this map) is what the batch was started for.
  if (buttons & mbCancel) return TMsgResult::No;
  return TMsgResult::Yes;
}

}  // namespace zonemap
