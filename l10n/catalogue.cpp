#include "l10n/catalogue.h"
#include "l10n/fallback.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <array>
#include <memory>
#include <mutex>
#include <vector>

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

namespace pylo::l10n {

namespace {

constexpr std::array<const char*, kLanguageCount> kCodes = {
    "ar", "az", "de", "en", "es", "fr", "hi", "id", "it", "ja",
    "ko", "nl", "pl", "pt", "ru", "tr", "uk", "vi", "zh", "zh-Hant"};

QString fromIcu(const icu::UnicodeString& s) {
  return QString(reinterpret_cast<const QChar*>(s.getBuffer()), s.length());
}

// What ICU is asked with: the locale name, ASCII digits in every language.
icu::Locale icuLocale(Language language, bool latinDigits) {
  QByteArray name = localeNameOf(language).toLatin1();
  if (latinDigits) name += "@numbers=latn";
  return icu::Locale(name.constData());
}

// One language's texts, indexed by key; undefined where the language gives none.
struct LanguageData {
  std::vector<QJsonValue> byKey;
  std::unique_ptr<icu::PluralRules> plurals;
  std::unique_ptr<icu::number::LocalizedNumberFormatter> numbers;
};

const QHash<QString, int>& indexByName() {
  static const QHash<QString, int> index = [] {
    QHash<QString, int> h;
    h.reserve(kKeyCount);
    for (int i = 0; i < kKeyCount; ++i) h.insert(QString::fromLatin1(kKeys[i].name), i);
    return h;
  }();
  return index;
}

void load(LanguageData& data, Language language) {
  data.byKey.assign(kKeyCount, QJsonValue(QJsonValue::Undefined));
  UErrorCode status = U_ZERO_ERROR;
  data.plurals.reset(icu::PluralRules::forLocale(icuLocale(language, false), status));
  if (U_FAILURE(status)) {
    data.plurals.reset();
    qWarning("Pylo: plural rules unavailable for %s (%s)", kCodes[int(language)], u_errorName(status));
  }
  data.numbers = std::make_unique<icu::number::LocalizedNumberFormatter>(
      icu::number::NumberFormatter::withLocale(icuLocale(language, true))
          .grouping(UNUM_GROUPING_ON_ALIGNED));

  QFile file(QStringLiteral(":/l10n/%1.json").arg(languageCode(language)));
  if (!file.open(QIODevice::ReadOnly)) {
    qWarning("Pylo: catalogue data not readable (%s)", qPrintable(file.fileName()));
    return;
  }
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
  if (!doc.isObject()) {
    qWarning("Pylo: catalogue data not a JSON object (%s: %s)", qPrintable(file.fileName()),
             qPrintable(error.errorString()));
    return;
  }
  const QJsonObject object = doc.object();
  const auto& index = indexByName();
  for (auto it = object.begin(); it != object.end(); ++it) {
    const auto found = index.constFind(it.key());
    if (found != index.constEnd()) data.byKey[*found] = it.value();
  }
}

const LanguageData& dataOf(Language language) {
  static std::array<std::once_flag, kLanguageCount> once;
  static std::array<LanguageData, kLanguageCount> all;
  const int i = int(language);
  std::call_once(once[i], [&] { load(all[i], language); });
  return all[i];
}

// The language's own text, else its fallbacks' in turn.
QJsonValue resolve(Language language, int key) {
  std::optional<Language> from = language;
  QJsonValue v = dataOf(language).byKey[key];
  while (v.isUndefined() && (from = fallbackOf(*from))) v = dataOf(*from).byKey[key];
  return v;
}

QJsonValue pluralCase(const QJsonObject& cases, Language language, const MessageArg& arg) {
  static const std::array<const char*, 3> exact = {"zero", "one", "two"};
  const auto whole = arg.wholeNumber();
  if (whole && *whole >= 0 && *whole <= 2 && cases.contains(QLatin1String(exact[*whole])))
    return cases.value(QLatin1String(exact[*whole]));
  const QString category = whole ? pluralCategory(language, *whole) : pluralCategoryOf(language, arg.number());
  if (cases.contains(category)) return cases.value(category);
  if (category == QLatin1String("two") && cases.contains(QLatin1String("few")))
    return cases.value(QLatin1String("few"));
  return cases.value(QLatin1String("other"));
}

QJsonValue selectCase(const QJsonObject& cases, const QString& choice) {
  if (cases.contains(choice)) return cases.value(choice);
  // An enumeration value written as "Type.value" picks the case "value".
  const qsizetype dot = choice.lastIndexOf(u'.');
  if (dot >= 0 && dot + 1 < choice.size()) {
    const QString tail = choice.mid(dot + 1);
    if (cases.contains(tail)) return cases.value(tail);
  }
  return cases.value(QLatin1String("other"));
}

// Walks the choice levels of a message down to its text.
QString choose(QJsonValue v, const char* choices, Language language,
               std::initializer_list<MessageArg> args) {
  for (const char* c = choices; c[0] && c[1]; c += 2) {
    if (!v.isObject()) break;
    const int arg = c[1] - '0';
    if (arg < 0 || arg >= int(args.size())) return {};
    const MessageArg& a = args.begin()[arg];
    v = c[0] == 'p' ? pluralCase(v.toObject(), language, a)
                    : selectCase(v.toObject(), a.choice());
  }
  return v.toString();
}

// Puts the arguments in at "{n}" and "{n,number}"; an index past the arguments names a
// constant ("{10000,number}").
QString fill(const QString& text, Language language, std::initializer_list<MessageArg> args) {
  if (!text.contains(u'{')) return text;
  QString out;
  out.reserve(text.size() + 16);
  qsizetype i = 0;
  while (i < text.size()) {
    const qsizetype open = text.indexOf(u'{', i);
    if (open < 0) break;
    const qsizetype close = text.indexOf(u'}', open);
    if (close < 0) break;
    const QStringView inner = QStringView(text).mid(open + 1, close - open - 1);
    const bool number = inner.endsWith(u",number");
    bool ok = false;
    const qint64 n = (number ? inner.chopped(7) : inner).toLongLong(&ok);
    out += QStringView(text).mid(i, open - i);
    if (!ok) {
      out += QStringView(text).mid(open, close - open + 1);
    } else if (n < qint64(args.size())) {
      const MessageArg& a = args.begin()[n];
      out += number ? a.grouped(language) : a.plain();
    } else {
      out += number ? MessageArg(n).grouped(language) : QString::number(n);
    }
    i = close + 1;
  }
  out += QStringView(text).mid(i);
  return out;
}

}  // namespace

QString languageCode(Language language) { return QString::fromLatin1(kCodes[int(language)]); }

std::optional<Language> fallbackOf(Language language) {
  if (language == Language::en) return std::nullopt;
  return language == Language::zhHant ? Language::zh : Language::en;
}

QString localeNameOf(Language language) {
  return language == Language::zhHant ? QStringLiteral("zh_Hant") : languageCode(language);
}

std::optional<Language> languageFromCode(QStringView code) {
  for (int i = 0; i < kLanguageCount; ++i)
    if (code == QLatin1String(kCodes[i])) return Language(i);
  return std::nullopt;
}

std::optional<qint64> MessageArg::wholeNumber() const {
  if (auto n = std::get_if<qint64>(&value_)) return *n;
  if (auto d = std::get_if<double>(&value_); d && *d == double(qint64(*d))) return qint64(*d);
  if (std::holds_alternative<QString>(value_)) return 0;
  return std::nullopt;
}

double MessageArg::number() const {
  if (auto n = std::get_if<qint64>(&value_)) return double(*n);
  if (auto d = std::get_if<double>(&value_)) return *d;
  return 0;
}

QString MessageArg::choice() const {
  if (auto s = std::get_if<QString>(&value_)) return *s;
  return plain();
}

QString MessageArg::plain() const {
  if (auto n = std::get_if<qint64>(&value_)) return QString::number(*n);
  if (auto d = std::get_if<double>(&value_)) return QString::number(*d);
  return std::get<QString>(value_);
}

QString MessageArg::grouped(Language language) const {
  const auto& formatter = *dataOf(language).numbers;
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString s;
  if (auto n = std::get_if<qint64>(&value_)) {
    s = formatter.formatInt(*n, status).toString(status);
  } else if (auto d = std::get_if<double>(&value_)) {
    s = formatter.formatDouble(*d, status).toString(status);
  } else {
    return std::get<QString>(value_);
  }
  return U_SUCCESS(status) ? fromIcu(s) : plain();
}

std::optional<int> Catalogue::keyIndex(QStringView name) {
  const auto& index = indexByName();
  const auto found = index.constFind(name.toString());
  if (found == index.constEnd()) return std::nullopt;
  return *found;
}

QString Catalogue::textOf(QStringView key, std::initializer_list<MessageArg> args) const {
  const auto index = keyIndex(key);
  return index ? formatMessage(*index, args) : QString();
}

QString Catalogue::lookupText(int key) const { return resolve(language_, key).toString(); }

QString Catalogue::formatMessage(int key, std::initializer_list<MessageArg> args) const {
  const QString text = choose(resolve(language_, key), kKeys[key].choices, language_, args);
  return fill(text, language_, args);
}

QString pluralCategory(Language language, qint64 count) { return pluralCategoryOf(language, double(count)); }

QString pluralCategoryOf(Language language, double value) {
  const auto& rules = dataOf(language).plurals;
  if (!rules) return QStringLiteral("other");
  return fromIcu(rules->select(value));
}

bool hasOwnText(Language language, int key) { return !dataOf(language).byKey[key].isUndefined(); }

}  // namespace pylo::l10n
