#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include <qcoro/qcorotask.h>

namespace pylo {

class Preferences;

// The appearance and theme keys: accent, theme, backdrop, window effects and press feedback.
class AppearanceSettings {
 public:
  explicit AppearanceSettings(Preferences& preferences) : prefs_(&preferences) {}

  QString accentName() const;
  QCoro::Task<> setAccentName(const QString& value);
  std::optional<qint64> customAccentValue() const;
  QCoro::Task<> setCustomAccentValue(qint64 argb);
  bool themeAccentOn() const;
  QCoro::Task<> setThemeAccentOn(bool value);
  QString themePresetName() const;
  QCoro::Task<> setThemePresetName(const QString& value);
  std::optional<qint64> customThemeValue() const;
  QCoro::Task<> setCustomThemeValue(qint64 argb);
  std::optional<QString> themeDocument() const;
  QCoro::Task<> setThemeDocument(const std::optional<QString>& value);
  QStringList customThemes() const;
  QCoro::Task<> setCustomThemes(const QStringList& value);
  std::optional<QString> backdropRaw() const;
  QCoro::Task<> setBackdropRaw(const QString& value);
  std::optional<QString> backgroundImagePath() const;
  QCoro::Task<> setBackgroundImagePath(const std::optional<QString>& value);
  std::optional<QString> bakedBackdropRaw() const;
  // None removes the key.
  QCoro::Task<> setBakedBackdropRaw(const std::optional<QString>& value);
  bool transparentWindow() const;
  QCoro::Task<> setTransparentWindow(bool value);
  // "light", "dark", or anything else (none included) for following the system.
  std::optional<QString> appearance() const;
  QCoro::Task<> setAppearance(const QString& value);
  bool reduceEffects() const;
  QCoro::Task<> setReduceEffects(bool value);
  bool reduceMotion() const;
  QCoro::Task<> setReduceMotion(bool value);
  bool haptics() const;
  QCoro::Task<> setHaptics(bool value);
  bool artTintOn() const;
  QCoro::Task<> setArtTintOn(bool value);
  bool fontShareConfirmed() const;
  QCoro::Task<> setFontShareConfirmed(bool value);

 private:
  Preferences* prefs_;
};

}  // namespace pylo
