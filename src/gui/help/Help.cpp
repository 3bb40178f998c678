/*
 * Keeps one guarded pointer to the help window and forwards each request to it, dropping requests
 * while there is no window.
 */
#include "help/Help.h"

#include <QPointer>
#include <QShortcut>

#include "help/HelpViewer.h"

namespace zonemap {

namespace {

QPointer<TAHelp>& Installed() {
  // QPointer turns null by itself when the window is destroyed, so the calls below never meet a
  // dangling pointer.
  static QPointer<TAHelp> help;
  return help;
}

}  // namespace

void SetApplicationHelp(TAHelp* help) { Installed() = help; }

TAHelp* ApplicationHelp() { return Installed().data(); }

void ShowHelpTopic(int topic) {
  if (TAHelp* help = ApplicationHelp()) help->ShowHelpTopic(topic);
}

void ShowHelpTopic(const std::string& helpFile, int topic) {
  if (TAHelp* help = ApplicationHelp()) help->ShowHelpTopic(helpFile, topic);
}

void ShowHelpContents() {
  if (TAHelp* help = ApplicationHelp()) help->ShowContents();
}

void ShowHelpSearch() {
  if (TAHelp* help = ApplicationHelp()) help->ShowSearch();
}

void ShowHelpOnHelp() {
  if (TAHelp* help = ApplicationHelp()) help->ShowHelpOnHelp();
}

QShortcut* InstallHelpKey(QWidget* widget, int topic) {
  auto* key = new QShortcut(QKeySequence(Qt::Key_F1), widget);
  key->setContext(Qt::WidgetWithChildrenShortcut);
  // The window is looked up when F1 is pressed, so the key may be installed before the help is.
  QObject::connect(key, &QShortcut::activated, widget, [topic] { ShowHelpTopic(topic); });
  return key;
}

}  // namespace zonemap
