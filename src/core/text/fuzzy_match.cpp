#include "core/text/fuzzy_match.h"

#include <algorithm>
#include <array>

#include "core/async/in_slices.h"
#include "core/text/letter_case.h"
#include "core/text/word_joiners.h"

namespace pylo {
namespace {

QString matchKey(QStringView text) {
  QString plain = text.toString();
  plain.remove(QChar(wordJoiner));
  return standardLower(plain);
}

// ASCII digits, ASCII lower-case letters and every unit from U+00C0 on (accented Latin,
// Greek, Cyrillic, CJK, Hangul, surrogates); everything else separates words.
bool isWordUnit(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || u >= 0x00C0;
}

// Letters and digits get a bit each; other units share the remaining bits by value. A unit
// of a text always sets its bit, so a query unit whose bit a row lacks is absent from it.
constexpr std::array<quint64, 128> asciiUnitBits = [] {
  std::array<quint64, 128> bits{};
  for (char16_t u = 0; u < 128; ++u) {
    if (u >= u'a' && u <= u'z')
      bits[u] = quint64(1) << (u - u'a');
    else if (u >= u'0' && u <= u'9')
      bits[u] = quint64(1) << (26 + u - u'0');
    else
      bits[u] = quint64(1) << (36 + u % 28);
  }
  return bits;
}();

inline quint64 unitBit(QChar c) {
  const char16_t u = c.unicode();
  return u < 128 ? asciiUnitBits[u] : quint64(1) << (36 + u % 28);
}

// popcount(bits) <= most for the small budgets here, without the library call that
// std::popcount becomes on the baseline instruction set.
inline bool atMostBits(quint64 bits, int most) {
  for (int i = 0; i < most && bits != 0; ++i) bits &= bits - 1;
  return bits == 0;
}

quint64 unitsOf(QStringView text) {
  quint64 units = 0;
  for (QChar c : text) units |= unitBit(c);
  return units;
}

void appendWordsOf(QStringView text, std::vector<FuzzyText::Word>& words) {
  const qsizetype n = text.size();
  qsizetype i = 0;
  while (i < n) {
    while (i < n && !isWordUnit(text[i])) ++i;
    const qsizetype start = i;
    quint64 units = 0;
    for (; i < n && isWordUnit(text[i]); ++i) units |= unitBit(text[i]);
    if (i > start) words.push_back({qint32(start), qint32(i - start), units});
  }
}

std::vector<FuzzyText::Word> wordsOf(QStringView text) {
  std::vector<FuzzyText::Word> words;
  appendWordsOf(text, words);
  return words;
}

bool isAsciiText(QStringView text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// Whether some prefix of `word` whose length lies within k of |w| is at most k edits from w
// (optimal string alignment: Levenshtein plus one-time transposition of neighbours). The
// rows of the prefixes' tables are the first rows of one table over the whole word, so the
// table is filled once and read at each admissible prefix length; a row whose least cell
// exceeds k ends the search, since later rows can only be larger. Used for words of more than
// 64 units; shorter ones take the bit-parallel form below.
bool prefixWithinByTable(QStringView word, QStringView w, int k) {
  const int m = int(w.size());
  const int lastRow = std::min(int(word.size()), m + k);
  const int firstRow = std::max(1, m - k);
  if (lastRow < firstRow) return false;

  std::vector<int> cells(3 * size_t(m + 1));
  int* before = cells.data();        // row i - 2
  int* previous = before + (m + 1);  // row i - 1
  int* current = previous + (m + 1);
  for (int j = 0; j <= m; ++j) previous[j] = j;

  for (int i = 1; i <= lastRow; ++i) {
    const char16_t a = word[i - 1].unicode();
    current[0] = i;
    int rowMin = i;
    for (int j = 1; j <= m; ++j) {
      const char16_t b = w[j - 1].unicode();
      int cell = std::min({current[j - 1] + 1, previous[j] + 1, previous[j - 1] + (a == b ? 0 : 1)});
      if (i > 1 && j > 1 && a == w[j - 2].unicode() && word[i - 2].unicode() == b)
        cell = std::min(cell, before[j - 2] + 1);
      current[j] = cell;
      rowMin = std::min(rowMin, cell);
    }
    if (i >= firstRow && current[m] <= k) return true;
    if (rowMin > k) return false;
    std::swap(before, previous);
    std::swap(previous, current);
  }
  return false;
}

}  // namespace

// The same decision as prefixWithinByTable with the table's columns held as bit vectors of
// vertical differences (Hyyrö's bit-vector form of the optimal string alignment distance):
// one step per unit of the word. The distance of the whole query word to the word's prefix
// of length i moves by at most one per step, which ends hopeless words early.
bool FuzzyQuery::prefixWithin(QStringView word, const Term& term) {
  const int m = int(term.word.size());
  const int k = term.budget;
  const int lastRow = std::min(int(word.size()), m + k);
  const int firstRow = std::max(1, m - k);
  if (lastRow < firstRow) return false;
  // Within k edits, one of the first k + 1 units of w survives as a match or a transposition,
  // shifted by at most k: it is among the word's first 2k + 1 units.
  quint64 head = 0;
  for (int i = 0, n = std::min(2 * k + 1, lastRow); i < n; ++i) head |= unitBit(word[i]);
  if ((term.headUnits & head) == 0) return false;
  return m > 64 ? prefixWithinByTable(word, term.word, k) : prefixWithinByBits(word, term, firstRow, lastRow);
}

bool FuzzyQuery::prefixWithinByBits(QStringView word, const Term& term, int firstRow, int lastRow) {
  const int m = int(term.word.size());
  const int k = term.budget;
  const quint64 last = quint64(1) << (m - 1);
  quint64 vp = ~quint64(0), vn = 0, d0 = 0, eqBefore = 0;
  int distance = m;
  for (int i = 1; i <= lastRow; ++i) {
    const quint64 eq = term.positionsOf(word[i - 1].unicode());
    const quint64 transposed = ((~d0 & eq) << 1) & eqBefore;
    d0 = (((eq & vp) + vp) ^ vp) | eq | vn | transposed;
    quint64 hp = vn | ~(d0 | vp);
    const quint64 hn = d0 & vp;
    if (hp & last) ++distance;
    if (hn & last) --distance;
    hp = (hp << 1) | 1;
    vp = (hn << 1) | ~(d0 | hp);
    vn = hp & d0;
    eqBefore = eq;
    if (i >= firstRow && distance <= k) return true;
    if (distance - (lastRow - i) > k) return false;
  }
  return false;
}

quint64 FuzzyQuery::Term::positionsOf(char16_t unit) const {
  if (unit < 256) return latin1Positions[unit];
  for (const auto& [other, positions] : otherPositions) {
    if (other == unit) return positions;
  }
  return 0;
}

int typoBudget(qsizetype length) {
  if (length <= 3) return 0;
  if (length <= 6) return 1;
  return 2;
}

FuzzyText::FuzzyText(QStringView text) : key_(matchKey(text)), units_(unitsOf(key_)), words_(wordsOf(key_)) {}

FuzzyTextView FuzzyText::view() const { return {key_, units_, words_}; }

void FuzzyTextTable::reserve(qsizetype texts, qsizetype units) {
  entries_.reserve(size_t(texts));
  keys_.reserve(units);
  // About one word in six units of text.
  words_.reserve(size_t(units / 6 + texts));
}

void FuzzyTextTable::clear() {
  keys_.resize(0);
  words_.clear();
  entries_.clear();
}

// The same steps as FuzzyText's, writing into the shared buffers: word joiners removed and
// lower-cased (ASCII by hand, the rest by matchKey), then the units and words of the key.
void FuzzyTextTable::append(QStringView text) {
  Entry entry;
  entry.keyStart = keys_.size();
  if (isAsciiText(text)) {
    keys_.append(text);
    for (QChar* c = keys_.data() + entry.keyStart, *end = keys_.data() + keys_.size(); c != end; ++c) {
      if (c->unicode() >= u'A' && c->unicode() <= u'Z') *c = QChar(char16_t(c->unicode() + (u'a' - u'A')));
    }
  } else {
    keys_.append(matchKey(text));
  }
  entry.keyLength = keys_.size() - entry.keyStart;
  const QStringView key = QStringView(keys_).sliced(entry.keyStart, entry.keyLength);
  entry.units = unitsOf(key);
  entry.firstWord = qsizetype(words_.size());
  appendWordsOf(key, words_);
  entry.wordCount = qsizetype(words_.size()) - entry.firstWord;
  entries_.push_back(entry);
}

void FuzzyTextTable::appendFields(std::span<const QStringView> fields) {
  joined_.resize(0);
  for (QStringView field : fields) {
    const QStringView trimmed = field.trimmed();
    if (trimmed.isEmpty()) continue;
    if (!joined_.isEmpty()) joined_.append(u' ');
    joined_.append(trimmed);
  }
  append(joined_);
}

FuzzyTextView FuzzyTextTable::at(qsizetype i) const {
  const Entry& entry = entries_[size_t(i)];
  return {QStringView(keys_).sliced(entry.keyStart, entry.keyLength), entry.units,
          std::span<const FuzzyText::Word>(words_.data() + entry.firstWord, size_t(entry.wordCount))};
}

std::vector<qsizetype> FuzzyTextTable::matching(const FuzzyQuery& query) const {
  // Slices small enough that a few thousand album or artist names still spread over the cores.
  constexpr qsizetype slice = 1024;
  const qsizetype count = size();
  std::vector<char> hit(size_t(count), 0);
  inSlices(count, slice, [&](qsizetype, qsizetype first, qsizetype end) {
    for (qsizetype i = first; i < end; ++i) hit[size_t(i)] = query.matches(at(i)) ? 1 : 0;
  });
  std::vector<qsizetype> found;
  for (qsizetype i = 0; i < count; ++i)
    if (hit[size_t(i)]) found.push_back(i);
  return found;
}

FuzzyText FuzzyText::ofFields(const QStringList& fields) {
  QStringList kept;
  kept.reserve(fields.size());
  for (const QString& field : fields) {
    const QString trimmed = field.trimmed();
    if (!trimmed.isEmpty()) kept.append(trimmed);
  }
  return FuzzyText(kept.join(u' '));
}

FuzzyQuery::FuzzyQuery(QStringView query) : whole_(matchKey(query).trimmed()), wholeUnits_(unitsOf(whole_)) {
  for (const FuzzyText::Word& piece : wordsOf(whole_)) {
    const QStringView word = QStringView(whole_).sliced(piece.start, piece.length);
    Term term;
    term.word = word.toString();
    term.units = unitsOf(word);
    term.budget = typoBudget(word.size());
    term.headUnits = unitsOf(word.first(std::min<qsizetype>(term.budget + 1, word.size())));
    for (qsizetype j = 0; j < word.size() && j < 64; ++j) {
      const char16_t unit = word[j].unicode();
      const quint64 bit = quint64(1) << j;
      if (unit < 256) {
        term.latin1Positions[unit] |= bit;
        continue;
      }
      auto known = std::find_if(term.otherPositions.begin(), term.otherPositions.end(),
                                [unit](const auto& entry) { return entry.first == unit; });
      if (known == term.otherPositions.end())
        term.otherPositions.emplace_back(unit, bit);
      else
        known->second |= bit;
    }
    terms_.push_back(std::move(term));
  }
  wholeIsOneTerm_ = terms_.size() == 1 && terms_.front().word == whole_;
}

bool FuzzyQuery::matches(const FuzzyTextView& text) const {
  if (whole_.isEmpty()) return false;
  // A one-word query occurs in the text exactly when its word occurs inside one of the
  // text's words, which the word walk below looks for among far fewer units.
  if (!wholeIsOneTerm_ && (wholeUnits_ & ~text.units) == 0 && text.key.contains(whole_)) return true;
  if (text.words.empty()) return false;
  return std::all_of(terms_.begin(), terms_.end(), [&](const Term& term) { return termMatches(text, term); });
}

bool FuzzyQuery::termMatches(const FuzzyTextView& text, const Term& term) {
  // Each kind of unit the text lacks costs the word at least one edit.
  const quint64 missing = term.units & ~text.units;
  if (missing != 0 && (term.budget == 0 || !atMostBits(missing, term.budget))) return false;
  // A query word is made of word units only, so it occurs in the text exactly when it occurs
  // inside one of the text's words; as for the whole text, each kind of unit a word lacks
  // costs an edit.
  return std::any_of(text.words.begin(), text.words.end(), [&](const FuzzyText::Word& word) {
    const quint64 lacking = term.units & ~word.units;
    const QStringView unitsOfWord = text.key.sliced(word.start, word.length);
    if (lacking == 0 && unitsOfWord.contains(term.word)) return true;
    return term.budget > 0 && atMostBits(lacking, term.budget) && prefixWithin(unitsOfWord, term);
  });
}

bool fuzzyMatch(QStringView text, QStringView query) { return FuzzyQuery(query).matches(FuzzyText(text)); }

bool fuzzyMatchAny(const QStringList& fields, QStringView query) {
  return FuzzyQuery(query).matches(FuzzyText::ofFields(fields));
}

}  // namespace pylo
