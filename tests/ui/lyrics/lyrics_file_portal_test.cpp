#include <gtest/gtest.h>

#include "support/async.h"
#include "support/fake_file_chooser_portal.h"
#include "ui/lyrics/lyrics_editor_view.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class LyricsPortalOnBus : public test::FileChooserPortalOnBus {
 protected:
  void TearDown() override {
    lyricsFileDialog() = nullptr;
    test::FileChooserPortalOnBus::TearDown();
  }
  void fallBackTo(const QString& path) {
    lyricsFileDialog() = [this, path]() -> QCoro::Task<QString> {
      ++dialogs;
      co_return path;
    };
  }
  int dialogs = 0;
};

TEST_F(LyricsPortalOnBus, ThePortalOffersLyricsFilesAndItsChoiceWins) {
  publish();
  fallBackTo(u"/elsewhere.lrc"_s);
  fake.uris = {u"file:///home/me/Song%201.lrc"_s};
  EXPECT_EQ(test::await(pickLyricsFile()), std::optional<QString>(u"/home/me/Song 1.lrc"_s));
  QStringList globs;
  for (const test::PortalFilterSeen& filter : test::portalFiltersOf(fake.options)) globs += filter.of(0);
  for (const char* glob : {"*.lrc", "*.ttml", "*.txt", "*.xml"}) EXPECT_TRUE(globs.contains(QLatin1String(glob))) << glob;
  fake.code = 1;
  EXPECT_EQ(test::await(pickLyricsFile()), std::optional<QString>(QString())) << "a cancel is not a missing portal";
  EXPECT_EQ(dialogs, 0);
}

TEST_F(LyricsPortalOnBus, WithoutThePortalTheProgramsOwnDialogAsks) {
  fallBackTo(u"/home/me/Song.ttml"_s);
  EXPECT_EQ(test::await(pickLyricsFile()), std::optional<QString>(u"/home/me/Song.ttml"_s));
  EXPECT_EQ(dialogs, 1);
}

TEST_F(LyricsPortalOnBus, WithNeitherNoChooserOpens) {
  EXPECT_EQ(test::await(pickLyricsFile()), std::nullopt);
}

}  // namespace
}  // namespace pylo
