/*
 * Round-trips small indexed pictures through EncodeGif and DecodeGif, comparing size, indices,
 * palette and transparent index. Because a decoder could hide what the encoder wrote, the size of
 * the colour table is also read with giflib directly. The saving tests go through SaveBitmapAsGif
 * into a scratch folder, then look at the file's bytes, the name carried by the error and the
 * number of entries left in the folder.
 */
#include <gtest/gtest.h>

#include <gif_lib.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "fakes/PictureFixtures.h"
#include "fakes/ScratchFolder.h"
#include "platform/FileError.h"
#include "platform/GifDecoder.h"
#include "platform/GifWriter.h"
#include "platform/Picture.h"

using namespace zonemap;

namespace {

// A picture whose index at (x, y) is index(x, y).
template <class F>
TPicture Indexed(int width, int height, std::vector<TRgb> palette, F index, int transparent = -1) {
  TPicture picture = TPicture::MakeIndexed(width, height, std::move(palette), transparent);
  // The value is narrowed to a byte, so index has to stay within 0 to 255. It is not compared with
  // the palette size, which lets a test store index 200 beside a palette of 3.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.Row(y)[x] = static_cast<std::uint8_t>(index(x, y));
  return picture;
}

// The sizes are asserted first so that the loops cannot read past a smaller actual picture. A
// failed ASSERT leaves only this helper; the calling test goes on.
void ExpectSameIndices(const TPicture& expected, const TPicture& actual) {
  ASSERT_EQ(actual.Width(), expected.Width());
  ASSERT_EQ(actual.Height(), expected.Height());
  for (int y = 0; y < expected.Height(); ++y)
    for (int x = 0; x < expected.Width(); ++x)
      ASSERT_EQ(actual.Row(y)[x], expected.Row(y)[x]) << "at " << x << "," << y;
}

// The colour table size giflib reads back from the file on its own.
int TableSizeRead(const std::string& gif) {
  struct TReader {
    const std::string* Bytes;
    std::size_t Pos = 0;
  } reader{&gif};
  // giflib takes a plain function pointer, so the lambda captures nothing and finds its position
  // through UserData.
  auto read = [](GifFileType* file, GifByteType* buffer, int length) {
    auto* r = static_cast<TReader*>(file->UserData);
    // Clamping to the bytes left makes a read at the end return a short count, which giflib treats
    // as a read error.
    const std::size_t n = std::min(static_cast<std::size_t>(length), r->Bytes->size() - r->Pos);
    std::memcpy(buffer, r->Bytes->data() + r->Pos, n);
    r->Pos += n;
    return static_cast<int>(n);
  };
  int error = 0;
  GifFileType* file = DGifOpen(&reader, read, &error);
  if (!file) return -1;
  const bool ok = DGifSlurp(file) == GIF_OK && file->ImageCount == 1;
  // The size is copied out before DGifCloseFile frees the map. Failure gives -1, which equals no
  // table size in the cases.
  const int size = ok && file->SColorMap ? file->SColorMap->ColorCount : -1;
  DGifCloseFile(file, &error);
  return size;
}

}  // namespace

TEST(EncodeGif, IndicesAndPaletteComeBackExactly) {
  const TPicture source =
      Indexed(7, 5, fixtures::NumberedPalette(12), [](int x, int y) { return (x + 7 * y) % 12; });
  const std::string gif = EncodeGif(source);
  const TPicture back = DecodeGif(gif);
  ExpectSameIndices(source, back);
  // GIF colour tables hold a power of two entries, so 12 colours become 16 and the last four are
  // filled with black.
  ASSERT_EQ(back.Palette().size(), 16u);
  for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(back.Palette()[i], source.Palette()[i]) << i;
  for (std::size_t i = 12; i < 16; ++i) EXPECT_EQ(back.Palette()[i], (TRgb{0, 0, 0})) << i;
  EXPECT_EQ(back.TransparentIndex(), -1);
  EXPECT_EQ(gif.substr(0, 6), "GIF87a");
}

