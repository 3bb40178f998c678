#pragma once
// Pictures shared by the maps that show the same file. A page of many maps over one
// picture decodes it once: every map of it holds the same picture, which goes when the
// last of them lets it go. A file is the same while its path, its modification time
// and its size are; a file changed on the disk since is decoded anew.

#include <memory>
#include <string>

#include "platform/LoadPicture.h"
#include "platform/Picture.h"

namespace zonemap {

struct TSharedPicture {
  std::shared_ptr<const TPicture> Picture;  // never null; empty when it cannot be shown
  TPictureLoad Load;                        // what LoadPicture found
};

// The picture of fileName as LoadPicture reads it, shared with every other holder of
// the same unchanged file.
TSharedPicture LoadSharedPicture(const std::string& fileName);

}  // namespace zonemap
