#include "domain/lyrics/romanizer.h"

#include <unicode/translit.h>

#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QStringList>
#include <memory>

#include "core/text/icu_text.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

using Points = QList<char32_t>;

bool isCyrillic(char32_t c) { return c >= 0x0400 && c <= 0x04FF; }
bool isKana(char32_t c) { return (c >= 0x3041 && c <= 0x3096) || (c >= 0x30A1 && c <= 0x30FA); }
bool isScanKana(char32_t c) { return isKana(c) || c == 0x30FC; }
bool isHangul(char32_t c) { return c >= 0xAC00 && c <= 0xD7A3; }
bool isHan(char32_t c) { return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF); }
bool isApostrophe(char32_t c) { return c == 0x27 || c == 0x2019 || c == 0x02BC; }

QString text(char32_t c) { return QString::fromUcs4(&c, 1); }

const QHash<char32_t, QString>& punctuation() {
  static const QHash<char32_t, QString> table{
      {0x3001, u", "_s}, {0xFF0C, u", "_s}, {0x3002, u". "_s}, {0xFF01, u"! "_s}, {0xFF1F, u"? "_s},
      {0x3000, u" "_s},  {0x300C, u"\""_s}, {0x300D, u"\""_s}, {0x300E, u"\""_s}, {0x300F, u"\""_s},
      {0xFF08, u" ("_s}, {0xFF09, u") "_s}, {0x301C, u"~"_s},  {0xFF5E, u"~"_s},  {0x2026, u"…"_s},
      {0xFF1A, u": "_s}, {0xFF1B, u"; "_s}, {0x30FB, u" "_s},
  };
  return table;
}

// Chinese: words whose characters read differently inside them, and characters whose one
// reading is fixed here rather than taken from the transliterator.
struct WordReading {
  char32_t first;
  char32_t second;
  const char16_t* firstReading;
  const char16_t* secondReading;
};

constexpr WordReading kWords[] = {
    {U'银', U'行', u"yín", u"háng"},   {U'銀', U'行', u"yín", u"háng"},   {U'音', U'乐', u"yīn", u"yuè"},
    {U'音', U'樂', u"yīn", u"yuè"},    {U'长', U'城', u"cháng", u"chéng"}, {U'長', U'城', u"cháng", u"chéng"},
    {U'长', U'江', u"cháng", u"jiāng"}, {U'長', U'江', u"cháng", u"jiāng"}, {U'了', U'解', u"liǎo", u"jiě"},
    {U'睡', U'觉', u"shuì", u"jiào"},  {U'睡', U'覺', u"shuì", u"jiào"},
};

const QHash<char32_t, QString>& fixedReadings() {
  static const QHash<char32_t, QString> table{
      {U'的', u"de"_s},  {U'地', u"de"_s},   {U'了', u"le"_s},   {U'着', u"zhe"_s}, {U'们', u"men"_s},
      {U'得', u"dé"_s},  {U'都', u"dōu"_s},  {U'还', u"hái"_s},  {U'重', u"zhòng"_s}, {U'便', u"biàn"_s},
      {U'长', u"zhǎng"_s}, {U'行', u"xíng"_s}, {U'乐', u"lè"_s},  {U'觉', u"jué"_s}, {U'解', u"jiě"_s},
      {U'女', u"nǚ"_s},  {U'绿', u"lǜ"_s},   {U'略', u"lüè"_s},  {U'我', u"wǒ"_s},  {U'你', u"nǐ"_s},
      {U'爱', u"ài"_s},  {U'心', u"xīn"_s},
  };
  return table;
}

// One syllable per character from ICU's Han-Latin transliterator, asked once per character.
class PinyinTable {
 public:
  std::optional<QString> of(char32_t han) {
    if (han < 0x4E00 || han > 0x9FA4) return std::nullopt;
    if (auto fixed = fixedReadings().find(han); fixed != fixedReadings().end()) return *fixed;
    QMutexLocker lock(&mutex_);
    if (auto known = seen_.find(han); known != seen_.end()) return *known;
    std::optional<QString> reading = ask(han);
    seen_.insert(han, reading);
    return reading;
  }

