#include "core/startup/linux_data_import.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

QString readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void write(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

class LinuxDataImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home = dir.path();
    flatpakData = home + u"/.var/app/org.pylo.Pylo/data/org.pylo.Pylo"_s;
    packageData = home + u"/.local/share/org.pylo.Pylo"_s;
  }
  LinuxDataImport fromFlatpak() {
    return *LinuxDataImport::find({{u"HOME"_s, home}}, InstallKind::appImage, packageData);
  }

  QTemporaryDir dir;
  QString home, flatpakData, packageData;
};

TEST_F(LinuxDataImportTest, EachFamilyLooksAtTheOther) {
  const auto intoFlatpak = LinuxDataImport::find({{u"HOME"_s, home}}, InstallKind::flatpak, flatpakData);
  ASSERT_TRUE(intoFlatpak);
  EXPECT_EQ(intoFlatpak->source, packageData);
  EXPECT_EQ(intoFlatpak->sourceKind, LinuxDataSource::package);
  const auto hostData = LinuxDataImport::find({{u"HOME"_s, home}, {u"HOST_XDG_DATA_HOME"_s, u"/data"_s}},
                                              InstallKind::flatpak, flatpakData);
  EXPECT_EQ(hostData->source, u"/data/org.pylo.Pylo"_s);
  EXPECT_EQ(fromFlatpak().sourceKind, LinuxDataSource::flatpak);
  EXPECT_FALSE(LinuxDataImport::find({}, InstallKind::deb, packageData));
  EXPECT_FALSE(LinuxDataImport::find({{u"HOME"_s, home}}, InstallKind::windowsZip, packageData));
  EXPECT_FALSE(LinuxDataImport::find({{u"HOME"_s, home}}, InstallKind::deb, flatpakData + u"/"_s));
}

TEST_F(LinuxDataImportTest, OfferedOnlyToAnEmptyInstallationOnce) {
  const LinuxDataImport import = fromFlatpak();
  EXPECT_FALSE(import.due()) << "the other side has nothing";
  write(flatpakData + u"/preferences.json"_s, "{}");
  EXPECT_TRUE(import.due());
  ASSERT_TRUE(import.decline());
  EXPECT_EQ(readAll(packageData + u"/.pylo-import-offered"_s), u"declined\n"_s);
  EXPECT_FALSE(import.due());
}

TEST_F(LinuxDataImportTest, CopiesRewritingTheFolderAndRecordsTheEnd) {
  const LinuxDataImport import = fromFlatpak();
  write(flatpakData + u"/preferences.json"_s, ("{\"cover\":\"" + flatpakData.toUtf8() + "/artcache/a.jpg\"}"));
  write(flatpakData + u"/listen_log/2026-03.json"_s,
        ("[\"" + flatpakData.toUtf8() + "\",\"" + flatpakData.toUtf8() + "2/x\"]"));
  write(flatpakData + u"/artcache/a.jpg"_s, QByteArray("\xff\xd8" + flatpakData.toUtf8()));
  const std::optional<int> copied = import.copy(nullptr);
  ASSERT_EQ(copied, 3);
  EXPECT_EQ(readAll(packageData + u"/preferences.json"_s), u"{\"cover\":\""_s + packageData + u"/artcache/a.jpg\"}"_s);
  EXPECT_EQ(readAll(packageData + u"/listen_log/2026-03.json"_s),
            u"[\""_s + packageData + u"\",\""_s + flatpakData + u"2/x\"]"_s);
  EXPECT_TRUE(readAll(packageData + u"/artcache/a.jpg"_s).endsWith(flatpakData)) << "pictures are copied as they are";
  EXPECT_EQ(readAll(packageData + u"/.pylo-import-offered"_s), u"imported from "_s + flatpakData + u"\n"_s);
  EXPECT_FALSE(import.due());
}

TEST_F(LinuxDataImportTest, AnInterruptedCopyIsOfferedAgain) {
  const LinuxDataImport import = fromFlatpak();
  write(flatpakData + u"/preferences.json"_s, "{}");
  write(flatpakData + u"/a.txt"_s, "a");
  write(flatpakData + u"/b.txt"_s, "b");
  int asked = 0;
  EXPECT_EQ(import.copy([&asked] { return ++asked > 1; }), 1);
  EXPECT_FALSE(QFile::exists(packageData + u"/.pylo-import-offered"_s));
  EXPECT_FALSE(QFile::exists(packageData + u"/preferences.json"_s));
  EXPECT_TRUE(import.due());
}

TEST(RewritePaths, OnlyWholeFolders) {
  EXPECT_EQ(rewritePaths(u"/a/b /a/b/c \"/a/b\" '/a/b' /a/bc /a/b"_s, u"/a/b"_s, u"/x"_s),
            u"/x /x/c \"/x\" '/x' /a/bc /x"_s);
  EXPECT_EQ(rewritePaths(u"/a/b"_s, QString(), u"/x"_s), u"/a/b"_s);
}

}  // namespace
}  // namespace pylo
