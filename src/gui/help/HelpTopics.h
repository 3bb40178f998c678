#pragma once
// The help topics the program opens by number (F1 in the main window and in the
// inspector's grids, the Help buttons of the dialogs and of some messages) and the
// help's own pages. This table is the one place that ties a number to its page file in a
// language folder of the help and to its title; the numbers themselves are fixed, the
// windows and the message catalogue name them.

#include <span>
#include <string_view>

namespace zonemap {

enum THelpTopicNumber : int {
  htMainWindow = 1,
  htInspectorProperties = 33,
  htInspectorEvents = 34,
  htInspectorData = 35,
  htNewMap = 37,
  htOptions = 38,
  htMapSettings = 39,
  htLayerSettings = 40,
  htLinesSetup = 41,  // Guidelines Setup and Cutlines Setup
  htTagEditing = 42,
  htDoubleQuotes = 43,
  htSingleQuotes = 44,
  htOverwriteAttr = 45,
  htCheckPage = 46,
};

struct THelpTopic {
  int Number;                 // 0 for the help's own pages
  std::string_view File;      // the page's file name inside a language folder
  std::string_view Title;     // English
  std::string_view TitleRu;   // Russian, UTF-8
  std::string_view Keywords;  // index entries ("; " between them) until the page has its own
};

// The numbered topics, in contents order.
std::span<const THelpTopic> HelpTopics();

// The help's own pages: the list of topics and the page on using the help viewer.
const THelpTopic& HelpContentsPage();
const THelpTopic& HelpOnHelpPage();

// Null when no topic has the number or no page has the file name.
const THelpTopic* FindHelpTopic(int number);
const THelpTopic* FindHelpPage(std::string_view file);  // topics and own pages

}  // namespace zonemap
