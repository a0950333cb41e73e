#include "data/library/music_folder_paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/fake_home.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

struct CleanCase {
  const char* given;
  const char* clean;  // nullptr: refused
};

class CleanFolderPath : public ::testing::TestWithParam<CleanCase> {};

TEST_P(CleanFolderPath, ResolvesTheTextOrRefusesIt) {
  const std::optional<QString> clean = cleanFolderPath(QString::fromUtf8(GetParam().given));
  if (GetParam().clean) {
    EXPECT_EQ(clean, QString::fromUtf8(GetParam().clean));
  } else {
    EXPECT_FALSE(clean) << clean->toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CleanFolderPath,
                         ::testing::Values(CleanCase{"/home/u/Music", "/home/u/Music"},
                                           CleanCase{"/home/u/Music/", "/home/u/Music"},
                                           CleanCase{"/home//u/./Music", "/home/u/Music"},
                                           CleanCase{"/home/u/Music/../../../etc", "/etc"},
                                           CleanCase{"/../..", "/"},
                                           CleanCase{"/", "/"},
                                           CleanCase{"file:///home/u/My%20Music", "/home/u/My Music"},
                                           CleanCase{"file:///home/u/a/../b", "/home/u/b"},
                                           CleanCase{"/home/u/caf\xc3\xa9 \"x\"", "/home/u/caf\xc3\xa9 \"x\""},
                                           CleanCase{"", nullptr}, CleanCase{"Music", nullptr},
                                           CleanCase{"../Music", nullptr}, CleanCase{"~/Music", nullptr},
                                           CleanCase{"file://server/share", nullptr},
                                           CleanCase{"file:///m?x=1", nullptr},
                                           CleanCase{"https://example.org/m", nullptr},
                                           CleanCase{"smb://server/share", nullptr}));

TEST(SameFolder, TextOrTheFolderBehindLinks) {
  QTemporaryDir dir;
  const QString real = dir.filePath(u"real"_s);
  ASSERT_TRUE(QDir().mkpath(real));
  ASSERT_TRUE(QFile::link(real, dir.filePath(u"link"_s)));
  EXPECT_TRUE(sameFolder(real, dir.filePath(u"link"_s)));
  EXPECT_TRUE(sameFolder(u"/gone/a"_s, u"/gone/a"_s));
  EXPECT_FALSE(sameFolder(u"/gone/a"_s, u"/gone/b"_s));
  EXPECT_FALSE(sameFolder(real, dir.filePath(u"gone"_s)));
}

TEST(SystemMusicFolder, IsTheDesktopsMusicFolder) {
  const test::FakeHome home("$HOME/Tunes");
  EXPECT_EQ(systemMusicFolder(), home.home() + u"/Tunes"_s);
}

TEST(SystemMusicFolder, DefaultsToMusicInTheHomeFolder) {
  const test::FakeHome home;
  EXPECT_EQ(systemMusicFolder(), home.home() + u"/Music"_s);
}

TEST(SystemMusicFolder, NoneWhenTheDesktopSwitchedItOff) {
  const test::FakeHome home("$HOME/");
  EXPECT_FALSE(systemMusicFolder());
}

}  // namespace
}  // namespace pylo
