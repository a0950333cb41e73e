#include "domain/games/lyric_gap_lines.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include "domain/games/tune_text.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

enum class CharClass { letter, han, hiragana, katakana, phrase, space, punct };

constexpr qint64 shortestWindowMs = 800;
constexpr qint64 longestWindowMs = 12000;
constexpr qint64 lastLineMs = 5000;
constexpr int mostUnits = 24;

QSet<QString> setOf(const QString& words) {
  const QStringList list = words.split(u' ', Qt::SkipEmptyParts);
  return QSet<QString>(list.cbegin(), list.cend());
}

QSet<QString> charactersOf(const QString& text) {
  QSet<QString> set;
  for (const uint code : text.toUcs4()) set.insert(QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1));
  return set;
}

const QSet<QString>& stopWords() {
  static const QSet<QString> words = setOf(
      u"the and you your but for not are was all can with that this its im ive id ill youre she her his him they "
      u"them have has had will from what when who just get got out our too yes now how why then than there here "
      u"were been into onto cause cos gonna wanna gotta dont cant aint theyre que los las una uno por con del mis "
      u"tus sus pero como para mas nao nos meu teu uma com sem seu sua esta este eso esa les des une qui est pas "
      u"pour dans avec mon ton son mes tes ses sur moi toi nous vous elle ils cest jai quand der die das und ein "
      u"eine ich mit den dem ist nicht sie wir ihr auf het een van dat niet met wat zijn che per non gli mio tuo "
      u"sei sono что как это все так там где мне мой она они его для але мене тебе тебя bir ben sen yang dan aku "
      u"kau itu ini"_s);
  return words;
}

const QSet<QString>& fillers() {
  static const QSet<QString> words = setOf(
      u"oh ooh oooh ah aah yeah yeh yea ya yah yo la na nah da hey uh huh mm hmm woah whoa wo ho ha hah ay ayy aye "
      u"ey eh oo ooo doo dum sha shoo tra uhh ohh ahh eo yeahh yeahhh hoo wow woo whoo oy oi о ох ах ай ой эй ей "
      u"ля на оо ооо аа эх ух у а е йе еее"_s);
  return words;
}

const QSet<QString>& hanFillers() {
  static const QSet<QString> set = charactersOf(u"啊哦呀喔噢啦嗯哎唉哈嘿哟喲"_s);
  return set;
}

const QSet<QString>& hanStops() {
  static const QSet<QString> set =
      charactersOf(u"的了是我你他她它在着著吗嗎呢啊吧一不也就都和与與这這那有要会會说說让讓把被给給们們个個么麼得地之而又很再还還没沒"_s);
  return set;
}

const QRegularExpression& fillerShape() {
  static const QRegularExpression pattern(
      u"^(o+h*|a+h*|u+h*|e+h*|h*m+|y+e+a+h*|y+e+h+|l+a+|n+a+|d+a+|d+o+|h+e+y+|w+h*o+a*h*|h+a+|h+o+|w+o+|(la)+|(na)+|"
      u"(da)+|(ha)+|(oh)+|(ah)+|(ooh)+|(yeah)+|(hey)+|(woah)+|(whoa)+|(lala)+|(nana)+|о+|а+|у+|э+й*|(ла)+|(на)+|(ой)+|"
      u"(ай)+|(эй)+)$"_s);
  return pattern;
}

const QRegularExpression& notWordy() {
  static const QRegularExpression pattern(u"[^\\p{L}\\p{N}\\p{M}]"_s, QRegularExpression::UseUnicodePropertiesOption);
  return pattern;
}

const QRegularExpression& letterLike() {
  static const QRegularExpression pattern(u"[\\p{L}\\p{N}\\p{M}]"_s, QRegularExpression::UseUnicodePropertiesOption);
  return pattern;
}

