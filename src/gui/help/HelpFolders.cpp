/*
 * Turns a help language into a folder name and looks for that folder under a list of roots, which
 * DefaultHelpRoots supplies and callers may replace.
 */
#include "help/HelpFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zonemap {

int HelpLangOrDefault(int helpLang) { return helpLang == 2 ? 2 : 1; }

QString HelpLangFolder(int helpLang) {
  return HelpLangOrDefault(helpLang) == 2 ? QStringLiteral("ru") : QStringLiteral("en");
}

int HelpLangOfFile(const std::string& helpFile) {
  // Both separators count on every platform, so "C:\help\ZONEMAPR.HLP" is cut to its last part and
  // gives 2.
  const std::size_t slash = helpFile.find_last_of("/\\");
  const QString name =
      QString::fromStdString(slash == std::string::npos ? helpFile : helpFile.substr(slash + 1));
  return name.compare(QLatin1String("Zonemapr.hlp"), Qt::CaseInsensitive) == 0 ? 2 : 1;
}

QStringList DefaultHelpRoots() {
  QStringList roots;
  const auto add = [&roots](const QString& path) {
    // Cleaning before the comparison lists a folder once even if it is spelled in two ways:
    // "/usr/bin/../share" becomes "/usr/share".
    const QString clean = QDir::cleanPath(path);
    if (!path.isEmpty() && !roots.contains(clean)) roots << clean;
  };
  const QString programDir = QCoreApplication::applicationDirPath();
  add(programDir + QStringLiteral("/help"));
  add(programDir + QStringLiteral("/../share/zonemap/help"));
#ifdef ZONEMAP_INSTALL_HELP_DIR
  add(QStringLiteral(ZONEMAP_INSTALL_HELP_DIR));
#endif
#ifdef ZONEMAP_SOURCE_HELP_DIR
  add(QStringLiteral(ZONEMAP_SOURCE_HELP_DIR));
#endif
  return roots;
}

QString FindHelpFolder(const QStringList& roots, int helpLang) {
  const QString lang = HelpLangFolder(helpLang);
  for (const QString& root : roots) {
    // Only the folder's existence counts. An empty language folder in an early root still hides a
    // filled one in a later root.
    const QString folder = QDir(root).filePath(lang);
    if (QFileInfo(folder).isDir()) return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  }
  return {};
}

QString HelpFolderOrDefault(const QStringList& roots, int helpLang) {
  QString folder = FindHelpFolder(roots, helpLang);
  if (!folder.isEmpty()) return folder;
  // The path built here need not exist; it tells where the pages would be expected.
  const QString root = roots.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/help")
                                       : roots.front();
  return QDir::cleanPath(QFileInfo(QDir(root).filePath(HelpLangFolder(helpLang))).absoluteFilePath());
}

}  // namespace zonemap
