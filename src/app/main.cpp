// The editor's entry: the file named on the command line (all arguments joined with
// single blanks), the application, the main window, the message loop.

#include <QApplication>

#include "shell/CommandLine.h"
#include "shell/ZonMain.h"

int main(int argc, char** argv) {
  const std::string fileToOpen = zonemap::FileToOpenFromArguments(argc, argv);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zonemap"));
  QApplication::setApplicationDisplayName(QStringLiteral("Zonemap"));
  zonemap::TA window;
  window.StartApplication(fileToOpen);
  const int result = QApplication::exec();
  window.StopApplication();
  return result;
}
