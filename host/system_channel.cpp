#include "host/system_channel.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <cmath>

namespace pylo {
namespace {

const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearance = QStringLiteral("org.freedesktop.appearance");
const QString accentKey = QStringLiteral("accent-color");

// Values come wrapped in one or two variants, depending on the portal's version.
QVariant unwrap(QVariant value) {
  for (int i = 0; i < 3 && value.metaType() == QMetaType::fromType<QDBusVariant>(); ++i) {
    value = value.value<QDBusVariant>().variant();
  }
  return value;
}

}  // namespace

std::optional<qint64> accentFromPortal(const QVariant& wrapped) {
  const QVariant value = unwrap(wrapped);
  if (value.metaType() != QMetaType::fromType<QDBusArgument>()) return std::nullopt;
  const auto argument = value.value<QDBusArgument>();
  if (argument.currentSignature() != QLatin1String("(ddd)")) return std::nullopt;
  double rgb[3] = {};
  argument.beginStructure();
  argument >> rgb[0] >> rgb[1] >> rgb[2];
  argument.endStructure();
  qint64 colour = 0;
  for (double channel : rgb) {
    if (!(channel >= 0.0 && channel <= 1.0)) return std::nullopt;
    colour = (colour << 8) | qint64(std::lround(channel * 255.0));
  }
  return 0xFF000000LL | colour;
}

SystemChannel::SystemChannel(ChannelEnd& host, QDBusConnection bus, QString service)
    : bus_(std::move(bus)), service_(std::move(service)), channel_(host, QStringLiteral("pylo/system")) {
  qRegisterMetaType<QDBusVariant>();  // the signal's value type, before the first signal arrives
  channel_.setMethodCallHandler([this](const MethodCall& call, MethodResult result) {
    if (call.method != QLatin1String("accent")) {
      result.notImplemented();
      return;
    }
    readAccent([this, result](std::optional<qint64> colour) {
      cachedAccent_ = colour;
      result.success(colour ? ChannelValue(*colour) : ChannelValue());
    });
  });
  bus_.connect(service_, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
               SLOT(settingChanged(QString, QString, QDBusVariant)));
}

void SystemChannel::readAccent(std::function<void(std::optional<qint64>)> done) {
  auto message = QDBusMessage::createMethodCall(service_, portalPath, settingsInterface, QStringLiteral("ReadOne"));
  message << appearance << accentKey;
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(message, 2000), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [done = std::move(done)](QDBusPendingCallWatcher* w) {
    w->deleteLater();
    const QDBusMessage reply = w->reply();
    done(reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
             ? accentFromPortal(reply.arguments().constFirst())
             : std::nullopt);
  });
}

void SystemChannel::settingChanged(const QString& group, const QString& key, const QDBusVariant& value) {
  if (group != appearance || key != accentKey) return;
  notifyIfChanged(accentFromPortal(value.variant()));
}

void SystemChannel::notifyIfChanged(std::optional<qint64> colour) {
  if (!colour || cachedAccent_ == colour) return;
  cachedAccent_ = colour;
  channel_.invokeMethod(QStringLiteral("accentChanged"), ChannelValue(*colour));
}

}  // namespace pylo
