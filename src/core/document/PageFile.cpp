/*
 * Refuses text over the size limit before the safe write starts, so a refusal leaves an existing
 * file at that name untouched.
 */
#include "document/PageFile.h"

#include "document/Import.h"
#include "platform/FileError.h"
#include "platform/SafeFile.h"

namespace zonemap {

void WritePageFile(const std::string& fileName, std::string_view bytes) {
  if (bytes.size() > MaxPageFileSize)
    throw EFileError(fileName,
                     "it would be larger than the 64 MB a page or project file may hold, and "
                     "could not be opened again");
  WriteFileSafely(fileName, bytes);
}

}  // namespace zonemap
