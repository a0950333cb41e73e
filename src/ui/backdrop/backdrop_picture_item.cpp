#include "ui/backdrop/backdrop_picture_item.h"

#include <QPainter>

#include "ui/backdrop/page_backdrop.h"

namespace pylo {

void BackdropPictureItem::setPicture(const QImage& picture) {
  if (picture.cacheKey() == picture_.cacheKey()) return;
  picture_ = picture;
  emit looksChanged();
  update();
}

void BackdropPictureItem::paint(QPainter* painter) {
  if (picture_.isNull()) return;
  const QRectF place = PageBackdrop::coverRect(width(), height(), picture_.width(), picture_.height(), focalX_, focalY_);
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->drawImage(place, picture_);
}

}  // namespace pylo
