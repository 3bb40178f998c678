#include "platform/PngDecoder.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace zonemap {

namespace {

constexpr std::string_view Signature("\x89PNG\r\n\x1a\n", 8);

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
  auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
  return (byte(0) << 24) | (byte(1) << 16) | (byte(2) << 8) | byte(3);
}

// Everything the jump may cross lives here, outside the function that calls setjmp.
struct TPngJob {
  png_structp Png = nullptr;
  png_infop Info = nullptr;
  std::string_view Bytes;
  std::size_t Pos = 0;
  const TPictureProgress* Progress = nullptr;
  TPicture Picture;
  std::vector<png_byte> Line;
};

void ReadBytes(png_structp png, png_bytep out, std::size_t length) {
  auto* job = static_cast<TPngJob*>(png_get_io_ptr(png));
  if (length > job->Bytes.size() - job->Pos) png_error(png, "truncated");
  std::memcpy(out, job->Bytes.data() + job->Pos, length);
  job->Pos += length;
}

// libpng's default handlers print; errors jump back to the decoder, which gives up.
[[noreturn]] void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void IgnoreWarning(png_structp, png_const_charp) {}

// The rows and columns of each pass: the seven of an interlaced file, or one.
struct TPass {
  int StartX, StartY, StepX, StepY;
  int Columns(int width) const { return width > StartX ? (width - StartX + StepX - 1) / StepX : 0; }
  int Rows(int height) const { return height > StartY ? (height - StartY + StepY - 1) / StepY : 0; }
};
constexpr TPass Interlaced[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
constexpr TPass Progressive[] = {{0, 0, 1, 1}};

// Sets up the transformations: palette files keep their indices one byte each, the
// others become 8-bit RGB or RGBA. Makes the picture of the header's size.
bool Prepare(TPngJob& job, int width, int height, int depth, int colour) {
  png_structp png = job.Png;
  png_infop info = job.Info;
  if (colour == PNG_COLOR_TYPE_PALETTE) {
    png_colorp entries = nullptr;
    int count = 0;
    if (!png_get_PLTE(png, info, &entries, &count)) return false;
    std::vector<TRgb> palette;
    for (int i = 0; i < count; ++i) palette.push_back({entries[i].red, entries[i].green, entries[i].blue});
    job.Picture = TPicture::MakeIndexed(width, height, std::move(palette));
    png_bytep alpha = nullptr;
    int alphaCount = 0;
    png_color_16p unused = nullptr;
    if (png_get_tRNS(png, info, &alpha, &alphaCount, &unused) && alpha && alphaCount > 0)
      job.Picture.SetPaletteAlpha(std::vector<std::uint8_t>(alpha, alpha + alphaCount));
    if (depth < 8) png_set_packing(png);
  } else {
    job.Picture = TPicture::MakeRgb(width, height);
    png_set_scale_16(png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  }
  return !job.Picture.Empty();
}

// Puts a row of the pass into the picture: indices, RGB, or RGBA drawn over the
// background.
void PlaceRow(TPicture& picture, std::span<const png_byte> line, int channels, const TPass& pass,
              int y, int columns) {
  const auto row = picture.Row(y);
  for (int i = 0; i < columns; ++i) {
    const int x = pass.StartX + i * pass.StepX;
    const png_byte* pixel = line.data() + static_cast<std::size_t>(i) * channels;
    if (channels == 1) {
      row[x] = pixel[0];
      continue;
    }
    TRgb colour{pixel[0], pixel[1], pixel[2]};
    if (channels == 4) colour = OverBackground(colour, pixel[3]);
    row[3 * x] = colour.R;
    row[3 * x + 1] = colour.G;
    row[3 * x + 2] = colour.B;
  }
}

bool Decode(TPngJob& job) {
  if (setjmp(png_jmpbuf(job.Png))) return false;
  png_set_read_fn(job.Png, &job, ReadBytes);
  png_set_user_limits(job.Png, MaxPictureSide, MaxPictureSide);
  png_read_info(job.Png, job.Info);

  png_uint_32 width = 0, height = 0;
  int depth = 0, colour = 0, interlace = 0;
  png_get_IHDR(job.Png, job.Info, &width, &height, &depth, &colour, &interlace, nullptr, nullptr);
  // The size is checked before anything of that size is allocated.
  if (!PictureSizeFits(width, height)) return false;
  if (!Prepare(job, static_cast<int>(width), static_cast<int>(height), depth, colour)) return false;
  png_read_update_info(job.Png, job.Info);

  const int channels = png_get_channels(job.Png, job.Info);
  const bool indexed = job.Picture.IsIndexed();
  if (png_get_bit_depth(job.Png, job.Info) != 8 ||
      (indexed ? channels != 1 : channels != 3 && channels != 4))
    return false;
  job.Line.resize(png_get_rowbytes(job.Png, job.Info));
  if (job.Line.size() < static_cast<std::size_t>(width) * channels) return false;

  const std::span<const TPass> passes = interlace == PNG_INTERLACE_NONE
                                            ? std::span<const TPass>(Progressive)
                                            : std::span<const TPass>(Interlaced);
  const int w = job.Picture.Width();
  const int h = job.Picture.Height();
  int total = 0;
  for (const TPass& pass : passes)
    if (pass.Columns(w) > 0) total += pass.Rows(h);
  TRowProgress report(*job.Progress, total);
  int done = 0;
  for (const TPass& pass : passes) {
    const int columns = pass.Columns(w);
    // libpng skips a pass without pixels, so it is skipped here too.
    if (columns == 0) continue;
    for (int r = 0; r < pass.Rows(h); ++r) {
      png_read_row(job.Png, job.Line.data(), nullptr);
      PlaceRow(job.Picture, job.Line, channels, pass, pass.StartY + r * pass.StepY, columns);
      report.RowsDone(++done);
    }
  }
  // Whatever follows the last row is not needed, so the file is not read to its end.
  return true;
}

}  // namespace

bool IsPng(std::string_view bytes) { return bytes.substr(0, Signature.size()) == Signature; }

std::optional<TPictureSize> PngHeaderSize(std::string_view bytes) {
  if (!IsPng(bytes) || bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  return TPictureSize{BigEndian32(bytes, 16), BigEndian32(bytes, 20)};
}

TPicture DecodePng(std::string_view bytes, const TPictureProgress& progress) {
  if (!IsPng(bytes)) return {};
  auto job = std::make_unique<TPngJob>();
  job->Bytes = bytes;
  job->Progress = &progress;
  job->Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, IgnoreWarning);
  if (!job->Png) return {};
  job->Info = png_create_info_struct(job->Png);
  const bool ok = job->Info && Decode(*job);
  png_destroy_read_struct(&job->Png, job->Info ? &job->Info : nullptr, nullptr);
  if (!ok) return {};
  return std::move(job->Picture);
}

}  // namespace zonemap
