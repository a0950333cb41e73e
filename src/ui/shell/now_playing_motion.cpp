#include "ui/shell/now_playing_motion.h"

#include <algorithm>
#include <cmath>

namespace pylo {
namespace {

double clamp01(double t) { return std::isfinite(t) ? std::clamp(t, 0.0, 1.0) : 0.0; }
double finiteOr(double value, double fallback) { return std::isfinite(value) ? value : fallback; }
double lerp(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace

// The closed form of m x'' + c x' + k x = 0 for the offset x from the end.
double DampedSpring::valueAt(double s) const {
  const double x0 = from - to;
  const double gamma = damping / (2 * mass);
  const double w0 = std::sqrt(stiffness / mass);
  if (gamma < w0) {
    const double wd = std::sqrt(w0 * w0 - gamma * gamma);
    const double b = (velocity + gamma * x0) / wd;
    return to + std::exp(-gamma * s) * (x0 * std::cos(wd * s) + b * std::sin(wd * s));
  }
  if (gamma == w0) return to + std::exp(-gamma * s) * (x0 + (velocity + gamma * x0) * s);
  const double root = std::sqrt(gamma * gamma - w0 * w0);
  const double r1 = -gamma + root;
  const double r2 = -gamma - root;
  const double c2 = (velocity - r1 * x0) / (r2 - r1);
  const double c1 = x0 - c2;
  return to + c1 * std::exp(r1 * s) + c2 * std::exp(r2 * s);
}

double DampedSpring::velocityAt(double s) const {
  const double h = 1e-5;
  return (valueAt(s + h) - valueAt(std::max(0.0, s - h))) / (s + h - std::max(0.0, s - h));
}

double DampedSpring::settleTime(double distance, double speed) const {
  for (int ms = 0; ms <= 10000; ++ms) {
    const double s = ms / 1000.0;
    if (std::abs(valueAt(s) - to) < distance && std::abs(velocityAt(s)) < speed) return s;
  }
  return 10;
}

namespace NowPlayingMotion {

double easeOutCubic(double t) {
  const double u = 1 - clamp01(t);
  return 1 - u * u * u;
}

double progressOf(double value, bool closing, bool closedByDrag) {
  const double v = finiteOr(value, 0);
  if (closedByDrag) return v;
  return closing ? 1 - easeOutCubic(1 - v) : easeOutCubic(v);
}

double pageY(double t, double drag, double pageHeight, bool hasCard, bool reduced) {
  const double at = clamp01(t);
  const double pulled = std::max(0.0, finiteOr(drag, 0));
  if (reduced || hasCard || at >= 1) return pulled;
  return pulled + (1 - at) * std::max(0.0, finiteOr(pageHeight, 0));
}

double pageOpacity(double t, bool reduced) {
  const double at = clamp01(t);
  return reduced && at < 1 ? std::round(at * 255) / 255 : 1;
}

std::optional<QRectF> clipOf(double t, const std::optional<QRectF>& card, const QRectF& page, double drag,
                             bool reduced) {
  const double at = clamp01(t);
  if (reduced || !card || at >= 1) return std::nullopt;
  const QRectF target = page.translated(0, std::max(0.0, finiteOr(drag, 0)));
  return QRectF(QPointF(lerp(card->left(), target.left(), at), lerp(card->top(), target.top(), at)),
                QPointF(lerp(card->right(), target.right(), at), lerp(card->bottom(), target.bottom(), at)));
}

double cornerRadius(double t, double cardRadius) { return cardRadius * (1 - clamp01(t)); }

double revealOpacity(double t, bool reduced, bool hasOrigin) {
  const double at = clamp01(t);
  if (reduced || !hasOrigin || at >= 1) return 1;
  return at <= 0.3 ? 0 : (at - 0.3) / 0.7;
}

QRectF flightRect(double t, const QRectF& origin, const QRectF& own) {
  const double at = clamp01(t);
  return QRectF(QPointF(lerp(origin.left(), own.left(), at), lerp(origin.top(), own.top(), at)),
                QPointF(lerp(origin.right(), own.right(), at), lerp(origin.bottom(), own.bottom(), at)));
}

double chromeOpacity(double v) { return 1 - std::min(clamp01(v) / 0.3, 1.0); }

double chromeSlide(double v, double height) { return clamp01(v) * std::max(0.0, finiteOr(height, 0)); }

Release releaseOf(double drag, double velocity, double pageHeight) {
  const double v = finiteOr(velocity, 0);
  if (finiteOr(drag, 0) >= closeDistance || v >= closeSpeed) {
    const double height = std::isfinite(pageHeight) && pageHeight >= 1 ? pageHeight : 1;
    return {true, std::max(v, 0.0) / height, 0};
  }
  return {false, 0, v};
}

}  // namespace NowPlayingMotion

}  // namespace pylo
