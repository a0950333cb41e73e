#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>
#include <set>
#include <vector>

#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/strenum.h>

#include "l10n/lookup.h"

namespace pylo {
namespace {

using l10n::Language;

QJsonObject dataOf(Language language) {
  QFile file(QStringLiteral(":/l10n/%1.json").arg(l10n::languageCode(language)));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
  return QJsonDocument::fromJson(file.readAll()).object();
}

// Placeholder indices ("{n}", "{n,number}") of every case of a text; {10000,number} is a
// constant. A plain scan: this runs over every text of every language.
void collect(const QJsonValue& v, int argCount, std::set<int>& out) {
  if (v.isObject()) {
    for (const auto& c : v.toObject()) collect(c, argCount, out);
    return;
  }
  const QString s = v.toString();
  for (qsizetype open = s.indexOf(u'{'); open >= 0; open = s.indexOf(u'{', open + 1)) {
    qsizetype i = open + 1;
    qint64 n = 0;
    while (i < s.size() && i - open <= 9 && s[i] >= u'0' && s[i] <= u'9') n = n * 10 + (s[i++].unicode() - '0');
    if (i == open + 1) continue;
    if (QStringView(s).mid(i).startsWith(u",number")) i += 7;
    if (i < s.size() && s[i] == u'}' && (n < argCount || n != 10000)) out.insert(int(n));
  }
}

std::set<int> pluralArgs(const l10n::KeyInfo& key) {
  std::set<int> out;
  for (const char* c = key.choices; c[0] && c[1]; c += 2)
    if (c[0] == 'p') out.insert(c[1] - '0');
  return out;
}

std::set<int> without(std::set<int> s, const std::set<int>& drop) {
  for (int d : drop) s.erase(d);
  return s;
}

TEST(CatalogueData, EveryKeyHasAnEnglishText) {
  const QJsonObject en = dataOf(Language::en);
  for (int i = 0; i < l10n::kKeyCount; ++i)
    EXPECT_TRUE(en.contains(QLatin1String(l10n::kKeys[i].name))) << l10n::kKeys[i].name;
}

TEST(CatalogueData, EveryTextCarriesThePlaceholdersOfItsKey) {
  // English's placeholders once per key, less the plural counts (a plural's count may be
  // spelled out in some cases of some languages).
  const QJsonObject en = dataOf(Language::en);
  std::vector<std::set<int>> want(l10n::kKeyCount), counts(l10n::kKeyCount);
  for (int i = 0; i < l10n::kKeyCount; ++i) {
    const auto& key = l10n::kKeys[i];
    counts[i] = pluralArgs(key);
    collect(en.value(QLatin1String(key.name)), key.argCount, want[i]);
    want[i] = without(want[i], counts[i]);
  }
  for (int lang = 0; lang < l10n::kLanguageCount; ++lang) {
    const QJsonObject texts = Language(lang) == Language::en ? en : dataOf(Language(lang));
    for (int i = 0; i < l10n::kKeyCount; ++i) {
      const auto& key = l10n::kKeys[i];
      const QJsonValue t = texts.value(QLatin1String(key.name));
      if (t.isUndefined()) continue;
      std::set<int> got;
      collect(t, key.argCount, got);
      EXPECT_EQ(without(got, counts[i]), want[i])
          << l10n::languageCode(Language(lang)).toStdString() << " " << key.name;
      for (int n : got) EXPECT_LT(n, key.argCount) << key.name;
    }
  }
}

// The scan finds what the data's placeholder syntax writes, and nothing else.
TEST(CatalogueData, PlaceholderScanReadsTheDataSyntax) {
  std::set<int> got;
  collect(QJsonValue(QStringLiteral("{0} and {1,number}, {10000,number} {x} {} {2 {{3}")), 4, got);
  EXPECT_EQ(got, (std::set<int>{0, 1, 3}));
  got.clear();
  collect(QJsonValue(QStringLiteral("{12}")), 2, got);
  EXPECT_EQ(got, (std::set<int>{12}));
}

std::set<QString> cldrCategories(Language language) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::PluralRules> rules(
      icu::PluralRules::forLocale(icu::Locale(l10n::localeNameOf(language).toLatin1().constData()), status));
  std::unique_ptr<icu::StringEnumeration> keywords(rules->getKeywords(status));
  std::set<QString> out;
  while (const icu::UnicodeString* k = keywords->snext(status))
    out.insert(QString(reinterpret_cast<const QChar*>(k->getBuffer()), k->length()));
  return out;
}

void checkPluralLevels(const QJsonValue& v, const char* choices, const std::set<QString>& allowed,
                       const char* key) {
  if (!choices[0] || !v.isObject()) return;
  const QJsonObject cases = v.toObject();
  EXPECT_TRUE(cases.contains(QLatin1String("other"))) << key;
  for (auto it = cases.begin(); it != cases.end(); ++it) {
    if (choices[0] == 'p') {
      EXPECT_TRUE(allowed.count(it.key())) << key << " " << it.key().toStdString();
    }
    checkPluralLevels(it.value(), choices + 2, allowed, key);
  }
}

// Every plural case is one the language's rules know, or one that an exact 0, 1 or 2 reaches.
TEST(CatalogueData, PluralCasesExistInTheLanguage) {
  for (int lang = 0; lang < l10n::kLanguageCount; ++lang) {
    auto allowed = cldrCategories(Language(lang));
    allowed.insert({QStringLiteral("zero"), QStringLiteral("one"), QStringLiteral("two")});
    const QJsonObject texts = dataOf(Language(lang));
    for (int i = 0; i < l10n::kKeyCount; ++i) {
      const auto& key = l10n::kKeys[i];
      checkPluralLevels(texts.value(QLatin1String(key.name)), key.choices, allowed, key.name);
    }
  }
}

// Every language gives its own text for every key; traditional Chinese may take the
// simplified text where the characters are the same.
TEST(CatalogueData, EveryLanguageHasEveryKey) {
  for (int lang = 0; lang < l10n::kLanguageCount; ++lang) {
    const Language language = Language(lang);
    const Language source = language == Language::zhHant ? Language::zh : language;
    for (int key = 0; key < l10n::kKeyCount; ++key) {
      EXPECT_TRUE(l10n::hasOwnText(language, key) || l10n::hasOwnText(source, key))
          << l10n::languageCode(language).toStdString() << " " << l10n::kKeys[key].name;
    }
  }
}

QString flatText(const QJsonValue& v) {
  if (!v.isObject()) return v.toString();
  QStringList parts;
  for (const auto& c : v.toObject()) parts << flatText(c);
  return parts.join(u' ');
}

// The English words of a text, less placeholders and the names every language keeps.
int englishWords(QString text) {
  static const QStringList kept = {
      "Pylo", "Google Fonts", "ListenBrainz", "Telegram", "Jellyfin", "Application ID", "Shift",
      "BPM", "XL", "dB", "kHz", "Hz", "R&B", "Lo-fi", "Beta", "Podcast"};
  static const QRegularExpression placeholder(QStringLiteral("\\{[^}]*\\}"));
  static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
  text.remove(placeholder);
  for (const QString& name : kept) text.remove(name);
  int count = 0;
  for (auto it = word.globalMatch(text); it.hasNext(); it.next()) ++count;
  return count;
}

// A text the same as the English is a name or a word the language shares (German "Album");
// a sentence in English, or any English word in a language of another script, is a slip.
TEST(CatalogueData, NoTextIsLeftInEnglish) {
  const std::set<Language> otherScripts = {Language::ar, Language::hi, Language::ja, Language::ko,
                                           Language::ru, Language::uk, Language::zh, Language::zhHant};
  const QJsonObject en = dataOf(Language::en);
  for (int lang = 0; lang < l10n::kLanguageCount; ++lang) {
    const Language language = Language(lang);
    if (language == Language::en) continue;
    const int most = otherScripts.count(language) ? 0 : 2;
    const QJsonObject texts = dataOf(language);
    for (auto it = texts.begin(); it != texts.end(); ++it) {
      if (it.value() != en.value(it.key())) continue;
      EXPECT_LE(englishWords(flatText(it.value())), most)
          << l10n::languageCode(language).toStdString() << " " << it.key().toStdString();
    }
  }
}

TEST(CatalogueData, EnglishWordsSkipPlaceholdersAndKeptNames) {
  EXPECT_EQ(englishWords(QStringLiteral("{0} BPM")), 0);
  EXPECT_EQ(englishWords(QStringLiteral("Pylo · {0}")), 0);
  EXPECT_EQ(englishWords(QStringLiteral("Open {0} in Pylo")), 2);
  EXPECT_EQ(englishWords(QStringLiteral("Google Fonts a")), 0);
}

bool isSyllable(QChar c) { return c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3; }

// Where the Korean word joiner may stand: inside a word, next to a syllable, never doubled.
std::vector<QString> joinerFaults(const QString& text) {
  const QChar wj(0x2060);
  std::vector<QString> faults;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    const QChar prev = i > 0 ? text[i - 1] : QChar();
    if (c == wj) {
      const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
      if (!isSyllable(next)) faults.push_back(QStringLiteral("joiner not before a syllable at %1").arg(i));
      if (prev.isSpace() || prev == wj) faults.push_back(QStringLiteral("joiner after a space or joiner at %1").arg(i));
    } else if (isSyllable(c) && (isSyllable(prev) || (prev.isLetterOrNumber() && prev.unicode() < 0x80) || prev == u'}')) {
      faults.push_back(QStringLiteral("no joiner before the syllable at %1").arg(i));
    }
  }
  return faults;
}

