#include "core/startup/host.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSysInfo>

namespace pylo {

QString nameOf(HostPlatform value) {
  switch (value) {
    case HostPlatform::android: return QStringLiteral("android");
    case HostPlatform::ios: return QStringLiteral("ios");
    case HostPlatform::windows: return QStringLiteral("windows");
    case HostPlatform::macos: return QStringLiteral("macos");
    case HostPlatform::linux: return QStringLiteral("linux");
    case HostPlatform::web: return QStringLiteral("web");
    case HostPlatform::bare: return QStringLiteral("bare");
  }
  return {};
}

QString nameOf(InstallKind value) {
  switch (value) {
    case InstallKind::windowsInstaller: return QStringLiteral("windowsInstaller");
    case InstallKind::windowsZip: return QStringLiteral("windowsZip");
    case InstallKind::msStore: return QStringLiteral("msStore");
    case InstallKind::flatpak: return QStringLiteral("flatpak");
    case InstallKind::appImage: return QStringLiteral("appImage");
    case InstallKind::deb: return QStringLiteral("deb");
    case InstallKind::tarball: return QStringLiteral("tarball");
    case InstallKind::play: return QStringLiteral("play");
    case InstallKind::unknown: return QStringLiteral("unknown");
  }
  return {};
}

QString nameOf(UpdateChannel value) {
  switch (value) {
    case UpdateChannel::store: return QStringLiteral("store");
    case UpdateChannel::site: return QStringLiteral("site");
    case UpdateChannel::webDeploy: return QStringLiteral("webDeploy");
  }
  return {};
}

QString nameOf(PrimaryModifier) { return QStringLiteral("PrimaryModifier.control"); }

namespace {

// What every desktop record shares.
Host desktop(HostPlatform platform, HostOs os, InstallKind installKind, QString osVersion) {
  Host h;
  h.platform = platform;
  h.os = os;
  h.installKind = installKind;
  h.platformName = nameOf(platform);
  h.osVersion = std::move(osVersion);
  h.runnerWindow = true;
  h.pickedFolders = true;
  h.revealFiles = true;
  h.moveFiles = true;
  h.accounts = true;
  h.appleSignIn = true;
  h.outputPicker = OutputPicker::list;
  h.nativeDecoder = true;
  h.systemAccent = SystemAccent::live;
  h.keepAwake = true;
  h.discordIpc = true;
  h.mediaServerProfile = JellyfinProfile::windows;
  h.isComputer = true;
  h.fadeInWithoutLength = true;
  return h;
}

}  // namespace

Host Host::windows(InstallKind installKind, QString osVersion) {
  Host h = desktop(HostPlatform::windows, HostOs::windows, installKind, std::move(osVersion));
  h.pathKeys = PathKeys::windows;
  h.systemShare = true;
  const bool store = installKind == InstallKind::msStore;
  h.selfInstall = !store;
  h.storeManaged = store;
  h.updateChannel = store ? UpdateChannel::store : UpdateChannel::site;
  return h;
}

Host Host::linux(InstallKind installKind, QString osVersion) {
  Host h = desktop(HostPlatform::linux, HostOs::linux, installKind, std::move(osVersion));
  h.pathKeys = PathKeys::exact;
  // Files opened with the program arrive over the host's open channel; there is no system
  // share facility, so sharing uses the program's own sheet.
  h.openedFiles = true;
  h.systemShare = false;
  // A package manager updates flatpak and deb installs; an AppImage replaces itself.
  const bool managed = installKind == InstallKind::flatpak || installKind == InstallKind::deb;
  h.storeManaged = managed;
  h.updateChannel = managed ? UpdateChannel::store : UpdateChannel::site;
  h.selfInstall = installKind == InstallKind::appImage;
  h.xdgLogFolder = true;
  h.nativeLicenses = true;
  h.packageDataImport = managed || installKind == InstallKind::appImage;
  h.mediaServerProfile = JellyfinProfile::wide;
  return h;
}

Host Host::bare(QString osVersion) {
  Host h;
  h.platform = HostPlatform::bare;
  h.os = HostOs::windows;
  h.installKind = InstallKind::unknown;
  h.platformName = QStringLiteral("windows");
  h.osVersion = std::move(osVersion);
  h.haptics = true;
  h.reportsReducedMotion = true;
  h.announcesScreens = true;
  h.pathKeys = PathKeys::exact;
  h.openedFiles = true;
  h.podcastProxy = true;
  h.updateChannel = UpdateChannel::site;
  h.outputPicker = OutputPicker::none;
  h.systemAccent = SystemAccent::none;
  h.mediaServerProfile = JellyfinProfile::android;
  return h;
}

QString Host::osName() const {
  QString name;
  switch (os) {
    case HostOs::android: name = QStringLiteral("Android"); break;
    case HostOs::ios: name = QStringLiteral("iOS"); break;
    case HostOs::windows: name = QStringLiteral("Windows"); break;
    case HostOs::macos: name = QStringLiteral("macOS"); break;
    case HostOs::linux: name = QStringLiteral("Linux"); break;
    case HostOs::fuchsia: name = QStringLiteral("Fuchsia"); break;
  }
  if (name.isEmpty()) name = QStringLiteral("Unknown");
  return platform == HostPlatform::web ? QStringLiteral("Browser on ") + name : name;
}

QString Host::describe() const {
  const QString kind = QStringLiteral(" (") + nameOf(installKind) + QStringLiteral(")");
  if (platform == HostPlatform::web) return QStringLiteral("web, ") + osName().toLower() + kind;
  QString text = nameOf(platform);
  if (!osVersion.isEmpty()) text += QLatin1Char(' ') + osVersion;
  return text + kind;
}

QString Host::pathKey(const QString& path) const { return keyOf(pathKeys, path); }

QString Host::toString() const { return QStringLiteral("Host(") + describe() + QStringLiteral(")"); }

InstallKind linuxInstall(const QProcessEnvironment& environment, const QString& executablePath) {
  if (environment.contains(QStringLiteral("FLATPAK_ID"))) return InstallKind::flatpak;
  if (environment.contains(QStringLiteral("APPIMAGE"))) return InstallKind::appImage;
  if (executablePath.startsWith(QStringLiteral("/usr/")) || executablePath.startsWith(QStringLiteral("/bin/")))
    return InstallKind::deb;
  return InstallKind::tarball;
}

Host detectHost(const QProcessEnvironment& environment, const QString& executablePath, const QString& osVersion) {
  return Host::linux(linuxInstall(environment, executablePath), osVersion);
}

Host processHost() {
  return detectHost(QProcessEnvironment::systemEnvironment(), QCoreApplication::applicationFilePath(),
                    QSysInfo::prettyProductName());
}

}  // namespace pylo
