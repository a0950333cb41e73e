#include "core/text/fuzzy_match.h"

#include <algorithm>
#include <array>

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

// Calls visit(word) for each word of a lower-cased text until it returns true.
template <typename Visit>
bool anyWord(QStringView text, Visit visit) {
  const qsizetype n = text.size();
  qsizetype i = 0;
  while (i < n) {
    while (i < n && !isWordUnit(text[i])) ++i;
    const qsizetype start = i;
    while (i < n && isWordUnit(text[i])) ++i;
    if (i > start && visit(text.sliced(start, i - start))) return true;
  }
  return false;
}

// Whether some prefix of `word` whose length lies within k of |w| is at most k edits from w
// (optimal string alignment: Levenshtein plus one-time transposition of neighbours). The
// rows of the prefixes are the first rows of one table over the whole word, so the table is
// filled once and read at each admissible prefix length; a row whose least cell exceeds k
// ends the search, since later rows can only be larger.
bool prefixWithin(QStringView word, QStringView w, int k) {
  const int m = int(w.size());
  const int lastRow = std::min(int(word.size()), m + k);
  const int firstRow = std::max(1, m - k);
  if (lastRow < firstRow) return false;

  constexpr int stackColumns = 64;
  std::array<int, 3 * stackColumns> stackCells;
  std::vector<int> heapCells;
  int* cells = stackCells.data();
  if (m + 1 > stackColumns) {
    heapCells.resize(3 * size_t(m + 1));
    cells = heapCells.data();
  }
  int* before = cells;               // row i - 2
  int* previous = cells + (m + 1);   // row i - 1
  int* current = cells + 2 * (m + 1);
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

int typoBudget(qsizetype length) {
  if (length <= 3) return 0;
  if (length <= 6) return 1;
  return 2;
}

FuzzyText::FuzzyText(QStringView text) : key_(matchKey(text)) {}

FuzzyText FuzzyText::ofFields(const QStringList& fields) {
  QStringList kept;
  kept.reserve(fields.size());
  for (const QString& field : fields) {
    const QString trimmed = field.trimmed();
    if (!trimmed.isEmpty()) kept.append(trimmed);
  }
  return FuzzyText(kept.join(u' '));
}

FuzzyQuery::FuzzyQuery(QStringView query) : whole_(matchKey(query).trimmed()) {
  anyWord(whole_, [this](QStringView word) {
    terms_.push_back({word.toString(), typoBudget(word.size())});
    return false;
  });
}

bool FuzzyQuery::matches(const FuzzyText& text) const {
  if (whole_.isEmpty()) return false;
  const QStringView t = text.key();
  if (t.contains(whole_)) return true;
  if (!anyWord(t, [](QStringView) { return true; })) return false;
  for (const Term& term : terms_) {
    // A query word is made of word units only, so it occurs in the text exactly when it
    // occurs inside one of the text's words.
    if (t.contains(term.word)) continue;
    if (term.budget == 0) return false;
    if (!anyWord(t, [&term](QStringView word) { return prefixWithin(word, term.word, term.budget); }))
      return false;
  }
  return true;
}

bool fuzzyMatch(QStringView text, QStringView query) {
  return FuzzyQuery(query).matches(FuzzyText(text));
}

bool fuzzyMatchAny(const QStringList& fields, QStringView query) {
  return FuzzyQuery(query).matches(FuzzyText::ofFields(fields));
}

}  // namespace pylo
