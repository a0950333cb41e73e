#include "core/licenses/native_notices.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <mutex>

namespace pylo {
namespace {

QString shippedText(const QString& name) { return QStringLiteral(":/pylo/licenses/") + name + QStringLiteral(".txt"); }

// The whole file as UTF-8 with LF line ends; none when it cannot be read or is not UTF-8.
std::optional<QString> readNotice(const QString& path, bool quietWhenMissing) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (!quietWhenMissing || file.exists())
      qDebug().noquote() << QStringLiteral("Pylo: could not read %1 (%2)").arg(path, file.errorString());
    return std::nullopt;
  }
  QStringDecoder decode(QStringDecoder::Utf8);
  QString text = decode(file.readAll());
  if (decode.hasError()) {
    qDebug().noquote() << QStringLiteral("Pylo: could not read %1 (not UTF-8)").arg(path);
    return std::nullopt;
  }
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

LicenseNotice unihanEntry() {
  return {{QStringLiteral("Unicode Character Database (Unihan)")}, readNotice(shippedText(QStringLiteral("Unihan")), false).value_or(QString())};
}

LicenseNotice headingFontEntry() {
  const std::optional<QString> text =
      readNotice(QStringLiteral("/usr/share/doc/fonts-league-spartan/copyright"), true);
  if (!text)
    qDebug().noquote() << QStringLiteral("Pylo: could not read the heading font's license (no copyright file)");
  return {{QStringLiteral("League Spartan")}, text.value_or(QString())};
}

QString executableFolder() {
  const QString path = QCoreApplication::applicationFilePath();
  return path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
}

QList<LicenseNotice> withText(QList<LicenseNotice> entries) {
  entries.removeIf([](const LicenseNotice& entry) { return entry.text.trimmed().isEmpty(); });
  return entries;
}

}  // namespace

const QList<NativeNotice>& nativeNotices() {
  static const QList<NativeNotice> notices = {
      {QStringLiteral("Qt"), {QStringLiteral("libqt6core6")}, {QStringLiteral("libQt6")}, {}},
      {QStringLiteral("mpv"), {QStringLiteral("libmpv2")}, {QStringLiteral("libmpv.")}, {}},
      {QStringLiteral("FFmpeg"),
       {QStringLiteral("libavformat59"), QStringLiteral("libavcodec59")},
       {QStringLiteral("libavformat."), QStringLiteral("libavcodec."), QStringLiteral("libavutil."),
        QStringLiteral("libswresample."), QStringLiteral("libswscale.")},
       {}},
      {QStringLiteral("TagLib"), {QStringLiteral("libtag1v5")}, {QStringLiteral("libtag.")}, {}},
      {QStringLiteral("ICU"), {QStringLiteral("libicu72")},
       {QStringLiteral("libicuuc."), QStringLiteral("libicui18n."), QStringLiteral("libicudata.")}, {}},
      {QStringLiteral("OpenSSL"), {QStringLiteral("libssl3")}, {QStringLiteral("libssl."), QStringLiteral("libcrypto.")},
       {}},
      {QStringLiteral("Boost"), {QStringLiteral("libboost-json1.81.0")}, {QStringLiteral("libboost_")}, {}},
      {QStringLiteral("zlib"), {QStringLiteral("zlib1g")}, {QStringLiteral("libz.")}, {}},
      {QStringLiteral("QCoro"), {QStringLiteral("libqcoro6core0")}, {QStringLiteral("libQCoro6")}, {}},
      {QStringLiteral("SDL2"), {QStringLiteral("libsdl2-2.0-0")}, {QStringLiteral("libSDL2")}, {}},
      {QStringLiteral("QtKeychain"), {QStringLiteral("libqt6keychain1")}, {QStringLiteral("libqt6keychain.")}, {}},
      {QStringLiteral("libqrencode"), {QStringLiteral("libqrencode4")}, {QStringLiteral("libqrencode.")}, {}},
      // The document database's live listeners, and what gRPC brings with it.
      {QStringLiteral("gRPC"), {QStringLiteral("libgrpc++1.51"), QStringLiteral("libgrpc29")},
       {QStringLiteral("libgrpc++."), QStringLiteral("libgrpc."), QStringLiteral("libgpr."), QStringLiteral("libaddress_sorting."),
        QStringLiteral("libupb.")},
       {}},
      {QStringLiteral("Protocol Buffers"), {QStringLiteral("libprotobuf32")}, {QStringLiteral("libprotobuf.")}, {}},
      {QStringLiteral("Abseil"), {QStringLiteral("libabsl20220623")}, {QStringLiteral("libabsl_")}, {}},
      {QStringLiteral("RE2"), {QStringLiteral("libre2-9")}, {QStringLiteral("libre2.")}, {}},
      {QStringLiteral("c-ares"), {QStringLiteral("libc-ares2")}, {QStringLiteral("libcares.")}, {}},
      {QStringLiteral("libatomic"), {QStringLiteral("libatomic1")}, {QStringLiteral("libatomic.")}, {}},
      {QStringLiteral("libglvnd"), {QStringLiteral("libglvnd0"), QStringLiteral("libopengl0"), QStringLiteral("libglx0")},
       {QStringLiteral("libGLX."), QStringLiteral("libOpenGL.")}, {}},
  };
  return notices;
}

