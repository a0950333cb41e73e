#include <gtest/gtest.h>

#include "core/text/dates.h"
#include "l10n/lookup.h"
#include "l10n/messages.h"
#include "ui/tools/library_tools_words.h"
#include "ui/tools/tools_history_state.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

const L& english() {
  static const L l = lookupL(u"en"_s);
  return l;
}

struct SummaryCase {
  int damaged, repaired, waiting;
  bool declined;
  const char* words;
  bool danger;
};

class RepairSummary : public testing::TestWithParam<SummaryCase> {};

TEST_P(RepairSummary, NamesWhatThePassDidAndWhatStillWaits) {
  const SummaryCase& c = GetParam();
  RepairScan r;
  r.finished = true;
  r.damaged = c.damaged;
  r.repaired = c.repaired;
  r.stillCutShort = c.waiting;
  r.declined = c.declined;
  EXPECT_EQ(repairSummary(english(), r).toStdString(), c.words);
  EXPECT_EQ(repairSummaryIsDanger(r), c.danger);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, RepairSummary,
    testing::Values(SummaryCase{0, 0, 0, false, "No damaged files. Your library is fine.", false},
                    SummaryCase{2, 2, 0, false, "Repaired 2 of 2 damaged files.", false},
                    SummaryCase{2, 1, 0, false, "Repaired 1 of 2 damaged files.", true},
                    SummaryCase{3, 0, 0, true, "Found 3 damaged files, but repairing needs the permission that was just declined.", true}));

TEST(RepairFailureWords, AKeptCopyNamesTheSystemsWords) {
  RepairFailure failure{u"Song"_s, nullptr, u"disk full"_s, RepairFault::writeIncomplete};
  EXPECT_EQ(repairFailureWords(english(), failure),
            u"\u201CSong\u201D could not be repaired: disk full (the repaired copy is kept and goes back in on the next run)."_s);
}

TEST(HistoryChangeWords, FieldsFollowTheTagOrderWhateverTheStoredOrder) {
  HistoryEntry row;
  row.change = HistoryChange::tagsFilled;
  row.fields = {{u"genre"_s, u"Jazz"_s}, {u"year"_s, u"1999"_s}};
  const QString words = historyChangeWords(english(), row);
  EXPECT_LT(words.indexOf(u"1999"_s), words.indexOf(u"Jazz"_s));
  row.change = HistoryChange::failed;
  row.pass = HistoryPass::covers;
  row.fault = u"timedOut"_s;
  EXPECT_EQ(historyChangeWords(english(), row), u"Failed: it took too long"_s);
}

TEST(GroupRuns, NewestRunFirstRowsInStoredOrder) {
  HistoryEntry a, b, c;
  a.run = 1;
  a.title = u"a"_s;
  b.run = 2;
  b.title = u"b"_s;
  c.run = 1;
  c.title = u"c"_s;
  c.change = HistoryChange::failed;
  const QList<HistoryRunGroup> groups = groupRuns({a, b, c});
  ASSERT_EQ(groups.size(), 2);
  EXPECT_EQ(groups[0].run, 2);
  EXPECT_EQ(groups[1].rows.size(), 2);
  EXPECT_EQ(groups[1].failures(), 1);
}

TEST(HistoryDayHeading, TodayYesterdayThenTheDate) {
  const QDate today(2026, 3, 10);
  const UiLocale en{u"en"_s, {}, {}};
  EXPECT_EQ(historyDayHeading(english(), en, QDateTime(QDate(2026, 3, 10), QTime(23, 59)).toMSecsSinceEpoch(), today),
            english().stToday());
  EXPECT_EQ(historyDayHeading(english(), en, QDateTime(QDate(2026, 3, 9), QTime(1, 0)).toMSecsSinceEpoch(), today),
            english().stYesterday());
  EXPECT_EQ(historyDayHeading(english(), en, QDateTime(QDate(2026, 3, 8), QTime(1, 0)).toMSecsSinceEpoch(), today),
            u"Mar 8, 2026"_s);
}

TEST(CopyFactsLine, RateSizeAndFileName) {
  Track t;
  t.ref = u"/m/a b.mp3"_s;
  const FileFacts facts{u"x"_s, 3 * 1048576 + 104858, 320, std::nullopt, false, false};
  EXPECT_EQ(copyFactsLine(t, &facts), u"320 kbps \u00B7 3.1 MB \u00B7 a b.mp3"_s);
  EXPECT_EQ(copyFactsLine(t, nullptr), u"a b.mp3"_s);
}

}  // namespace
}  // namespace pylo
