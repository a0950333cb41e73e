#include "ui/backdrop/page_backdrop.h"

#include <algorithm>
#include <cmath>

#include "ui/kit/engine_objects.h"

namespace pylo {

PageBackdrop* PageBackdrop::create(QQmlEngine* engine, QJSEngine*) {
  return EngineObjects::forSingleton<PageBackdrop>(engine, "PageBackdrop");
}

void PageBackdrop::show(const std::optional<BackdropLook>& look, const ScrimGround& ground, bool motionAllowed) {
  const double scrim = look ? scrimFor(*look, ground) : 0;
  if (look == look_ && motionAllowed == motionAllowed_ && scrim == scrim_) return;
  look_ = look;
  motionAllowed_ = motionAllowed;
  scrim_ = scrim;
  emit changed();
}

double PageBackdrop::scrimFor(const BackdropLook& look, const ScrimGround& ground) {
  if (!look.tone || ground.highContrast) return ground.max;
  return readableScrim(ground.page, *look.tone, {{4.5, ground.ink}, {4.5, ground.secondary}}, ground.max,
                       look.effects.vignette);
}

int PageBackdrop::pictureSide(double width, double height, double pixelRatio) {
  return 512 * std::max(1, int(std::ceil(std::max(width, height) * pixelRatio / 512)));
}

QRectF PageBackdrop::coverRect(double boxWidth, double boxHeight, double pictureWidth, double pictureHeight,
                               double focalX, double focalY) {
  if (pictureWidth <= 0 || pictureHeight <= 0) return {0, 0, boxWidth, boxHeight};
  const double scale = std::max(boxWidth / pictureWidth, boxHeight / pictureHeight);
  const double w = pictureWidth * scale;
  const double h = pictureHeight * scale;
  const double x = (boxWidth - w) * (std::clamp(focalX, -1.0, 1.0) + 1) / 2;
  const double y = (boxHeight - h) * (std::clamp(focalY, -1.0, 1.0) + 1) / 2;
  return {x, y, w, h};
}

QUrl PageBackdrop::picture() const {
  if (!look_ || !look_->path) return {};
  return QUrl::fromLocalFile(*look_->path);
}

QVariantList PageBackdrop::gradientColours() const {
  QVariantList list;
  if (look_ && look_->gradient)
    for (Argb c : look_->gradient->colours) list.append(QColor::fromRgba(c));
  return list;
}

}  // namespace pylo
