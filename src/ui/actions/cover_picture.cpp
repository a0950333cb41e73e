#include "ui/actions/cover_picture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace pylo {

std::optional<DecodedPicture> decodePicture(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setAutoTransform(true);
  const bool png = reader.format() == "png";
  QImage image = reader.read();
  if (image.isNull()) return std::nullopt;
  return DecodedPicture{std::move(image), png};
}

QByteArray encodeCover(const QImage& image, bool png) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, png ? "png" : "jpeg");
  if (!png) writer.setQuality(coverJpegQuality);
  // JPEG has no clear parts: they turn white rather than black.
  if (!png && image.hasAlphaChannel()) {
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(0, 0, image);
    if (!writer.write(flat)) return {};
    return bytes;
  }
  if (!writer.write(image)) return {};
  return bytes;
}

std::optional<QByteArray> coverPictureFrom(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  std::optional<DecodedPicture> picture = decodePicture(file.readAll());
  if (!picture) return std::nullopt;
  QImage image = std::move(picture->image);
  if (image.width() > coverMaxSide || image.height() > coverMaxSide)
    image = image.scaled(coverMaxSide, coverMaxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QByteArray bytes = encodeCover(image, picture->png);
  if (bytes.isEmpty()) return std::nullopt;
  return bytes;
}

std::optional<QByteArray> cropPicture(const QByteArray& bytes, const QRect& frame) {
  std::optional<DecodedPicture> picture = decodePicture(bytes);
  if (!picture) return std::nullopt;
  const QRect inside = frame.intersected(picture->image.rect());
  if (inside.isEmpty()) return std::nullopt;
  QByteArray cropped = encodeCover(picture->image.copy(inside), picture->png);
  if (cropped.isEmpty()) return std::nullopt;
  return cropped;
}

}  // namespace pylo
