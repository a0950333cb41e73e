#include "state/wiring/listening_stats_wiring.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "data/listening/listen_log.h"
#include "state/library/library_controller.h"
#include "state/library/library_fixtures.h"
#include "state/library/tags_controller.h"
#include "state/listening/listening_stats_controller.h"
#include "support/async.h"
#include "support/faulty_storage.h"
#include "support/manual_timers.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class ListeningStatsWiringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::await(settings.setMusicFolders({u"/m"_s}));
    test::fillThreeSongs(source);
    source.loadScanned = true;
    source.cached = source.onDisk;
    test::await(library.init());
    log.nowMs = [] { return QDateTime(kDay, QTime(12, 0)).toMSecsSinceEpoch(); };
    test::await(log.load());
  }

  static StatsQuery query() { return {kDay, kDay, std::nullopt, u"pylo"_s, u"en"_s, {}}; }

  static inline const QDate kDay{2024, 6, 12};

  Preferences prefs;
  SettingsStore settings{prefs};
  test::FakeLibrarySource source;
  test::ManualTimers libraryTimers;
  LibraryController library{settings, source, true, &libraryTimers};
  TagsStore tagsStore{prefs};
  TagsController tags{tagsStore};
  test::FaultyStorage storage;
  test::ManualTimers logTimers;
  ListenLog log{storage, logTimers};
  test::ManualTimers timers;
  std::unique_ptr<ListeningStatsController> controller = makeListeningStatsController(log, library, tags, timers);
};

TEST_F(ListeningStatsWiringTest, CountsTheLogOverTheLibraryAndHearsTheirChanges) {
  const QString id = u"local|/m/a.mp3"_s;
  log.addPlaytime(id, 60000);
  const ListeningStats first = controller->statsFor(query());
  ASSERT_EQ(first.topTracks.size(), 1);
  EXPECT_EQ(first.topTracks.first().title, u"A"_s);
  EXPECT_EQ(first.topAlbums.first().title, u"Alpha"_s);
  EXPECT_TRUE(first.topTags.isEmpty());

  QSignalSpy told(controller.get(), &ListeningStatsController::changed);
  tags.toggleTag(id, u"Rock"_s);
  log.addPlaytime(id, 30000);
  EXPECT_EQ(timers.pending(), 1);
  ASSERT_TRUE(timers.fireNext());
  EXPECT_EQ(told.count(), 1);
  const ListeningStats second = controller->statsFor(query());
  EXPECT_EQ(second.listenedMs, 90000);
  ASSERT_EQ(second.topTags.size(), 1);
  EXPECT_EQ(second.topTags.first().title, u"Rock"_s);
}

}  // namespace
}  // namespace pylo