TEST(EncodeGif, TableCoversThePaletteAndEveryIndexUsed) {
  struct TCase {
    int PaletteSize;
    int LargestIndex;
    int Table;
  };
  // The table is the smallest power of two, at least 2, that covers both numbers: 2 colours with
  // index 9 need 10 entries, hence 16.
  const TCase cases[] = {
      {1, 0, 2},      {2, 1, 2},     {3, 2, 4},    {4, 1, 4},
      {5, 0, 8},      {2, 9, 16},    {0, 5, 8},    {17, 3, 32},
      {256, 255, 256}, {3, 200, 256}, {256, 0, 256},
  };
  for (const TCase& c : cases) {
    // Only the last pixel, (2, 1), holds the large index, so the encoder has to look at every
    // pixel to find it.
    const TPicture source = Indexed(3, 2, fixtures::NumberedPalette(c.PaletteSize),
                                    [&](int x, int y) { return x == 2 && y == 1 ? c.LargestIndex : 0; });
    const std::string gif = EncodeGif(source);
    EXPECT_EQ(TableSizeRead(gif), c.Table) << c.PaletteSize << " colours, index " << c.LargestIndex;
    // An index past the palette is copied as it is, not folded into the palette.
    ExpectSameIndices(source, DecodeGif(gif));
  }
}

TEST(EncodeGif, KeepsTheTransparentIndex) {
  const TPicture source =
      Indexed(4, 4, fixtures::NumberedPalette(4), [](int x, int) { return x; }, 2);
  const std::string gif = EncodeGif(source);
  // The transparent index sits in a graphic control extension, which came with GIF89a; without one
  // the header stays GIF87a.
  EXPECT_EQ(gif.substr(0, 6), "GIF89a");
  const TPicture back = DecodeGif(gif);
  EXPECT_EQ(back.TransparentIndex(), 2);
  ExpectSameIndices(source, back);
}

TEST(EncodeGif, NothingForPicturesAGifCannotHold) {
  EXPECT_EQ(EncodeGif(TPicture()), "");
  EXPECT_EQ(EncodeGif(TPicture::MakeRgb(2, 2)), "");
}

TEST(SaveBitmapAsGif, ReplacesTheFileAndLeavesNoTemporaryFile) {
  TScratchFolder folder;
  const std::string file = folder.Write("part.gif", "old contents");
  // A width of 300 runs through all 256 indices in a row and wraps round.
  const TPicture source =
      Indexed(300, 2, fixtures::NumberedPalette(256), [](int x, int y) { return (x + y) % 256; });
  SaveBitmapAsGif(source, file);
  ExpectSameIndices(source, DecodeGif(TScratchFolder::Read(file)));
  EXPECT_EQ(folder.EntryCount(), 1u);
}

TEST(SaveBitmapAsGif, FailureNamesTheFileAndKeepsTheOldOne) {
  TScratchFolder folder;
  const std::string kept = folder.Write("kept.gif", "old contents");
  for (const TPicture& unfit : {TPicture(), TPicture::MakeRgb(2, 2)}) {
    try {
      SaveBitmapAsGif(unfit, kept);
      ADD_FAILURE() << "no error";
    } catch (const EFileError& error) {
      EXPECT_EQ(error.FileName(), kept);
    }
  }
  EXPECT_EQ(TScratchFolder::Read(kept), "old contents");

  // The folder "missing" is not created, so a picture that can be encoded fails at the writing
  // step instead.
  const std::string nowhere = folder.File("missing/part.gif");
  try {
    SaveBitmapAsGif(Indexed(2, 2, fixtures::NumberedPalette(2), [](int, int) { return 1; }),
                    nowhere);
    ADD_FAILURE() << "no error";
  } catch (const EFileError& error) {
    EXPECT_EQ(error.FileName(), nowhere);
  }
  EXPECT_EQ(folder.EntryCount(), 1u);
}