 private:
  std::optional<QString> ask(char32_t han) {
    if (!transliterator_ && !failed_) {
      UErrorCode status = U_ZERO_ERROR;
      transliterator_.reset(icu::Transliterator::createInstance("Han-Latin", UTRANS_FORWARD, status));
      if (U_FAILURE(status)) {
        transliterator_.reset();
        failed_ = true;
      }
    }
    if (!transliterator_) return std::nullopt;
    icu::UnicodeString value{UChar32(han)};
    transliterator_->transliterate(value);
    const QString reading = icutext::fromIcu(value).trimmed();
    if (reading.isEmpty() || reading == text(han)) return std::nullopt;
    const QStringList words = reading.split(u' ', Qt::SkipEmptyParts);
    return words.front();
  }

  QMutex mutex_;
  QHash<char32_t, std::optional<QString>> seen_;
  std::unique_ptr<icu::Transliterator> transliterator_;
  bool failed_ = false;
};

PinyinTable& pinyinTable() {
  static PinyinTable table;
  return table;
}

QString chineseAt(const Points& line, qsizetype i) {
  for (const WordReading& word : kWords) {
    if (i + 1 < line.size() && line[i] == word.first && line[i + 1] == word.second) {
      return QString::fromUtf16(word.firstReading);
    }
    if (i > 0 && line[i - 1] == word.first && line[i] == word.second) return QString::fromUtf16(word.secondReading);
  }
  return pinyinOf(line[i]).value_or(QString());
}

// Hangul
constexpr const char* kInitials[] = {"g", "kk", "n", "d", "tt", "r", "m", "b", "pp", "s",
                                     "ss", "",  "j", "jj", "ch", "k", "t", "p", "h"};
constexpr const char* kVowels[] = {"a",  "ae", "ya", "yae", "eo", "e",  "yeo", "ye", "o",  "wa", "wae",
                                   "oe", "yo", "u",  "wo",  "we", "wi", "yu",  "eu", "ui", "i"};
struct Final {
  const char* plain;
  const char* keep;
  const char* carry;
};
constexpr Final kFinals[] = {
    {"", "", ""},    {"k", "", "g"},  {"k", "", "kk"}, {"k", "k", "s"},  {"n", "", "n"},   {"n", "n", "j"},
    {"n", "", "n"},  {"t", "", "d"},  {"l", "", "r"},  {"k", "l", "g"},  {"m", "l", "m"},  {"l", "l", "b"},
    {"l", "l", "s"}, {"l", "l", "t"}, {"p", "l", "p"}, {"l", "", "r"},   {"m", "", "m"},   {"p", "", "b"},
    {"p", "p", "s"}, {"t", "", "s"},  {"t", "", "ss"}, {"ng", "ng", ""}, {"t", "", "j"},   {"t", "", "ch"},
    {"k", "", "k"},  {"t", "", "t"},  {"p", "", "p"},  {"t", "", ""},
};

QString hangulWord(const Points& run) {
  const qsizetype n = run.size();
  QList<int> initial(n), vowel(n), final(n);
  QStringList initialText(n), finalText(n);
  for (qsizetype k = 0; k < n; ++k) {
    const int s = int(run[k] - 0xAC00);
    initial[k] = s / 588;
    vowel[k] = (s % 588) / 28;
    final[k] = s % 28;
    initialText[k] = QString::fromLatin1(kInitials[initial[k]]);
    finalText[k] = QString::fromLatin1(kFinals[final[k]].plain);
  }
  const auto soften = [](const QString& f) {
    if (f == u"k"_s) return u"ng"_s;
    if (f == u"t"_s) return u"n"_s;
    if (f == u"p"_s) return u"m"_s;
    return f;
  };
  for (qsizetype k = 0; k + 1 < n; ++k) {
    const int F = final[k];
    const int I = initial[k + 1];
    const int V = vowel[k + 1];
    const QString f = QString::fromLatin1(kFinals[F].plain);
    if (F == 0) continue;
    if (I == 11) {
      if (V == 20 && (F == 7 || F == 25)) {
        finalText[k] = QString();
        initialText[k + 1] = F == 7 ? u"j"_s : u"ch"_s;
      } else if (F == 27) {
        finalText[k] = QString();
      } else {
        finalText[k] = QString::fromLatin1(kFinals[F].keep);
        initialText[k + 1] = QString::fromLatin1(kFinals[F].carry);
      }
      continue;
    }
    if ((F == 6 || F == 15 || F == 27) && (I == 0 || I == 3 || I == 12)) {
      initialText[k + 1] = I == 0 ? u"k"_s : I == 3 ? u"t"_s : u"ch"_s;
      finalText[k] = F == 6 ? u"n"_s : F == 15 ? u"l"_s : QString();
    } else if (F == 27 && I == 2) {
      finalText[k] = u"n"_s;
    } else if (I == 18 && (f == u"k"_s || f == u"t"_s || f == u"p"_s)) {
      finalText[k] = QString();
      initialText[k + 1] = f;
    } else if (I == 2 && f == u"l"_s) {
      initialText[k + 1] = u"l"_s;
    } else if (I == 2 || I == 6) {
      finalText[k] = soften(f);
    } else if (I == 5) {
      if (f == u"n"_s || f == u"l"_s) {
        finalText[k] = u"l"_s;
        initialText[k + 1] = u"l"_s;
      } else {
        initialText[k + 1] = u"n"_s;
        finalText[k] = soften(f);
      }
    }
  }
  QString out;
  for (qsizetype k = 0; k < n; ++k) out += initialText[k] + QString::fromLatin1(kVowels[vowel[k]]) + finalText[k];
  return out;
}

