#include "core/system/settings_portal.h"

#include <QCoro/QCoroDBusPendingCall>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDebug>
#include <QPointer>
#include <cmath>

namespace pylo {

namespace {

const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearance = QStringLiteral("org.freedesktop.appearance");
const QString accentKey = QStringLiteral("accent-color");
const QString schemeKey = QStringLiteral("color-scheme");
const QString contrastKey = QStringLiteral("contrast");
const QString gnomeInterface = QStringLiteral("org.gnome.desktop.interface");
const QString animationsKey = QStringLiteral("enable-animations");
const QString gnomeAccessibility = QStringLiteral("org.gnome.desktop.a11y.interface");
const QString highContrastKey = QStringLiteral("high-contrast");
constexpr int callLimitMs = 2000;

QVariant unwrap(QVariant value) {
  for (int depth = 0; depth < 4 && value.userType() == qMetaTypeId<QDBusVariant>(); ++depth) {
    value = value.value<QDBusVariant>().variant();
  }
  return value;
}

QString errorOf(const QDBusMessage& reply) { return reply.errorName() + ": " + reply.errorMessage(); }

}  // namespace

SettingsPortal::SettingsPortal(QDBusConnection bus, QObject* parent) : QObject(parent), bus_(std::move(bus)) {
  qRegisterMetaType<QDBusVariant>();  // the change signal's value type, before the slot is looked up
}

QCoro::Task<SettingsPortal::Read> SettingsPortal::read(QString key, QString space) {
  // A call on a bus that is not there never finishes.
  if (!bus_.isConnected()) co_return Read{{}, QStringLiteral("no session bus")};
  const auto call = [this, &key, &space](const QString& method) {
    QDBusMessage message = QDBusMessage::createMethodCall(service, portalPath, settingsInterface, method);
    message << space << key;
    return bus_.asyncCall(message, callLimitMs);
  };
  const QPointer<SettingsPortal> alive(this);
  QDBusMessage reply = co_await qCoro(call(QStringLiteral("ReadOne"))).waitForFinished();
  if (alive && reply.type() == QDBusMessage::ErrorMessage &&
      reply.errorName() == QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod")) {
    // An older portal has only Read.
    reply = co_await qCoro(call(QStringLiteral("Read"))).waitForFinished();
  }
  if (reply.type() == QDBusMessage::ErrorMessage) co_return Read{{}, errorOf(reply)};
  if (reply.signature() != QStringLiteral("v") || reply.arguments().isEmpty()) {
    co_return Read{{}, QStringLiteral("reply of signature ") + reply.signature()};
  }
  co_return Read{reply.arguments().constFirst(), {}};
}

QCoro::Task<std::optional<Argb>> SettingsPortal::accent() {
  const Read r = co_await read(accentKey);
  if (!r.error.isEmpty()) {
    qDebug().noquote() << "Pylo: no accent from the Settings portal (" + r.error + ")";
    co_return std::nullopt;
  }
  co_return accentFromPortal(r.value);
}

QCoro::Task<std::optional<PortalColorScheme>> SettingsPortal::colorScheme() {
  const Read r = co_await read(schemeKey);
  if (!r.error.isEmpty()) {
    qDebug().noquote() << "Pylo: no colour scheme from the Settings portal (" + r.error + ")";
    co_return std::nullopt;
  }
  co_return colorSchemeFromPortal(r.value);
}

QCoro::Task<std::optional<AccessibilityLook>> SettingsPortal::accessibility() {
  const Read animations = co_await read(animationsKey, gnomeInterface);
  const Read contrast = co_await read(contrastKey);
  const Read highContrast = co_await read(highContrastKey, gnomeAccessibility);
  co_return accessibilityFrom(animations.value, contrast.value, highContrast.value);
}

void SettingsPortal::listenAccessibility(std::function<void()> listener) {
  if (subscribe()) accessibilityListeners_ << std::move(listener);
}

std::optional<AccessibilityLook> SettingsPortal::accessibilityFrom(const QVariant& animations, const QVariant& contrast,
                                                                   const QVariant& highContrast) {
  const QVariant moving = unwrap(animations);
  const QVariant appearanceContrast = unwrap(contrast);
  const QVariant desktopContrast = unwrap(highContrast);
  const bool hasMotion = moving.userType() == QMetaType::Bool;
  const bool hasContrast = appearanceContrast.userType() == QMetaType::UInt;
  const bool hasHighContrast = desktopContrast.userType() == QMetaType::Bool;
  if (!hasMotion && !hasContrast && !hasHighContrast) return std::nullopt;
  AccessibilityLook look;
  look.reduceMotion = hasMotion && !moving.toBool();
  look.highContrast = hasContrast ? appearanceContrast.toUInt() == 1 : hasHighContrast && desktopContrast.toBool();
  return look;
}

void SettingsPortal::listen(AccentListener listener) {
  if (subscribe()) accentListeners_ << std::move(listener);
}

void SettingsPortal::listenColorScheme(ColorSchemeListener listener) {
  if (subscribe()) schemeListeners_ << std::move(listener);
}

bool SettingsPortal::subscribe() {
  if (subscribed_) return true;
  subscribed_ = bus_.connect(service, portalPath, settingsInterface, QStringLiteral("SettingChanged"),
                             QStringLiteral("ssv"), this, SLOT(settingChanged(QString, QString, QDBusVariant)));
  if (!subscribed_) {
    qDebug().noquote() << "Pylo: cannot hear the accent change (" + bus_.lastError().name() + ")";
  }
  return subscribed_;
}

void SettingsPortal::settingChanged(const QString& space, const QString& key, const QDBusVariant& value) {
  if ((space == gnomeInterface && key == animationsKey) || (space == appearance && key == contrastKey) ||
      (space == gnomeAccessibility && key == highContrastKey)) {
    for (const auto& listener : std::as_const(accessibilityListeners_)) listener();
    return;
  }
  if (space != appearance) return;
  const QVariant wrapped = QVariant::fromValue(value);
  if (key == accentKey) {
    const std::optional<Argb> colour = accentFromPortal(wrapped);
    for (const auto& listener : std::as_const(accentListeners_)) listener(colour);
  } else if (key == schemeKey) {
    const std::optional<PortalColorScheme> scheme = colorSchemeFromPortal(wrapped);
    for (const auto& listener : std::as_const(schemeListeners_)) listener(scheme);
  }
}

std::optional<Argb> SettingsPortal::accentFromPortal(const QVariant& wrapped) {
  const QVariant value = unwrap(wrapped);
  if (value.userType() != qMetaTypeId<QDBusArgument>()) return std::nullopt;
  const QDBusArgument argument = value.value<QDBusArgument>();
  if (argument.currentSignature() != QStringLiteral("(ddd)")) return std::nullopt;
  double rgb[3] = {0, 0, 0};
  argument.beginStructure();
  argument >> rgb[0] >> rgb[1] >> rgb[2];
  argument.endStructure();
  int channels[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    if (std::isnan(rgb[i]) || rgb[i] < 0 || rgb[i] > 1) return std::nullopt;
    channels[i] = std::clamp(int(std::lround(rgb[i] * 255)), 0, 255);
  }
  return colour::argb(255, channels[0], channels[1], channels[2]);
}

std::optional<PortalColorScheme> SettingsPortal::colorSchemeFromPortal(const QVariant& wrapped) {
  const QVariant value = unwrap(wrapped);
  if (value.userType() != QMetaType::UInt) return std::nullopt;
  switch (value.toUInt()) {
    case 0: return PortalColorScheme::none;
    case 1: return PortalColorScheme::dark;
    case 2: return PortalColorScheme::light;
    default: return std::nullopt;
  }
}

}  // namespace pylo
