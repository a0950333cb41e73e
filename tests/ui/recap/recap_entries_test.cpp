#include <gtest/gtest.h>

#include "l10n/messages.h"
#include "ui/recap/recap_entries.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

const UiLocale english{u"en"_s, {}, {}};

struct EntryCase {
  QDate today;
  QString banner;
  QString monthTitle;
  QString month;
};

class RecapEntries : public testing::TestWithParam<EntryCase> {};

TEST_P(RecapEntries, NameTheYearAndThePreviousMonth) {
  const L& l = L::of();
  EXPECT_EQ(recap_entries::bannerTitle(l, GetParam().today), GetParam().banner);
  EXPECT_EQ(recap_entries::monthRowTitle(l, english, GetParam().today), GetParam().monthTitle);
  EXPECT_EQ(recap_entries::monthRowMonth(GetParam().today), GetParam().month);
}

INSTANTIATE_TEST_SUITE_P(
    Days, RecapEntries,
    testing::Values(EntryCase{QDate(2026, 1, 15), u"Your 2026 in Pylo"_s, u"December recap"_s, u"2025-12-01"_s},
                    EntryCase{QDate(2026, 3, 31), u"Your 2026 in Pylo"_s, u"February recap"_s, u"2026-02-01"_s},
                    EntryCase{QDate(2025, 12, 1), u"Your 2025 in Pylo"_s, u"November recap"_s, u"2025-11-01"_s}));

TEST(RecapEntries, MonthNamesFollowTheLanguage) {
  const UiLocale german{u"de"_s, {}, {}};
  EXPECT_TRUE(recap_entries::monthRowTitle(L::of(), german, QDate(2026, 1, 15)).contains(u"Dezember"_s));
}

}  // namespace
}  // namespace pylo