// Kana
const QHash<char32_t, QString>& kanaSingles() {
  static const QHash<char32_t, QString> table = [] {
    QHash<char32_t, QString> t;
    const auto add = [&t](const char16_t* kana, const QStringList& readings) {
      const QList<uint> points = QString::fromUtf16(kana).toUcs4();
      for (qsizetype i = 0; i < points.size(); ++i) t.insert(points[i], readings[i]);
    };
    add(u"あいうえお", {u"a"_s, u"i"_s, u"u"_s, u"e"_s, u"o"_s});
    add(u"かきくけこ", {u"ka"_s, u"ki"_s, u"ku"_s, u"ke"_s, u"ko"_s});
    add(u"がぎぐげご", {u"ga"_s, u"gi"_s, u"gu"_s, u"ge"_s, u"go"_s});
    add(u"さしすせそ", {u"sa"_s, u"shi"_s, u"su"_s, u"se"_s, u"so"_s});
    add(u"ざじずぜぞ", {u"za"_s, u"ji"_s, u"zu"_s, u"ze"_s, u"zo"_s});
    add(u"たちつてと", {u"ta"_s, u"chi"_s, u"tsu"_s, u"te"_s, u"to"_s});
    add(u"だぢづでど", {u"da"_s, u"ji"_s, u"zu"_s, u"de"_s, u"do"_s});
    add(u"なにぬねの", {u"na"_s, u"ni"_s, u"nu"_s, u"ne"_s, u"no"_s});
    add(u"はひふへほ", {u"ha"_s, u"hi"_s, u"fu"_s, u"he"_s, u"ho"_s});
    add(u"ばびぶべぼ", {u"ba"_s, u"bi"_s, u"bu"_s, u"be"_s, u"bo"_s});
    add(u"ぱぴぷぺぽ", {u"pa"_s, u"pi"_s, u"pu"_s, u"pe"_s, u"po"_s});
    add(u"まみむめも", {u"ma"_s, u"mi"_s, u"mu"_s, u"me"_s, u"mo"_s});
    add(u"やゆよ", {u"ya"_s, u"yu"_s, u"yo"_s});
    add(u"らりるれろ", {u"ra"_s, u"ri"_s, u"ru"_s, u"re"_s, u"ro"_s});
    add(u"わゐゑを", {u"wa"_s, u"i"_s, u"e"_s, u"o"_s});
    add(u"んゔ", {u"n"_s, u"vu"_s});
    add(u"ぁぃぅぇぉ", {u"a"_s, u"i"_s, u"u"_s, u"e"_s, u"o"_s});
    add(u"ゃゅょゎゕゖ", {u"ya"_s, u"yu"_s, u"yo"_s, u"wa"_s, u"ka"_s, u"ke"_s});
    add(u"ヷヸヹヺ", {u"va"_s, u"vi"_s, u"ve"_s, u"vo"_s});
    return t;
  }();
  return table;
}

