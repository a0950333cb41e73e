#include "ui/backdrop/art_glows.h"

#include <QPainter>
#include <QRadialGradient>
#include <algorithm>

#include "data/backdrop/art_tints.h"
#include "state/wiring/app_services.h"
#include "state/wiring/listener_stores.h"

namespace pylo {

namespace {

struct Glow {
  double x;  // -1..1 from the centre
  double y;
  double radius;  // of the shorter side
  double alpha;
  double stop;
};

constexpr Glow tintGlow{-0.6, -0.8, 1.1, 0.75, 0.6};
constexpr Glow shadeGlow{0.7, -0.3, 1.0, 0.5, 0.65};

void paintGlow(QPainter& painter, const QSizeF& size, const QColor& colour, const Glow& glow) {
  const QPointF centre(size.width() * (glow.x + 1) / 2, size.height() * (glow.y + 1) / 2);
  QRadialGradient g(centre, glow.radius * std::min(size.width(), size.height()));
  QColor inner = colour;
  inner.setAlphaF(float(glow.alpha));
  QColor outer = colour;
  outer.setAlphaF(0);
  g.setColorAt(0, inner);
  g.setColorAt(glow.stop, outer);
  g.setColorAt(1, outer);
  painter.fillRect(QRectF(QPointF(0, 0), size), g);
}

QColor colourOf(Argb c) { return QColor::fromRgba(c); }

}  // namespace

CoverTint::CoverTint(QQuickItem* parent) : ServicesItem(parent) {}

void CoverTint::bind(AppServices& services, QQmlEngine&) { useResolver(services.stores().artTints.get()); }

void CoverTint::useResolver(ArtTintResolver* resolver) {
  QObject::disconnect(heard_);
  resolver_ = resolver;
  if (resolver_) heard_ = connect(resolver_, &ArtTintResolver::changed, this, &CoverTint::refresh);
  refresh();
}

void CoverTint::setCoverPath(const QString& path) {
  if (path == coverPath_) return;
  coverPath_ = path;
  pair_.reset();
  refresh();
  emit tintChanged();
}

void CoverTint::setFallbackTint(const QColor& colour) {
  if (colour == fallbackTint_) return;
  fallbackTint_ = colour;
  emit tintChanged();
}

void CoverTint::setFallbackShade(const QColor& colour) {
  if (colour == fallbackShade_) return;
  fallbackShade_ = colour;
  emit tintChanged();
}

QColor CoverTint::tint() const { return pair_ ? colourOf(pair_->tint) : fallbackTint_; }

QColor CoverTint::shade() const { return pair_ ? colourOf(pair_->shade) : fallbackShade_; }

void CoverTint::refresh() {
  const std::optional<TintPair> next = resolver_ ? resolver_->colorsFor(coverPath_) : std::nullopt;
  if (next == pair_) return;
  pair_ = next;
  emit tintChanged();
}

void paintArtGlows(QPainter& painter, const QSizeF& size, const QColor& tint, const QColor& shade, const QColor& page,
                   bool on) {
  if (page.alpha() > 0) painter.fillRect(QRectF(QPointF(0, 0), size), page);
  if (!on || size.isEmpty()) return;
  paintGlow(painter, size, tint, tintGlow);
  paintGlow(painter, size, shade, shadeGlow);
}

void ArtGlows::paint(QPainter* painter) { paintArtGlows(*painter, size(), tint_, shade_, page_, on_); }

}  // namespace pylo
