// zonemap_install_check DEMO.zon — run from the bin folder of an installed copy. Checks
// what the installed editor finds from there: the help folders of both languages in the
// copy's own share/zonemap/help, with every page written, and the demo project with both
// of its pictures loaded. Prints what is wrong and ends with 1, or ends with 0.

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <string>

#include "document/Doc.h"
#include "document/DocFiles.h"
#include "help/HelpFolders.h"
#include "help/HelpPages.h"
#include "model/Map.h"
#include "shell/State.h"

namespace {

using namespace zonemap;

int Failures = 0;

void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  ++Failures;
}

void CheckHelp() {
  const QString installed =
      QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/zonemap/help"));
  for (int lang : {1, 2}) {
    const QString folder = FindHelpFolder(DefaultHelpRoots(), lang);
    const QString expected = installed + QLatin1Char('/') + HelpLangFolder(lang);
    if (folder != expected) {
      Fail("help folder " + folder.toStdString() + ", not " + expected.toStdString());
      continue;
    }
    const THelpPages pages(folder, lang);
    for (const THelpTopic* page : THelpPages::AllPages())
      if (!pages.IsWritten(*page)) Fail("no page " + folder.toStdString() + "/" + std::string(page->File));
  }
}

void CheckDemo(const std::string& project) {
  TStateScope settings(QDir::temp().filePath(QStringLiteral("zonemap-install-check.ini")).toStdString());
  TDoc doc;
  if (!OpenDocument(doc, project)) {
    Fail("cannot open " + project);
    return;
  }
  if (doc.ChildCount() != 2) Fail("the demo has " + std::to_string(doc.ChildCount()) + " maps");
  for (int m = 0; m < doc.ChildCount(); ++m) {
    const auto& map = static_cast<const TMap&>(*doc.ChildAt(m));
    if (map.Picture().Empty()) Fail("no picture for map " + map.Name() + ": " + map.ImageSrc());
    if (map.ChildCount() < 2) Fail("map " + map.Name() + " has fewer than two layers");
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DEMO.zon\n", argv[0]);
    return 2;
  }
  CheckHelp();
  CheckDemo(argv[1]);
  return Failures == 0 ? 0 : 1;
}
