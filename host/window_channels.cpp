#include "host/window_channels.h"

#include <QGuiApplication>

namespace pylo {
namespace {

const QString badArguments = QStringLiteral("bad-arguments");

std::optional<bool> boolAt(const ChannelMap& map, QStringView key) {
  const auto* v = map.value(key);
  if (!v || !v->as<bool>()) return std::nullopt;
  return *v->as<bool>();
}

std::optional<qint64> integerAt(const ChannelMap& map, QStringView key) {
  const auto* v = map.value(key);
  return v ? v->integer() : std::nullopt;
}

// The display session for the application's window placement.
QString sessionName() {
  const QString platform = QGuiApplication::platformName();
  if (platform.startsWith(QLatin1String("wayland"))) return QStringLiteral("wayland");
  if (platform == QLatin1String("xcb")) return QStringLiteral("x11");
  return platform;
}

}  // namespace

bool geometryTakenFromArguments(const QStringList& before, const QStringList& after) {
  const auto named = [](const QStringList& args) {
    return args.contains(QLatin1String("-geometry")) || args.contains(QLatin1String("-qwindowgeometry"));
  };
  return named(before) && !named(after);
}

quint32 captionColour(qint64 argb) {
  const auto v = quint32(argb);
  return ((v >> 16) & 0xff) | (v & 0xff00) | ((v & 0xff) << 16);
}

GlassAnswer applyGlass(CaptionState& state, bool hasWindow, bool on, bool dark) {
  if (!hasWindow) return {QStringLiteral("none"), QStringLiteral("unsupported")};
  state.glassApplied = false;
  state.dark = dark;
  return {QStringLiteral("none"), on ? QStringLiteral("unsupported") : QStringLiteral("off")};
}

WindowChannels::WindowChannels(ChannelEnd& host, FirstShow& firstShow, std::function<bool()> hasWindow,
                               bool placedByArguments)
    : firstShow_(firstShow),
      hasWindow_(std::move(hasWindow)),
      placedByArguments_(placedByArguments),
      window_(host, QStringLiteral("pylo/window")),
      glass_(host, QStringLiteral("pylo/glass")) {
  window_.setMethodCallHandler([this](const MethodCall& call, MethodResult result) { onWindowCall(call, result); });
  glass_.setMethodCallHandler([this](const MethodCall& call, MethodResult result) { onGlassCall(call, result); });
}

void WindowChannels::onWindowCall(const MethodCall& call, const MethodResult& result) {
  if (call.method == QLatin1String("setCaption")) {
    const auto* map = call.arguments.as<ChannelMap>();
    const auto dark = map ? boolAt(*map, u"dark") : std::nullopt;
    const auto caption = map ? integerAt(*map, u"caption") : std::nullopt;
    const auto text = map ? integerAt(*map, u"text") : std::nullopt;
    if (!dark || !caption || !text) {
      result.error(badArguments, QStringLiteral("setCaption takes dark, caption and text"));
      return;
    }
    state_.dark = *dark;
    state_.caption = captionColour(*caption);
    state_.text = captionColour(*text);
    result.success();
  } else if (call.method == QLatin1String("openMaximized")) {
    firstShow_.requestMaximized();
    result.success();
  } else if (call.method == QLatin1String("session")) {
    result.success(ChannelValue(sessionName()));
  } else if (call.method == QLatin1String("placedByArguments")) {
    result.success(ChannelValue(placedByArguments_));
  } else {
    result.notImplemented();
  }
}

void WindowChannels::onGlassCall(const MethodCall& call, const MethodResult& result) {
  if (call.method != QLatin1String("setGlass")) {
    result.notImplemented();
    return;
  }
  const auto* map = call.arguments.as<ChannelMap>();
  const auto on = map ? boolAt(*map, u"on") : std::nullopt;
  const auto reduceEffects = map ? boolAt(*map, u"reduceEffects") : std::nullopt;
  const auto dark = map ? boolAt(*map, u"dark") : std::nullopt;
  if (!on || !reduceEffects || !dark) {
    result.error(badArguments, QStringLiteral("setGlass takes on, reduceEffects and dark"));
    return;
  }
  const GlassAnswer answer = applyGlass(state_, hasWindow_(), *on, *dark);
  ChannelMap reply;
  reply.insert(ChannelValue("material"), ChannelValue(answer.material));
  reply.insert(ChannelValue("hold"), ChannelValue(answer.hold));
  result.success(ChannelValue(std::move(reply)));
}

}  // namespace pylo
