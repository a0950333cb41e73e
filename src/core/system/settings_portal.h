#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>

#include "core/system/system_accent.h"

namespace pylo {

// The "color-scheme" of the desktop: no preference, dark or light.
enum class PortalColorScheme { none, dark, light };
using ColorSchemeListener = std::function<void(std::optional<PortalColorScheme>)>;

// What the desktop's accessibility settings ask of the interface.
struct AccessibilityLook {
  bool reduceMotion = false;
  bool highContrast = false;

  bool operator==(const AccessibilityLook&) const = default;
};

// The appearance settings of the desktop settings portal on the session bus.
class SettingsPortal : public QObject, public SystemAccentSource {
  Q_OBJECT
 public:
  explicit SettingsPortal(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);

  QCoro::Task<std::optional<Argb>> accent() override;
  void listen(AccentListener listener) override;
  QCoro::Task<std::optional<PortalColorScheme>> colorScheme();
  void listenColorScheme(ColorSchemeListener listener);
  // Reduced motion (the desktop's animations switched off) and high contrast (the appearance's
  // "contrast", else the desktop's high-contrast switch); none when the portal holds neither.
  QCoro::Task<std::optional<AccessibilityLook>> accessibility();
  // One of those settings changed; read them again.
  void listenAccessibility(std::function<void()> listener);

  // The look from the three settings as the portal answered them (invalid when absent).
  static std::optional<AccessibilityLook> accessibilityFrom(const QVariant& animations, const QVariant& contrast,
                                                            const QVariant& highContrast);

  // An opaque colour from the portal's (ddd) value, each member 0 to 1; none for any other shape.
  static std::optional<Argb> accentFromPortal(const QVariant& value);
  // The scheme from the portal's unsigned value; none for any other shape or number.
  static std::optional<PortalColorScheme> colorSchemeFromPortal(const QVariant& value);

 private slots:
  void settingChanged(const QString& space, const QString& key, const QDBusVariant& value);

 private:
  struct Read {
    QVariant value;
    QString error;
  };
  QCoro::Task<Read> read(QString key, QString space = QStringLiteral("org.freedesktop.appearance"));
  bool subscribe();

  QDBusConnection bus_;
  bool subscribed_ = false;
  QList<AccentListener> accentListeners_;
  QList<ColorSchemeListener> schemeListeners_;
  QList<std::function<void()>> accessibilityListeners_;
};

}  // namespace pylo
