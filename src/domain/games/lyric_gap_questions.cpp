#include "domain/games/lyric_gap_questions.h"

#include <algorithm>
#include <cmath>

#include "domain/games/tune_text.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr int roundQuestions = 5;
constexpr int lexiconSongs = 60;
constexpr qint64 leadInMs = 2000;

int roundHalfAway(double value) { return int(std::round(value)); }

QString songIdentity(const Track& track) {
  if (track.title.trimmed().isEmpty()) return track.id;
  return tuneKey(track.title) + u'|' + tuneLeadArtist(track.artist);
}

QString joined(const QList<LyricSegment>& segments, qsizetype from, qsizetype to) {
  QString text;
  for (qsizetype i = from; i < to; ++i) text += segments[i].text;
  return text;
}

QString firstUpper(const QString& word) {
  const QList<uint> codes = word.toLower().toUcs4();
  if (codes.isEmpty()) return word;
  const QString first = QString::fromUcs4(reinterpret_cast<const char32_t*>(codes.constData()), 1).toUpper();
  return first + QString::fromUcs4(reinterpret_cast<const char32_t*>(codes.constData() + 1), codes.size() - 1);
}

}  // namespace

const QList<LyricGapLine>& LyricGapSong::lines() const {
  if (!lines_) lines_ = lyricGapUsableLines(*track_, lyrics_);
  return *lines_;
}

qint64 LyricGapQuestion::from() const { return std::max<qint64>(line.start - leadInMs, 0); }

qint64 LyricGapQuestion::length() const { return line.end - from(); }

QString LyricGapQuestion::before() const { return joined(line.segments, 0, gap); }

QString LyricGapQuestion::after() const { return joined(line.segments, gap + 1, line.segments.size()); }

bool LyricGapQuestion::isRight(const QString& pick) const { return lyricGapKey(pick) == lyricGapKey(answer()); }

LyricGapSongs lyricGapPool(const LyricGapSongs& songs) {
  LyricGapSongs local;
  for (const auto& song : songs)
    if (song && song->track().sourceId == u"local"_s && !song->lines().isEmpty()) local.append(song);
  std::sort(local.begin(), local.end(), [](const auto& a, const auto& b) { return a->track().id < b->track().id; });
  QSet<QString> seen;
  LyricGapSongs pool;
  for (const auto& song : local)
    if (const QString identity = songIdentity(song->track()); !seen.contains(identity)) {
      seen.insert(identity);
      pool.append(song);
    }
  return pool;
}

QString lyricGapGroupOf(const LyricSegment& segment) {
  const LyricUnitKind kind = segment.kind.value_or(LyricUnitKind::word);
  if (kind != LyricUnitKind::word) return lyricUnitKindName(kind);
  const QList<uint> codes = lyricGapKey(segment.text).toUcs4();
  const uint c = codes.isEmpty() ? 0 : codes[0];
  QString script;
  if (c < 0x250 || (c >= 0x1E00 && c <= 0x1EFF)) script = u"latin"_s;
  else if (c >= 0x370 && c <= 0x3FF) script = u"greek"_s;
  else if (c >= 0x400 && c <= 0x52F) script = u"cyrillic"_s;
  else if (c >= 0x590 && c <= 0x5FF) script = u"hebrew"_s;
  else if ((c >= 0x600 && c <= 0x7FF) || (c >= 0xFB50 && c <= 0xFEFF)) script = u"arabic"_s;
  else if (c >= 0x900 && c <= 0x97F) script = u"devanagari"_s;
  else if ((c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F))
    script = u"hangul"_s;
  else script = u"block"_s + QString::number(c / 128);
  return u"word:"_s + script;
}

QList<LyricGapWord> lyricGapLexicon(const LyricGapSongs& songs) {
  QList<LyricGapWord> words;
  for (const auto& song : songs)
    for (const LyricGapLine& line : song->lines())
      for (const int index : line.candidates) {
        const LyricSegment& segment = line.segments[index];
        const QString key = lyricGapKey(segment.text);
        words.append({segment.text, key, lyricGapGroupOf(segment), codePointCount(key)});
      }
  return words;
}

QString lyricGapCaseLike(const QString& answer, const QString& word) {
  if (answer.toLower() == answer.toUpper()) return word;
  if (codePointCount(answer) > 1 && answer == answer.toUpper()) return word.toUpper();
  const QList<uint> codes = answer.toUcs4();
  const QString first = QString::fromUcs4(reinterpret_cast<const char32_t*>(codes.constData()), 1);
  if (first == first.toLower()) return word.toLower();
  return firstUpper(word);
}

