// The editor's entry: the file named on the command line (all arguments joined with
// single blanks), the application, the main window, the message loop.
//
// "--help" and "--version" print and end the program, but only as the one and only
// argument: anything else, "--help" among other words included, names a file.

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstring>
#include <string>

#include "shell/CommandLine.h"
#include "shell/Product.h"
#include "shell/ZonMain.h"

namespace {

std::string VersionText() {
  return std::string(zonemap::ProductName) + ' ' + std::string(zonemap::ProductVersion) + '\n';
}

std::string UsageText() {
  return "Usage: zonemap [FILE]\n"
         "The client-side image map editor. Opens FILE, an HTML page or a Zonemap\n"
         "project (.zon); without FILE it starts with a new page. All arguments are\n"
         "joined with single blanks into one file name, so a path with blanks needs\n"
         "no quotes.\n"
         "\n"
         "  --help     print this text and exit\n"
         "  --version  print the version and exit\n"
         "\n"
         "Home page: " +
         std::string(zonemap::HomePageAddress) + '\n';
}

// Prints the text when the one argument asks for it; true when it did.
bool AnswerInfoArgument(int argc, char** argv) {
  if (argc != 2) return false;
  std::string text;
  if (std::strcmp(argv[1], "--help") == 0)
    text = UsageText();
  else if (std::strcmp(argv[1], "--version") == 0)
    text = VersionText();
  else
    return false;
  std::fputs(text.c_str(), stdout);
  return true;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/icons/zonemap-%1.png").arg(size), QSize(size, size));
  return icon;
}

}  // namespace

int main(int argc, char** argv) {
  if (AnswerInfoArgument(argc, argv)) return std::fflush(stdout) == 0 ? 0 : 1;
  const std::string fileToOpen = zonemap::FileToOpenFromArguments(argc, argv);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zonemap"));
  QApplication::setApplicationDisplayName(QStringLiteral("Zonemap"));
  QApplication::setApplicationVersion(QString::fromUtf8(zonemap::ProductVersion.data(),
                                                        static_cast<qsizetype>(zonemap::ProductVersion.size())));
  // The desktop entry's name, so that the desktop ties the windows to its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.zonemap.Zonemap"));
  QApplication::setWindowIcon(ProgramIcon());
  zonemap::TA window;
  window.StartApplication(fileToOpen);
  const int result = QApplication::exec();
  window.StopApplication();
  return result;
}
