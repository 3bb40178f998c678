/*
 * Sorts a target into URL or file name before handing it to the desktop, and converts clipboard
 * text on its way in and out. ShellOpen relies on UrlOf, which in turn relies on HasScheme.
 */
#include "platform/QtShell.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>

#include <cctype>

#include "platform/QtText.h"

namespace zonemap {

namespace {

// A scheme is a letter, then letters, digits, "+", "-" or ".", then ":".
bool HasScheme(const std::string& text) {
  // The cctype functions are undefined for negative values other than EOF, so bytes above 127 are
  // cast first.
  if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0]))) return false;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == ':') return true;
    // "maps/a:b" stops at the slash and so counts as a file.
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return false;
}

}  // namespace

QUrl TQtShell::UrlOf(const std::string& target, const std::string& folder) {
  if (HasScheme(target)) return QUrl(ToQString(target), QUrl::TolerantMode);
  const QDir base(folder.empty() ? QDir::currentPath() : FileNameToQString(folder));
  // An absolute target ignores folder.
  return QUrl::fromLocalFile(base.absoluteFilePath(FileNameToQString(target)));
}

bool TQtShell::ShellOpen(const std::string& target, const std::string& folder) {
  if (target.empty()) return false;
  return QDesktopServices::openUrl(UrlOf(target, folder));
}

void TQtShell::SetClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->setText(ToQString(text));
}

std::string TQtShell::ClipboardText() { return ToBytes(QGuiApplication::clipboard()->text()); }

}  // namespace zonemap
