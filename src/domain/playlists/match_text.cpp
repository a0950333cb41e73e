#include "domain/playlists/match_text.h"

#include <QHash>
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "core/text/letter_case.h"
#include "domain/library/track_match.h"
#include "domain/playlists/import_match.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace matchtext {

QRegularExpression pattern(const QString& source) {
  QString expanded = source;
  expanded.replace(u"{ws}"_s, QString::fromUtf16(kSpace));
  return QRegularExpression(expanded, QRegularExpression::UseUnicodePropertiesOption |
                                          QRegularExpression::DotMatchesEverythingOption);
}

QString lower(const QString& text) {
  QString out = text;
  out.replace(QChar(0x130), u'i');
  return standardLower(out);
}

namespace {

const QHash<char16_t, QString>& foldTable() {
  static const QHash<char16_t, QString> table = [] {
    const std::initializer_list<std::pair<const char16_t*, const char16_t*>> rows = {
        {u"a", u"àáâãäåāăą"},   {u"ae", u"æ"},         {u"c", u"çćčĉ"},       {u"d", u"ďđð"},
        {u"e", u"èéêëēėęěə"},   {u"g", u"ğģ"},         {u"i", u"ìíîïīįı"},     {u"k", u"ķ"},
        {u"l", u"łļľ"},         {u"n", u"ñńňņ"},        {u"o", u"òóôõöøōő"},    {u"oe", u"œ"},
        {u"r", u"ŕř"},          {u"ss", u"ß"},         {u"s", u"śšşș"},        {u"t", u"ťţț"},
        {u"th", u"þ"},          {u"u", u"ùúûüūůűų"},    {u"y", u"ýÿ"},          {u"z", u"žźż"},
        {u"\u0435", u"\u0451"}, {u"\u0438", u"\u0439"}, {u"\"", u"\u201C\u201D"}, {u"-", u"\u2013\u2014"},
        // Combining accents go; apostrophes of every kind go too (they join words).
        {u"", u"\u0300\u0301\u0302\u0303\u0306\u0307\u0308\u030A\u030C\u0327"},
        {u"", u"'`\u00B4\u2019\u2018\u02BC"},
        {u" and ", u"&+"},
    };
    QHash<char16_t, QString> out;
    for (const auto& [result, characters] : rows)
      for (const char16_t* c = characters; *c; ++c) out.insert(*c, QString::fromUtf16(result));
    return out;
  }();
  return table;
}

bool isLetterOrNumber(char32_t code) {
  switch (QChar::category(code)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
      return true;
    default:
      return false;
  }
}

}  // namespace

QString fold(const QString& lowered) {
  const auto& table = foldTable();
  const auto kept = [](QChar c) {
    const char16_t u = c.unicode();
    return u < 0x80 && u != u'&' && u != u'+' && u != u'\'' && u != u'`' && u != u'"';
  };
  // Plain text needs no copy before the words are picked out.
  QString mapped;
  if (std::all_of(lowered.begin(), lowered.end(), kept)) {
    mapped = lowered;
  } else {
    mapped.reserve(lowered.size() + 8);
    for (QChar c : lowered) {
      const auto it = kept(c) ? table.constEnd() : table.constFind(c.unicode());
      if (it == table.constEnd()) mapped.append(c);
      else mapped.append(*it);
    }
  }
  // Runs of anything but letters and numbers become one space; the words for "and" become and.
  static const QString und = u"und"_s, ve = u"ve"_s, cyrillicAnd = u"\u0438"_s, andWord = u"and"_s;
  QString out;
  out.reserve(mapped.size());
  const QChar* data = mapped.constData();
  const qsizetype size = mapped.size();
  qsizetype i = 0;
  while (i < size) {
    qsizetype start = i;
    while (i < size) {
      const bool pair = data[i].isHighSurrogate() && i + 1 < size && data[i + 1].isLowSurrogate();
      const char32_t code = pair ? QChar::surrogateToUcs4(data[i], data[i + 1]) : data[i].unicode();
      const bool ascii = code < 0x80;
      const bool wordChar = ascii ? ((code | 0x20) >= u'a' && (code | 0x20) <= u'z') || (code >= u'0' && code <= u'9')
                                  : isLetterOrNumber(code);
      if (!wordChar) break;
      i += pair ? 2 : 1;
    }
    if (i > start) {
      const QStringView word(data + start, i - start);
      if (!out.isEmpty()) out.append(u' ');
      if (word == und || word == ve || word == cyrillicAnd) out.append(andWord);
      else out.append(word);
    }
    // Skip the run of other characters.
    while (i < size) {
      const bool pair = data[i].isHighSurrogate() && i + 1 < size && data[i + 1].isLowSurrogate();
      const char32_t code = pair ? QChar::surrogateToUcs4(data[i], data[i + 1]) : data[i].unicode();
      if (isLetterOrNumber(code)) break;
      i += pair ? 2 : 1;
    }
    start = i;
  }
  return out;
}

