#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace pylo {

// Typo-tolerant search. A search is parsed once into a FuzzyQuery; each searchable text is
// prepared once into a FuzzyText (word joiners removed, lower-cased) when the list is scanned,
// so that a keystroke only runs FuzzyQuery::matches per row.

// Edits allowed in a query word of the given length: none up to 3, one up to 6, then two.
int typoBudget(qsizetype length);

class FuzzyText {
 public:
  explicit FuzzyText(QStringView text);
  // The fields trimmed, empty ones dropped, the rest joined with single spaces.
  static FuzzyText ofFields(const QStringList& fields);

  QStringView key() const { return key_; }

 private:
  QString key_;
};

class FuzzyQuery {
 public:
  explicit FuzzyQuery(QStringView query);

  // An empty query (nothing but spaces and word joiners) matches nothing.
  bool isEmpty() const { return whole_.isEmpty(); }
  // Whether the text holds the whole query, or every query word begins one of the text's
  // words with at most typoBudget edits or occurs exactly inside one.
  bool matches(const FuzzyText& text) const;

 private:
  struct Term {
    QString word;
    int budget = 0;
  };

  QString whole_;
  std::vector<Term> terms_;
};

bool fuzzyMatch(QStringView text, QStringView query);
bool fuzzyMatchAny(const QStringList& fields, QStringView query);

}  // namespace pylo
