#include <gtest/gtest.h>

#include "support/async.h"
#include "support/fake_file_chooser_portal.h"
#include "ui/playlists/import_seams.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// The filter names and glob patterns of an OpenFile call.
std::pair<QStringList, QStringList> filtersOf(const QVariantMap& options) {
  QStringList names;
  QStringList globs;
  for (const test::PortalFilterSeen& filter : test::portalFiltersOf(options)) {
    names.append(filter.name);
    globs += filter.of(0);
  }
  return {names, globs};
}

class PlaylistPortalOnBus : public test::FileChooserPortalOnBus {};

TEST_F(PlaylistPortalOnBus, OffersThePlaylistFilesAndGivesThePickedPath) {
  publish();
  fake.uris = {u"file:///home/me/Road%20trip.m3u8"_s};
  EXPECT_EQ(test::await(pickPlaylistFileFromPortal(u"Playlists"_s)), u"/home/me/Road trip.m3u8"_s);
  EXPECT_EQ(fake.options.value(u"multiple"_s), false);
  const auto [names, globs] = filtersOf(fake.options);
  EXPECT_EQ(names, QStringList{u"Playlists"_s});
  for (const char* glob : {"*.m3u", "*.m3u8", "*.csv", "*.tsv", "*.txt", "*.pylopl", "*.json"})
    EXPECT_TRUE(globs.contains(QLatin1String(glob))) << glob;
}

TEST_F(PlaylistPortalOnBus, ACancelledChooserGivesNothing) {
  publish();
  fake.code = 1;
  EXPECT_EQ(test::await(pickPlaylistFileFromPortal(u"Playlists"_s)), QString());
}

TEST_F(PlaylistPortalOnBus, NoPortalGivesNothing) {
  EXPECT_EQ(test::await(pickPlaylistFileFromPortal(u"Playlists"_s)), QString());
}

// The program's own dialog stands in only where no portal answers, not for a cancelled one.
TEST_F(PlaylistPortalOnBus, TheFallbackAsksOnlyWhereNoPortalAnswers) {
  int asked = 0;
  auto dialog = [&asked]() -> QCoro::Task<QString> {
    ++asked;
    co_return u"/home/me/Mix.m3u"_s;
  };
  EXPECT_EQ(test::await(pickPlaylistFileFromPortal(u"Playlists"_s, dialog)), u"/home/me/Mix.m3u"_s);
  EXPECT_EQ(asked, 1);
  publish();
  fake.code = 1;
  EXPECT_EQ(test::await(pickPlaylistFileFromPortal(u"Playlists"_s, dialog)), QString());
  EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace pylo