void checkKorean(const QJsonValue& v, const char* key) {
  if (v.isObject()) {
    for (const auto& c : v.toObject()) checkKorean(c, key);
    return;
  }
  for (const auto& fault : joinerFaults(v.toString()))
    ADD_FAILURE() << key << ": " << fault.toStdString() << " in " << v.toString().toStdString();
}

TEST(KoreanJoiner, RuleFindsEveryFault) {
  const QString wj(QChar(0x2060));
  EXPECT_TRUE(joinerFaults(QStringLiteral("폴") + wj + QStringLiteral("더 {0}") + wj + QStringLiteral("개")).empty());
  EXPECT_FALSE(joinerFaults(QStringLiteral("폴더")).empty());
  EXPECT_FALSE(joinerFaults(QStringLiteral("{0}개")).empty());
  EXPECT_FALSE(joinerFaults(QStringLiteral("Pylo에서")).empty());
  EXPECT_FALSE(joinerFaults(QStringLiteral("폴 ") + wj + QStringLiteral("더")).empty());
  EXPECT_TRUE(joinerFaults(QStringLiteral("“폴") + wj + QStringLiteral("더”를")).empty());
}

TEST(KoreanJoiner, EveryKoreanTextFollowsTheRule) {
  const QJsonObject ko = dataOf(Language::ko);
  for (auto it = ko.begin(); it != ko.end(); ++it) checkKorean(it.value(), it.key().toUtf8().constData());
}

TEST(KoreanJoiner, NoOtherLanguageUsesIt) {
  for (int lang = 0; lang < l10n::kLanguageCount; ++lang) {
    if (Language(lang) == Language::ko) continue;
    const QByteArray raw = QJsonDocument(dataOf(Language(lang))).toJson();
    EXPECT_FALSE(QString::fromUtf8(raw).contains(QChar(0x2060))) << l10n::languageCode(Language(lang)).toStdString();
  }
}

}  // namespace
}  // namespace pylo
