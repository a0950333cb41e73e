#pragma once

#include <QString>
#include <QStringView>
#include <initializer_list>
#include <optional>
#include <variant>

namespace pylo::l10n {

// The 20 catalogues, in the order of the supported-locales list.
enum class Language { ar, az, de, en, es, fr, hi, id, it, ja, ko, nl, pl, pt, ru, tr, uk, vi, zh, zhHant };
inline constexpr int kLanguageCount = 20;

// The code of the language's data file and entry lines ("zh-Hant").
QString languageCode(Language language);
// The canonical locale name the plural rules and number formats are asked with ("zh_Hant").
QString localeNameOf(Language language);
std::optional<Language> languageFromCode(QStringView code);

// One row of the generated key table: name, choice nesting ("s1p0": select on argument 1,
// then plural on argument 0) and the number of arguments.
struct KeyInfo {
  const char* name;
  const char* choices;
  int argCount;
};
extern const KeyInfo kKeys[];
extern const int kKeyCount;

// One argument of a message: an integer, a real or a text.
class MessageArg {
 public:
  MessageArg(qint64 value) : value_(value) {}
  MessageArg(int value) : value_(qint64(value)) {}
  MessageArg(double value) : value_(value) {}
  MessageArg(const QString& value) : value_(value) {}
  MessageArg(const char* value) : value_(QString::fromUtf8(value)) {}

  // The whole number a plural chooses by; none for a real with a fraction.
  std::optional<qint64> wholeNumber() const;
  double number() const;
  // The text that selects a case.
  QString choice() const;
  // Plain form: ASCII digits without grouping, or the text unchanged.
  QString plain() const;
  // Locale-grouped form for "{n,number}".
  QString grouped(Language language) const;

 private:
  std::variant<qint64, double, QString> value_;
};

// Base of the generated `L`: the language, and the shared lookup every accessor calls.
// Immutable and cheap to copy; all languages' data stay loaded once read.
class Catalogue {
 public:
  explicit Catalogue(Language language = Language::en) : language_(language) {}

  Language language() const { return language_; }
  QString localeName() const { return localeNameOf(language_); }

  static std::optional<int> keyIndex(QStringView name);
  // A message by its key name, for code that stores or maps keys (empty when no such key).
  QString textOf(QStringView key, std::initializer_list<MessageArg> args = {}) const;

 protected:
  QString lookupText(int key) const;
  QString formatMessage(int key, std::initializer_list<MessageArg> args) const;

 private:
  Language language_;
};

// The CLDR cardinal category of a whole count in a language ("zero", "one", ... "other").
QString pluralCategory(Language language, qint64 count);
QString pluralCategoryOf(Language language, double value);

// Whether the language's own data file gives a text for the key (no fallback).
bool hasOwnText(Language language, int key);

}  // namespace pylo::l10n
