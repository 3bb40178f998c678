#pragma once
// Where the help pages lie. The pages of a language sit in a folder named after it
// ("en", "ru") under a help root; the roots are searched in order: beside the program
// (<exe dir>/help), the data folder of an installed copy (<exe dir>/../share/zonemap/help,
// then the one of the configured prefix), and the source tree's help/ folder for a
// developer build. The first root that has the language's folder serves all its pages.

#include <QString>
#include <QStringList>

#include <string>

namespace zonemap {

// The help languages of the settings: 1 English, 2 Russian; anything else (0 is "not
// chosen yet") reads as English.
int HelpLangOrDefault(int helpLang);
QString HelpLangFolder(int helpLang);  // "en" or "ru"

// The language of a help file named by the settings ("Zonemap.hlp" English,
// "Zonemapr.hlp" Russian, either with a folder); an empty or unknown name is English.
int HelpLangOfFile(const std::string& helpFile);

QStringList DefaultHelpRoots();

// The language's folder in the first root that has it; empty when none has.
QString FindHelpFolder(const QStringList& roots, int helpLang);

// Where the language's pages are read from, or would be when none exist yet: the found
// folder, else the language's folder under the first root.
QString HelpFolderOrDefault(const QStringList& roots, int helpLang);

}  // namespace zonemap
