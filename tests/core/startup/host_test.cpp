#include "core/startup/host.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

QProcessEnvironment environmentWith(std::initializer_list<std::pair<const char*, const char*>> values) {
  QProcessEnvironment environment;
  for (const auto& [name, value] : values) environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
  return environment;
}

struct InstallCase {
  const char* name;
  QProcessEnvironment environment;
  const char* executable;
  InstallKind kind;
  UpdateChannel channel;
  bool selfInstall;
};

class LinuxInstalls : public testing::TestWithParam<InstallCase> {};

TEST_P(LinuxInstalls, ComeFromTheEnvironmentAndTheExecutablesFolder) {
  const InstallCase& c = GetParam();
  const Host h = detectHost(c.environment, QString::fromLatin1(c.executable), QStringLiteral("Debian 12"));
  EXPECT_EQ(h.platform, HostPlatform::linux);
  EXPECT_EQ(h.installKind, c.kind);
  EXPECT_EQ(h.updateChannel, c.channel);
  EXPECT_EQ(h.selfInstall, c.selfInstall);
  EXPECT_EQ(h.storeManaged, c.channel == UpdateChannel::store);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LinuxInstalls,
    testing::Values(
        InstallCase{"flatpak", environmentWith({{"FLATPAK_ID", "org.pylo.Pylo"}}), "/app/bin/pylo", InstallKind::flatpak,
                    UpdateChannel::store, false},
        InstallCase{"appImage", environmentWith({{"APPIMAGE", "/home/a/Pylo.AppImage"}}), "/tmp/.mount_x/usr/bin/pylo",
                    InstallKind::appImage, UpdateChannel::site, true},
        InstallCase{"deb", environmentWith({}), "/usr/bin/pylo", InstallKind::deb, UpdateChannel::store, false},
        InstallCase{"tarball", environmentWith({}), "/home/a/pylo/pylo", InstallKind::tarball, UpdateChannel::site,
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HostRecord, LinuxIsADesktopWithExactPathKeysAndItsOwnBranches) {
  const Host h = Host::linux(InstallKind::deb, QStringLiteral("Debian GNU/Linux 12 (bookworm)"));
  EXPECT_EQ(h.platformName, QStringLiteral("linux"));
  EXPECT_EQ(h.pathKeys, PathKeys::exact);
  EXPECT_EQ(h.pathKey(QStringLiteral("/Music/A.mp3")), QStringLiteral("/Music/A.mp3"));
  EXPECT_TRUE(h.pickedFolders && h.revealFiles && h.moveFiles && h.isComputer && h.runnerWindow);
  EXPECT_TRUE(h.openedFiles);
  EXPECT_FALSE(h.systemShare);
  EXPECT_EQ(h.systemAccent, SystemAccent::live);
  EXPECT_TRUE(h.xdgLogFolder && h.nativeLicenses);
  EXPECT_FALSE(h.reportsPowerSave);
  EXPECT_EQ(h.describe(), QStringLiteral("linux Debian GNU/Linux 12 (bookworm) (deb)"));
  EXPECT_EQ(h.toString(), QStringLiteral("Host(linux Debian GNU/Linux 12 (bookworm) (deb))"));
  EXPECT_EQ(h.osName(), QStringLiteral("Linux"));
}

TEST(HostRecord, AnEmptyOsVersionLeavesNoExtraBlank) {
  EXPECT_EQ(Host::linux(InstallKind::tarball, QString()).describe(), QStringLiteral("linux (tarball)"));
  EXPECT_EQ(Host::windows(InstallKind::windowsZip, QString()).describe(), QStringLiteral("windows (windowsZip)"));
}

TEST(HostRecord, AStoreInstallOnWindowsUpdatesFromTheStore) {
  const Host h = Host::windows(InstallKind::msStore, QStringLiteral("10"));
  EXPECT_FALSE(h.selfInstall);
  EXPECT_TRUE(h.storeManaged);
  EXPECT_EQ(nameOf(h.updateChannel), QStringLiteral("store"));
  EXPECT_EQ(h.pathKey(QStringLiteral("C:/Music/A.mp3")), h.pathKey(QStringLiteral("c:\\music\\a.MP3")));
}

TEST(HostRecord, TheBareRecordHasNoPlatformServices) {
  const Host h = Host::bare(QStringLiteral("Debian 12"));
  EXPECT_EQ(h.platform, HostPlatform::bare);
  EXPECT_EQ(h.os, HostOs::windows);
  EXPECT_EQ(h.pathKeys, PathKeys::exact);
  EXPECT_EQ(h.updateChannel, UpdateChannel::site);
  EXPECT_EQ(h.outputPicker, OutputPicker::none);
  EXPECT_EQ(h.systemAccent, SystemAccent::none);
  EXPECT_EQ(h.describe(), QStringLiteral("bare Debian 12 (unknown)"));
  EXPECT_EQ(nameOf(h.primaryModifier), QStringLiteral("PrimaryModifier.control"));
}

}  // namespace
}  // namespace pylo