namespace {

struct VersionTag {
  QString name;
  QRegularExpression pattern;
};

const QList<VersionTag>& versionTags() {
  static thread_local const QList<VersionTag> tags = {
      {u"remaster"_s, pattern(uR"(\bremaster)"_s)},
      {u"radio edit"_s, pattern(uR"(\b(?:radio edit|radio version|radio mix|single edit|edit)\b)"_s)},
      {u"mix"_s, pattern(uR"((?<!radio )(?<!mono )(?<!stereo )\bmix\b)"_s)},
      {u"live"_s, pattern(uR"(\blive\b)"_s)},
      {u"acoustic"_s, pattern(uR"(\b(?:acoustic|unplugged)\b)"_s)},
      {u"remix"_s, pattern(uR"(\b(?:remix|rmx)\b)"_s)},
      {u"instrumental"_s, pattern(uR"(\binstrumental\b)"_s)},
      {u"karaoke"_s, pattern(uR"(\bkaraoke\b)"_s)},
      {u"cover"_s, pattern(uR"(\bcover\b)"_s)},
  };
  return tags;
}

const QRegularExpression& noise() {
  static thread_local const QRegularExpression re = pattern(
      uR"(^(?:official(?: music)?(?: (?:video|audio|lyric video|visualizer))?|video|music video|lyric video)"
      uR"(|lyrics video|lyrics?|audio|visualizer|hd|hq|4k|mv|single version|album version|original version)"
      uR"(|(?:mono|stereo)(?: (?:version|mix))?|explicit|clean)$)"_s);
  return re;
}

}  // namespace

bool keepSegment(const QString& segment, QSet<QString>& tags) {
  static thread_local const QRegularExpression featuring = pattern(uR"(^(?:feat\.?|ft\.?|featuring|with){ws})"_s);
  const QString trimmed = segment.trimmed();
  if (trimmed.isEmpty() || featuring.match(trimmed).hasMatch()) return false;
  bool tagged = false;
  for (const VersionTag& tag : versionTags()) {
    if (!tag.pattern.match(trimmed).hasMatch()) continue;
    tags.insert(tag.name);
    tagged = true;
  }
  return !tagged && !noise().match(trimmed).hasMatch();
}

QString lastSegment(const QString& path) {
  const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
  return path.mid(cut + 1);
}

QString stem(const QString& path) {
  QString name = lastSegment(path);
  const qsizetype dot = name.lastIndexOf(u'.');
  if (dot > 0) name.truncate(dot);
  return name;
}

}  // namespace matchtext

using namespace matchtext;

QString strictMatchKey(const QString& title, const QString& artist) {
  return normalizeForMatch(title) + u'|' + normalizeForMatch(artist);
}

