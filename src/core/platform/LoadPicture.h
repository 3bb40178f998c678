#pragma once
// Loading a map's picture from a file.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Picture.h"
#include "platform/PictureCodecs.h"

namespace zonemap {

// Files larger than this are not read: no picture within the size limit needs as much.
inline constexpr std::uintmax_t MaxPictureFileSize = 256u * 1024 * 1024;

// Why a picture could not be shown.
enum class TPictureProblem { None, NotFound, Damaged, TooLarge, NotSupported };

// What loading a picture file found.
struct TPictureLoad {
  // The format the file is in, by its content, else by its name; Unknown for a name
  // of no picture format read.
  TPictureFileType Type = TPictureFileType::Unknown;
  TPictureProblem Problem = TPictureProblem::None;
  // For TooLarge: the size the header claims when that is over the limit; 0 by 0 for
  // a file over the file size limit whose header claims no more.
  TPictureSize Claimed;
  friend bool operator==(const TPictureLoad&, const TPictureLoad&) = default;
};

// Loads fileName into picture. The name's extension, in any case, must be one of a
// format read (".GIF", ".JPG", ".JPEG", ".PNG", ".WEBP"); the file's first bytes then
// choose the decoder, so that a picture under the name of another format is still
// read. Another extension, a file that cannot be read, a damaged or truncated picture
// and one larger than the limit leave picture empty; no message is shown, the answer
// says why. Percent-done goes to PictureProgress.
TPictureLoad LoadPicture(const std::string& fileName, TPicture& picture);

// "not found", "damaged", "too large (W × H)", "format not supported"; empty for none.
std::string PictureProblemText(const TPictureLoad& load);

}  // namespace zonemap
