#pragma once

#include <QObject>
#include <QVariant>
#include <functional>
#include <memory>

#include "core/theme/pylo_paint.h"

namespace pylo {

// A QObject whose properties are read from one paint. A new paint recomputes them all and
// fires the NOTIFY signal of each property whose value moved.
class PaintView : public QObject {
  Q_OBJECT
 public:
  using Reader = std::function<QVariant(const PyloPaint&)>;
  using Readers = QList<QPair<QByteArray, Reader>>;

  const std::shared_ptr<const PyloPaint>& sharedPaint() const { return paint_; }
  void setPaint(std::shared_ptr<const PyloPaint> paint);
  // Recomputes from the same paint: inputs outside it (loaded fonts, flags) moved.
  void refresh();

 signals:
  void paintChanged();

 protected:
  PaintView(const Readers& readers, QObject* parent);
  QVariant value(const char* name) const { return values_.value(name); }
  QColor colour(const char* name) const { return values_.value(name).value<QColor>(); }

 private:
  const Readers& readers_;
  std::shared_ptr<const PyloPaint> paint_;
  QHash<QByteArray, QVariant> values_;
};

inline QColor qcolour(Argb c) { return QColor::fromRgba(c); }
inline Argb argbOf(const QColor& c) { return c.rgba(); }

}  // namespace pylo
