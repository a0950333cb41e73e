#include "core/startup/app_locale.h"

#include <gtest/gtest.h>

#include "core/startup/startup_problem.h"

namespace pylo {
namespace {

QList<LocaleTag> tags(std::initializer_list<const char*> names) {
  QList<LocaleTag> list;
  for (const char* name : names) list.append(LocaleTag::parse(QString::fromLatin1(name)));
  return list;
}

QString nameOf(const LocaleTag& tag) { return tag.script.isEmpty() ? tag.language : tag.language + u'_' + tag.script; }

struct LocaleCase {
  const char* name;
  const char* setting;
  QList<LocaleTag> system;
  const char* expected;
};

class AppLocales : public testing::TestWithParam<LocaleCase> {};

TEST_P(AppLocales, ResolveTheSettingOrTheSystemWithEnglishAsFallback) {
  const LocaleCase& c = GetParam();
  EXPECT_EQ(nameOf(appLocale(QString::fromLatin1(c.setting), c.system)), QString::fromLatin1(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Table, AppLocales,
    testing::Values(LocaleCase{"underscoreScript", "zh_Hant", tags({"en"}), "zh_Hant"},
                    LocaleCase{"dashScript", "zh-Hant", tags({"en"}), "zh_Hant"},
                    LocaleCase{"regionDropped", "zh_CN", tags({"ja"}), "zh"},
                    LocaleCase{"brazil", "pt_BR", tags({"en"}), "pt"},
                    LocaleCase{"german", "de", tags({"fr"}), "de"},
                    LocaleCase{"unsupportedSetting", "sv", tags({"fr"}), "en"},
                    LocaleCase{"deprecatedCode", "in", tags({"en"}), "id"},
                    LocaleCase{"systemFirst", "", tags({"fr-CA", "de"}), "fr"},
                    LocaleCase{"systemSecond", "", tags({"sv-SE", "de-DE"}), "de"},
                    LocaleCase{"systemScript", "", tags({"zh-Hant-TW"}), "zh_Hant"},
                    LocaleCase{"systemUnsupported", "", tags({"sv", "fi"}), "en"},
                    LocaleCase{"systemEmpty", "", tags({}), "en"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AppLocale, EnglishIsTheFallbackEvenWhenItIsNotFirst) {
  EXPECT_EQ(nameOf(resolveAppLocale(tags({"sv"}), tags({"de", "fr", "en"}))), QStringLiteral("en"));
  EXPECT_EQ(nameOf(resolveAppLocale(tags({"sv"}), tags({"de", "fr"}))), QStringLiteral("de"));
  EXPECT_EQ(supportedLocales().size(), 20);
}

TEST(AppLanguage, TellsOnlyOfARealChange) {
  QString setting;
  QList<LocaleTag> system = tags({"fr"});
  AppLanguage language([&] { return setting; }, [&] { return system; });
  int told = 0;
  QObject::connect(&language, &AppLanguage::changed, [&] { ++told; });
  EXPECT_EQ(nameOf(language.locale()), QStringLiteral("fr"));
  language.check();
  EXPECT_EQ(told, 0);
  system = tags({"de"});
  language.check();
  EXPECT_EQ(told, 1);
  EXPECT_EQ(language.words().language(), l10n::Language::de);
  setting = QStringLiteral("de");
  language.check();
  EXPECT_EQ(told, 1);
}

struct FailureLocaleCase {
  const char* name;
  std::optional<QString> saved;
  QList<LocaleTag> system;
  const char* expected;
};

class FailureLocales : public testing::TestWithParam<FailureLocaleCase> {};

TEST_P(FailureLocales, PickTheSavedLanguageThenTheSystemsThenEnglish) {
  const FailureLocaleCase& c = GetParam();
  EXPECT_EQ(nameOf(failureLocale(c.saved, c.system)), QString::fromLatin1(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Table, FailureLocales,
    testing::Values(FailureLocaleCase{"saved", QStringLiteral("de"), tags({"fr"}), "de"},
                    FailureLocaleCase{"emptyFollowsSystem", QString(), tags({"fr-CA"}), "fr"},
                    FailureLocaleCase{"unknownFollowsSystem", std::nullopt, tags({"sv", "ja"}), "ja"},
                    FailureLocaleCase{"scriptMatchesNone", QStringLiteral("zh_Hant"), tags({"es"}), "es"},
                    FailureLocaleCase{"nothingGivesEnglish", std::nullopt, tags({"sv"}), "en"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pylo
