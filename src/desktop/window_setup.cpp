#include "desktop/window_setup.h"

#include <QDebug>

#include "core/channels/method_channel.h"
#include "desktop/window_control.h"
#include "desktop/window_place.h"

namespace pylo {
namespace {

const QString windowChannel = QStringLiteral("pylo/window");
constexpr QSizeF defaultSize{1100, 760};

void log(const QString& what, const QString& error) {
  qDebug().noquote() << QStringLiteral("Pylo: ") + what + QStringLiteral(" (") + error + QStringLiteral(")");
}

QCoro::Task<bool> onWayland(const WindowSetup& setup) {
  if (setup.host.platform != HostPlatform::linux) co_return false;
  if (setup.host.runnerWindow && setup.channels) {
    const MethodChannel channel(*setup.channels, windowChannel);
    const MethodReply reply = co_await channel.call(QStringLiteral("session"));
    if (reply.kind == MethodReply::Kind::success) {
      if (const QString* session = reply.value.as<QString>()) co_return *session == QLatin1String("wayland");
    } else {
      log(QStringLiteral("the runner did not say which display this is"),
          reply.kind == MethodReply::Kind::error ? reply.code : QStringLiteral("not implemented"));
    }
  }
  co_return waylandFromEnvironment(setup.environment);
}

// Whether the command line gave the window's geometry, which the host's toolkit applies; the
// saved place and the default size then stay out of its way.
QCoro::Task<bool> placedByArguments(const WindowSetup& setup) {
  if (!setup.host.runnerWindow || !setup.channels) co_return false;
  const MethodChannel channel(*setup.channels, windowChannel);
  const MethodReply reply = co_await channel.call(QStringLiteral("placedByArguments"));
  if (reply.kind != MethodReply::Kind::success) co_return false;
  const bool* placed = reply.value.as<bool>();
  co_return placed && *placed;
}

QCoro::Task<> openMaximized(const WindowSetup& setup) {
  if (setup.host.runnerWindow && setup.channels) {
    const MethodChannel channel(*setup.channels, windowChannel);
    const MethodReply reply = co_await channel.call(QStringLiteral("openMaximized"));
    if (reply.kind == MethodReply::Kind::success) co_return;
  }
  setup.window.maximize();
}

}  // namespace

QList<QRectF> physicalDisplays(const WindowControl& window) {
  QList<QRectF> rects;
  for (const DisplayArea& display : window.displays()) {
    if (display.visible.isEmpty()) continue;
    const double s = display.scale > 0 ? display.scale : 1;
    rects.push_back({display.visible.x() * s, display.visible.y() * s, display.visible.width() * s,
                     display.visible.height() * s});
  }
  return rects;
}

QCoro::Task<bool> prepareDesktopWindow(WindowSetup setup) {
  bool wayland = false;
  try {
    const std::optional<WindowPlace> place = setup.places.read();
    const bool maximized = setup.places.maximized();
    wayland = co_await onWayland(setup);
    WindowOptions options;
    options.background = setup.background;
    if (co_await placedByArguments(setup)) {
      setup.window.prepare(options);
      co_return wayland;
    }
    std::optional<QRectF> bounds;
    std::optional<QSizeF> size;
    if (place && wayland) size = restoredSize(*place, physicalDisplays(setup.window));
    if (place && !wayland) bounds = restoredBounds(*place, physicalDisplays(setup.window), setup.window.devicePixelRatio());
    if (!bounds) options.size = size.value_or(defaultSize);
    options.centre = !bounds && !wayland;
    setup.window.prepare(options);
    if (bounds) setup.window.setBounds(*bounds);
    if (maximized) co_await openMaximized(setup);
  } catch (const std::exception& e) {
    log(QStringLiteral("could not set the window up"), QString::fromUtf8(e.what()));
  }
  co_return wayland;
}

}  // namespace pylo
