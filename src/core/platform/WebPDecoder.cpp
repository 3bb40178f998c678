#include "platform/WebPDecoder.h"

#include <webp/decode.h>
#include <webp/demux.h>

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

namespace zonemap {

namespace {

const std::uint8_t* Data(std::string_view bytes) {
  return reinterpret_cast<const std::uint8_t*>(bytes.data());
}

// The still picture of a file, or the first frame of an animation: its bitstream and
// its place on the canvas.
struct TFrame {
  std::string_view Bytes;
  int Left = 0;
  int Top = 0;
};

struct TDemuxCloser {
  void operator()(WebPDemuxer* demux) const { WebPDemuxDelete(demux); }
};

std::optional<TFrame> FirstFrame(std::string_view bytes) {
  const WebPData data{Data(bytes), bytes.size()};
  const std::unique_ptr<WebPDemuxer, TDemuxCloser> demux(WebPDemux(&data));
  if (!demux) return std::nullopt;
  WebPIterator frame;
  if (!WebPDemuxGetFrame(demux.get(), 1, &frame)) return std::nullopt;
  // The bitstream lies in bytes, which outlive the demuxer.
  TFrame first{{reinterpret_cast<const char*>(frame.fragment.bytes), frame.fragment.size},
               frame.x_offset, frame.y_offset};
  WebPDemuxReleaseIterator(&frame);
  return first;
}

struct TDecoderCloser {
  void operator()(WebPIDecoder* decoder) const { WebPIDelete(decoder); }
};

// Decodes a bitstream into out (rows of width * channels bytes) a slice at a time, so
// that the rows done can be reported.
bool DecodeInto(std::string_view bitstream, WEBP_CSP_MODE mode, std::span<std::uint8_t> out,
                int stride, int height, const TPictureProgress& progress) {
  const std::unique_ptr<WebPIDecoder, TDecoderCloser> decoder(
      WebPINewRGB(mode, out.data(), out.size(), stride));
  if (!decoder) return false;
  constexpr std::size_t Slice = 64 * 1024;
  TRowProgress report(progress, height);
  for (std::size_t given = 0; given < bitstream.size();) {
    given = std::min(bitstream.size(), given + Slice);
    const VP8StatusCode status = WebPIUpdate(decoder.get(), Data(bitstream), given);
    if (status != VP8_STATUS_OK && status != VP8_STATUS_SUSPENDED) return false;
    int rows = 0;
    if (WebPIDecGetRGB(decoder.get(), &rows, nullptr, nullptr, nullptr)) report.RowsDone(rows);
    if (status == VP8_STATUS_OK) return rows == height;
  }
  // The data ended before the picture did.
  return false;
}

}  // namespace

bool IsWebP(std::string_view bytes) {
  return bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WEBP";
}

std::optional<TPictureSize> WebPHeaderSize(std::string_view bytes) {
  if (!IsWebP(bytes)) return std::nullopt;
  WebPBitstreamFeatures features;
  if (WebPGetFeatures(Data(bytes), bytes.size(), &features) != VP8_STATUS_OK) return std::nullopt;
  return TPictureSize{features.width, features.height};
}

TPicture DecodeWebP(std::string_view bytes, const TPictureProgress& progress) {
  if (!IsWebP(bytes)) return {};
  WebPBitstreamFeatures canvas;
  if (WebPGetFeatures(Data(bytes), bytes.size(), &canvas) != VP8_STATUS_OK) return {};
  // The size is checked before anything of that size is allocated.
  if (!PictureSizeFits(canvas.width, canvas.height)) return {};

  TFrame frame{bytes};
  if (canvas.has_animation) {
    const std::optional<TFrame> first = FirstFrame(bytes);
    if (!first) return {};
    frame = *first;
  }
  WebPBitstreamFeatures features;
  if (WebPGetFeatures(Data(frame.Bytes), frame.Bytes.size(), &features) != VP8_STATUS_OK) return {};
  const int width = features.width;
  const int height = features.height;
  if (!PictureSizeFits(width, height) || frame.Left < 0 || frame.Top < 0 ||
      frame.Left + static_cast<std::int64_t>(width) > canvas.width ||
      frame.Top + static_cast<std::int64_t>(height) > canvas.height)
    return {};

  TPicture picture = TPicture::MakeRgb(canvas.width, canvas.height);
  if (picture.Empty()) return {};
  const bool covers = width == canvas.width && height == canvas.height;
  if (covers && !features.has_alpha) {
    if (!DecodeInto(frame.Bytes, MODE_RGB, picture.Pixels(), width * 3, height, progress)) return {};
    return picture;
  }

  // With transparency, or a frame smaller than the canvas: the frame is decoded with
  // its alpha and drawn over the background, which also fills the rest of the canvas.
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  if (!DecodeInto(frame.Bytes, MODE_RGBA, rgba, width * 4, height, progress)) return {};
  for (int y = 0; y < picture.Height(); ++y) {
    const auto row = picture.Row(y);
    for (int x = 0; x < picture.Width(); ++x) {
      TRgb colour = PictureBackground;
      const int fx = x - frame.Left;
      const int fy = y - frame.Top;
      if (fx >= 0 && fx < width && fy >= 0 && fy < height) {
        const std::uint8_t* pixel = rgba.data() + (static_cast<std::size_t>(fy) * width + fx) * 4;
        colour = OverBackground({pixel[0], pixel[1], pixel[2]}, pixel[3]);
      }
      row[3 * x] = colour.R;
      row[3 * x + 1] = colour.G;
      row[3 * x + 2] = colour.B;
    }
  }
  return picture;
}

}  // namespace zonemap