std::optional<NativeNotice> noticeCovering(const QString& library) {
  for (const NativeNotice& notice : nativeNotices())
    for (const QString& prefix : notice.libraries)
      if (library.startsWith(prefix)) return notice;
  return std::nullopt;
}

bool isSystemRuntime(const QString& library) {
  static const QStringList runtimes = {QStringLiteral("libc.so"),      QStringLiteral("libm.so"),
                                       QStringLiteral("libstdc++.so"), QStringLiteral("libgcc_s.so"),
                                       QStringLiteral("libpthread.so"), QStringLiteral("libdl.so"),
                                       QStringLiteral("librt.so"),     QStringLiteral("ld-linux")};
  return std::any_of(runtimes.begin(), runtimes.end(), [&](const QString& runtime) { return library.startsWith(runtime); });
}

QList<LicenseNotice> systemNoticeEntries(const QString& docRoot) {
  QList<LicenseNotice> entries;
  for (const NativeNotice& notice : nativeNotices()) {
    std::optional<QString> text;
    for (const QString& package : notice.docPackages) {
      text = readNotice(docRoot + u'/' + package + QStringLiteral("/copyright"), true);
      if (text) break;
    }
    if (!text && !notice.shipped.isEmpty()) text = readNotice(shippedText(notice.shipped), false);
    if (text) entries.append({{notice.name}, *text});
  }
  return withText(entries);
}

QList<LicenseNotice> nativeLicenses(const QString& folder) {
  const QDir dir(folder);
  if (folder.isEmpty() || !dir.exists()) return {};
  QStringList files = dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::NoSort);
  files.removeIf([](const QString& file) { return !file.endsWith(QStringLiteral(".txt")); });
  const auto nameOf = [](const QString& file) { return file.chopped(4); };
  std::sort(files.begin(), files.end(), [&](const QString& a, const QString& b) { return nameOf(a) < nameOf(b); });
  QList<LicenseNotice> entries;
  for (const QString& file : files) {
    const QString name = nameOf(file).trimmed();
    if (name.isEmpty()) continue;
    if (std::optional<QString> text = readNotice(dir.filePath(file), false)) entries.append({{name}, *text});
  }
  return withText(entries);
}

void registerBundledLicenses(bool linux) {
  static std::once_flag once;
  std::call_once(once, [linux] { addBundledCollectors(linux); });
}

void addBundledCollectors(bool linux) {
  LicenseRegistry::add([] { return withText({headingFontEntry()}); });
  LicenseRegistry::add([] { return withText({unihanEntry()}); });
  if (!linux) return;
  LicenseRegistry::add([] { return systemNoticeEntries(); });
  LicenseRegistry::add([folder = executableFolder()] {
    return folder.isEmpty() ? QList<LicenseNotice>() : nativeLicenses(folder + QStringLiteral("/licenses"));
  });
}

}  // namespace pylo
