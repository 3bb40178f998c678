#pragma once
// Project files (.zon): the whole document in one file — every map with its image,
// size, guidelines, cutlines and cut settings, every layer with its look and switches,
// every area with its attributes, and then the page itself. The project part uses the
// tag syntax of HTML, so the page's scanner reads it; in the page each map's IMG tag
// and MAP block stand as short placeholders, which the synchronisation of the source
// expands again after loading. Project files use CR LF.
//
// Relative image paths are made against, and read from, HtmlDir of the settings: the
// caller sets it to the project file's folder first.

#include <string>
#include <string_view>

namespace zonemap {

class TDoc;
class TNodeData;

// The start of every project file; the reader looks no further into the header line.
inline constexpr std::string_view ProjectSignature = "Zonemap project file.";
// The version written, and the newest one read.
inline constexpr int ProjectMajor = 2;
inline constexpr int ProjectMinor = 1;

// The header line, the ZONDOC tag, the maps with their layers and areas and the end
// of the ZONDOC tag, each line ended by CR LF: the project part without the page.
std::string WriteProjectText(const TDoc& doc);

// Writes the document as a project: the page is brought in step with the maps (the
// editor then shows the full tags), then the project part and the page with
// placeholders go to the file in one safe write. The document is not modified
// afterwards; a failed write throws EFileError naming the file, leaves the old file
// as it was and the document modified.
void SaveProject(TDoc& doc, const std::string& fileName);

// Reads the project file into the emptied document (see LoadProjectText). A file that
// cannot be read, or is larger than MaxPageFileSize, is no project file.
void LoadProject(TDoc& doc, const std::string& fileName);

// Reads project text into the emptied document. Any bytes are accepted: a text
// without the signature, without a ZONDOC tag or of a newer version is refused with
// its message and nothing is read; a tag out of place stops reading with the format
// message, and what was read so far stays while the page is left as it was. A text
// that ends before the end of its ZONDOC tag (a file cut short) opens nothing: the
// error names fileName as damaged. Otherwise the page after the project part goes
// into the editor, its maps' tags are found again, and the document is not modified.
void LoadProjectText(TDoc& doc, std::string text, std::string_view fileName = {});

// One map, layer or area as the project part writes it: with children, the whole
// subtree; without, a map's or layer's own start tag (its settings) alone. What the
// history keeps of a node a step takes away or changes.
std::string WriteNodeText(const TNodeData& node, bool children);
// Reads the text of one node with its subtree into a new last child of parent (the
// document for a map, a map for a layer, a layer for an area), as the project reader
// reads it, and gives it; null when the text holds no node for that parent.
TNodeData* ReadNodeText(TDoc& doc, TNodeData& parent, std::string text);
// A map or layer takes over the settings of its own start tag, name too; its children
// stay as they are.
void ApplyOwnText(TNodeData& node, std::string text);

}  // namespace zonemap
