#include "state/library/library_status.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

constexpr qint64 now = 1'000'000'000;
constexpr qint64 minute = 60'000;

struct LabelCase {
  const char* name;
  ScanStatus scan;
  QString label;
};

class ScanStatusLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(ScanStatusLabel, SaysWhatTheScanIsDoing) { EXPECT_EQ(scanStatusLabel(GetParam().scan), GetParam().label); }

INSTANTIATE_TEST_SUITE_P(
    Cases, ScanStatusLabel,
    ::testing::Values(
        LabelCase{"justNow", {LibraryStatus::ready, std::nullopt, 3, now, now}, u"3 songs \u00B7 scanned just now"_s},
        LabelCase{"minutes", {LibraryStatus::ready, std::nullopt, 3, now - 59 * minute, now},
                  u"3 songs \u00B7 scanned 59m ago"_s},
        LabelCase{"hours", {LibraryStatus::ready, std::nullopt, 3, now - 125 * minute, now},
                  u"3 songs \u00B7 scanned 2h ago"_s},
        LabelCase{"clockBehind", {LibraryStatus::ready, std::nullopt, 1, now + minute, now},
                  u"1 song \u00B7 scanned just now"_s},
        LabelCase{"neverScanned", {LibraryStatus::ready, std::nullopt, 3, std::nullopt, now}, u"3 songs"_s},
        LabelCase{"scanningNoCount", {LibraryStatus::scanning, std::nullopt, 3, now, now}, u"Scanning…"_s},
        LabelCase{"scanningFound", {LibraryStatus::scanning, 2, 3, now, now}, u"Scanning… 2 songs found so far"_s},
        LabelCase{"noFolders", {LibraryStatus::noFolders, 2, 0, std::nullopt, now}, u"0 songs"_s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScanStatus, TheCountFoundHoldsOnlyWhileLoadingOrScanning) {
  EXPECT_EQ((ScanStatus{LibraryStatus::loading, 5, 9, {}, now}).songsFound(), 5);
  EXPECT_EQ((ScanStatus{LibraryStatus::scanning, 5, 9, {}, now}).songsFound(), 5);
  EXPECT_EQ((ScanStatus{LibraryStatus::ready, 5, 9, {}, now}).songsFound(), 9);
  EXPECT_FALSE((ScanStatus{LibraryStatus::scanning, std::nullopt, 9, {}, now}).hasScanCount());
  EXPECT_EQ(libraryStatusText(LibraryStatus::permissionDenied), u"LibraryStatus.permissionDenied"_s);
}

}  // namespace
}  // namespace pylo
