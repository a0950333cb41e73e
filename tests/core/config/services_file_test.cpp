#include "core/config/services_file.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/files.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

struct FileCase {
  const char* name;
  const char* bytes;
  ServiceEntry lyrics;  // what the lyrics entry reads as
  int problems;
};

class ServicesFileShapes : public testing::TestWithParam<FileCase> {};

TEST_P(ServicesFileShapes, ReadsWhatItCanAndNamesWhatItSetAside) {
  const ServicesFile file = parseServicesFile(GetParam().bytes);
  EXPECT_EQ(file.entry(service::lyrics), GetParam().lyrics);
  EXPECT_EQ(file.problems.size(), GetParam().problems) << file.problems.join(u'\n').toStdString();
  for (const QString& line : file.problems) EXPECT_TRUE(line.startsWith(u"Pylo: services file "_s)) << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ServicesFileShapes,
    testing::Values(
        FileCase{"whole", R"({"services":{"lyrics":{"base":"https://lyrics.test/api","key":"k","secret":"s"}}})",
                 {QUrl(u"https://lyrics.test/api"_s), u"k"_s, u"s"_s}, 0},
        FileCase{"empty", "{}", {}, 0},
        FileCase{"notJson", R"({"services": {"lyrics": )", {}, 1},
        FileCase{"notAnObject", "[1, 2]", {}, 1},
        FileCase{"servicesNotAnObject", R"({"services": "lyrics"})", {}, 1},
        FileCase{"entryNotAnObject", R"({"services":{"lyrics":"https://lyrics.test"}})", {}, 1},
        FileCase{"baseNotText", R"({"services":{"lyrics":{"base":5,"key":"k"}}})", {QUrl(), u"k"_s, {}}, 1},
        FileCase{"baseNotWeb", R"({"services":{"lyrics":{"base":"file:///etc/passwd"}}})", {}, 1},
        FileCase{"unknownMembers", R"({"cloud":{"projectId":"demo"},"services":{"lyrics":{"base":"http://127.0.0.1:9","extra":1},"other":{}}})",
                 {QUrl(u"http://127.0.0.1:9"_s), {}, {}}, 0}),
    [](const testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

TEST(ServicesFile, KeepsTheSectionsOfOtherReaders) {
  const ServicesFile file = parseServicesFile(R"({"cloud":{"projectId":"demo-pylo"},"services":{}})");
  ASSERT_NE(file.document.if_contains("cloud"), nullptr);
  EXPECT_EQ(file.document.at("cloud").at("projectId").as_string(), "demo-pylo");
}

TEST(ServicesFile, NeverWritesAKeyIntoItsProblems) {
  const ServicesFile file =
      parseServicesFile(R"({"services":{"acoustId":{"base":"ftp://x","key":"sekrit-key","secret":["sekrit"]}}})");
  ASSERT_EQ(file.problems.size(), 2);
  for (const QString& line : file.problems) {
    EXPECT_FALSE(line.contains(u"sekrit"_s)) << line.toStdString();
    EXPECT_FALSE(line.contains(u"ftp"_s)) << line.toStdString();
  }
  EXPECT_EQ(file.entry(service::acoustId).key, u"sekrit-key"_s);
}

TEST(ServicesFile, AMissingFileIsEmptyAndQuiet) {
  QTemporaryDir dir;
  const ServicesFile file = readServicesFile(dir.filePath(u"pylo/services.json"_s));
  EXPECT_TRUE(file.services.isEmpty());
  EXPECT_TRUE(file.problems.isEmpty());
}

TEST(ServicesFile, LivesInTheUsersConfigFolder) {
  QProcessEnvironment environment;
  environment.insert(u"HOME"_s, u"/home/a"_s);
  EXPECT_EQ(servicesFilePath(environment), u"/home/a/.config/pylo/services.json"_s);
  environment.insert(u"XDG_CONFIG_HOME"_s, u"/cfg"_s);
  EXPECT_EQ(servicesFilePath(environment), u"/cfg/pylo/services.json"_s);
}

TEST(ServicesFile, TheEnvironmentStandsInForItsEntries) {
  QTemporaryDir dir;
  test::putFile(dir.filePath(u"pylo/services.json"_s),
                  R"({"services":{"podcastIndex":{"base":"https://index.test","key":"file-key","secret":"file-secret"},
                      "lyrics":{"base":"https://lyrics.test"}}})");
  QProcessEnvironment environment;
  environment.insert(u"XDG_CONFIG_HOME"_s, dir.path());
  environment.insert(u"PYLO_PODCAST_INDEX_KEY"_s, u"env-key"_s);
  environment.insert(u"PYLO_MUSICBRAINZ"_s, u"http://127.0.0.1:9/ws/2"_s);
  environment.insert(u"PYLO_RADIO_DIRECTORY"_s, u"not an address"_s);
  const ServicesFile file = loadServices(environment);
  EXPECT_EQ(file.entry(service::podcastIndex),
            (ServiceEntry{QUrl(u"https://index.test"_s), u"env-key"_s, u"file-secret"_s}));
  EXPECT_EQ(file.entry(service::lyrics).base, QUrl(u"https://lyrics.test"_s));
  EXPECT_EQ(file.entry(service::musicBrainz).base, QUrl(u"http://127.0.0.1:9/ws/2"_s));
  EXPECT_TRUE(file.entry(service::radioDirectory).base.isEmpty());
}

}  // namespace
}  // namespace pylo
