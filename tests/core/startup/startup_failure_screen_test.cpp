#include "core/startup/startup_failure_screen.h"

#include <QClipboard>
#include <QGuiApplication>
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

TEST(StartupFailureScreen, SpeaksTheGivenLanguageCopiesTheReportAndQuitsWithOne) {
  std::optional<int> exitCode;
  StartupFailureScreen screen({QStringLiteral("web fonts"), QStringLiteral("err"), {}}, lookupL(u"de"), linuxHost,
                              std::nullopt, QStringLiteral("log"), [&](int code) { exitCode = code; });
  EXPECT_EQ(screen.title(), lookupL(u"de").sfTitle());
  EXPECT_EQ(screen.gotAsFar(), lookupL(u"de").sfGotAsFar(QStringLiteral("web fonts")));
  EXPECT_TRUE(screen.logLine().isEmpty());
  screen.copyReport();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), screen.report());
  screen.quit();
  EXPECT_EQ(exitCode, 1);
}

TEST(StartupFailureScreen, ShowsWhereTheLogIs) {
  StartupFailureScreen screen({QStringLiteral("services"), QStringLiteral("err"), {}}, lookupL(u"en"), linuxHost,
                              QStringLiteral("/run/x/pylo-startup.log"), QString(), {});
  EXPECT_EQ(screen.logLine(), QStringLiteral("A full log is at /run/x/pylo-startup.log"));
  EXPECT_EQ(screen.gotAsFar(), QStringLiteral("It got as far as: services"));
}

}  // namespace
}  // namespace pylo