CharClass classify(char32_t c) {
  if (c <= 0x7F) {
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')) return CharClass::letter;
    if ((c >= 0x09 && c <= 0x0D) || c == 0x20) return CharClass::space;
    return CharClass::punct;
  }
  if (c == 0xA0 || c == 0x3000 || c == 0x202F || c == 0x205F || (c >= 0x2000 && c <= 0x200A) || c == 0x1680)
    return CharClass::space;
  if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) ||
      (c >= 0x20000 && c <= 0x3FFFF) || c == 0x3005)
    return CharClass::han;
  if (c >= 0x3041 && c <= 0x309F) return CharClass::hiragana;
  if (c == 0x30FB) return CharClass::punct;
  if ((c >= 0x30A0 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F))
    return CharClass::katakana;
  if ((c >= 0x0E00 && c <= 0x0EFF) || (c >= 0x1780 && c <= 0x17FF) || (c >= 0x1000 && c <= 0x109F))
    return CharClass::phrase;
  if (c == 0x2060 || c == 0x200D || c == 0x200C) return CharClass::letter;
  const QString one = QString::fromUcs4(&c, 1);
  return letterLike().match(one).hasMatch() ? CharClass::letter : CharClass::punct;
}

bool joinsWords(char32_t c) { return c == 0x27 || c == 0x2019 || c == 0x2D || c == 0x2010; }

int minWordLength(const QString& key) {
  const QList<uint> codes = key.toUcs4();
  return !codes.isEmpty() && codes[0] >= 0xAC00 && codes[0] <= 0xD7AF ? 2 : 3;
}

bool onlyDigits(const QString& key) {
  return !key.isEmpty() && std::all_of(key.cbegin(), key.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

LyricSegment unit(const QString& text, LyricUnitKind kind) {
  const QString key = lyricGapKey(text);
  const int n = codePointCount(key);
  LyricSegment segment{text, kind, false, false};
  if (kind == LyricUnitKind::word) segment.filler = lyricGapFiller(key);
  if (kind == LyricUnitKind::han) segment.filler = hanFillers().contains(key);
  if (segment.filler || n == 0) return segment;
  switch (kind) {
    case LyricUnitKind::word:
      segment.eligible = n >= minWordLength(key) && !stopWords().contains(key) && !onlyDigits(key);
      break;
    case LyricUnitKind::kanji: segment.eligible = n <= 4; break;
    case LyricUnitKind::katakana:
      segment.eligible = n >= 2 && !std::all_of(key.cbegin(), key.cend(), [](QChar c) { return c == u'ー'; });
      break;
    case LyricUnitKind::hiragana: segment.eligible = false; break;
    case LyricUnitKind::han: segment.eligible = !hanStops().contains(key); break;
    case LyricUnitKind::phrase: segment.eligible = n >= 2 && n <= 15; break;
  }
  return segment;
}

std::optional<LyricGapLine> usable(int index, const QString& text, QList<LyricSegment> segments, qint64 start,
                                   qint64 end) {
  QList<int> units;
  for (int i = 0; i < segments.size(); ++i)
    if (segments[i].kind) units.append(i);
  bool phrase = false, script = false;
  int nonFiller = 0;
  QHash<QString, int> counts;
  for (const int i : units) {
    const LyricUnitKind kind = *segments[i].kind;
    phrase = phrase || kind == LyricUnitKind::phrase;
    script = script || kind == LyricUnitKind::kanji || kind == LyricUnitKind::katakana || kind == LyricUnitKind::hiragana;
    if (!segments[i].filler) ++nonFiller;
    ++counts[lyricGapKey(segments[i].text)];
  }
  const int least = phrase ? 2 : script ? 3 : 4;
  if (units.size() < least || nonFiller < std::max(least - 1, 2) || units.size() > mostUnits) return std::nullopt;
  QList<int> candidates;
  for (const int i : units)
    if (segments[i].eligible && counts.value(lyricGapKey(segments[i].text)) == 1) candidates.append(i);
  if (candidates.isEmpty()) return std::nullopt;
  return LyricGapLine{index, text, std::move(segments), start, end, std::move(candidates)};
}

}  // namespace

QString lyricUnitKindName(LyricUnitKind kind) {
  switch (kind) {
    case LyricUnitKind::word: return u"word"_s;
    case LyricUnitKind::kanji: return u"kanji"_s;
    case LyricUnitKind::katakana: return u"katakana"_s;
    case LyricUnitKind::hiragana: return u"hiragana"_s;
    case LyricUnitKind::han: return u"han"_s;
    case LyricUnitKind::phrase: return u"phrase"_s;
  }
  return {};
}

QString lyricGapKey(const QString& text) { return tuneFold(text).remove(notWordy()); }

int codePointCount(const QString& text) { return int(text.toUcs4().size()); }

bool lyricGapSeparator(char32_t code) {
  const CharClass kind = classify(code);
  return kind == CharClass::space || kind == CharClass::punct;
}

bool lyricGapFiller(const QString& key) { return fillers().contains(key) || fillerShape().match(key).hasMatch(); }

bool lyricGapTimed(const LyricGapLyrics& lyrics) {
  int timed = 0;
  for (const LyricLine& line : lyrics.lines)
    if (line.startMs && !line.text.trimmed().isEmpty() && ++timed >= 4) return true;
  return false;
}

QList<LyricSegment> lyricSegments(const QString& text) {
  const QList<uint> codes = text.toUcs4();
  QList<CharClass> classes;
  bool kana = false;
  for (const uint code : codes) {
    classes.append(classify(char32_t(code)));
    kana = kana || classes.last() == CharClass::hiragana || classes.last() == CharClass::katakana;
  }
  const auto piece = [&](qsizetype from, qsizetype to) {
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codes.constData() + from), to - from);
  };
  QList<LyricSegment> segments;
  qsizetype j = 0;
  const qsizetype n = codes.size();
  while (j < n) {
    const CharClass kind = classes[j];
    qsizetype k = j + 1;
    if (kind == CharClass::letter) {
      while (k < n) {
        if (classes[k] == CharClass::letter) {
          ++k;
        } else if (joinsWords(char32_t(codes[k])) && k + 1 < n && classes[k + 1] == CharClass::letter) {
          k += 2;
        } else {
          break;
        }
      }
      segments.append(unit(piece(j, k), LyricUnitKind::word));
    } else if (kind == CharClass::han && !kana) {
      segments.append(unit(piece(j, k), LyricUnitKind::han));
    } else if (kind == CharClass::space || kind == CharClass::punct) {
      while (k < n && (classes[k] == CharClass::space || classes[k] == CharClass::punct)) ++k;
      segments.append(LyricSegment{piece(j, k), std::nullopt, false, false});
    } else {
      while (k < n && classes[k] == kind) ++k;
      const LyricUnitKind unitKind = kind == CharClass::han        ? LyricUnitKind::kanji
                                     : kind == CharClass::hiragana ? LyricUnitKind::hiragana
                                     : kind == CharClass::katakana ? LyricUnitKind::katakana
                                                                   : LyricUnitKind::phrase;
      segments.append(unit(piece(j, k), unitKind));
    }
    j = k;
  }
  return segments;
}

