#include "core/startup/startup_problem.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

const Host linuxHost = Host::linux(InstallKind::deb, QStringLiteral("Debian 12"));

TEST(StartupFailureReport, NamesTheStepErrorPlatformLogTranscriptAndStack) {
  const StartupProblem problem{QStringLiteral("system accent"), QStringLiteral("it broke"), QStringLiteral("at one")};
  EXPECT_EQ(startupFailureReport(problem, linuxHost, QStringLiteral("/run/user/1/pylo-startup.log"),
                                 QStringLiteral("first\nsecond")),
            QStringLiteral("Pylo could not start.\nStep: system accent\nError: it broke\nPlatform: linux Debian 12\n"
                           "Log: /run/user/1/pylo-startup.log\n\nfirst\nsecond\n\nat one"));
}

TEST(StartupFailureReport, OutsideAStepSaysStartingUpAndWithoutAFileHasNoLogLine) {
  const StartupProblem problem{std::nullopt, QStringLiteral("boom"), {}};
  EXPECT_EQ(startupFailureReport(problem, linuxHost, std::nullopt, QStringLiteral("first")),
            QStringLiteral("Pylo could not start.\nStep: starting up\nError: boom\nPlatform: linux Debian 12\n\nfirst\n\n"));
}

}  // namespace
}  // namespace pylo
