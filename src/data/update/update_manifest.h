#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

#include <boost/json/value.hpp>

namespace pylo {

// One release's notes in the manifest: its build number (at least 1), version name and notes
// in the changelog mark-up, trimmed; name and notes may be empty.
struct ReleaseNote {
  qint64 code = 0;
  QString name;
  QString notes;

  bool operator==(const ReleaseNote&) const = default;
};

// The manifest's AppImage: present only with a positive code, an address in the release
// folder and a valid hash. The signature is empty when it is not well formed.
struct LinuxRelease {
  qint64 code = 0;
  QString name;
  QString url;
  QString sha256;
  QString sig;

  bool operator==(const LinuxRelease&) const = default;
};

// "latest.json" as read: a code below 1 means the manifest is unreadable.
struct LatestManifest {
  qint64 code = 0;
  std::optional<LinuxRelease> linuxRelease;
  QString name;
  QList<ReleaseNote> releases;
  qint64 windowsCode = 0;
  QString windowsName;
  QString windowsSha256;
  QString windowsSig;

  bool readable() const { return code >= 1; }
};

// Reads a decoded manifest; anything but an object reads as code 0. `linuxFolder` is the
// release store's Linux folder the AppImage's address must lie in.
LatestManifest readLatest(const boost::json::value& manifest, const QString& linuxFolder);

// Decodes the body in the answer's character set (UTF-8 when it names none); none when the
// body is no JSON at all.
std::optional<boost::json::value> decodeManifest(const QByteArray& body, const QByteArray& contentType);

// The address lies in `linuxFolder`: after it 1 to 200 characters of A-Z, a-z, 0-9, ".",
// "_", "/" and "-", without ".." and not starting with "/".
bool isLinuxDownload(const QString& address, const QString& linuxFolder);

// The notes of builds newer than `current` that have notes and (with a running name) another
// name, highest build first.
QList<ReleaseNote> unseenReleases(QList<ReleaseNote> notes, qint64 current, const QString& runningName);

// A hash trimmed and lower-cased, kept only when it is then 64 hexadecimal digits.
QString normalisedSha256(const QString& text);
// A signature trimmed, kept only when it is 86 base64 characters followed by "==".
QString normalisedSignature(const QString& text);

}  // namespace pylo
