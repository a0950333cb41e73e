#include "ui/themes/theme_words.h"

#include <QLocale>

#include "l10n/lookup.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

QString tokenWords(const L& words, const QString& token) {
  if (token == u"ink") return words.thmTokTitles();
  if (token == u"secondary") return words.thmTokSupporting();
  if (token == u"tertiary") return words.thmTokCaptions();
  if (token == u"dangerText") return words.thmTokWarnings();
  if (token == u"placeholder") return words.thmTokHints();
  if (token == u"quaternary") return words.thmTokIcons();
  if (token == u"onDanger") return words.thmTokOnDanger();
  return token;
}

QString groundWords(const L& words, const QString& ground) {
  if (ground == u"page") return words.thmGroundPage();
  if (ground == u"surface") return words.thmGroundSheets();
  if (ground == u"surfaceHigh") return words.thmGroundDialogs();
  if (ground == u"danger") return words.thmGroundDanger();
  if (ground == u"navBar") return words.thmGroundNavBar();
  if (ground == u"miniPlayer") return words.thmGroundMiniPlayer();
  if (ground == u"player") return words.thmGroundPlayer();
  if (ground == u"card") return words.thmGroundCards();
  return words.thmGroundFields();
}

}  // namespace

QString accentLabel(const L& words, PyloAccent accent) {
  switch (accent) {
    case PyloAccent::mono: return words.thMono();
    case PyloAccent::pylo: return u"Pylo"_s;
    case PyloAccent::amber: return words.thAmber();
    case PyloAccent::teal: return words.thTeal();
    case PyloAccent::rose: return words.thRose();
    case PyloAccent::lime: return words.thLime();
  }
  return {};
}

QString themePresetLabel(const L& words, ThemePreset preset) {
  switch (preset) {
    case ThemePreset::slate: return words.thSlate();
    case ThemePreset::black: return words.thBlack();
    case ThemePreset::midnight: return words.thMidnight();
    case ThemePreset::ember: return words.thEmber();
  }
  return {};
}

QString issueWords(const L& words, const PyloThemeIssue& issue, const QString& localeName) {
  QLocale locale(QString(localeName).replace(u'-', u'_'));
  if (locale.language() == QLocale::C) locale = QLocale(QLocale::English);
  const QString appearance = issue.brightness == Brightness::light ? words.appearanceLight() : words.appearanceDark();
  return words.thmIssue(appearance, tokenWords(words, issue.token), groundWords(words, issue.ground),
                        locale.toString(issue.ratio, 'f', 1), locale.toString(issue.minimum, 'f', 1));
}

}  // namespace pylo
