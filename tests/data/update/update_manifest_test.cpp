#include <gtest/gtest.h>

#include <boost/json/parse.hpp>

#include "data/update/update_manifest.h"

namespace pylo {
namespace {

const QString kFolder = QStringLiteral("https://releases.example.test/linux/");

LatestManifest read(const char* json) { return readLatest(boost::json::parse(json), kFolder); }

struct CodeCase {
  const char* name;
  const char* json;
  qint64 code;
};

class UpdateManifestCode : public ::testing::TestWithParam<CodeCase> {};

TEST_P(UpdateManifestCode, IsReadAsAWholeNumberNeverNegative) { EXPECT_EQ(read(GetParam().json).code, GetParam().code); }

INSTANTIATE_TEST_SUITE_P(Values, UpdateManifestCode,
                         ::testing::Values(CodeCase{"Number", R"({"code": 6700})", 6700},
                                           CodeCase{"Text", R"({"code": "6700"})", 6700},
                                           CodeCase{"PointedText", R"({"code": "6700.0"})", 0},
                                           CodeCase{"Real", R"({"code": 6700.9})", 6700},
                                           CodeCase{"Negative", R"({"code": -5})", 0},
                                           CodeCase{"Bool", R"({"code": true})", 0},
                                           CodeCase{"Missing", R"({"name": "x"})", 0},
                                           CodeCase{"NotAnObject", R"([1, 2])", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UpdateManifest, HashesAndSignaturesAreKeptOnlyWhenWellFormed) {
  const QString upper = QStringLiteral("  ") + QString(64, u'A') + QStringLiteral(" ");
  EXPECT_EQ(normalisedSha256(upper), QString(64, u'a'));
  EXPECT_EQ(normalisedSha256(QString(63, u'a')), QString());
  EXPECT_EQ(normalisedSha256(QString(65, u'a')), QString());
  const QString signature = QString(86, u'A') + QStringLiteral("==");
  EXPECT_EQ(normalisedSignature(QStringLiteral(" ") + signature), signature);
  EXPECT_EQ(normalisedSignature(QString(87, u'A') + u'='), QString());
  EXPECT_EQ(normalisedSignature(QString(85, u'A') + QStringLiteral("-==")), QString());
}

TEST(UpdateManifest, TheWholeManifestIsRead) {
  const LatestManifest manifest = read(R"({
    "code": 6700, "name": "2.4.1", "windowsCode": "6701", "windowsName": 7,
    "windowsSha256": " )" "ABCDEF0123456789abcdef0123456789abcdef0123456789abcdef0123456789" R"( ",
    "releases": [{"code": 6700, "name": "2.4.1", "notes": "  - one  "}, {"code": 0, "notes": "skipped"}, "x",
                 {"code": "6650", "notes": 5}]})");
  EXPECT_TRUE(manifest.readable());
  EXPECT_EQ(manifest.name, QStringLiteral("2.4.1"));
  EXPECT_EQ(manifest.windowsCode, 6701);
  EXPECT_EQ(manifest.windowsName, QString());
  EXPECT_EQ(manifest.windowsSha256, QStringLiteral("abcdef0123456789abcdef0123456789abcdef0123456789abcdef0123456789"));
  ASSERT_EQ(manifest.releases.size(), 2);
  EXPECT_EQ(manifest.releases[0], (ReleaseNote{6700, QStringLiteral("2.4.1"), QStringLiteral("- one")}));
  EXPECT_EQ(manifest.releases[1], (ReleaseNote{6650, QString(), QString()}));
}

struct LinuxCase {
  const char* name;
  QString url;
  QString sha256;
  bool present;
};

class UpdateManifestLinux : public ::testing::TestWithParam<LinuxCase> {};

TEST_P(UpdateManifestLinux, TheAppImageCountsOnlyInTheReleaseFolderWithAHash) {
  const LinuxCase& c = GetParam();
  const std::string json = QStringLiteral(R"({"code": 6700, "linux": {"code": 6700, "name": "2.4.1",
      "files": {"appimage": {"url": "%1", "sha256": "%2", "sig": "bad"}}}})")
                               .arg(c.url, c.sha256)
                               .toStdString();
  const LatestManifest manifest = readLatest(boost::json::parse(json), kFolder);
  EXPECT_EQ(manifest.linuxRelease.has_value(), c.present);
  if (manifest.linuxRelease) {
    EXPECT_EQ(manifest.linuxRelease->url, c.url);
    EXPECT_EQ(manifest.linuxRelease->sig, QString()) << "a malformed signature is dropped";
  }
}

const QString kHash = QString(64, u'c');

INSTANTIATE_TEST_SUITE_P(
    Entries, UpdateManifestLinux,
    ::testing::Values(LinuxCase{"Good", kFolder + QStringLiteral("Pylo-2.4.1-x86_64.AppImage"), kHash, true},
                      LinuxCase{"Nested", kFolder + QStringLiteral("2.4.1/Pylo_x86-64.AppImage"), kHash, true},
                      LinuxCase{"WrongFolder", QStringLiteral("https://elsewhere.test/linux/Pylo.AppImage"), kHash, false},
                      LinuxCase{"PlainHttp", QStringLiteral("http://releases.example.test/linux/Pylo.AppImage"), kHash, false},
                      LinuxCase{"DotDot", kFolder + QStringLiteral("../Pylo.AppImage"), kHash, false},
                      LinuxCase{"LeadingSlash", kFolder + QStringLiteral("/Pylo.AppImage"), kHash, false},
                      LinuxCase{"Query", kFolder + QStringLiteral("Pylo.AppImage?x=1"), kHash, false},
                      LinuxCase{"FolderAlone", kFolder, kHash, false},
                      LinuxCase{"TooLong", kFolder + QString(201, u'a'), kHash, false},
                      LinuxCase{"LongestTail", kFolder + QString(200, u'a'), kHash, true},
                      LinuxCase{"BadHash", kFolder + QStringLiteral("Pylo.AppImage"), QString(63, u'c'), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UpdateManifest, ALinuxEntryWithoutItsImageOrCodeIsAbsent) {
  EXPECT_FALSE(read(R"({"code": 1, "linux": {"code": 6700, "files": {}}})").linuxRelease);
  EXPECT_FALSE(read(R"({"code": 1, "linux": "nope"})").linuxRelease);
  const std::string zero = QStringLiteral(R"({"code": 1, "linux": {"code": 0, "files": {"appimage":
      {"url": "%1Pylo.AppImage", "sha256": "%2"}}}})").arg(kFolder, kHash).toStdString();
  EXPECT_FALSE(readLatest(boost::json::parse(zero), kFolder).linuxRelease);
}

