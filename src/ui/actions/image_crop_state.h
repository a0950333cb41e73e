#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

namespace pylo {

// The crop sheet's square frame over a picture: where the picture sits in the cropping area,
// the frame the user moves and resizes (kept square and inside the picture), and the crop
// itself, made off the UI thread. UI thread only.
class ImageCropState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the crop sheet's opener")
  Q_PROPERTY(QString hint READ hint CONSTANT)
  Q_PROPERTY(QString actionLabel READ actionLabel CONSTANT)
  // The cropping area's size, set by the sheet.
  Q_PROPERTY(QSizeF areaSize READ areaSize WRITE setAreaSize NOTIFY layoutChanged)
  // Where the picture and the frame are drawn in the area.
  Q_PROPERTY(QRectF pictureRect READ pictureRect NOTIFY layoutChanged)
  Q_PROPERTY(QRectF frameRect READ frameRect NOTIFY layoutChanged)
  Q_PROPERTY(bool cropping READ cropping NOTIFY croppingChanged)

 public:
  ImageCropState(QByteArray bytes, QString hint, QString actionLabel, QObject* parent = nullptr);

  // Closes the sheet: with the cropped bytes, or none on cancel.
  std::function<void(std::optional<QByteArray>)> finished;
  // Tells the user the crop failed; the sheet stays.
  std::function<void()> failed;

  QString hint() const { return hint_; }
  QString actionLabel() const { return actionLabel_; }
  const QImage& image() const { return image_; }
  QSizeF areaSize() const { return area_; }
  void setAreaSize(const QSizeF& size);
  QRectF pictureRect() const;
  QRectF frameRect() const;
  bool cropping() const { return cropping_; }
  // The frame in picture pixels.
  QRectF frame() const { return frame_; }
  void setFrame(const QRectF& frame);

  // Moves the frame by an offset in area pixels.
  Q_INVOKABLE void moveFrame(qreal dx, qreal dy);
  // Grows (or shrinks) the frame's side by area pixels, its top-left corner staying.
  Q_INVOKABLE void resizeFrame(qreal delta);
  Q_INVOKABLE void crop();
  Q_INVOKABLE void cancel();

 signals:
  void layoutChanged();
  void croppingChanged();

 private:
  static QCoro::Task<> cropInWorker(QPointer<ImageCropState> self, QByteArray bytes, QRect frame);
  qreal scale() const;
  void finish(std::optional<QByteArray> bytes);

  QByteArray bytes_;
  QImage image_;
  QString hint_;
  QString actionLabel_;
  QSizeF area_;
  QRectF frame_;
  bool cropping_ = false;
  bool done_ = false;
};

// Draws the crop state's picture where the state places it.
class CropPictureItem : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::ImageCropState* crop READ crop WRITE setCrop NOTIFY cropChanged)

 public:
  explicit CropPictureItem(QQuickItem* parent = nullptr);
  ImageCropState* crop() const { return crop_; }
  void setCrop(ImageCropState* crop);
  void paint(QPainter* painter) override;

 signals:
  void cropChanged();

 private:
  QPointer<ImageCropState> crop_;
};

}  // namespace pylo
