// The smart playlists' listening facts, read from the play counts and the listening log.
#include <gtest/gtest.h>

#include <QDateTime>

#include "core/storage/preferences.h"
#include "core/stores/stats_store.h"
#include "data/listening/listen_log.h"
#include "state/listening/stats_controller.h"
#include "state/wiring/library_wiring.h"
#include "support/async.h"
#include "support/faulty_storage.h"
#include "support/manual_timers.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TEST(ListeningFacts, PlaysSkipsAndLastDaysComeFromTheCountsAndTheLog) {
  Preferences prefs;
  StatsStore store{prefs};
  test::ManualTimers timers;
  StatsController stats(store, &timers);
  test::FaultyStorage storage;
  ListenLog log(storage, timers);
  test::await(log.load());

  stats.noteListen(u"a"_s);
  stats.noteListen(u"b"_s);
  stats.noteListen(u"a"_s);
  const QDate earlier(2024, 3, 2);
  const QDate later(2024, 3, 5);
  log.addPlaytime(u"a"_s, 60000, QDateTime(earlier, QTime(9, 0)).toMSecsSinceEpoch());
  log.addPlaytime(u"a"_s, 60000, QDateTime(later, QTime(21, 30)).toMSecsSinceEpoch());
  log.noteTrackEnd(false, QDateTime(later, QTime(21, 31)).toMSecsSinceEpoch(), true, u"b"_s);
  log.noteTrackEnd(false, QDateTime(earlier, QTime(9, 2)).toMSecsSinceEpoch(), true, u"b"_s);

  const LibraryWiring::ListeningFacts facts = listeningFactsOf(stats, log);
  EXPECT_EQ(facts.plays(), (QHash<QString, int>{{u"a"_s, 2}, {u"b"_s, 1}}));
  EXPECT_EQ(facts.skips(), (QHash<QString, int>{{u"b"_s, 2}}));
  // Known only from its skips, "b" has no day of listening.
  EXPECT_EQ(facts.lastPlayed(), (QHash<QString, qint64>{{u"a"_s, later.startOfDay().toMSecsSinceEpoch()}}));
  log.dispose();
  stats.dispose();
}

}  // namespace
}  // namespace pylo