TEST(UpdateManifest, UnseenReleasesAreTheNewerOnesWithNotesHighestFirst) {
  const QList<ReleaseNote> notes{{6605, QStringLiteral("2.3"), QStringLiteral("old")},
                                 {6700, QStringLiteral("2.5"), QStringLiteral("newest")},
                                 {6650, QStringLiteral("2.4"), QStringLiteral("newer")},
                                 {6660, QStringLiteral("2.4.5"), QString()}};
  const QList<ReleaseNote> unseen = unseenReleases(notes, 6607, QString());
  ASSERT_EQ(unseen.size(), 2);
  EXPECT_EQ(unseen[0].code, 6700);
  EXPECT_EQ(unseen[1].code, 6650);
  EXPECT_EQ(unseenReleases(notes, 6607, QStringLiteral("2.5")).size(), 1) << "the running name is not unseen";
}

TEST(UpdateManifest, TheAnswerIsDecodedInItsCharacterSet) {
  const QByteArray latin1 = QByteArray("{\"code\": 2, \"name\": \"caf\xE9\"}");
  const auto decoded = decodeManifest(latin1, "application/json; charset=ISO-8859-1");
  ASSERT_TRUE(decoded);
  EXPECT_EQ(readLatest(*decoded, kFolder).name, QStringLiteral("caf\u00E9"));
  EXPECT_FALSE(decodeManifest("not json", "application/json"));
}

}  // namespace
}  // namespace pylo
