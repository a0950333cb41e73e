#include "domain/library/tag_text.h"

#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <array>

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

bool plausible(char16_t unit) { return unit >= 0x20 && unit <= 0x7FF && unit != 0x7F; }

char16_t swapped(char16_t unit) { return char16_t(((unit & 0xFF) << 8) | (unit >> 8)); }

bool strippedAtEdge(char16_t unit) {
  return unit < 0x20 || unit == 0x7F || unit == 0xFFFD || unit == 0xFEFF || unit == 0xFFFE;
}

QStringList trimmedPieces(const QString& text) {
  QStringList pieces = text.split(u',');
  for (QString& piece : pieces) piece = piece.trimmed();
  return pieces;
}

}  // namespace

bool looksByteSwapped(const QString& text) {
  int total = 0;
  int reversedMarks = 0;
  int asIs = 0;
  int whenSwapped = 0;
  for (const QChar c : text) {
    const char16_t unit = c.unicode();
    if (unit == 0xFEFF) continue;
    if (unit == 0xFFFE) {
      ++reversedMarks;
      continue;
    }
    ++total;
    if (plausible(unit)) ++asIs;
    if (plausible(swapped(unit))) ++whenSwapped;
  }
  const int least = reversedMarks > 0 ? 1 : 2;
  return total >= least && 5 * whenSwapped >= 4 * total && 2 * asIs < total;
}

QString swapByteOrder(const QString& text) {
  QString out(text.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < text.size(); ++i) out[i] = QChar(swapped(text[i].unicode()));
  return out;
}

QString repairTagText(const QString& text) {
  if (!looksByteSwapped(text)) return text;
  const QString turned = swapByteOrder(text);
  qsizetype begin = 0;
  qsizetype end = turned.size();
  while (begin < end && strippedAtEdge(turned[begin].unicode())) ++begin;
  while (end > begin && strippedAtEdge(turned[end - 1].unicode())) --end;
  const QString repaired = turned.mid(begin, end - begin).trimmed();
  return repaired.isEmpty() ? text : repaired;
}

QString collapseRepeatedCredits(const QString& text) {
  if (!text.contains(u',')) return text;
  const QStringList pieces = trimmedPieces(text);
  QStringList kept;
  // A set: a credit of many different names is read once per name, not once per pair.
  QSet<QString> seen;
  seen.reserve(pieces.size());
  for (const QString& piece : pieces) {
    if (piece.isEmpty()) return text;
    const QString lower = piece.toLower();
    if (seen.contains(lower)) continue;
    seen.insert(lower);
    kept.append(piece);
  }
  return kept.size() == pieces.size() ? text : kept.join(QStringLiteral(", "));
}

QString collapseRepeated(const QString& text) {
  if (!text.contains(u',')) return text;
  const QStringList pieces = trimmedPieces(text);
  if (pieces.size() < 2 || pieces.first().isEmpty()) return text;
  const QString first = pieces.first().toLower();
  for (const QString& piece : pieces) {
    if (piece.toLower() != first) return text;
  }
  return pieces.first();
}

