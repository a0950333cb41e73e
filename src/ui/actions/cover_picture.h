#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

namespace pylo {

// The largest side a chosen cover keeps.
inline constexpr int coverMaxSide = 1600;
inline constexpr int coverJpegQuality = 92;

// A decoded picture, upright as its orientation tag asks, and whether it came as PNG.
struct DecodedPicture {
  QImage image;
  bool png = false;
};
// None when the bytes are no picture Qt reads.
std::optional<DecodedPicture> decodePicture(const QByteArray& bytes);

// The bytes of a picture as a cover is stored: PNG kept as PNG (lossless, keeps clear parts),
// every other kind as JPEG at quality 92.
QByteArray encodeCover(const QImage& image, bool png);

// A chosen picture file read upright and scaled down to fit 1600 x 1600; none when the file is
// no picture. Plain function for a worker.
std::optional<QByteArray> coverPictureFrom(const QString& path);

// The part of the upright picture inside the frame (picture pixels), encoded as a cover; none
// when the bytes are no picture or the frame misses it.
std::optional<QByteArray> cropPicture(const QByteArray& bytes, const QRect& frame);

}  // namespace pylo