const QHash<QString, QString>& kanaPairs() {
  static const QHash<QString, QString> table = [] {
    QHash<QString, QString> t;
    const QList<std::pair<const char16_t*, const char*>> bases{
        {u"き", "k"}, {u"ぎ", "g"}, {u"に", "n"}, {u"ひ", "h"}, {u"び", "b"},  {u"ぴ", "p"},
        {u"み", "m"}, {u"り", "r"}, {u"し", "sh"}, {u"じ", "j"}, {u"ち", "ch"}, {u"ぢ", "j"}};
    for (const auto& [base, consonant] : bases) {
      QString c = QString::fromLatin1(consonant);
      if (c.size() == 1) c += u'y';
      t.insert(QString::fromUtf16(base) + u"ゃ"_s, c + u"a"_s);
      t.insert(QString::fromUtf16(base) + u"ゅ"_s, c + u"u"_s);
      t.insert(QString::fromUtf16(base) + u"ょ"_s, c + u"o"_s);
    }
    const QList<std::pair<const char16_t*, const char*>> more{
        {u"てぃ", "ti"},  {u"でぃ", "di"},  {u"とぅ", "tu"},  {u"どぅ", "du"},  {u"てゅ", "tyu"}, {u"でゅ", "dyu"},
        {u"ふぁ", "fa"},  {u"ふぃ", "fi"},  {u"ふぇ", "fe"},  {u"ふぉ", "fo"},  {u"ふゅ", "fyu"}, {u"うぃ", "wi"},
        {u"うぇ", "we"},  {u"うぉ", "wo"},  {u"ゔぁ", "va"},  {u"ゔぃ", "vi"},  {u"ゔぇ", "ve"},  {u"ゔぉ", "vo"},
        {u"しぇ", "she"}, {u"じぇ", "je"},  {u"ちぇ", "che"}, {u"つぁ", "tsa"}, {u"つぃ", "tsi"}, {u"つぇ", "tse"},
        {u"つぉ", "tso"}, {u"いぇ", "ye"},  {u"くぁ", "kwa"}, {u"ぐぁ", "gwa"}};
    for (const auto& [pair, reading] : more) t.insert(QString::fromUtf16(pair), QString::fromLatin1(reading));
    return t;
  }();
  return table;
}

bool isVowelLetter(QChar c) { return QStringView(u"aiueo").contains(c); }

QString kanaRun(const Points& raw) {
  Points run;
  for (char32_t c : raw) run.append(c >= 0x30A1 && c <= 0x30F6 ? c - 0x60 : c);
  QStringList pieces;
  bool doubling = false;
  for (qsizetype i = 0; i < run.size(); ++i) {
    const char32_t c = run[i];
    if (c == 0x3063) {
      doubling = true;
      continue;
    }
    if (c == 0x30FC) {
      if (!pieces.isEmpty() && !pieces.last().isEmpty() && isVowelLetter(pieces.last().back())) {
        pieces.append(QString(pieces.last().back()));
      }
      continue;
    }
    QString reading;
    if (i + 1 < run.size()) {
      const auto pair = kanaPairs().find(text(c) + text(run[i + 1]));
      if (pair != kanaPairs().end()) {
        reading = *pair;
        ++i;
      }
    }
    if (reading.isEmpty()) reading = kanaSingles().value(c, text(c));
    if (doubling) {
      if (reading.startsWith(u"ch"_s)) {
        reading.prepend(u't');
      } else if (!reading.isEmpty() && !QStringView(u"aiueon").contains(reading.front())) {
        reading.prepend(reading.front());
      }
      doubling = false;
    }
    pieces.append(reading);
  }
  QString out;
  for (qsizetype i = 0; i < pieces.size(); ++i) {
    out += pieces[i];
    if (pieces[i] == u"n"_s && i + 1 < pieces.size() && !pieces[i + 1].isEmpty() &&
        QStringView(u"aiueoy").contains(pieces[i + 1].front())) {
      out += u'\'';
    }
  }
  out.replace(u"konnichiha"_s, u"konnichiwa"_s);
  out.replace(u"konbanha"_s, u"konbanwa"_s);
  return out;
}

// Cyrillic
const QHash<char32_t, QString>& cyrillicGeneral() {
  static const QHash<char32_t, QString> table{
      {U'а', u"a"_s},   {U'б', u"b"_s},   {U'в', u"v"_s},    {U'г', u"g"_s},  {U'д', u"d"_s},  {U'е', u"e"_s},
      {U'ё', u"yo"_s},  {U'ж', u"zh"_s},  {U'з', u"z"_s},    {U'и', u"i"_s},  {U'й', u"y"_s},  {U'к', u"k"_s},
      {U'л', u"l"_s},   {U'м', u"m"_s},   {U'н', u"n"_s},    {U'о', u"o"_s},  {U'п', u"p"_s},  {U'р', u"r"_s},
      {U'с', u"s"_s},   {U'т', u"t"_s},   {U'у', u"u"_s},    {U'ф', u"f"_s},  {U'х', u"kh"_s}, {U'ц', u"ts"_s},
      {U'ч', u"ch"_s},  {U'ш', u"sh"_s},  {U'щ', u"shch"_s}, {U'ъ', QString()}, {U'ы', u"y"_s}, {U'ь', QString()},
      {U'э', u"e"_s},   {U'ю', u"yu"_s},  {U'я', u"ya"_s},   {U'і', u"i"_s},  {U'ї', u"yi"_s}, {U'є', u"ye"_s},
      {U'ґ', u"g"_s},   {U'ў', u"w"_s},   {U'ђ', u"dj"_s},   {U'ћ', u"c"_s},  {U'џ', u"dzh"_s}, {U'љ', u"lj"_s},
      {U'њ', u"nj"_s},  {U'ј', u"j"_s},   {U'ѓ', u"gj"_s},   {U'ќ', u"kj"_s}, {U'ѕ', u"dz"_s}, {0x27, QString()},
      {0x2019, QString()}, {0x02BC, QString()},
  };
  return table;
}

