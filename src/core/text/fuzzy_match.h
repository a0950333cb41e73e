#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <span>
#include <utility>
#include <vector>

namespace pylo {

// Typo-tolerant search. A search is parsed once into a FuzzyQuery; each searchable text is
// prepared once into a FuzzyText (word joiners removed, lower-cased) when the list is scanned,
// so that a keystroke only runs FuzzyQuery::matches per row.

// Edits allowed in a query word of the given length: none up to 3, one up to 6, then two.
int typoBudget(qsizetype length);

struct FuzzyTextView;

class FuzzyText {
 public:
  explicit FuzzyText(QStringView text);
  // The fields trimmed, empty ones dropped, the rest joined with single spaces.
  static FuzzyText ofFields(const QStringList& fields);

  QStringView key() const { return key_; }
  // One bit per kind of code unit in the key (see unitBit), to rule rows out early.
  quint64 units() const { return units_; }

  // A maximal run of word units in the key: ASCII digits and lower-case letters and every
  // unit from U+00C0 on; all other units separate words. Offsets are 32-bit: a library holds
  // millions of words, and no searchable text comes near 2^31 units.
  struct Word {
    qint32 start = 0;
    qint32 length = 0;
    quint64 units = 0;
  };
  const std::vector<Word>& words() const { return words_; }

  FuzzyTextView view() const;

 private:
  QString key_;
  quint64 units_ = 0;
  std::vector<Word> words_;
};

// A prepared text wherever it is held; word starts count from the start of the key.
struct FuzzyTextView {
  QStringView key;
  quint64 units = 0;
  std::span<const FuzzyText::Word> words;
};

// Many prepared texts in two shared buffers (keys, words) instead of three allocations per
// text, for indexes over a whole library.
class FuzzyQuery;

class FuzzyTextTable {
 public:
  void reserve(qsizetype texts, qsizetype units);
  // Empties the table but keeps its memory for the next texts.
  void clear();
  // Adds the text FuzzyText prepares from the same text.
  void append(QStringView text);
  // Adds the text FuzzyText::ofFields prepares from the same fields.
  void appendFields(std::span<const QStringView> fields);
  qsizetype size() const { return qsizetype(entries_.size()); }
  FuzzyTextView at(qsizetype i) const;
  // The positions of the texts the query matches, in order; long tables are read side by side.
  std::vector<qsizetype> matching(const FuzzyQuery& query) const;

 private:
  struct Entry {
    qsizetype keyStart = 0;
    qsizetype keyLength = 0;
    qsizetype firstWord = 0;
    qsizetype wordCount = 0;
    quint64 units = 0;
  };

  QString keys_;
  std::vector<FuzzyText::Word> words_;
  std::vector<Entry> entries_;
  QString joined_;  // reused from one text to the next
};

class FuzzyQuery {
 public:
  explicit FuzzyQuery(QStringView query);

  // An empty query (nothing but spaces and word joiners) matches nothing.
  bool isEmpty() const { return whole_.isEmpty(); }
  // Whether the text holds the whole query, or every query word begins one of the text's
  // words with at most typoBudget edits or occurs exactly inside one.
  bool matches(const FuzzyTextView& text) const;
  bool matches(const FuzzyText& text) const { return matches(text.view()); }

 private:
  // A query word with, for words of up to 64 units, the bit of each of its positions that
  // holds a given unit (for the bit-parallel edit distance).
  struct Term {
    QString word;
    quint64 units = 0;
    quint64 headUnits = 0;  // of the first budget + 1 units
    int budget = 0;
    std::array<quint64, 256> latin1Positions = {};
    std::vector<std::pair<char16_t, quint64>> otherPositions;

    quint64 positionsOf(char16_t unit) const;
  };

  // Whether the term occurs inside one of the text's words, or begins one within its budget.
  static bool termMatches(const FuzzyTextView& text, const Term& term);
  static inline bool prefixWithin(QStringView word, const Term& term);
  static bool prefixWithinByBits(QStringView word, const Term& term, int firstRow, int lastRow);

  QString whole_;
  quint64 wholeUnits_ = 0;
  std::vector<Term> terms_;
  // The whole query is its only word.
  bool wholeIsOneTerm_ = false;
};

bool fuzzyMatch(QStringView text, QStringView query);
bool fuzzyMatchAny(const QStringList& fields, QStringView query);

}  // namespace pylo