namespace {

const QList<TagLanguage>& knownLanguages() {
  static const QList<TagLanguage> languages{
      {u"eng"_s, u"English"_s, u"English"_s, std::nullopt},
      {u"tur"_s, u"Türkçe"_s, u"Turkish"_s, std::nullopt},
      {u"aze"_s, u"Azərbaycanca"_s, u"Azerbaijani"_s, std::nullopt},
      {u"rus"_s, u"Русский"_s, u"Russian"_s, std::nullopt},
      {u"deu"_s, u"Deutsch"_s, u"German"_s, u"ger"_s},
      {u"spa"_s, u"Español"_s, u"Spanish"_s, std::nullopt},
      {u"fra"_s, u"Français"_s, u"French"_s, u"fre"_s},
      {u"ita"_s, u"Italiano"_s, u"Italian"_s, std::nullopt},
      {u"por"_s, u"Português"_s, u"Portuguese"_s, std::nullopt},
      {u"ukr"_s, u"Українська"_s, u"Ukrainian"_s, std::nullopt},
      {u"pol"_s, u"Polski"_s, u"Polish"_s, std::nullopt},
      {u"nld"_s, u"Nederlands"_s, u"Dutch"_s, u"dut"_s},
      {u"swe"_s, u"Svenska"_s, u"Swedish"_s, std::nullopt},
      {u"nor"_s, u"Norsk"_s, u"Norwegian"_s, std::nullopt},
      {u"dan"_s, u"Dansk"_s, u"Danish"_s, std::nullopt},
      {u"fin"_s, u"Suomi"_s, u"Finnish"_s, std::nullopt},
      {u"ell"_s, u"Ελληνικά"_s, u"Greek"_s, u"gre"_s},
      {u"ara"_s, u"العربية"_s, u"Arabic"_s, std::nullopt},
      {u"fas"_s, u"فارسی"_s, u"Persian"_s, u"per"_s},
      {u"heb"_s, u"עברית"_s, u"Hebrew"_s, std::nullopt},
      {u"hin"_s, u"हिन्दी"_s, u"Hindi"_s, std::nullopt},
      {u"jpn"_s, u"日本語"_s, u"Japanese"_s, std::nullopt},
      {u"kor"_s, u"한국어"_s, u"Korean"_s, std::nullopt},
      {u"zho"_s, u"中文"_s, u"Chinese"_s, u"chi"_s},
      {u"kaz"_s, u"Қазақша"_s, u"Kazakh"_s, std::nullopt},
      {u"uzb"_s, u"O\u02BBzbekcha"_s, u"Uzbek"_s, std::nullopt},
      {u"kat"_s, u"ქართული"_s, u"Georgian"_s, u"geo"_s},
      {u"hye"_s, u"Հայերեն"_s, u"Armenian"_s, u"arm"_s},
      {u"lat"_s, u"Latina"_s, u"Latin"_s, std::nullopt},
  };
  return languages;
}

std::optional<QString> macroLanguage(const QString& code) {
  static const std::array<std::pair<const char16_t*, const char16_t*>, 30> table{{
      {u"cmn", u"zho"}, {u"yue", u"zho"}, {u"wuu", u"zho"}, {u"nan", u"zho"}, {u"hak", u"zho"},
      {u"arb", u"ara"}, {u"arz", u"ara"}, {u"ary", u"ara"}, {u"apc", u"ara"}, {u"acm", u"ara"},
      {u"pes", u"fas"}, {u"prs", u"fas"}, {u"azj", u"aze"}, {u"azb", u"aze"}, {u"uzn", u"uzb"},
      {u"zsm", u"msa"}, {u"swh", u"swa"}, {u"ekk", u"est"}, {u"lvs", u"lav"}, {u"khk", u"mon"},
      {u"ydd", u"yid"}, {u"npi", u"nep"}, {u"ory", u"ori"}, {u"pbu", u"pus"}, {u"als", u"sqi"},
      {u"kmr", u"kur"}, {u"ckb", u"kur"}, {u"plt", u"mlg"}, {u"quz", u"que"}, {u"gug", u"grn"},
  }};
  for (const auto& [service, tag] : table) {
    if (code == QStringView(service)) return QString::fromUtf16(tag);
  }
  return std::nullopt;
}

}  // namespace

const QList<TagLanguage>& tagLanguages() { return knownLanguages(); }

std::optional<TagLanguage> knownTagLanguage(const QString& code) {
  const QString wanted = code.trimmed().toLower();
  for (const TagLanguage& language : knownLanguages()) {
    if (language.code == wanted || language.otherCode == wanted) return language;
  }
  return std::nullopt;
}

bool tagLanguageAgrees(const QString& tagValue, const QString& code) {
  const QString wanted = code.trimmed().toLower();
  if (wanted.isEmpty()) return false;
  const std::optional<TagLanguage> language = knownTagLanguage(wanted);
  static const QRegularExpression separators(QStringLiteral("[;,/|]"));
  for (const QString& raw : tagValue.split(separators)) {
    const QString piece = raw.trimmed().toLower();
    if (piece.isEmpty()) continue;
    if (piece == wanted) return true;
    if (language && (piece == language->code || piece == language->otherCode ||
                     piece == language->nativeName.toLower() || piece == language->englishName.toLower())) {
      return true;
    }
  }
  return false;
}

std::optional<QString> tagLanguageFromMusicBrainz(const std::optional<QString>& value) {
  if (!value) return std::nullopt;
  const QString code = value->trimmed().toLower();
  if (code.size() != 3) return std::nullopt;
  for (const QChar c : code) {
    if (c < u'a' || c > u'z') return std::nullopt;
  }
  if (code == u"und"_s || (code >= u"qaa"_s && code <= u"qtz"_s)) return std::nullopt;
  return macroLanguage(code).value_or(code);
}

QString tagLanguageLabel(const QString& code) {
  const std::optional<TagLanguage> language = knownTagLanguage(code);
  if (!language) return code;
  return language->code + u" \u00B7 "_s + language->nativeName;
}

}  // namespace pylo
