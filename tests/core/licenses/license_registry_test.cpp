#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/licenses/license_registry.h"
#include "core/licenses/native_notices.h"
#include "support/async.h"
#include "support/files.h"

namespace pylo {
namespace {

QStringList namesOf(const QList<LicensedPackage>& packages) {
  QStringList names;
  for (const LicensedPackage& package : packages) names << package.name;
  return names;
}

LicenseNotice entry(QStringList packages, const char* text) { return {std::move(packages), QString::fromUtf8(text)}; }

TEST(LicenseGrouping, SortsCaseAsideWithTheCapitalFirstAndMergesTrimmedNames) {
  const QList<LicensedPackage> packages = groupLicenses({
      entry({"Signalsmith Stretch"}, "a"),
      entry({"libogg"}, "b"),
      entry({" Qt "}, "c"),
      entry({"qt"}, "d"),
      entry({"   "}, "e"),
      entry({"Qt", "ICU"}, "f"),
      entry({"Outfit"}, "g"),
  });
  EXPECT_EQ(namesOf(packages), (QStringList{"ICU", "libogg", "Outfit", "Qt", "qt", "Signalsmith Stretch"}));
  const LicensedPackage& qt = packages[3];
  ASSERT_EQ(qt.entries.size(), 2) << "a trimmed name joins its twin, in registry order";
  EXPECT_EQ(qt.entries[0].text, QStringLiteral("c"));
  EXPECT_EQ(qt.entries[1].text, QStringLiteral("f"));
  EXPECT_EQ(packages[0].entries.size(), 1) << "an entry naming two packages is listed under each";
}

TEST(LicenseParagraphs, SplitAtBlankLinesWithTheirIndentAndSingleLineBreaks) {
  const QList<LicenseParagraph> paragraphs =
      licenseParagraphs(QStringLiteral("Title\r\nsecond line\r\n\r\n      indented three\r\n  \r\nlast"));
  ASSERT_EQ(paragraphs.size(), 3);
  EXPECT_EQ(paragraphs[0], (LicenseParagraph{QStringLiteral("Title\nsecond line"), 0}));
  EXPECT_EQ(paragraphs[1], (LicenseParagraph{QStringLiteral("      indented three"), 3}));
  EXPECT_EQ(paragraphs[2].text, QStringLiteral("last"));
}

class LicenseFolders : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir.filePath(name); }
  QTemporaryDir dir;
};

TEST_F(LicenseFolders, NativeNoticesComeFromTheTextFilesInNameOrder) {
  test::putFile(path("zlib.txt"), "zlib licence\r\nline two\r\n");
  test::putFile(path("Qt.txt"), "Qt licence");
  test::putFile(path("README.md"), "not a notice");
  test::putFile(path(".txt"), "no name");
  test::putFile(path("blank.txt"), "  \n\t\n");
  test::putFile(path("broken.txt"), QByteArray("\xff\xfe bad", 6));
  QDir(dir.path()).mkdir("sub.txt");
  const QList<LicenseNotice> entries = nativeLicenses(dir.path());
  ASSERT_EQ(entries.size(), 2);
  EXPECT_EQ(entries[0], (LicenseNotice{{QStringLiteral("Qt")}, QStringLiteral("Qt licence")}));
  EXPECT_EQ(entries[1], (LicenseNotice{{QStringLiteral("zlib")}, QStringLiteral("zlib licence\nline two\n")}));
}

TEST_F(LicenseFolders, AMissingFolderGivesNothing) {
  EXPECT_TRUE(nativeLicenses(path("licenses")).isEmpty());
  EXPECT_TRUE(nativeLicenses(QString()).isEmpty());
}

TEST_F(LicenseFolders, SystemNoticesReadTheFirstCopyrightFilePresent) {
  QDir(dir.path()).mkpath("libavcodec59");
  test::putFile(path("libavcodec59/copyright"), "FFmpeg\r\nterms");
  QDir(dir.path()).mkpath("libqt6core6");
  test::putFile(path("libqt6core6/copyright"), "Qt terms");
  const QList<LicenseNotice> entries = systemNoticeEntries(dir.path());
  QStringList names;
  for (const LicenseNotice& found : entries) names << found.packages;
  EXPECT_EQ(names, (QStringList{"Qt", "FFmpeg"})) << "a component without a copyright file is left out";
  EXPECT_EQ(entries[1].text, QStringLiteral("FFmpeg\nterms"));
}

TEST(NativeNoticeTable, CoversTheLinkedLibrariesByTheirNames) {
  EXPECT_EQ(noticeCovering(QStringLiteral("libQt6Quick.so.6"))->name, QStringLiteral("Qt"));
  EXPECT_EQ(noticeCovering(QStringLiteral("libswresample.so.4"))->name, QStringLiteral("FFmpeg"));
  EXPECT_EQ(noticeCovering(QStringLiteral("libcrypto.so.3"))->name, QStringLiteral("OpenSSL"));
  EXPECT_FALSE(noticeCovering(QStringLiteral("libsomething.so.1")));
  EXPECT_TRUE(isSystemRuntime(QStringLiteral("libstdc++.so.6")));
  EXPECT_TRUE(isSystemRuntime(QStringLiteral("ld-linux-x86-64.so.2")));
  EXPECT_FALSE(isSystemRuntime(QStringLiteral("libcrypto.so.3")));
}

class Registry : public ::testing::Test {
 protected:
  void SetUp() override { LicenseRegistry::clear(); }
  void TearDown() override { LicenseRegistry::clear(); }
};

TEST_F(Registry, CollectsEveryCollectorGroupedByPackage) {
  LicenseRegistry::add([] { return QList<LicenseNotice>{entry({"zlib"}, "z")}; });
  LicenseRegistry::add([] { return QList<LicenseNotice>{entry({"Qt"}, "q"), entry({"zlib"}, "z2")}; });
  const std::optional<QList<LicensedPackage>> packages = test::await(collectLicenses());
  ASSERT_TRUE(packages);
  EXPECT_EQ(namesOf(*packages), (QStringList{"Qt", "zlib"}));
  EXPECT_EQ((*packages)[1].entries.size(), 2);
}

TEST_F(Registry, AFailingCollectorFailsTheWholeRead) {
  LicenseRegistry::add([]() -> QList<LicenseNotice> { throw std::runtime_error("unreadable"); });
  EXPECT_FALSE(test::await(collectLicenses()));
}

TEST_F(Registry, TheBuiltInNoticesNameTheUnihanDataAndOnLinuxTheSystemsComponents) {
  addBundledCollectors(true);
  const std::optional<QList<LicensedPackage>> packages = test::await(collectLicenses());
  ASSERT_TRUE(packages);
  const QStringList names = namesOf(*packages);
  EXPECT_TRUE(names.contains(QStringLiteral("Unicode Character Database (Unihan)")));
  if (QFile::exists(QStringLiteral("/usr/share/doc/libqt6core6/copyright"))) EXPECT_TRUE(names.contains("Qt"));
  for (const LicensedPackage& package : *packages)
    if (package.name.startsWith(QStringLiteral("Unicode")))
      EXPECT_TRUE(package.entries[0].text.startsWith(QStringLiteral("UNICODE LICENSE V3")));
}

}  // namespace
}  // namespace pylo
