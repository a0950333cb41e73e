#include "domain/games/tune_text.h"

#include <QHash>
#include <QRegularExpression>

namespace pylo {

namespace {

using namespace Qt::StringLiterals;

const QHash<QChar, QString>& foldTable() {
  static const QHash<QChar, QString> table = [] {
    const std::pair<const char*, const char16_t*> rows[] = {
        {"a", u"àáâãäåāăąạảấầẩẫậắằẳẵặ"},
        {"ae", u"æ"},
        {"c", u"çćčĉċ"},
        {"d", u"ďđð"},
        {"e", u"èéêëēėęěẹẻẽếềểễệə"},
        {"g", u"ğĝģ"},
        {"h", u"ĥħ"},
        {"i", u"ìíîïīįıỉịĩ"},
        {"j", u"ĵ"},
        {"k", u"ķ"},
        {"l", u"ĺļľł"},
        {"n", u"ñńņň"},
        {"o", u"òóôõöøōőơọỏốồổỗộớờởỡợ"},
        {"oe", u"œ"},
        {"r", u"ŕř"},
        {"s", u"śşšșŝ"},
        {"ss", u"ß"},
        {"t", u"ţťț"},
        {"th", u"þ"},
        {"u", u"ùúûüūůűųưụủứừửữựũ"},
        {"y", u"ýÿỳỵỷỹ"},
        {"z", u"źżž"},
    };
    QHash<QChar, QString> built;
    for (const auto& [plain, letters] : rows)
      for (const QChar letter : QString::fromUtf16(letters)) built.insert(letter, QString::fromLatin1(plain));
    return built;
  }();
  return table;
}

// White space in Unicode's sense; \b stays the ASCII word boundary.
#define PYLO_SPACE "[\\s\\x{85}\\x{A0}\\x{1680}\\x{2000}-\\x{200A}\\x{2028}\\x{2029}\\x{202F}\\x{205F}\\x{3000}\\x{FEFF}]"

const QRegularExpression& bracketed() {
  static const QRegularExpression pattern(u"[\\(\\[\\{][^\\)\\]\\}]*[\\)\\]\\}]"_s);
  return pattern;
}

const QRegularExpression& versionNote() {
  static const QRegularExpression pattern(
      QStringLiteral(PYLO_SPACE "[-\\x{2013}\\x{2014}]" PYLO_SPACE
                     ".*\\b(remaster(ed)?|live|version|edit|mix|remix|mono|stereo|acoustic|demo|radio|single|"
                     "album|bonus|instrumental)\\b.*$"),
      QRegularExpression::CaseInsensitiveOption);
  return pattern;
}

const QRegularExpression& featuring() {
  static const QRegularExpression pattern(QStringLiteral(PYLO_SPACE "(feat\\.?|ft\\.?|featuring)" PYLO_SPACE ".*$"),
                                          QRegularExpression::CaseInsensitiveOption);
  return pattern;
}

const QRegularExpression& notLetterOrDigit() {
  static const QRegularExpression pattern(u"[^\\p{L}\\p{N}]+"_s, QRegularExpression::UseUnicodePropertiesOption);
  return pattern;
}

const QRegularExpression& artistSeparator() {
  static const QRegularExpression pattern(
      QStringLiteral(PYLO_SPACE "*(,|;|/|&|\\+|" PYLO_SPACE "x" PYLO_SPACE "|" PYLO_SPACE "feat\\.?" PYLO_SPACE
                     "|" PYLO_SPACE "ft\\.?" PYLO_SPACE "|" PYLO_SPACE "featuring" PYLO_SPACE "|" PYLO_SPACE
                     "with" PYLO_SPACE "|" PYLO_SPACE "vs\\.?" PYLO_SPACE "|" PYLO_SPACE "and" PYLO_SPACE
                     ")" PYLO_SPACE "*"),
      QRegularExpression::CaseInsensitiveOption);
  return pattern;
}

#undef PYLO_SPACE

}  // namespace

QString tuneFold(const QString& text) {
  const QString lower = text.toLower();
  const QHash<QChar, QString>& table = foldTable();
  QString folded;
  folded.reserve(lower.size());
  for (const QChar c : lower) {
    const char16_t unit = c.unicode();
    if ((unit >= 0x0300 && unit <= 0x036F) || unit == 0x2060) continue;
    const auto found = table.constFind(c);
    if (found == table.cend())
      folded.append(c);
    else
      folded.append(*found);
  }
  return folded;
}

QString tuneKey(const QString& text) {
  QString key = tuneFold(text);
  key.replace(bracketed(), u" "_s);
  key.remove(versionNote());
  key.remove(featuring());
  key.replace(u'&', u" and "_s);
  key.replace(notLetterOrDigit(), u" "_s);
  key = key.trimmed();
  if (key.startsWith(u"the "_s) && key.size() > 4) key = key.mid(4);
  key.remove(u' ');
  return key;
}

QString tuneLeadArtist(const QString& artist) {
  const QString folded = tuneFold(artist);
  const QRegularExpressionMatch separator = artistSeparator().match(folded);
  return tuneKey(separator.hasMatch() ? folded.left(separator.capturedStart()) : folded);
}

QString tuneSongKey(const Track& track) { return tuneKey(track.title) + u'|' + tuneLeadArtist(track.artist); }

}  // namespace pylo
