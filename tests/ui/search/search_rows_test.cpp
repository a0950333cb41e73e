#include "ui/search/search_rows.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include "ui/library/library_songs_fixture.h"
#include "ui/search/search_rows_model.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// Song rows over one shared list of songs named by letters.
SearchRows songRows(const QString& letters) {
  static const TrackList all = [] {
    TrackList songs;
    for (char c = 'a'; c <= 'z'; ++c) songs.append(test::librarySong(QString(QChar(c)), u"Zed"_s));
    return songs;
  }();
  std::vector<qsizetype> positions;
  for (QChar c : letters) positions.push_back(c.unicode() - 'a');
  SearchRows rows;
  rows.songs = SongPositions(all, std::move(positions));
  for (int i = 0; i < letters.size(); ++i) rows.rows.push_back({SearchRowKind::song, i});
  return rows;
}

// The rows' keys after the plan's steps, with each kept row marked as kept.
QStringList applied(const SearchRows& before, const SearchRows& after, const SearchRowsPlan& plan, int* keptRows) {
  QStringList shown;
  for (const SearchRow& row : before.rows) shown.append(before.keyOf(row));
  int at = 0;
  int newAt = 0;
  *keptRows = 0;
  for (const SearchRowsPlan::Step& step : plan.steps) {
    at += step.kept;
    newAt += step.kept;
    *keptRows += step.kept;
    if (step.insert) {
      for (int i = 0; i < step.count; ++i) shown.insert(at + i, after.keyOf(after.rows[size_t(newAt + i)]));
      at += step.count;
      newAt += step.count;
    } else {
      shown.remove(at, step.count);
    }
  }
  *keptRows += int(shown.size()) - at;
  return shown;
}

struct PlanCase {
  const char* before;
  const char* after;
  int kept;
};

class SearchRowsPlanTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(SearchRowsPlanTest, TheStepsTurnTheHeldRowsIntoTheNewOnesKeepingWhatTheyShare) {
  const SearchRows before = songRows(QString::fromLatin1(GetParam().before));
  const SearchRows after = songRows(QString::fromLatin1(GetParam().after));
  const SearchRowsPlan plan = planSearchRows(before, after);
  int kept = 0;
  QStringList expected;
  for (const SearchRow& row : after.rows) expected.append(after.keyOf(row));
  EXPECT_EQ(applied(before, after, plan, &kept), expected);
  EXPECT_EQ(kept, GetParam().kept);
  EXPECT_TRUE(plan.restyled.empty());
}

INSTANTIATE_TEST_SUITE_P(Lists, SearchRowsPlanTest,
                         ::testing::Values(PlanCase{"abcdef", "abcdef", 6}, PlanCase{"abcdef", "bdf", 3},
                                           PlanCase{"bdf", "abcdef", 3}, PlanCase{"", "abc", 0},
                                           PlanCase{"abc", "", 0}, PlanCase{"abcd", "axyd", 2},
                                           PlanCase{"abcd", "adcb", 1}, PlanCase{"abc", "xyz", 0},
                                           PlanCase{"abcdef", "abef", 4}));

TEST(SearchRowsPlan, ARowThatStaysWithOtherValuesIsRestyled) {
  SearchRows before = songRows(u"abc"_s);
  SearchRows after = songRows(u"abc"_s);
  // A rescan gave "b" a new record under the same id.
  TrackList songs = after.songs.toList();
  Track changed = *songs[1];
  changed.title = u"B again"_s;
  songs[1] = makeTrack(std::move(changed));
  after.songs = SongPositions(songs, {0, 1, 2});
  const SearchRowsPlan plan = planSearchRows(before, after);
  EXPECT_TRUE(plan.steps.empty());
  EXPECT_EQ(plan.restyled, std::vector<int>{1});
}

// Random lists in turn through the model: every step leaves the rows the new list's, and the
// tester checks each signal against what the model shows in between.
TEST(SearchRowsModel, AnyNewListArrivesAsConsistentInsertsAndRemovals) {
  SearchRowsModel model;
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  QRandomGenerator random(11);
  QString held;
  for (int round = 0; round < 300; ++round) {
    // Mostly a narrower or wider list of the held one, sometimes another list altogether.
    QString next;
    const int kind = int(random.bounded(3));
    for (char c = 'a'; c <= 'z'; ++c) {
      const bool inHeld = held.contains(QChar(c));
      const bool keep = kind == 0 ? inHeld && random.bounded(3) != 0
                        : kind == 1 ? inHeld || random.bounded(4) == 0
                                    : random.bounded(2) == 0;
      if (keep) next.append(QChar(c));
    }
    if (kind == 2 && random.bounded(2) == 0) std::reverse(next.begin(), next.end());
    model.apply(songRows(next));
    QString shown;
    for (int row = 0; row < model.rowCount(); ++row)
      shown.append(model.data(model.index(row), SearchRowsModel::TitleRole).toString());
    ASSERT_EQ(shown, next) << "round " << round;
    held = next;
  }
}

}  // namespace
}  // namespace pylo