QList<LyricGapLine> lyricGapUsableLines(const Track& track, const LyricGapLyrics& lyrics) {
  QList<LyricGapLine> usableLines;
  if (!lyricGapTimed(lyrics)) return usableLines;
  QSet<QString> seen;
  const LyricLines& lines = lyrics.lines;
  for (int i = 0; i < lines.size(); ++i) {
    const QString text = lines[i].text.trimmed();
    if (!lines[i].startMs || text.isEmpty()) continue;
    const QString key = lyricGapKey(text);
    if (seen.contains(key)) continue;
    seen.insert(key);
    const qint64 at = *lines[i].startMs;
    const qint64 start = std::max<qint64>(0, lyrics.offset + at);
    std::optional<qint64> natural;
    for (int later = i + 1; later < lines.size() && !natural; ++later)
      if (lines[later].startMs && *lines[later].startMs > at) natural = lyrics.offset + *lines[later].startMs;
    qint64 end = std::min(natural.value_or(start + lastLineMs), start + longestWindowMs);
    if (track.durationMs > 0) {
      if (start >= track.durationMs - shortestWindowMs) continue;
      end = std::min(end, track.durationMs);
    }
    if (end - start < shortestWindowMs) continue;
    if (std::optional<LyricGapLine> line = usable(i, text, lyricSegments(text), start, end))
      usableLines.append(std::move(*line));
  }
  return usableLines;
}

}  // namespace pylo
