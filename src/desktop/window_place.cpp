#include "desktop/window_place.h"

#include <algorithm>

#include "core/storage/preferences.h"

namespace pylo {
namespace {

const QString keyX = QStringLiteral("win.x");
const QString keyY = QStringLiteral("win.y");
const QString keyW = QStringLiteral("win.w");
const QString keyH = QStringLiteral("win.h");
const QString keyScale = QStringLiteral("win.scale");
const QString keyMax = QStringLiteral("win.max");

// The strip along the top of the window that must lie on a display, in units of the scale.
constexpr double stripHeight = 32;
constexpr double minOverlapWidth = 100;
constexpr double minOverlapHeight = 16;

}  // namespace

QRectF WindowPlace::physical() const {
  return {bounds.x() * scale, bounds.y() * scale, bounds.width() * scale, bounds.height() * scale};
}

std::optional<WindowPlace> WindowPlaceStore::read() const {
  const auto x = prefs_.getDouble(keyX);
  const auto y = prefs_.getDouble(keyY);
  const auto w = prefs_.getDouble(keyW);
  const auto h = prefs_.getDouble(keyH);
  if (!x || !y || !w || !h) return std::nullopt;
  if (!(*w > 0) || !(*h > 0)) return std::nullopt;
  const double scale = prefs_.getDouble(keyScale).value_or(1);
  return WindowPlace{QRectF(*x, *y, *w, *h), scale > 0 ? scale : 1};
}

bool WindowPlaceStore::maximized() const { return prefs_.getBool(keyMax).value_or(false); }

QCoro::Task<> WindowPlaceStore::saveBounds(QRectF bounds, double ratio) {
  co_await prefs_.setDouble(keyX, bounds.x());
  co_await prefs_.setDouble(keyY, bounds.y());
  co_await prefs_.setDouble(keyW, bounds.width());
  co_await prefs_.setDouble(keyH, bounds.height());
  co_await prefs_.setDouble(keyScale, ratio);
  co_await prefs_.setBool(keyMax, false);
}

QCoro::Task<> WindowPlaceStore::saveSize(QSizeF size, double ratio) {
  if (!prefs_.getDouble(keyX)) co_await prefs_.setDouble(keyX, 0);
  if (!prefs_.getDouble(keyY)) co_await prefs_.setDouble(keyY, 0);
  co_await prefs_.setDouble(keyW, size.width());
  co_await prefs_.setDouble(keyH, size.height());
  co_await prefs_.setDouble(keyScale, ratio);
  co_await prefs_.setBool(keyMax, false);
}

QCoro::Task<> WindowPlaceStore::saveMaximized() { co_await prefs_.setBool(keyMax, true); }

std::optional<QRectF> restoredBounds(const WindowPlace& place, const QList<QRectF>& displays, double currentRatio) {
  const QRectF window = place.physical();
  const double s = place.scale;
  const QRectF strip(window.left(), window.top(), window.width(), stripHeight * s);
  for (const QRectF& display : displays) {
    const double left = std::max(display.left(), strip.left());
    const double top = std::max(display.top(), strip.top());
    const double right = std::min(display.right(), strip.right());
    const double bottom = std::min(display.bottom(), strip.bottom());
    if (right - left < minOverlapWidth * s || bottom - top < minOverlapHeight * s) continue;
    const double width = std::min(place.bounds.width(), display.width() / s);
    const double height = std::min(place.bounds.height(), display.height() / s);
    // Pulled fully onto the display, so that a window hanging off its right or bottom edge
    // (a display that became smaller) opens whole.
    const double x = std::clamp(window.left(), display.left(), display.left() + display.width() - width * s);
    const double y = std::clamp(window.top(), display.top(), display.top() + display.height() - height * s);
    const double ratio = currentRatio > 0 ? currentRatio : 1;
    return QRectF(x / ratio, y / ratio, width, height);
  }
  return std::nullopt;
}

QSizeF restoredSize(const WindowPlace& place, const QList<QRectF>& displays) {
  if (displays.isEmpty()) return place.bounds.size();
  double widest = 0;
  double tallest = 0;
  for (const QRectF& display : displays) {
    widest = std::max(widest, display.width());
    tallest = std::max(tallest, display.height());
  }
  return {std::min(place.bounds.width(), widest / place.scale), std::min(place.bounds.height(), tallest / place.scale)};
}

bool waylandFromEnvironment(const QHash<QString, QString>& environment) {
  const QString backend = environment.value(QStringLiteral("GDK_BACKEND")).section(QLatin1Char(','), 0, 0).trimmed();
  if (backend == QLatin1String("x11")) return false;
  if (backend == QLatin1String("wayland")) return true;
  if (!environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()) return true;
  return environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland");
}

}  // namespace pylo