std::optional<QStringList> lyricGapDistractors(const QString& answer, const QString& group,
                                               const QList<LyricGapWord>& lexicon, SeededRandom& random,
                                               const QSet<QString>& lineKeys) {
  const QString key = lyricGapKey(answer);
  const int n = codePointCount(key);
  std::vector<LyricGapWord> pool;
  for (const LyricGapWord& word : lexicon)
    if (word.group == group && word.key != key && !lineKeys.contains(word.key)) pool.push_back(word);
  seededShuffle(pool, random);
  for (const int tolerance : {std::max(roundHalfAway(0.34 * n), 1), std::max(roundHalfAway(0.6 * n), 2)}) {
    std::vector<LyricGapWord> near;
    for (const LyricGapWord& word : pool)
      if (std::abs(word.length - n) <= tolerance) near.push_back(word);
    std::stable_sort(near.begin(), near.end(), [n](const LyricGapWord& a, const LyricGapWord& b) {
      return std::abs(a.length - n) < std::abs(b.length - n);
    });
    QSet<QString> keys;
    QStringList chosen;
    for (const LyricGapWord& word : near) {
      if (keys.contains(word.key)) continue;
      keys.insert(word.key);
      chosen.append(lyricGapCaseLike(answer, word.surface));
      if (chosen.size() == 3) return chosen;
    }
  }
  return std::nullopt;
}

std::optional<LyricGapQuestion> lyricGapQuestion(const LyricGapSong& song, const LyricGapLine& line,
                                                 const QList<LyricGapWord>& lexicon, SeededRandom& random) {
  QList<int> remaining = line.candidates;
  QList<int> order;
  while (!remaining.isEmpty()) {
    QList<int> weights;
    quint64 total = 0;
    for (const int index : remaining) {
      weights.append(std::min(codePointCount(lyricGapKey(line.segments[index].text)), 8));
      total += quint64(weights.last());
    }
    quint64 r = random.below(total);
    for (int i = 0; i < remaining.size(); ++i) {
      if (r < quint64(weights[i])) {
        order.append(remaining.takeAt(i));
        break;
      }
      r -= quint64(weights[i]);
    }
  }
  QSet<QString> lineKeys;
  for (const LyricSegment& segment : line.segments)
    if (segment.kind) lineKeys.insert(lyricGapKey(segment.text));
  for (const int gap : order) {
    const LyricSegment& segment = line.segments[gap];
    const std::optional<QStringList> wrong =
        lyricGapDistractors(segment.text, lyricGapGroupOf(segment), lexicon, random, lineKeys);
    if (!wrong) continue;
    std::vector<QString> choices{segment.text};
    choices.insert(choices.end(), wrong->cbegin(), wrong->cend());
    seededShuffle(choices, random);
    return LyricGapQuestion{song.trackPtr(), line, gap, QStringList(choices.begin(), choices.end())};
  }
  return std::nullopt;
}

QList<LyricGapQuestion> lyricGapRound(const LyricGapSongs& songs, quint64 seed, const QSet<QString>& avoid) {
  QList<LyricGapQuestion> questions;
  if (songs.isEmpty()) return questions;
  SeededRandom random(seed);
  std::vector<std::shared_ptr<const LyricGapSong>> order(songs.cbegin(), songs.cend());
  std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a->track().id < b->track().id; });
  seededShuffle(order, random);
  std::stable_partition(order.begin(), order.end(), [&](const auto& song) { return !avoid.contains(song->track().id); });
  const LyricGapSongs first(order.begin(), order.begin() + std::min<std::size_t>(order.size(), lexiconSongs));
  const QList<LyricGapWord> lexicon = lyricGapLexicon(first);
  QSet<QString> used;
  std::size_t misses = 0;
  std::size_t j = 0;
  const auto markOf = [](const Track& track, const LyricGapLine& line) {
    return track.id + u'#' + QString::number(line.index);
  };
  while (questions.size() < roundQuestions && misses < order.size()) {
    const auto& song = order[j++ % order.size()];
    std::vector<LyricGapLine> lines;
    for (const LyricGapLine& line : song->lines())
      if (!used.contains(markOf(song->track(), line))) lines.push_back(line);
    seededShuffle(lines, random);
    std::optional<LyricGapQuestion> made;
    for (const LyricGapLine& line : lines)
      if ((made = lyricGapQuestion(*song, line, lexicon, random))) break;
    if (!made) {
      ++misses;
      continue;
    }
    used.insert(markOf(song->track(), made->line));
    questions.append(std::move(*made));
    misses = 0;
  }
  return questions;
}

bool lyricGapRtl(const QString& text) {
  for (const uint c : text.toUcs4()) {
    if ((c >= 0x590 && c <= 0x8FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF)) return true;
    if ((c >= u'0' && c <= u'9') || lyricGapSeparator(char32_t(c))) continue;
    return false;
  }
  return false;
}

}  // namespace pylo
