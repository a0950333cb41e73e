#include "ui/settings/loudness_preamp_row_state.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/storage/preferences.h"
#include "state/library/marks_controller.h"
#include "support/manual_timers.h"
#include "ui/kit/kit_texts.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

struct PreampCase {
  const char* name;
  double stored;
  QString text;
  bool lowerDimmed;
  bool raiseDimmed;
  double afterLower;
  double afterRaise;
};

class LoudnessPreampRowTest : public testing::TestWithParam<PreampCase> {
 protected:
  Preferences prefs;
  test::ManualTimers timers;
  MarksController marks{prefs, &timers};
  KitTexts texts{nullptr};
};

TEST_P(LoudnessPreampRowTest, ShowsWholeDbAndStepsWithinTheBounds) {
  const PreampCase& c = GetParam();
  marks.setPreampDb(c.stored);
  LoudnessPreampRowState row(marks, texts);
  EXPECT_EQ(row.valueText(), c.text);
  EXPECT_EQ(row.lowerDimmed(), c.lowerDimmed);
  EXPECT_EQ(row.raiseDimmed(), c.raiseDimmed);
  row.lower();
  EXPECT_EQ(marks.preampDb(), c.afterLower);
  marks.setPreampDb(c.stored);
  row.raise();
  EXPECT_EQ(marks.preampDb(), c.afterRaise);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoudnessPreampRowTest,
    testing::Values(PreampCase{"Zero", 0, u"0 dB"_s, false, false, -1, 1},
                    PreampCase{"Positive", 3, u"+3 dB"_s, false, false, 2, 4},
                    PreampCase{"FractionRoundsToWholeDb", -2.6, u"\u22123 dB"_s, false, false, -4, -2},
                    PreampCase{"SmallNegativeRoundsToZero", -0.4, u"0 dB"_s, false, false, -1, 1},
                    PreampCase{"LowestBound", -12, u"\u221212 dB"_s, true, false, -12, -11},
                    PreampCase{"HighestBound", 6, u"+6 dB"_s, false, true, 5, 6}),
    [](const auto& info) { return info.param.name; });

TEST(LoudnessPreampRowChangesTest, TellsOnlyWhenTheShownValueMoves) {
  Preferences prefs;
  test::ManualTimers timers;
  MarksController marks(prefs, &timers);
  KitTexts texts(nullptr);
  LoudnessPreampRowState row(marks, texts);
  QSignalSpy moved(&row, &LoudnessPreampRowState::valueChanged);
  marks.setNormalize(true);
  marks.setPreampDb(0.2);
  EXPECT_EQ(moved.count(), 0);
  row.raise();
  EXPECT_EQ(moved.count(), 1);
  EXPECT_EQ(row.valueText(), u"+1 dB"_s);
  marks.setPreampDb(1.3);
  EXPECT_EQ(moved.count(), 1) << "1.3 still shows as 1";
  texts.catalogueReplaced();
  EXPECT_EQ(moved.count(), 2) << "another language tells the text again";
}

}  // namespace
}  // namespace pylo
