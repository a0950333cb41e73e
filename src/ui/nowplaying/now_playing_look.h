#pragma once

#include <QtQml/qqmlregistration.h>

#include "ui/theme/paint_view.h"

namespace pylo {

// The current theme's look of the player: the cover's shape, whether it casts a shadow, and
// whether the cover's glows stand behind the page (not when the theme keeps the plain page).
class NowPlayingLook : public PaintView {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(int artShape READ artShape NOTIFY artShapeChanged)
  Q_PROPERTY(bool artShadow READ artShadow NOTIFY artShadowChanged)
  Q_PROPERTY(bool coverGlows READ coverGlows NOTIFY coverGlowsChanged)
 public:
  explicit NowPlayingLook(QObject* parent = nullptr);

  int artShape() const { return value("artShape").toInt(); }
  bool artShadow() const { return value("artShadow").toBool(); }
  bool coverGlows() const { return value("coverGlows").toBool(); }
  // A cover's corner radius at `size`: the card radius when rounded, none when square, half
  // the size when round.
  Q_INVOKABLE double artRadius(double size, double cardRadius) const;

 signals:
  void artShapeChanged();
  void artShadowChanged();
  void coverGlowsChanged();
};

}  // namespace pylo