namespace matchtext {

QString looseTitle(const QString& lowered, QSet<QString>& tags) {
  static thread_local const QRegularExpression bracket = pattern(uR"([(\[{]([^)\]}]*)[)\]}])"_s);
  static thread_local const QRegularExpression dash = pattern(uR"({ws}[-\x{2013}\x{2014}]{ws})"_s);
  static thread_local const QRegularExpression featuring = pattern(uR"({ws}(?:feat\.?|ft\.?|featuring){ws}.*$)"_s);
  QString text;
  qsizetype from = 0;
  const bool bracketed = lowered.contains(u'(') || lowered.contains(u'[') || lowered.contains(u'{');
  for (auto it = bracketed ? bracket.globalMatch(lowered) : QRegularExpressionMatchIterator(); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    text += QStringView(lowered).mid(from, m.capturedStart() - from);
    const QString inner = m.captured(1);
    text += keepSegment(inner, tags) ? u' ' + inner + u' ' : u" "_s;
    from = m.capturedEnd();
  }
  if (from == 0) text = lowered;
  else text += QStringView(lowered).mid(from);
  // Most titles have no dash at all: the pattern runs only where one could match.
  const bool dashed = text.contains(u'-') || text.contains(u'\u2013') || text.contains(u'\u2014');
  if (const QRegularExpressionMatch m = dashed ? dash.match(text) : QRegularExpressionMatch(); m.hasMatch()) {
    if (!keepSegment(text.mid(m.capturedEnd()), tags)) text.truncate(m.capturedStart());
  }
  const bool featured = text.contains(u"ft"_s) || text.contains(u"feat"_s);
  if (const QRegularExpressionMatch m = featured ? featuring.match(text) : QRegularExpressionMatch(); m.hasMatch())
    text.truncate(m.capturedStart());
  return fold(text);
}

QString looseArtist(const QString& lowered) {
  static thread_local const QRegularExpression topic = pattern(uR"({ws}*-{ws}*topic{ws}*$)"_s);
  static thread_local const QRegularExpression artistCut = pattern(
      uR"({ws}*[,;/]|{ws}(?:&|\+|x|and|und|ve|\x{0438}|feat\.?|ft\.?|featuring|with|vs\.?){ws})"_s);
  QString who = lowered;
  const bool topical = who.contains(u"topic"_s);
  if (const QRegularExpressionMatch m = topical ? topic.match(who) : QRegularExpressionMatch(); m.hasMatch())
    who.truncate(m.capturedStart());
  if (const QRegularExpressionMatch m = artistCut.match(who); m.hasMatch() && m.capturedStart() > 0)
    who.truncate(m.capturedStart());
  return fold(who);
}

}  // namespace matchtext

LooseParts looseParts(const QString& title, const QString& artist) {
  LooseParts out;
  out.title = looseTitle(lower(title), out.version);
  out.artist = looseArtist(lower(artist));
  return out;
}

namespace {

// What the white-space class of `pattern` matches, and the dash.
bool droppedFromIsrc(QChar c) {
  switch (c.unicode()) {
    case u'-': case u'\t': case u'\n': case 0x0B: case u'\f': case u'\r': case 0x85: return true;
    default: break;
  }
  const QChar::Category category = c.category();
  return category == QChar::Separator_Space || category == QChar::Separator_Line ||
         category == QChar::Separator_Paragraph;
}

bool isUpperLetter(QChar c) { return c >= u'A' && c <= u'Z'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

// Two letters, three letters or digits, seven digits, once spaces and dashes are gone.
QString normalizeIsrc(const QString& text) {
  if (text.isEmpty()) return QString();
  QString kept;
  kept.reserve(text.size());
  for (const QChar c : text)
    if (!droppedFromIsrc(c)) kept.append(c);
  const QString out = kept.toUpper();
  if (out.size() != 12) return QString();
  for (qsizetype i = 0; i < 12; ++i) {
    const QChar c = out[i];
    const bool fits = i < 2 ? isUpperLetter(c) : i < 5 ? isUpperLetter(c) || isDigit(c) : isDigit(c);
    if (!fits) return QString();
  }
  return out;
}

}  // namespace pylo
