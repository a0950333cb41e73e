#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "core/theme/colour.h"

namespace pylo {

// The colours of the paint the mini player's fill is made against.
struct MiniPlayerGround {
  Argb miniPlayer = 0;
  Argb ink = 0;
  Argb secondary = 0;
  Argb surface = 0;
  bool light = false;
  bool highContrast = false;
};

// The card fill for one cover tint (already made a tinted surface): the mini-player colour
// moved most of the way to the tint, then lightened or darkened in steps until the ink and
// the secondary text read on it, for at most 30 steps.
Argb miniPlayerFill(Argb tintedSurface, const MiniPlayerGround& ground);

class MiniPlayerPaint : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
 public:
  using QObject::QObject;
  Q_INVOKABLE static QColor fillFor(const QColor& tintedSurface, const QColor& miniPlayer, const QColor& ink,
                                    const QColor& secondary, const QColor& surface, bool light, bool highContrast);
};

}  // namespace pylo
