#include "host/system_channel.h"

#include <QPointer>

namespace pylo {
namespace {

std::optional<qint64> channelColour(std::optional<Argb> colour) {
  return colour ? std::optional<qint64>(*colour) : std::nullopt;
}

}  // namespace

SystemChannel::SystemChannel(ChannelEnd& host, QDBusConnection bus)
    : portal_(std::move(bus)), channel_(host, QStringLiteral("pylo/system")) {
  channel_.setMethodCallHandler([this](const MethodCall& call, MethodResult result) {
    if (call.method != QLatin1String("accent")) {
      result.notImplemented();
      return;
    }
    answerAccent(std::move(result));
  });
  portal_.listen([this](std::optional<Argb> colour) { notifyIfChanged(channelColour(colour)); });
}

QCoro::Task<> SystemChannel::answerAccent(MethodResult result) {
  const QPointer<SystemChannel> alive(this);
  const std::optional<Argb> read = co_await portal_.accent();
  if (!alive) co_return;
  const std::optional<qint64> colour = channelColour(read);
  cachedAccent_ = colour;
  result.success(colour ? ChannelValue(*colour) : ChannelValue());
}

void SystemChannel::notifyIfChanged(std::optional<qint64> colour) {
  if (!colour || cachedAccent_ == colour) return;
  cachedAccent_ = colour;
  channel_.invokeMethod(QStringLiteral("accentChanged"), ChannelValue(*colour));
}

}  // namespace pylo
