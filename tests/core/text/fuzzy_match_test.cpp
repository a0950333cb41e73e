#include "core/text/fuzzy_match.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QRegularExpression>

#include "core/text/letter_case.h"

namespace pylo {
namespace {

struct MatchCase {
  const char16_t* text;
  const char16_t* query;
  bool matches;
};

class FuzzyMatchTable : public ::testing::TestWithParam<MatchCase> {};

TEST_P(FuzzyMatchTable, MatchesAsTabled) {
  const MatchCase& c = GetParam();
  EXPECT_EQ(fuzzyMatch(QString::fromUtf16(c.text), QString::fromUtf16(c.query)), c.matches)
      << QString::fromUtf16(c.text).toStdString() << " / " << QString::fromUtf16(c.query).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FuzzyMatchTable,
    ::testing::Values(
        // Substring of the whole text, whatever the case.
        MatchCase{u"The Beatles", u"beat", true}, MatchCase{u"The Beatles", u"E BEA", true},
        // One edit for 4 to 6 letters, at the start of a word.
        MatchCase{u"The Beatles", u"beatls", true}, MatchCase{u"The Beatles", u"baetles", true},
        // Three letters allow no edit.
        MatchCase{u"The Beatles", u"btl", false}, MatchCase{u"The Beatles", u"bae", false},
        // Two edits from seven letters on.
        MatchCase{u"Stairway to Heaven", u"stariwya", true}, MatchCase{u"Stairway to Heaven", u"strwayy", false},
        // Edits only against the beginning of a word; an exact piece may sit anywhere.
        MatchCase{u"Unforgettable", u"gettable", true}, MatchCase{u"Unforgettable", u"gettablx", false},
        // Every query word must match some word of the text.
        MatchCase{u"Bohemian Rhapsody", u"rapsody bohemain", true},
        MatchCase{u"Bohemian Rhapsody", u"rapsody queen", false},
        // Spaces only: empty after trimming, matches nothing.
        MatchCase{u"abc", u"   ", false}, MatchCase{u"abc", u"", false},
        // Not a substring, but each query word is contained.
        MatchCase{u"abc", u"a-b", true},
        // Separators only: matches any text with a word, no text without one.
        MatchCase{u"abc", u"--", true}, MatchCase{u"!!", u"--", false}, MatchCase{u"", u"x", false},
        // Word joiners are invisible to matching, in text and query.
        MatchCase{u"\uC0AC\u2060\uB791", u"\uC0AC\uB791", true},
        MatchCase{u"\uC0AC\uB791 \uB178\uB798", u"\uB178\u2060\uB798", true},
        // Letters from U+00C0 on are word letters; case folds beyond ASCII.
        MatchCase{u"Mötley Crüe", u"MÖTLEY", true}, MatchCase{u"Mötley Crüe", u"crue", true},
        MatchCase{u"Mötley Crüe", u"crux", false},
        MatchCase{u"Mötley Crüe", u"motley", true},  // one substitution in six letters
        // Apostrophes and hyphens split words.
        MatchCase{u"Don't Stop Me Now", u"t stop", true}, MatchCase{u"Don't Stop", u"dont", true},
        MatchCase{u"Don't Stop", u"dnot", false}));

// The rules written out plainly, one distance table per prefix, to check the fast paths.
namespace reference {

bool within(QStringView a, QStringView b, int k) {
  if (std::abs(a.size() - b.size()) > k) return false;
  if (a == b) return true;
  const int n = int(b.size());
  std::vector<int> before(n + 1), previous(n + 1), current(n + 1);
  for (int j = 0; j <= n; ++j) previous[j] = j;
  for (int i = 1; i <= a.size(); ++i) {
    current[0] = i;
    for (int j = 1; j <= n; ++j) {
      int cell = std::min({current[j - 1] + 1, previous[j] + 1, previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) cell = std::min(cell, before[j - 2] + 1);
      current[j] = cell;
    }
    if (*std::min_element(current.begin(), current.end()) > k) return false;
    before = previous;
    previous = current;
  }
  return previous[n] <= k;
}

QStringList words(const QString& text) {
  static const QRegularExpression separators(u"[^0-9a-z\\x{00C0}-\\x{FFFF}]+"_qs);
  return text.split(separators, Qt::SkipEmptyParts);
}

bool termMatches(const QStringList& textWords, const QString& w) {
  const int m = int(w.size());
  const int k = typoBudget(m);
  for (const QString& word : textWords) {
    if (word.contains(w)) return true;
    if (k == 0) continue;
    for (int length = m - k; length <= m + k; ++length) {
      if (length > 0 && length <= word.size() && within(QStringView(word).first(length), w, k)) return true;
    }
  }
  return false;
}

bool fuzzyMatch(const QString& text, const QString& query) {
  const QString q = standardLower(QString(query).remove(QChar(0x2060)).trimmed());
  if (q.isEmpty()) return false;
  const QString t = standardLower(QString(text).remove(QChar(0x2060)));
  if (t.contains(q)) return true;
  const QStringList textWords = words(t);
  if (textWords.isEmpty()) return false;
  for (const QString& w : words(q)) {
    if (!termMatches(textWords, w)) return false;
  }
  return true;
}

}  // namespace reference

QString randomText(QRandomGenerator& random, int maxLength) {
  static const char16_t alphabet[] = u"abcdeABE  -'\u00E9\u00C9\u0436\uAC00\u2060";
  const int length = int(random.bounded(maxLength + 1));
  QString text;
  for (int i = 0; i < length; ++i) text += QChar(alphabet[random.bounded(int(std::size(alphabet)) - 1)]);
  return text;
}

// A piece of the text with a few random edits, so that near misses and near hits abound.
QString editedPiece(QRandomGenerator& random, const QString& text) {
  const int start = text.isEmpty() ? 0 : int(random.bounded(int(text.size())));
  QString piece = text.mid(start, 1 + int(random.bounded(90)));
  const int edits = int(random.bounded(4));
  for (int e = 0; e < edits && !piece.isEmpty(); ++e) {
    const int at = int(random.bounded(int(piece.size())));
    switch (random.bounded(4)) {
      case 0:
        piece.remove(at, 1);
        break;
      case 1:
        piece.insert(at, u'b');
        break;
      case 2:
        piece[at] = u'c';
        break;
      default:
        if (at + 1 < piece.size()) std::swap(piece[at], piece[at + 1]);
    }
  }
  return piece;
}

TEST(FuzzyMatch, AgreesWithThePlainRulesOnRandomTexts) {
  QRandomGenerator random(7);
  for (int round = 0; round < 8000; ++round) {
    const QString text =
        round % 3 == 0 ? QString(70 + random.bounded(20), u'a') + randomText(random, 24) : randomText(random, 40);
    const QString query = round % 2 == 0 ? editedPiece(random, text) : randomText(random, 10);
    ASSERT_EQ(fuzzyMatch(text, query), reference::fuzzyMatch(text, query))
        << "text \"" << text.toStdString() << "\" query \"" << query.toStdString() << "\"";
  }
}

TEST(FuzzyMatch, TranspositionCountsOnce) {
  // Four letters allow one edit: a swap of neighbours is one.
  EXPECT_TRUE(fuzzyMatch(u"abcd", u"abdc"));
  EXPECT_FALSE(fuzzyMatch(u"abcd", u"badc"));
}

TEST(FuzzyMatch, LongQueryWordsAreComparedWholly) {
  const QString word(80, u'a');
  QString typo = word;
  typo[40] = u'b';
  EXPECT_TRUE(fuzzyMatch(word, typo));
  typo[10] = u'b';
  typo[70] = u'b';
  EXPECT_FALSE(fuzzyMatch(word, typo));
}

TEST(FuzzyMatch, AnyJoinsTrimmedNonEmptyFields) {
  EXPECT_TRUE(fuzzyMatchAny({u"  Abbey Road "_qs, u""_qs, u"The Beatles"_qs}, u"road the"));
  EXPECT_FALSE(fuzzyMatchAny({u"  "_qs, u""_qs}, u"--"));
  EXPECT_FALSE(fuzzyMatchAny({}, u"a"));
}

TEST(FuzzyMatch, PreparedQueryAndTextsGiveTheSameAnswers) {
  const FuzzyQuery query(u"beatls");
  EXPECT_FALSE(query.isEmpty());
  EXPECT_TRUE(query.matches(FuzzyText(u"The Beatles")));
  EXPECT_FALSE(query.matches(FuzzyText(u"Queen")));
  EXPECT_TRUE(FuzzyQuery(u" \u2060 ").isEmpty());
}

TEST(FuzzyTextTable, PreparesEachTextAsFuzzyTextDoes) {
  const QStringList texts{u"The Beatles"_qs,       u"  Abbey ROAD, 1969 "_qs, u"Ёлка Sé CAFÉ"_qs,
                          u"\u2060\ud55c\u2060\uad6d"_qs, u""_qs,                u"\u3000İstanbul\u3000"_qs};
  const QStringList fields{u"  Abbey Road "_qs, u""_qs, u"The \u2060Beatles"_qs, u"Ёлка"_qs};
  FuzzyTextTable table;
  for (const QString& text : texts) table.append(text);
  std::vector<QStringView> views(fields.cbegin(), fields.cend());
  table.appendFields(views);
  ASSERT_EQ(table.size(), texts.size() + 1);

  std::vector<FuzzyText> expected;
  for (const QString& text : texts) expected.emplace_back(text);
  expected.push_back(FuzzyText::ofFields(fields));
  for (qsizetype i = 0; i < table.size(); ++i) {
    const FuzzyTextView got = table.at(i);
    const FuzzyTextView want = expected[size_t(i)].view();
    EXPECT_EQ(got.key, want.key) << i;
    EXPECT_EQ(got.units, want.units) << i;
    ASSERT_EQ(got.words.size(), want.words.size()) << i;
    for (size_t w = 0; w < got.words.size(); ++w) {
      EXPECT_EQ(got.words[w].start, want.words[w].start) << i;
      EXPECT_EQ(got.words[w].length, want.words[w].length) << i;
      EXPECT_EQ(got.words[w].units, want.words[w].units) << i;
    }
    for (const char16_t* query : {u"beatls", u"road", u"ёлка", u"café", u"istanbul", u"한국"})
      EXPECT_EQ(FuzzyQuery(query).matches(got), FuzzyQuery(query).matches(want)) << i;
  }
}

TEST(FuzzyTextTable, MatchingGivesThePositionsOneByOneMatchingGives) {
  // Enough texts for several slices read side by side, and an empty table.
  FuzzyTextTable table;
  EXPECT_TRUE(table.matching(FuzzyQuery(u"road")).empty());
  const QStringList names{u"Abbey Road"_qs, u"Road to Nowhere"_qs, u"Blue Train"_qs, u"Roadhouse"_qs, u"Rhoad"_qs};
  for (int i = 0; i < 5000; ++i) table.append(names[i % names.size()] + u' ' + QString::number(i));
  for (const char16_t* query : {u"road", u"blue", u"4999", u"zzz"}) {
    const FuzzyQuery parsed(query);
    std::vector<qsizetype> expected;
    for (qsizetype i = 0; i < table.size(); ++i)
      if (parsed.matches(table.at(i))) expected.push_back(i);
    EXPECT_EQ(table.matching(parsed), expected) << QString::fromUtf16(query).toStdString();
  }
}

TEST(TypoBudget, GrowsWithLength) {
  const int expected[] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2};
  for (int length = 0; length < 10; ++length) EXPECT_EQ(typoBudget(length), expected[length]) << length;
}

}  // namespace
}  // namespace pylo
