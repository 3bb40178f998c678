#pragma once
// The application's help: the one help window, which the main window creates at
// start-up and installs here, so that dialogs, grids and message boxes open topics
// without holding it. Until one is installed (and in tests that install none) these
// calls do nothing.

#include <string>

class QShortcut;
class QWidget;

namespace zonemap {

class TAHelp;

// Not owned; the installed window may be destroyed, which uninstalls it.
void SetApplicationHelp(TAHelp* help);
TAHelp* ApplicationHelp();

void ShowHelpTopic(int topic);
// As a message's Help button asks: a help file (empty: the one in use) and a topic.
void ShowHelpTopic(const std::string& helpFile, int topic);
void ShowHelpContents();
void ShowHelpSearch();
void ShowHelpOnHelp();

// F1 in widget, or in any widget inside it, opens the topic. The shortcut belongs to
// the widget.
QShortcut* InstallHelpKey(QWidget* widget, int topic);

}  // namespace zonemap
