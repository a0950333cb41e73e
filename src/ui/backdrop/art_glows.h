#pragma once

#include <QColor>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "domain/backdrop/cover_tints.h"
#include "ui/kit/looks_painter.h"
#include "ui/queue/services_item.h"

namespace pylo {

class ArtTintResolver;

// The tint pair of one cover, followed as the resolver learns it; `known` is false while the
// fallback colours stand in.
class CoverTint : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString coverPath READ coverPath WRITE setCoverPath NOTIFY tintChanged)
  Q_PROPERTY(QColor fallbackTint READ fallbackTint WRITE setFallbackTint NOTIFY tintChanged)
  Q_PROPERTY(QColor fallbackShade READ fallbackShade WRITE setFallbackShade NOTIFY tintChanged)
  Q_PROPERTY(QColor tint READ tint NOTIFY tintChanged)
  Q_PROPERTY(QColor shade READ shade NOTIFY tintChanged)
  Q_PROPERTY(bool known READ known NOTIFY tintChanged)
 public:
  explicit CoverTint(QQuickItem* parent = nullptr);

  // For tests and screens without the app's scope.
  void useResolver(ArtTintResolver* resolver);

  QString coverPath() const { return coverPath_; }
  void setCoverPath(const QString& path);
  QColor fallbackTint() const { return fallbackTint_; }
  void setFallbackTint(const QColor& colour);
  QColor fallbackShade() const { return fallbackShade_; }
  void setFallbackShade(const QColor& colour);
  QColor tint() const;
  QColor shade() const;
  bool known() const { return pair_.has_value(); }

 signals:
  void tintChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  void refresh();

  ArtTintResolver* resolver_ = nullptr;
  QMetaObject::Connection heard_;
  QString coverPath_;
  QColor fallbackTint_ = QColor(0x33, 0x33, 0x33);
  QColor fallbackShade_ = QColor(0x17, 0x17, 0x17);
  std::optional<TintPair> pair_;
};

// Two soft glows from a tint pair over a page colour: the tint high on the start side, the
// shade on the end side.
class ArtGlows : public LooksPainter {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QColor tint READ tint WRITE setTint NOTIFY looksChanged)
  Q_PROPERTY(QColor shade READ shade WRITE setShade NOTIFY looksChanged)
  Q_PROPERTY(QColor page READ page WRITE setPage NOTIFY looksChanged)
  Q_PROPERTY(bool on READ on WRITE setOn NOTIFY looksChanged)
 public:
  explicit ArtGlows(QQuickItem* parent = nullptr) : LooksPainter(parent) {}

  QColor tint() const { return tint_; }
  void setTint(const QColor& c) { set(tint_, c); }
  QColor shade() const { return shade_; }
  void setShade(const QColor& c) { set(shade_, c); }
  QColor page() const { return page_; }
  void setPage(const QColor& c) { set(page_, c); }
  bool on() const { return on_; }
  void setOn(bool value) { set(on_, value); }
  void paint(QPainter* painter) override;

 private:
  QColor tint_;
  QColor shade_;
  QColor page_ = Qt::transparent;
  bool on_ = true;
};

// Paints the glows into a box; `page` is filled first unless it is transparent.
void paintArtGlows(QPainter& painter, const QSizeF& size, const QColor& tint, const QColor& shade, const QColor& page,
                   bool on);

}  // namespace pylo
