#pragma once
// Pictures shared by the maps that show the same file. A page of many maps over one
// picture decodes it once: every map of it holds the same picture, which goes when the
// last of them lets it go. A file is the same while its path, its modification time
// and its size are; a file changed on the disk since is decoded anew.

#include <memory>
#include <string>

#include "platform/Picture.h"

namespace zonemap {

// The picture of fileName as LoadPicture reads it (an empty one when it cannot be
// read), shared with every other holder of the same unchanged file.
std::shared_ptr<const TPicture> LoadSharedPicture(const std::string& fileName);

}  // namespace zonemap
