#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

#include "core/text/dates.h"
#include "l10n/lookup.h"

namespace pylo {

// The 20 locales the catalogue speaks, in order: ar ... zh, then zh with the script Hant.
QList<LocaleTag> supportedLocales();

// "zh_Hant" and "zh-Hant" keep the script; a region ("pt_BR") is dropped.
LocaleTag localeFromCode(const QString& code);

// The toolkit's basic locale-list resolution, with English moved to the front of the
// supported list so that it is the fallback.
LocaleTag resolveAppLocale(const QList<LocaleTag>& preferred, const QList<LocaleTag>& supported);

// The system's preferred locales, in the system's order.
QList<LocaleTag> systemLocales();

// The language setting ("" follows the system) resolved against the supported locales.
LocaleTag appLocale(const QString& languageSetting, const QList<LocaleTag>& system = systemLocales());

bool sameLocale(const LocaleTag& a, const LocaleTag& b);
// The same locale as the date and time texts take it.
inline UiLocale uiLocaleOf(const LocaleTag& tag) { return {tag.language, tag.script, tag.country}; }

// The current locale of the services outside the screens. `check` resolves again and tells
// listeners only of a real change; it runs on every settings change and when the system's
// languages change.
class AppLanguage : public QObject {
  Q_OBJECT
 public:
  AppLanguage(std::function<QString()> languageSetting,
              std::function<QList<LocaleTag>()> system = &systemLocales);

  const LocaleTag& locale() const { return locale_; }
  L words() const { return lookupL(locale_); }
  void check();

 signals:
  void changed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<QString()> languageSetting_;
  std::function<QList<LocaleTag>()> system_;
  LocaleTag locale_;
};

}  // namespace pylo
