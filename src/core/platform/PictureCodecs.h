#pragma once
// The picture formats the program reads, in one table: how a file of each is known by
// its first bytes and by its name, how its header's size is read, how it is decoded,
// and how a picture is written back in it without loss (the parts of a cut map).

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/Picture.h"
#include "platform/PictureProgress.h"

namespace zonemap {

enum class TPictureFileType { Unknown, Gif, Jpeg, Png, WebP };

struct TPictureCodec {
  TPictureFileType Type = TPictureFileType::Unknown;
  // The extensions of its files, with the dot, in upper case.
  std::span<const std::string_view> Extensions;
  bool (*HasSignature)(std::string_view bytes) = nullptr;
  std::optional<TPictureSize> (*HeaderSize)(std::string_view bytes) = nullptr;
  TPicture (*Decode)(std::string_view bytes, const TPictureProgress& progress) = nullptr;
  // Writes a picture of this program in the format without loss; null where the format
  // has no such writer here (JPEG).
  void (*SaveLossless)(const TPicture& bitmap, const std::string& fileName) = nullptr;
};

// GIF, JPEG, PNG and WebP.
std::span<const TPictureCodec> PictureCodecs();

// The codec whose signature the bytes start with, or null.
const TPictureCodec* CodecByContent(std::string_view bytes);
// The codec of the file name's extension (after the last "/", from its last dot, in any
// case), or null.
const TPictureCodec* CodecByExtension(std::string_view fileName);
// The codec of the type, or null for Unknown.
const TPictureCodec* CodecOf(TPictureFileType type);

}  // namespace zonemap
