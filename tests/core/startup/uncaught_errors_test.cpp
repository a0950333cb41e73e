#include "core/startup/uncaught_errors.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/startup/startup_log.h"

namespace pylo {
namespace {

TEST(UncaughtErrors, AReportGoesToTheStartupLog) {
  StartupLog::begin(QStringLiteral("start"), std::nullopt);
  reportUncaught(QStringLiteral("std::runtime_error: lost"), QStringLiteral("#0 somewhere"));
  EXPECT_EQ(StartupLog::lines().constLast(), QStringLiteral("uncaught: std::runtime_error: lost"));
}

void throwThroughNoexcept() noexcept { throw std::runtime_error("nobody caught this"); }

TEST(UncaughtErrorsDeathTest, AnExceptionNothingCaughtIsReportedBeforeTheEnd) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        installUncaughtHook();
        throwThroughNoexcept();
      },
      "Pylo: uncaught: std::runtime_error: nobody caught this");
}

}  // namespace
}  // namespace pylo
