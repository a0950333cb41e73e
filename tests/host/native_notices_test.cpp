#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <algorithm>

#include "core/licenses/native_notices.h"
#include "support/needs.h"

namespace pylo {
namespace {

// The libraries a built binary names as NEEDED in its dynamic section.
QStringList neededBy(const QString& binary) {
  QProcess readelf;
  readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), QStringLiteral("-W"), binary});
  if (!readelf.waitForFinished(60000) || readelf.exitCode() != 0) return {};
  QStringList needed;
  static const QRegularExpression line(QStringLiteral(R"(\(NEEDED\)\s+Shared library: \[([^\]]+)\])"));
  for (const QRegularExpressionMatch& match : line.globalMatch(QString::fromUtf8(readelf.readAllStandardOutput())))
    needed << match.captured(1);
  return needed;
}

class NativeNoticesOfTheBuild : public ::testing::Test {
 protected:
  void SetUp() override {
    PYLO_NEED(!QStandardPaths::findExecutable(QStringLiteral("readelf")).isEmpty(), "readelf (binutils)");
    for (const char* binary : {PYLO_APP_BINARY, PYLO_HOST_BINARY}) {
      const QStringList found = neededBy(QString::fromUtf8(binary));
      ASSERT_FALSE(found.isEmpty()) << binary << " names no libraries";
      for (const QString& library : found)
        if (!needed.contains(library)) needed << library;
    }
  }
  QStringList needed;
};

TEST_F(NativeNoticesOfTheBuild, EveryLinkedLibraryHasANotice) {
  for (const QString& library : needed) {
    if (isSystemRuntime(library) || library.startsWith(QStringLiteral("libpylo")) ||
        library.startsWith(QStringLiteral("libapp.so")))
      continue;
    EXPECT_TRUE(noticeCovering(library)) << library.toStdString() << " is linked without a notice";
  }
}

TEST_F(NativeNoticesOfTheBuild, EveryLibraryNoticeNamesSomethingTheBuildLinks) {
  for (const NativeNotice& notice : nativeNotices()) {
    if (notice.libraries.isEmpty()) continue;
    const bool linked = std::any_of(needed.begin(), needed.end(), [&](const QString& library) {
      return noticeCovering(library) && noticeCovering(library)->name == notice.name;
    });
    EXPECT_TRUE(linked) << notice.name.toStdString() << " has a notice but is not linked";
  }
}

TEST_F(NativeNoticesOfTheBuild, EveryNoticeHasItsText) {
  const QList<LicenseNotice> entries = systemNoticeEntries();
  for (const NativeNotice& notice : nativeNotices()) {
    const bool found = std::any_of(entries.begin(), entries.end(),
                                   [&](const LicenseNotice& entry) { return entry.packages == QStringList{notice.name}; });
    EXPECT_TRUE(found) << notice.name.toStdString() << " has neither a copyright file here nor a shipped text";
  }
}

}  // namespace
}  // namespace pylo
