#include "ui/backdrop/pylo_glass.h"

#include "ui/kit/engine_objects.h"

namespace pylo {

PyloGlass* PyloGlass::create(QQmlEngine* engine, QJSEngine*) {
  return EngineObjects::forSingleton<PyloGlass>(engine, "PyloGlass");
}

void PyloGlass::show(const GlassLook& look, const Paint& paint) {
  if (look == look_ && paint == paint_) return;
  look_ = look;
  paint_ = paint;
  emit changed();
}

QColor PyloGlass::page() const {
  return QColor::fromRgba(look_.seeThrough ? colour::withOpacity(paint_.page, paint_.scrim) : paint_.page);
}

}  // namespace pylo
