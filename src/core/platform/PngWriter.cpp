/*
 * Encodes a picture as PNG in memory through libpng and hands only finished bytes to the file
 * writer, so a failed encoding never reaches the disk. One job object carries the libpng handles,
 * the output and the palette tables between the steps and the write callback. A libpng error
 * inside Encode jumps back to its start and becomes false, which EncodePng turns into empty text
 * after freeing the structures.
 */
#include "platform/PngWriter.h"

#include <png.h>

#include <csetjmp>
#include <memory>
#include <vector>

#include "platform/FileError.h"
#include "platform/SafeFile.h"

namespace zonemap {

namespace {

struct TPngWriteJob {
  png_structp Png = nullptr;
  png_infop Info = nullptr;
  const TPicture* Bitmap = nullptr;
  std::string Out;
  std::vector<png_color> Palette;
  std::vector<png_byte> Alpha;
};

void AppendBytes(png_structp png, png_bytep bytes, std::size_t length) {
  static_cast<TPngWriteJob*>(png_get_io_ptr(png))->Out.append(reinterpret_cast<const char*>(bytes), length);
}
void Flush(png_structp) {}
[[noreturn]] void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void IgnoreWarning(png_structp, png_const_charp) {}

// The palette and its alpha, as many entries as the indices need. The alpha table ends
// at the last entry that is not opaque.
void MakePalette(TPngWriteJob& job) {
  const TPicture& bitmap = *job.Bitmap;
  const int count = PaletteEntriesNeeded(bitmap);
  job.Palette.assign(static_cast<std::size_t>(count), png_color{0, 0, 0});
  // Entries past the picture's own palette keep the black from assign: with a count of 6 and 4
  // colours, entries 4 and 5 stay black.
  for (std::size_t i = 0; i < bitmap.Palette().size(); ++i)
    job.Palette[i] = {bitmap.Palette()[i].R, bitmap.Palette()[i].G, bitmap.Palette()[i].B};
  // Alphas 0, 255, 128, 255 shrink to 0, 255, 128, as PNG readers take missing entries as opaque.
  for (int i = 0; i < count; ++i)
    job.Alpha.push_back(static_cast<png_byte>(bitmap.AlphaOfIndex(i)));
  while (!job.Alpha.empty() && job.Alpha.back() == 255) job.Alpha.pop_back();
}

bool Encode(TPngWriteJob& job) {
  // A longjmp skips destructors, so locals that own memory must stay out of this function; the job
  // holds them instead.
  if (setjmp(png_jmpbuf(job.Png))) return false;
  const TPicture& bitmap = *job.Bitmap;
  png_set_write_fn(job.Png, &job, AppendBytes, Flush);
  const bool indexed = bitmap.IsIndexed();
  png_set_IHDR(job.Png, job.Info, static_cast<png_uint_32>(bitmap.Width()),
               static_cast<png_uint_32>(bitmap.Height()), 8,
               indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (indexed) {
    MakePalette(job);
    png_set_PLTE(job.Png, job.Info, job.Palette.data(), static_cast<int>(job.Palette.size()));
    if (!job.Alpha.empty())
      png_set_tRNS(job.Png, job.Info, job.Alpha.data(), static_cast<int>(job.Alpha.size()), nullptr);
  }
  // Writes the palette and its alpha ahead of the rows, so both must be set by now.
  png_write_info(job.Png, job.Info);
  for (int y = 0; y < bitmap.Height(); ++y)
    png_write_row(job.Png, bitmap.Row(y).data());
  png_write_end(job.Png, nullptr);
  return true;
}

}  // namespace

std::string EncodePng(const TPicture& bitmap) {
  if (bitmap.Empty()) return {};
  auto job = std::make_unique<TPngWriteJob>();
  job->Bitmap = &bitmap;
  job->Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, IgnoreWarning);
  if (!job->Png) return {};
  job->Info = png_create_info_struct(job->Png);
  const bool ok = job->Info && Encode(*job);
  png_destroy_write_struct(&job->Png, job->Info ? &job->Info : nullptr);
  return ok ? std::move(job->Out) : std::string();
}

void SaveBitmapAsPng(const TPicture& bitmap, const std::string& fileName) {
  const std::string bytes = EncodePng(bitmap);
  // Throwing here, before the write, leaves an existing file as it was.
  if (bytes.empty()) throw EFileError(fileName, "The PNG picture could not be made");
  WriteFileSafely(fileName, bytes);
}

}  // namespace zonemap
