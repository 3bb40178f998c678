#pragma once
// TPictureImageCache: the last picture a canvas stretch-drew, converted to an image of
// the size it was drawn at. A map redraws its whole surface after every change, so the
// same picture comes back at the same size again and again; converting and scaling it
// each time would make every redraw as slow as the first.
//
// A picture is known again by its serial number, not by its address: a map that loads
// another file may get the same address from the allocator, but never the same serial;
// a picture shared by many maps is converted once, without a look at its pixels.

#include <QImage>
#include <QSize>

#include <cstdint>

#include "platform/Picture.h"

namespace zonemap {

class TPictureImageCache {
public:
  // Above this many pixels the scaled image is not kept; the picture is then scaled
  // while it is drawn, which touches only the pixels in view.
  static constexpr std::int64_t MaxScaledPixels = 16'000'000;

  // The picture as an opaque image: of the target size when that can be kept, else of
  // the picture's own size (the caller scales it into the target). Transparent pixels
  // are drawn over PictureBackground, the colour of the surface under a picture, so
  // that nothing drawn before shows through. A null image for an empty picture or an empty target.
  const QImage& Image(const TPicture& picture, QSize target);

  // How many times a picture was converted from its pixels.
  int Conversions() const { return Conversions_; }
  void Clear();

private:
  struct TKey {
    int Width = 0;
    int Height = 0;
    TPixelFormat Format = TPixelFormat::None;
    std::uint64_t Serial = 0;
    friend bool operator==(const TKey&, const TKey&) = default;
  };
  static TKey KeyOf(const TPicture& picture);
  static QImage Convert(const TPicture& picture);

  TKey Key_;
  QImage Converted_;
  QImage Scaled_;
  int Conversions_ = 0;
};

}  // namespace zonemap
