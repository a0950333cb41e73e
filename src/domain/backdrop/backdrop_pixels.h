#pragma once

#include <QByteArray>

#include "domain/backdrop/backdrop_choice.h"

namespace pylo {

// Straight RGBA bytes, rows top to bottom.
struct RgbaPicture {
  int width = 0;
  int height = 0;
  QByteArray rgba;
};

// The photo effects' pixel work: mosaic, blur, colour, grain, in that order, on a copy;
// alpha passes through. Pure, so it runs in a worker on copied inputs.
RgbaPicture bakePixels(const RgbaPicture& input, const PhotoEffects& effects, Argb accent);

// The mean, light-band and dark-band colours of about 40,000 sampled pixels.
BackdropTone measureTone(const RgbaPicture& picture);

// The square side of the mosaic for a picture's shorter side: at least 2 pixels.
int mosaicCell(int shorterSide, double mosaic);

// The size a picture decodes at so that its shorter side is at most `limit`; never enlarged.
struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};
PixelSize boundedSize(int width, int height, int limit);

}  // namespace pylo
