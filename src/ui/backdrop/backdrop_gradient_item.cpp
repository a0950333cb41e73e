#include "ui/backdrop/backdrop_gradient_item.h"

#include <QColor>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace pylo {

namespace {

constexpr qint64 cycleMs = 90000;

struct Blob {
  double x;
  double y;
  Argb colour;
  double radius;
};

void paintBlob(QPainter& painter, const QSizeF& size, const Blob& blob) {
  const QPointF centre(blob.x * size.width(), blob.y * size.height());
  QRadialGradient g(centre, blob.radius * std::max(size.width(), size.height()));
  QColor inner = QColor::fromRgba(blob.colour);
  QColor outer = inner;
  outer.setAlpha(0);
  g.setColorAt(0, inner);
  g.setColorAt(1, outer);
  painter.fillRect(QRectF(QPointF(0, 0), size), g);
}

void setEvenStops(QGradient& g, const QList<Argb>& colours) {
  const int n = int(colours.size());
  for (int i = 0; i < n; ++i) g.setColorAt(n == 1 ? 0 : double(i) / (n - 1), QColor::fromRgba(colours[i]));
}

}  // namespace

BackdropClock& BackdropClock::instance() {
  static BackdropClock* clock = new BackdropClock;
  return *clock;
}

BackdropClock::BackdropClock() {
  ticker_.setInterval(250);
  connect(&ticker_, &QTimer::timeout, this, &BackdropClock::ticked);
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    paused_ = app->applicationState() != Qt::ApplicationActive && app->applicationState() != Qt::ApplicationInactive;
    connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
      noteForeground(state == Qt::ApplicationActive || state == Qt::ApplicationInactive);
    });
  }
}

double BackdropClock::phase() const {
  const qint64 ms = heldMs_ + (watch_.isValid() ? watch_.elapsed() : 0);
  return double(ms % cycleMs) / cycleMs;
}

void BackdropClock::listen(const QObject* listener) {
  listeners_.insert(listener);
  start();
}

void BackdropClock::leave(const QObject* listener) {
  listeners_.remove(listener);
  if (listeners_.isEmpty()) stop();
}

void BackdropClock::noteForeground(bool foreground) {
  paused_ = !foreground;
  if (paused_) stop();
  else if (!listeners_.isEmpty()) start();
}

void BackdropClock::start() {
  if (paused_ || ticker_.isActive()) return;
  watch_.start();
  ticker_.start();
}

void BackdropClock::stop() {
  ticker_.stop();
  if (watch_.isValid()) heldMs_ += watch_.elapsed();
  watch_.invalidate();
}

void paintBackdropGradient(QPainter& painter, const QSizeF& size, const BackdropGradient& gradient, double phase) {
  const QList<Argb>& c = gradient.colours;
  if (c.isEmpty() || size.isEmpty()) return;
  const QRectF rect(QPointF(0, 0), size);
  const double b = 2 * std::numbers::pi * phase;
  const double s = 0.08 * std::sin(b);
  const double k = 0.04 * std::sin(2 * b);
  switch (gradient.kind) {
    case BackdropGradientKind::mesh: {
      painter.fillRect(rect, QColor::fromRgba(c[0]));
      if (c.size() < 2) return;
      QList<Blob> blobs;
      if (c.size() == 2) blobs = {{0.85 + s, 0.10 + k, c[1], 0.95}, {0.10 - s, 0.95 - k, c[1], 0.70}};
      else blobs = {{0.15 - s, 0.25 + k, c[1], 1.0}, {0.90 + s, 0.85 - k, c[2], 0.9}, {0.75 - k, 0.05 + s, c[1], 0.6}};
      for (const Blob& blob : blobs) paintBlob(painter, size, blob);
      return;
    }
    case BackdropGradientKind::radial: {
      QRadialGradient g(QPointF(size.width() * (0.5 + s), size.height() * (0.42 + k)),
                        0.75 * std::max(size.width(), size.height()));
      setEvenStops(g, c);
      painter.fillRect(rect, g);
      return;
    }
    case BackdropGradientKind::linear: {
      const double theta = (gradient.angle + 14 * std::sin(b)) * std::numbers::pi / 180;
      const QPointF d(std::cos(theta), std::sin(theta));
      const double half = (size.width() * std::abs(d.x()) + size.height() * std::abs(d.y())) / 2;
      const QPointF centre = rect.center();
      QLinearGradient g(centre - d * half, centre + d * half);
      setEvenStops(g, c);
      painter.fillRect(rect, g);
      return;
    }
  }
}

BackdropGradientItem::BackdropGradientItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(false);
}

BackdropGradientItem::~BackdropGradientItem() {
  if (listening_) BackdropClock::instance().leave(this);
}

QVariantList BackdropGradientItem::colours() const {
  QVariantList list;
  for (Argb c : gradient_.colours) list.append(QColor::fromRgba(c));
  return list;
}

void BackdropGradientItem::setColours(const QVariantList& colours) {
  QList<Argb> list;
  for (const QVariant& v : colours) list.append(colour::opaque(v.value<QColor>().rgba()));
  if (list == gradient_.colours) return;
  gradient_.colours = list;
  changed();
}

void BackdropGradientItem::setKind(int kind) {
  const auto next = BackdropGradientKind(std::clamp(kind, 0, 2));
  if (next == gradient_.kind) return;
  gradient_.kind = next;
  changed();
}

void BackdropGradientItem::setAngle(double angle) {
  if (angle == gradient_.angle) return;
  gradient_.angle = angle;
  changed();
}

void BackdropGradientItem::setMoving(bool moving) {
  if (moving == moving_) return;
  moving_ = moving;
  followClock();
  changed();
}

void BackdropGradientItem::paint(QPainter* painter) {
  paintBackdropGradient(*painter, size(), gradient_, listening_ ? BackdropClock::instance().phase() : 0);
}

void BackdropGradientItem::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickPaintedItem::itemChange(change, data);
  if (change == ItemVisibleHasChanged || change == ItemSceneChange) followClock();
}

void BackdropGradientItem::followClock() {
  const bool wanted = moving_ && isVisible() && window() != nullptr;
  if (wanted == listening_) return;
  listening_ = wanted;
  BackdropClock& clock = BackdropClock::instance();
  if (wanted) {
    clock.listen(this);
    connect(&clock, &BackdropClock::ticked, this, [this] { update(); });
  } else {
    clock.leave(this);
    disconnect(&clock, &BackdropClock::ticked, this, nullptr);
  }
}

void BackdropGradientItem::changed() {
  emit looksChanged();
  update();
}

}  // namespace pylo
