#include "ui/settings/language_choices.h"

namespace pylo {

const QList<LanguageChoice>& languageChoices() {
  static const QList<LanguageChoice> choices{
      {QStringLiteral("en"), QStringLiteral("English")},
      {QStringLiteral("es"), QStringLiteral("Español")},
      {QStringLiteral("fr"), QStringLiteral("Français")},
      {QStringLiteral("de"), QStringLiteral("Deutsch")},
      {QStringLiteral("it"), QStringLiteral("Italiano")},
      {QStringLiteral("pt"), QStringLiteral("Português (Brasil)")},
      {QStringLiteral("nl"), QStringLiteral("Nederlands")},
      {QStringLiteral("pl"), QStringLiteral("Polski")},
      {QStringLiteral("tr"), QStringLiteral("Türkçe")},
      {QStringLiteral("az"), QStringLiteral("Azərbaycanca")},
      {QStringLiteral("ru"), QStringLiteral("Русский")},
      {QStringLiteral("uk"), QStringLiteral("Українська")},
      {QStringLiteral("ar"), QStringLiteral("العربية")},
      {QStringLiteral("hi"), QStringLiteral("हिन्दी")},
      {QStringLiteral("id"), QStringLiteral("Bahasa Indonesia")},
      {QStringLiteral("vi"), QStringLiteral("Tiếng Việt")},
      {QStringLiteral("ja"), QStringLiteral("日本語")},
      {QStringLiteral("ko"), QStringLiteral("한국어")},
      {QStringLiteral("zh"), QStringLiteral("简体中文")},
      {QStringLiteral("zh_Hant"), QStringLiteral("繁體中文")},
  };
  return choices;
}

QString languageNameOf(const QString& code) {
  for (const LanguageChoice& choice : languageChoices())
    if (choice.code == code) return choice.name;
  return QStringLiteral("English");
}

}  // namespace pylo
