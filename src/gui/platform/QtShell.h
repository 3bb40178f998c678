#pragma once
// TQtShell: what the program asks of the desktop: its default "open" action for a
// document, a web address or a mail address, and the clipboard for text.

#include <QUrl>

#include <string>

namespace zonemap {

class TQtShell {
public:
  // What the desktop is handed for target: a text with a URL scheme ("http:",
  // "mailto:", "file:" ...) as it stands, anything else as a file, a relative name taken
  // in folder (empty: the current folder).
  static QUrl UrlOf(const std::string& target, const std::string& folder = {});
  // Hands the target to the desktop's default action; false when nothing took it.
  static bool ShellOpen(const std::string& target, const std::string& folder = {});

  static void SetClipboardText(const std::string& text);
  static std::string ClipboardText();
};

}  // namespace zonemap