char32_t lower(char32_t c) { return char32_t(QChar::toLower(c)); }
bool isUpper(char32_t c) { return lower(c) != c; }

std::optional<QString> schemeLetter(CyrillicScheme scheme, char32_t c, std::optional<char32_t> previous, bool atStart,
                                    bool last) {
  const bool afterVowel = !previous || QStringView(u"аеёиоуыэюяіїєўъь'’").contains(QChar(char16_t(*previous)));
  switch (scheme) {
    case CyrillicScheme::russian:
      if (c == U'е') return afterVowel ? u"ye"_s : u"e"_s;
      if (c == U'ё') return u"yo"_s;
      break;
    case CyrillicScheme::ukrainian:
      if (c == U'г') return previous == U'з' ? u"gh"_s : u"h"_s;
      if (c == U'ґ') return u"g"_s;
      if (c == U'и') return u"y"_s;
      if (c == U'і') return u"i"_s;
      if (c == U'є') return atStart ? u"ye"_s : u"ie"_s;
      if (c == U'ї') return atStart ? u"yi"_s : u"i"_s;
      if (c == U'й') return atStart ? u"y"_s : u"i"_s;
      if (c == U'ю') return atStart ? u"yu"_s : u"iu"_s;
      if (c == U'я') return atStart ? u"ya"_s : u"ia"_s;
      if (c == U'х') return u"kh"_s;
      if (c == U'щ') return u"shch"_s;
      break;
    case CyrillicScheme::belarusian:
      if (c == U'г') return u"h"_s;
      if (c == U'і') return u"i"_s;
      if (c == U'ў') return u"w"_s;
      if (c == U'е') return afterVowel ? u"ye"_s : u"e"_s;
      if (c == U'ё') return u"yo"_s;
      if (c == U'х') return u"kh"_s;
      break;
    case CyrillicScheme::bulgarian:
      if (c == U'щ') return u"sht"_s;
      if (c == U'ъ') return u"a"_s;
      if (c == U'ь') return u"y"_s;
      if (c == U'х') return u"h"_s;
      if (c == U'я') return last && previous == U'и' ? u"a"_s : u"ya"_s;
      break;
    case CyrillicScheme::serbian: {
      static const QHash<char32_t, QString> own{{U'ђ', u"đ"_s}, {U'ћ', u"ć"_s}, {U'џ', u"dž"_s}, {U'љ', u"lj"_s},
                                                {U'њ', u"nj"_s}, {U'ј', u"j"_s}, {U'ж', u"ž"_s}, {U'ч', u"č"_s},
                                                {U'ш', u"š"_s}, {U'ц', u"c"_s}, {U'х', u"h"_s}};
      if (auto it = own.find(c); it != own.end()) return *it;
      break;
    }
    case CyrillicScheme::macedonian: {
      static const QHash<char32_t, QString> own{{U'ѓ', u"gj"_s}, {U'ќ', u"kj"_s}, {U'ѕ', u"dz"_s},
                                                {U'џ', u"dzh"_s}, {U'љ', u"lj"_s}, {U'њ', u"nj"_s},
                                                {U'ј', u"j"_s},  {U'ц', u"c"_s},  {U'х', u"h"_s}};
      if (auto it = own.find(c); it != own.end()) return *it;
      break;
    }
  }
  return std::nullopt;
}

