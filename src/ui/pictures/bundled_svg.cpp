#include "ui/pictures/bundled_svg.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QtDebug>

namespace pylo {

namespace {

struct Loaded {
  QHash<QString, int> attempts;  // failed loads by asset, for the whole run
  QHash<QPair<QString, int>, std::shared_ptr<QSvgRenderer>> pictures;
  QString root = QStringLiteral(":/pylo/");
};

Loaded& loaded() {
  static Loaded state;
  return state;
}

}  // namespace

std::shared_ptr<QSvgRenderer> BundledSvgLoader::load(const QString& asset, QString* error) {
  Loaded& state = loaded();
  const int failedBefore = state.attempts.value(asset, 0);
  const auto key = qMakePair(asset, failedBefore);
  if (auto found = state.pictures.constFind(key); found != state.pictures.cend()) return *found;
  QFile file(state.root + asset);
  std::shared_ptr<QSvgRenderer> picture;
  QString why;
  if (!file.open(QIODevice::ReadOnly)) {
    why = QStringLiteral("unreadable");
  } else {
    picture = std::make_shared<QSvgRenderer>(file.readAll());
    if (!picture->isValid()) {
      picture.reset();
      why = QStringLiteral("not a picture");
    }
  }
  if (!picture) {
    // Concurrent failures of one attempt count once.
    if (state.attempts.value(asset, 0) == failedBefore) state.attempts.insert(asset, failedBefore + 1);
    if (error) *error = why;
    return nullptr;
  }
  state.pictures.insert(key, picture);
  return picture;
}

int BundledSvgLoader::failures(const QString& asset) { return loaded().attempts.value(asset, 0); }

void BundledSvgLoader::setRoot(const QString& root) { loaded().root = root; }

BundledSvg::BundledSvg(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

BundledSvg::~BundledSvg() = default;

void BundledSvg::setAsset(const QString& value) {
  if (value == asset_) return;
  asset_ = value;
  retry_.reset();
  attempt_ = 0;
  reload();
  emit assetChanged();
}

void BundledSvg::setTint(const QColor& value) {
  if (value == tint_) return;
  tint_ = value;
  update();
  emit tintChanged();
}

void BundledSvg::reload() {
  const bool wasFailed = failed();
  QString error;
  picture_ = asset_.isEmpty() ? nullptr : BundledSvgLoader::load(asset_, &error);
  if (!picture_ && !asset_.isEmpty()) retryLater(error);
  update();
  if (failed() != wasFailed) emit failedChanged();
}

void BundledSvg::retryLater(const QString& error) {
  if (retry_ || attempt_ >= retries) return;
  qDebug().noquote() << QStringLiteral("Pylo: %1 failed to load (%2); trying again").arg(asset_, error);
  ++loggedLines_;
  retry_ = timers_->start(std::chrono::milliseconds(1000 << attempt_), [this] {
    retry_.reset();
    ++attempt_;
    reload();
    emit failedChanged();
  });
}

void BundledSvg::paint(QPainter* painter) {
  if (!picture_) return;
  QSizeF own = picture_->viewBoxF().size();
  if (own.isEmpty()) own = QSizeF(width(), height());
  const QSizeF fitted = own.scaled(width(), height(), Qt::KeepAspectRatio);
  const QRectF box((width() - fitted.width()) / 2, (height() - fitted.height()) / 2, fitted.width(), fitted.height());
  painter->setClipRect(boundingRect());
  if (!tint_.isValid()) {
    picture_->render(painter, box);
    return;
  }
  const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
  QImage layer((box.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  layer.setDevicePixelRatio(ratio);
  layer.fill(Qt::transparent);
  {
    QPainter ink(&layer);
    picture_->render(&ink, QRectF(QPointF(), box.size()));
    ink.setCompositionMode(QPainter::CompositionMode_SourceIn);
    ink.fillRect(QRectF(QPointF(), box.size()), tint_);
  }
  painter->drawImage(box.topLeft(), layer);
}

}  // namespace pylo
