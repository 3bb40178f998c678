#pragma once
// The page of the document as Save would write it now, unsaved changes included,
// without touching the document: the checker and the browser preview read it.

#include <string>
#include <string_view>

namespace zonemap {

class TDoc;

// The working text (the editor's lines while the HTML Source page is shown) with every
// map's IMG tag and MAP block written from the map. A tag the page lacks is put where
// the synchronisation would put it, without its message: the document itself, its
// working text and the editor stay as they were.
std::string SavedPageText(TDoc& doc);

// "file://" and the folder (ending with "/"), each byte that is not safe in a URL
// written %XX.
std::string FolderUrl(std::string_view folder);

// The page with a <BASE HREF> naming folder (an absolute folder ending with "/"), so that
// its relative pictures and links resolve there when it is opened from elsewhere: put
// right after the HEAD start tag, else after the HTML start tag, else at the start. A
// page whose own BASE names an address with a scheme is left as it is; an empty
// folder adds nothing.
std::string PageWithBase(std::string page, std::string_view folder);

}  // namespace zonemap
