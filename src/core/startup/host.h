#pragma once

#include <QProcessEnvironment>
#include <QString>

#include "core/path_keys.h"

// GNU language modes, which the moc parses in, predefine `linux` as a macro.
#ifdef linux
#undef linux
#endif

namespace pylo {

enum class HostPlatform { android, ios, windows, macos, linux, web, bare };
enum class HostOs { android, ios, windows, macos, linux, fuchsia };
enum class InstallKind { windowsInstaller, windowsZip, msStore, flatpak, appImage, deb, tarball, play, unknown };
enum class UpdateChannel { store, site, webDeploy };
enum class OutputPicker { list, none };
enum class SystemAccent { live, none };
// Which containers and codecs the host's player decodes as they are; `wide` is mpv's reach.
enum class JellyfinProfile { windows, android, apple, wide };
enum class PrimaryModifier { control };

QString nameOf(HostPlatform value);
QString nameOf(InstallKind value);
QString nameOf(UpdateChannel value);
QString nameOf(PrimaryModifier value);

// The platform facts and capability flags every subsystem consults instead of the operating
// system. Detected once per process; immutable.
struct Host {
  HostPlatform platform = HostPlatform::bare;
  HostOs os = HostOs::linux;
  InstallKind installKind = InstallKind::unknown;
  QString platformName;
  QString osVersion;
  bool runnerWindow = false;
  bool haptics = false;
  bool reportsReducedMotion = false;
  bool announcesScreens = false;
  PrimaryModifier primaryModifier = PrimaryModifier::control;
  bool pickedFolders = false;
  PathKeys pathKeys = PathKeys::exact;
  bool revealFiles = false;
  bool moveFiles = false;
  bool openedFiles = false;
  bool systemShare = false;
  bool accounts = false;
  bool appleSignIn = false;
  bool podcastProxy = false;
  bool selfInstall = false;
  bool storeManaged = false;
  UpdateChannel updateChannel = UpdateChannel::site;
  OutputPicker outputPicker = OutputPicker::none;
  bool nativeDecoder = false;
  SystemAccent systemAccent = SystemAccent::none;
  bool keepAwake = false;
  bool discordIpc = false;
  JellyfinProfile mediaServerProfile = JellyfinProfile::android;
  bool isComputer = false;
  bool fadeInWithoutLength = false;
  // Linux branches, read as flags so that no subsystem asks for the OS name.
  bool xdgLogFolder = false;         // the start-up log goes to the XDG runtime or cache folder
  bool nativeLicenses = false;       // the system libraries' licence notices are registered too
  bool packageDataImport = false;    // data of another package format can be imported
  bool reportsPowerSave = false;     // the host can tell a power-saving mode

  // The desktop record on Linux, the install kind read from the environment.
  static Host linux(InstallKind installKind, QString osVersion);
  static Host windows(InstallKind installKind, QString osVersion);
  // A record without a platform's services, which tests build for themselves.
  static Host bare(QString osVersion);

  QString describe() const;
  QString osName() const;
  bool isAndroid() const { return platform == HostPlatform::android; }
  QString pathKey(const QString& path) const;
  QString toString() const;
};

// The install kind of a Linux build: the sandbox or image it runs from, else whether the
// executable lies in the system's own folders.
InstallKind linuxInstall(const QProcessEnvironment& environment, const QString& executablePath);

Host detectHost(const QProcessEnvironment& environment, const QString& executablePath, const QString& osVersion);

// The record of this process, detected from its environment now; the start-up detects it once
// and hands it to what needs it.
Host processHost();

}  // namespace pylo
