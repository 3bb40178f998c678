#include "platform/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include <jpeglib.h>

namespace zonemap {

namespace {

// A progressive file may hold any number of scans, and each one walks the whole
// picture again; real files have a dozen or so. More than this is treated as damage.
constexpr int MaxJpegScans = 500;

// libjpeg's default error handling prints and calls exit(); here every error and every
// warning jumps back to the decoder, which gives up.
struct TJpegErrors {
  jpeg_error_mgr Manager;  // first, so that libjpeg's pointer to it is a pointer to this
  std::jmp_buf Jump;
};

[[noreturn]] void Fail(j_common_ptr info) {
  std::longjmp(reinterpret_cast<TJpegErrors*>(info->err)->Jump, 1);
}

void EmitMessage(j_common_ptr info, int level) {
  if (level < 0) Fail(info);  // a warning: corrupt or missing data
}

void OutputMessage(j_common_ptr) {}

void CheckScans(j_common_ptr info) {
  if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > MaxJpegScans) Fail(info);
}

// Everything the jump may cross lives here, outside the function that calls setjmp, so
// no automatic object of that function changes between setjmp and longjmp.
struct TJpegJob {
  jpeg_decompress_struct Info{};
  TJpegErrors Errors{};
  jpeg_progress_mgr Monitor{};
  std::string_view Bytes;
  const TPictureProgress* Progress = nullptr;
  TPicture Picture;
  std::vector<JSAMPLE> Line;
};

// Adobe's CMYK files store the inks inverted, which is what nearly every CMYK JPEG is.
void CmykToRgb(const JSAMPLE* cmyk, std::span<std::uint8_t> rgb, int width) {
  for (int x = 0; x < width; ++x) {
    const int c = cmyk[4 * x], m = cmyk[4 * x + 1], y = cmyk[4 * x + 2], k = cmyk[4 * x + 3];
    rgb[3 * x] = static_cast<std::uint8_t>(c * k / 255);
    rgb[3 * x + 1] = static_cast<std::uint8_t>(m * k / 255);
    rgb[3 * x + 2] = static_cast<std::uint8_t>(y * k / 255);
  }
}

bool Decode(TJpegJob& job) {
  if (setjmp(job.Errors.Jump)) return false;

  jpeg_create_decompress(&job.Info);
  job.Monitor.progress_monitor = CheckScans;
  job.Info.progress = &job.Monitor;
  jpeg_mem_src(&job.Info, reinterpret_cast<const unsigned char*>(job.Bytes.data()),
               static_cast<unsigned long>(job.Bytes.size()));
  if (jpeg_read_header(&job.Info, TRUE) != JPEG_HEADER_OK) return false;
  // The size is checked before anything of that size is allocated.
  if (!PictureSizeFits(job.Info.image_width, job.Info.image_height)) return false;

  const bool cmyk = job.Info.jpeg_color_space == JCS_CMYK || job.Info.jpeg_color_space == JCS_YCCK;
  job.Info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
  jpeg_start_decompress(&job.Info);
  const int width = static_cast<int>(job.Info.output_width);
  const int height = static_cast<int>(job.Info.output_height);
  if (job.Info.output_components != (cmyk ? 4 : 3)) return false;

  job.Picture = TPicture::MakeRgb(width, height);
  if (job.Picture.Empty()) return false;
  if (cmyk) job.Line.resize(static_cast<std::size_t>(width) * 4);

  TRowProgress report(*job.Progress, height);
  while (job.Info.output_scanline < job.Info.output_height) {
    const int y = static_cast<int>(job.Info.output_scanline);
    JSAMPROW row = cmyk ? job.Line.data() : job.Picture.Row(y).data();
    if (jpeg_read_scanlines(&job.Info, &row, 1) != 1) return false;
    if (cmyk) CmykToRgb(job.Line.data(), job.Picture.Row(y), width);
    report.RowsDone(y + 1);
  }
  // Whatever follows the last row is not needed, so the file is not read to its end.
  return true;
}

}  // namespace

bool IsJpeg(std::string_view bytes) { return bytes.substr(0, 3) == "\xFF\xD8\xFF"; }

std::optional<TPictureSize> JpegHeaderSize(std::string_view bytes) {
  if (!IsJpeg(bytes)) return std::nullopt;
  auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
  auto big = [&](std::size_t at) { return byte(at) << 8 | byte(at + 1); };
  std::size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (byte(at) != 0xFF) return std::nullopt;
    const int marker = byte(at + 1);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // no frame before the data
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {   // markers without length
      at += 2;
      continue;
    }
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                       marker != 0xCC;
    if (frame) {
      if (at + 9 > bytes.size()) return std::nullopt;
      return TPictureSize{big(at + 7), big(at + 5)};
    }
    at += 2 + static_cast<std::size_t>(big(at + 2));
  }
  return std::nullopt;
}

TPicture DecodeJpeg(std::string_view bytes, const TPictureProgress& progress) {
  auto job = std::make_unique<TJpegJob>();
  job->Bytes = bytes;
  job->Progress = &progress;
  job->Info.err = jpeg_std_error(&job->Errors.Manager);
  job->Errors.Manager.error_exit = Fail;
  job->Errors.Manager.emit_message = EmitMessage;
  job->Errors.Manager.output_message = OutputMessage;

  const bool ok = Decode(*job);
  jpeg_destroy_decompress(&job->Info);
  if (!ok) return {};
  return std::move(job->Picture);
}

}  // namespace zonemap
