#include "ui/actions/image_crop_state.h"

#include <QPainter>
#include <algorithm>

#include <qcoro/qcorotask.h>

#include "core/async/workers.h"
#include "ui/actions/cover_picture.h"

namespace pylo {

namespace {

// The smallest frame, in picture pixels, unless the picture is smaller still.
constexpr qreal leastSide = 64;

}  // namespace

ImageCropState::ImageCropState(QByteArray bytes, QString hint, QString actionLabel, QObject* parent)
    : QObject(parent), bytes_(std::move(bytes)), hint_(std::move(hint)), actionLabel_(std::move(actionLabel)) {
  if (std::optional<DecodedPicture> picture = decodePicture(bytes_)) image_ = std::move(picture->image);
  // The largest square, centred.
  const qreal side = std::min(image_.width(), image_.height());
  frame_ = QRectF((image_.width() - side) / 2, (image_.height() - side) / 2, side, side);
}

void ImageCropState::setAreaSize(const QSizeF& size) {
  if (size == area_) return;
  area_ = size;
  emit layoutChanged();
}

qreal ImageCropState::scale() const {
  if (image_.isNull() || area_.isEmpty()) return 0;
  return std::min(area_.width() / image_.width(), area_.height() / image_.height());
}

QRectF ImageCropState::pictureRect() const {
  const qreal s = scale();
  const QSizeF shown(image_.width() * s, image_.height() * s);
  return QRectF(QPointF((area_.width() - shown.width()) / 2, (area_.height() - shown.height()) / 2), shown);
}

QRectF ImageCropState::frameRect() const {
  const qreal s = scale();
  const QPointF origin = pictureRect().topLeft();
  return QRectF(origin + frame_.topLeft() * s, frame_.size() * s);
}

void ImageCropState::setFrame(const QRectF& frame) {
  const qreal most = std::min(image_.width(), image_.height());
  const qreal side = std::clamp(std::min(frame.width(), frame.height()), std::min(leastSide, most), most);
  const qreal x = std::clamp(frame.x(), 0.0, image_.width() - side);
  const qreal y = std::clamp(frame.y(), 0.0, image_.height() - side);
  const QRectF kept(x, y, side, side);
  if (kept == frame_) return;
  frame_ = kept;
  emit layoutChanged();
}

void ImageCropState::moveFrame(qreal dx, qreal dy) {
  const qreal s = scale();
  if (s <= 0) return;
  setFrame(frame_.translated(dx / s, dy / s));
}

void ImageCropState::resizeFrame(qreal delta) {
  const qreal s = scale();
  if (s <= 0) return;
  // Growing stops at the picture's edges on the side that moves.
  const qreal room = std::min(image_.width() - frame_.x(), image_.height() - frame_.y());
  const qreal side = std::min(frame_.width() + delta / s, room);
  setFrame(QRectF(frame_.topLeft(), QSizeF(side, side)));
}

void ImageCropState::crop() {
  if (cropping_ || done_) return;
  cropping_ = true;
  emit croppingChanged();
  // Whole pixels, still square and inside the picture.
  const int side = int(frame_.width());
  const int x = std::clamp(qRound(frame_.x()), 0, image_.width() - side);
  const int y = std::clamp(qRound(frame_.y()), 0, image_.height() - side);
  cropInWorker(this, bytes_, QRect(x, y, side, side));
}

QCoro::Task<> ImageCropState::cropInWorker(QPointer<ImageCropState> self, QByteArray bytes, QRect frame) {
  WorkerResult<std::optional<QByteArray>> cropped =
      co_await runOffUi([bytes = std::move(bytes), frame] { return cropPicture(bytes, frame); },
                        QStringLiteral("cover crop"));
  if (!self) co_return;
  if (cropped && *cropped) {
    self->finish(**cropped);
    co_return;
  }
  self->cropping_ = false;
  emit self->croppingChanged();
  if (self->failed) self->failed();
}

void ImageCropState::cancel() { finish(std::nullopt); }

void ImageCropState::finish(std::optional<QByteArray> bytes) {
  if (done_) return;
  done_ = true;
  if (finished) finished(std::move(bytes));
}

CropPictureItem::CropPictureItem(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void CropPictureItem::setCrop(ImageCropState* crop) {
  if (crop == crop_) return;
  if (crop_) disconnect(crop_, nullptr, this, nullptr);
  crop_ = crop;
  if (crop_) connect(crop_, &ImageCropState::layoutChanged, this, [this] { update(); });
  emit cropChanged();
  update();
}

void CropPictureItem::paint(QPainter* painter) {
  if (!crop_ || crop_->image().isNull()) return;
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->drawImage(crop_->pictureRect(), crop_->image());
}

}  // namespace pylo
