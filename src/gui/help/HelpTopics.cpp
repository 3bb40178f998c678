/*
 * Keeps the help topics and the help's own two pages as compile-time constants and finds them by
 * number or by file name. Callers get references and pointers into these constants, which stay
 * valid for the whole run, so a page's address serves as its identity: THelpPages keys its pages
 * by it and TAHelp compares it. The order of the table is the order in which the viewer lists the
 * topics.
 */
#include "help/HelpTopics.h"

#include <array>

namespace zonemap {

namespace {

// The size must match the number of rows. A row too many does not compile, but a row too few
// leaves an entry with number 0 and an empty file name, which FindHelpTopic(0) would then return
// instead of null.
constexpr std::array<THelpTopic, 14> Topics{{
    {htMainWindow, "main-window.html", "The main window", "Главное окно",
     "main window; menus; tool bar; Images page; HTML Source page; map tabs; status bar"},
    {htInspectorProperties, "inspector-properties.html", "Area Inspector: Properties",
     "Инспектор областей: свойства",
     "Area Inspector; properties; HREF; ALT; TARGET; COORDS; other attributes"},
    {htInspectorEvents, "inspector-events.html", "Area Inspector: Events",
     "Инспектор областей: события",
     "Area Inspector; events; event handlers; OnClick; OnMouseOver; OnMouseOut"},
    {htInspectorData, "inspector-data.html", "Area Inspector: Data",
     "Инспектор областей: данные", "Area Inspector; data; hint; status bar text"},
    {htNewMap, "new-map.html", "New Map dialog", "Диалог New Map",
     "new map; image; USEMAP; IMG tag; preview"},
    {htOptions, "options.html", "Options dialog", "Диалог Options",
     "options; defaults; new areas; new layers; new maps"},
    {htMapSettings, "map-settings.html", "Map Settings dialog", "Диалог Map Settings",
     "map settings; map name; IMG tag; image attributes; cut settings; cross links; part names"},
    {htLayerSettings, "layer-settings.html", "Layer Settings dialog", "Диалог Layer Settings",
     "layer settings; layers; outline; fill; visible layers; editable layers"},
    {htLinesSetup, "guidelines-cutlines.html", "Guidelines and Cutlines Setup",
     "Диалоги Guidelines Setup и Cutlines Setup",
     "guidelines; cutlines; snap to guidelines; lines; cutting maps"},
    {htTagEditing, "editing-map-tags.html", "Editing the IMG and MAP tags of a map",
     "Редактирование тегов IMG и MAP карты", "HTML source; IMG tag; MAP tag; editing tags"},
    {htDoubleQuotes, "double-quotes.html", "Double quotes in attribute values",
     "Двойные кавычки в значениях атрибутов", "double quotes; quotes; attribute values"},
    {htSingleQuotes, "single-quotes.html", "Single quotes in attribute values",
     "Одинарные кавычки в значениях атрибутов", "single quotes; quotes; attribute values"},
    {htOverwriteAttr, "overwriting-attributes.html", "Overwriting an attribute",
     "Замена значения атрибута", "overwriting attributes; attribute values"},
    {htCheckPage, "check-page.html", "Checking a page", "Проверка страницы",
     "check page; findings; ALT; accessibility; broken links; responsive SVG; preview in browser"},
}};

// Kept out of Topics, so FindHelpTopic never returns it; a lookup by file name does.
constexpr THelpTopic Contents{0, "contents.html", "Contents", "Содержание", "contents; topics"};

constexpr THelpTopic HelpOnHelp{0, "using-help.html", "Using Help", "Как пользоваться справкой",
                                "help; using help; contents; index; search"};

}  // namespace

std::span<const THelpTopic> HelpTopics() { return Topics; }

const THelpTopic& HelpContentsPage() { return Contents; }

const THelpTopic& HelpOnHelpPage() { return HelpOnHelp; }

// The numbers have gaps, so they cannot serve as indexes: 33 is the second row, and 36 has no row
// and gives null.
const THelpTopic* FindHelpTopic(int number) {
  for (const THelpTopic& topic : Topics)
    if (topic.Number == number) return &topic;
  return nullptr;
}

// The comparison is exact, including case: "options.html" finds its topic, "Options.html" gives
// null. An empty name matches no page.
const THelpTopic* FindHelpPage(std::string_view file) {
  for (const THelpTopic& topic : Topics)
    if (topic.File == file) return &topic;
  if (file == Contents.File) return &Contents;
  if (file == HelpOnHelp.File) return &HelpOnHelp;
  return nullptr;
}

}  // namespace zonemap
