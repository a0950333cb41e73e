#include "ui/shell/startup_failure_screen.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace pylo {
namespace {

const Host linuxHost = Host::linux(InstallKind::deb, QStringLiteral("Debian 12"));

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