QString cyrillicWord(const Points& run, CyrillicScheme scheme) {
  QString out;
  for (qsizetype i = 0; i < run.size(); ++i) {
    const char32_t source = run[i];
    const char32_t c = lower(source);
    const std::optional<char32_t> previous = i > 0 ? std::optional<char32_t>(lower(run[i - 1])) : std::nullopt;
    const bool last = i + 1 == run.size();
    QString reading = schemeLetter(scheme, c, previous, i == 0, last)
                          .value_or(cyrillicGeneral().value(c, text(source)));
    if (reading.isEmpty()) continue;
    if (isUpper(source)) {
      const bool allCaps = (!last && isUpper(run[i + 1])) || (last && i > 0 && isUpper(run[i - 1]));
      reading = allCaps ? reading.toUpper() : reading.left(1).toUpper() + reading.mid(1);
    }
    out += reading;
  }
  return out;
}

}  // namespace

std::optional<QString> pinyinOf(char32_t han) { return pinyinTable().of(han); }

CyrillicScheme cyrillicSchemeOf(const QString& songText) {
  const QString t = songText.toLower();
  const auto any = [&t](QStringView letters) {
    return std::any_of(letters.begin(), letters.end(), [&t](QChar c) { return t.contains(c); });
  };
  if (any(u"ѓќѕ")) return CyrillicScheme::macedonian;
  if (any(u"ђћљњџј")) return CyrillicScheme::serbian;
  if (t.contains(u'ў')) return CyrillicScheme::belarusian;
  if (any(u"їєґ")) return CyrillicScheme::ukrainian;
  if (t.contains(u'і')) return any(u"ыэ") ? CyrillicScheme::belarusian : CyrillicScheme::ukrainian;
  static const QRegularExpression hardSign(u"ъ[^еёюя]"_s);
  if (!any(u"ыэё") && hardSign.match(t).hasMatch()) return CyrillicScheme::bulgarian;
  return CyrillicScheme::russian;
}

Romanizer Romanizer::forText(const QString& songText) {
  Romanizer romanizer;
  romanizer.scheme_ = cyrillicSchemeOf(songText);
  const QList<uint> points = songText.toUcs4();
  romanizer.hasKana_ = std::any_of(points.begin(), points.end(), [](uint c) { return isKana(c); });
  return romanizer;
}

bool Romanizer::reads(const QString& line) const {
  for (uint c : line.toUcs4()) {
    if (isCyrillic(c) || isKana(c) || isHangul(c)) return true;
    if (!hasKana_ && isHan(c) && pinyinOf(c)) return true;
  }
  return false;
}

std::optional<QString> Romanizer::reading(const QString& line) const {
  if (!reads(line)) return std::nullopt;
  Points points;
  for (uint c : line.toUcs4()) points.append(c);
  const qsizetype n = points.size();
  QString out;
  const auto spaceBefore = [&](qsizetype i) {
    if (i == 0 || out.isEmpty()) return;
    if ((isHan(points[i - 1]) || isScanKana(points[i - 1])) && !out.endsWith(u' ')) out += u' ';
  };
  const auto spaceAfter = [&](qsizetype j) {
    if (j >= n) return;
    const char32_t c = points[j];
    if (c == U'\t' || c == U' ' || c == 0x3000 || punctuation().contains(c) || c == 0x300D || c == 0x300F ||
        c == 0xFF09 || c == U')' || c == U'"') {
      return;
    }
    out += u' ';
  };
  qsizetype i = 0;
  while (i < n) {
    const char32_t c = points[i];
    if (isCyrillic(c)) {
      qsizetype end = i;
      while (end < n && (isCyrillic(points[end]) ||
                         (isApostrophe(points[end]) && end + 1 < n && isCyrillic(points[end + 1])))) {
        ++end;
      }
      spaceBefore(i);
      out += cyrillicWord(points.mid(i, end - i), scheme_);
      i = end;
    } else if (isScanKana(c)) {
      qsizetype end = i;
      while (end < n && isScanKana(points[end])) ++end;
      spaceBefore(i);
      out += kanaRun(points.mid(i, end - i));
      spaceAfter(end);
      i = end;
    } else if (isHangul(c)) {
      qsizetype end = i;
      while (end < n && isHangul(points[end])) ++end;
      spaceBefore(i);
      out += hangulWord(points.mid(i, end - i));
      i = end;
    } else if (!hasKana_ && isHan(c) && pinyinOf(c)) {
      spaceBefore(i);
      out += chineseAt(points, i);
      spaceAfter(i + 1);
      ++i;
    } else {
      out += punctuation().value(c, text(c));
      ++i;
    }
  }
  static const QRegularExpression spaces(u" {2,}"_s);
  out.replace(spaces, u" "_s);
  out = out.trimmed();
  if (out.isEmpty() || out == line.trimmed()) return std::nullopt;
  return out;
}

}  // namespace pylo
