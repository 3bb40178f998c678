#pragma once
// Reading drawings back from images: where the ink is, how much of it, as text.

#include <QColor>
#include <QImage>
#include <QRect>

#include <string>

namespace zonemap::test {

inline QRgb Rgb(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// The smallest rectangle holding every pixel not of the background colour.
inline QRect InkBounds(const QImage& image, QRgb background = 0xFFFFFF) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (Rgb(image, x, y) != background) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

inline int CountOf(const QImage& image, QRgb colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += Rgb(image, x, y) == colour;
  return count;
}

// The image as rows of "#" (black), "." (white) and "o" (anything else), for messages.
inline std::string Picture(const QImage& image) {
  std::string text;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb rgb = Rgb(image, x, y);
      text += rgb == 0 ? '#' : rgb == 0xFFFFFF ? '.' : 'o';
    }
    text += '\n';
  }
  return text;
}

}  // namespace zonemap::test
