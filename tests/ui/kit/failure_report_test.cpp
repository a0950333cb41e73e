#include "ui/kit/failure_report.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

class FailureLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log.debugLog = [this](const QString& line) { lines << line; };
    log.recordCrash = [this](const QString& text, const QString&) { crashes << text; };
  }
  void TearDown() override {
    log.debugLog = nullptr;
    log.recordCrash = nullptr;
  }
  FailureLog log;
  QStringList lines;
  QStringList crashes;
};

TEST(ErrorCode, TypeNameWithTheCodeItCarries) {
  EXPECT_EQ(errorCode(Failure{QStringLiteral("FileSystemException"), QStringLiteral("5"), QStringLiteral("Access denied")}),
            QStringLiteral("FileSystemException:5"));
  EXPECT_EQ(errorCode(Failure{QStringLiteral("FormatException"), {}, QStringLiteral("bad")}), QStringLiteral("FormatException"));
  EXPECT_EQ(errorCode(std::nullopt), QString());
}

TEST_F(FailureLogTest, OneLineWithoutTheErrorsOwnText) {
  log.log(QStringLiteral("Could not save"),
          Failure{QStringLiteral("FileSystemException"), QStringLiteral("5"), QStringLiteral("C:/secret/path")},
          QStringLiteral("#0 main"));
  ASSERT_EQ(lines.size(), 1);
  EXPECT_EQ(lines[0], QStringLiteral("Pylo: Could not save: FileSystemException:5"));
  EXPECT_EQ(crashes, QStringList{QStringLiteral("Could not save: FileSystemException:5")});
}

TEST_F(FailureLogTest, NothingWithoutAFailure) {
  log.log(QStringLiteral("Could not save"), std::nullopt, {});
  EXPECT_TRUE(lines.isEmpty());
  EXPECT_TRUE(crashes.isEmpty());
}

TEST(ErrorPanel, OnlyATitleShowsNoDetailsNoReportAndCloses) {
  const ErrorPanelContent panel = errorPanelContent(QStringLiteral("Oops"), {}, std::nullopt, std::nullopt, false, false);
  EXPECT_FALSE(panel.details);
  EXPECT_FALSE(panel.report);
  EXPECT_FALSE(panel.primaryIsRetry());
}

TEST(ErrorPanel, ASongWithoutAnErrorStillOffersTheReport) {
  const ErrorPanelContent panel =
      errorPanelContent(QStringLiteral("Could not play"), QStringLiteral("The file is gone."), std::nullopt, std::nullopt, true, true);
  ASSERT_TRUE(panel.report);
  EXPECT_EQ(panel.report->where, QStringLiteral("Could not play"));
  EXPECT_EQ(panel.report->code, QString());
  EXPECT_EQ(panel.report->detail, QStringLiteral("The file is gone."));
  EXPECT_FALSE(panel.details);
  EXPECT_TRUE(panel.primaryIsRetry());
}

TEST(ErrorPanel, AFailureFoldsItsTextIntoDetailsAndTheReport) {
  const Failure failure{QStringLiteral("HttpException"), QStringLiteral("503"), QStringLiteral("Service <b>unavailable</b>")};
  const ErrorPanelContent panel = errorPanelContent(QStringLiteral("Sync failed"), {}, failure, std::nullopt, false, false);
  ASSERT_TRUE(panel.details);
  EXPECT_EQ(*panel.details, failure.text);
  ASSERT_TRUE(panel.report);
  EXPECT_EQ(*panel.report, (FailureReport{QStringLiteral("bug"), QStringLiteral("error"), QStringLiteral("Sync failed"),
                                          QStringLiteral("HttpException:503"), failure.text}));
}

TEST(ErrorPanel, AGivenReportIsHandedOnUnchanged) {
  FailureReport given;
  given.area = QStringLiteral("export");
  given.where = QStringLiteral("Beat export");
  const ErrorPanelContent panel =
      errorPanelContent(QStringLiteral("Export failed"), {}, Failure{QStringLiteral("IOException"), {}, {}}, given, false, false);
  EXPECT_EQ(panel.report, given);
}

TEST(ErrorPanel, FailureFromQml) {
  const QVariantMap error{{QStringLiteral("type"), QStringLiteral("IOException")}, {QStringLiteral("code"), 2}};
  const auto failure = Failure::fromVariant(error);
  ASSERT_TRUE(failure);
  EXPECT_EQ(errorCode(failure), QStringLiteral("IOException:2"));
  EXPECT_FALSE(Failure::fromVariant(QVariantMap{}));
}

}  // namespace
}  // namespace pylo
