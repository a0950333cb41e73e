#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/licenses/license_registry.h"

namespace pylo {

// A native component this build is made of: the name its notice carries, the Debian packages
// whose copyright file holds its licence (the first one present is read), the libraries it
// covers as their file names begin, and the text we ship for a system that has none.
struct NativeNotice {
  QString name;
  QStringList docPackages;
  QStringList libraries;
  QString shipped;
};

// Every native component of the build, in the notices' order. A library the program links
// that no row covers is a missing notice.
const QList<NativeNotice>& nativeNotices();
// The row that covers a linked library ("libQt6Core.so.6"); none for the C and C++ runtimes
// and for libraries no row names.
std::optional<NativeNotice> noticeCovering(const QString& library);
// The C and C++ runtimes and the loader, which every program links and no notice lists.
bool isSystemRuntime(const QString& library);

// The notices' entries read from `docRoot` ("/usr/share/doc"), a component without any
// copyright file there taking its shipped text; one without either is left out.
QList<LicenseNotice> systemNoticeEntries(const QString& docRoot = QStringLiteral("/usr/share/doc"));

// The ".txt" files directly in `folder` ("licenses" beside the executable), one entry each,
// named by the file name less ".txt", in code-unit order of the names. Missing folders give
// nothing; unreadable, not UTF-8 or empty files are passed over.
QList<LicenseNotice> nativeLicenses(const QString& folder);

// Adds the built-in notices to the registry: the heading font's, the Unihan data's, and on a
// Linux host the system's notices and the "licenses" folder beside the executable. Only the
// first call of a process adds them.
void registerBundledLicenses(bool linux);
// The same collectors, added at every call (tests over a cleared registry).
void addBundledCollectors(bool linux);

}  // namespace pylo
