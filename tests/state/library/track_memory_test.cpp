#include "state/library/track_memory.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/storage/preferences.h"
#include "core/stores/quarantine_notice.h"
#include "state/library/track_fixtures.h"
#include "support/async.h"
#include "support/manual_timers.h"
#include "support/preference_writes.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using test::sourceTrack;

TrackList serverSongs(int from, int count) {
  TrackList tracks;
  for (int i = from; i < from + count; ++i) tracks << sourceTrack(u"jellyfin|%1"_s.arg(i), u"jellyfin"_s);
  return tracks;
}

class TrackMemoryTest : public testing::Test {
 protected:
  Preferences prefs;
  test::ManualTimers timers;
  TrackMemoryStore store{prefs};
  TrackMemory memory{store, &timers};
};

TEST_F(TrackMemoryTest, LocalFilesAreNeverRemembered) {
  QSignalSpy told(&memory, &TrackMemory::changed);
  memory.remember(sourceTrack(u"local|a"_s, u"local"_s));
  EXPECT_EQ(memory.size(), 0);
  EXPECT_EQ(told.count(), 0);
  EXPECT_EQ(timers.pending(), 0);
}

TEST_F(TrackMemoryTest, AnUnchangedSongKeepsItsAgeAndAChangedOneBecomesNewest) {
  memory.rememberAll({sourceTrack(u"x"_s, u"drive"_s, u"http://c/x.jpg"_s), sourceTrack(u"y"_s, u"drive"_s)});
  timers.fireNext();
  QSignalSpy told(&memory, &TrackMemory::changed);
  const int writes = test::writesDuring(prefs, [&] {
    memory.remember(sourceTrack(u"x"_s, u"drive"_s, u"http://c/x.jpg"_s));
    memory.flush();
  });
  EXPECT_EQ(writes, 0);
  EXPECT_EQ(told.count(), 0);
  EXPECT_EQ(memory.ids(), (QStringList{u"x"_s, u"y"_s}));
  memory.remember(sourceTrack(u"x"_s, u"drive"_s, u"http://c/x.jpg"_s, u"Renamed"_s));
  EXPECT_EQ(memory.ids(), (QStringList{u"y"_s, u"x"_s}));
  EXPECT_EQ(memory.get(u"x"_s)->title, u"Renamed"_s);
  EXPECT_EQ(told.count(), 1);
}

TEST_F(TrackMemoryTest, ChangesAreSavedThreeSecondsAfterTheFirstInOneWrite) {
  memory.remember(sourceTrack(u"a"_s, u"drive"_s));
  memory.remember(sourceTrack(u"b"_s, u"drive"_s));
  EXPECT_EQ(timers.started(), (std::vector<std::chrono::milliseconds>{3000ms}));
  EXPECT_FALSE(prefs.contains(u"trackMemory"_s));
  EXPECT_EQ(test::writesDuring(prefs, [&] { timers.fireNext(); }), 1);
  EXPECT_EQ(prefs.getString(u"trackMemory"_s),
            uR"({"a":{"i":"a","s":"drive","r":"ref-a","t":"a","d":1000},"b":{"i":"b","s":"drive","r":"ref-b","t":"b","d":1000}})"_s);
  TrackMemory again(store, &timers);
  EXPECT_EQ(again.ids(), (QStringList{u"a"_s, u"b"_s}));
}

TEST_F(TrackMemoryTest, CoverAddressesAreKeptWithoutCredentials) {
  memory.remember(sourceTrack(u"j"_s, u"jellyfin"_s, u"http://srv:8096/Items/j/Images/Primary?api_key=k3y"_s));
  memory.flush();
  EXPECT_EQ(memory.get(u"j"_s)->artUrl, u"http://srv:8096/Items/j/Images/Primary"_s);
  EXPECT_FALSE(prefs.getString(u"trackMemory"_s)->contains(u"k3y"_s));
}

TEST_F(TrackMemoryTest, PastFourHundredTheOldestEvictableSongGoes) {
  memory.rememberAll(serverSongs(0, 401));
  EXPECT_EQ(memory.size(), 400);
  EXPECT_EQ(memory.get(u"jellyfin|0"_s), nullptr);
  EXPECT_NE(memory.get(u"jellyfin|1"_s), nullptr);
}

TEST_F(TrackMemoryTest, SongsInUseDoNotCountTowardsTheLimit) {
  int asked = 0;
  memory.inUse = [&] {
    ++asked;
    QSet<QString> ids;
    for (int i = 0; i < 10; ++i) ids << u"jellyfin|%1"_s.arg(i);
    return ids;
  };
  memory.rememberAll(serverSongs(0, 401));
  EXPECT_EQ(memory.size(), 401);
  EXPECT_EQ(asked, 1);
  memory.rememberAll(serverSongs(401, 11));
  EXPECT_EQ(memory.size(), 410) << "400 evictable and the 10 in use";
  EXPECT_NE(memory.get(u"jellyfin|0"_s), nullptr) << "in use";
  EXPECT_EQ(memory.get(u"jellyfin|10"_s), nullptr);
  EXPECT_EQ(memory.get(u"jellyfin|11"_s), nullptr);
  EXPECT_NE(memory.get(u"jellyfin|12"_s), nullptr);
}

TEST_F(TrackMemoryTest, CarriedSongsSurviveAndAreWrittenAtOnce) {
  const TrackList restored = serverSongs(1000, 3);
  EXPECT_EQ(test::writesDuring(prefs, [&] { memory.restoreCarried(restored); }), 1);
  EXPECT_EQ(timers.pending(), 0);
  for (int round = 0; round < 3; ++round) memory.rememberAll(serverSongs(round * 400, 400));
  EXPECT_EQ(memory.size(), 403);
  for (const TrackPtr& t : restored) EXPECT_NE(memory.get(t->id), nullptr);
}

TEST_F(TrackMemoryTest, ForgetSourceSavesAtOnceOnlyWhenSomethingWent) {
  memory.rememberAll({sourceTrack(u"j"_s, u"jellyfin"_s), sourceTrack(u"s"_s, u"subsonic"_s)});
  memory.flush();
  QSignalSpy told(&memory, &TrackMemory::changed);
  EXPECT_EQ(test::writesDuring(prefs, [&] { memory.forgetSource(u"drive"_s); }), 0);
  EXPECT_EQ(told.count(), 0);
  EXPECT_EQ(test::writesDuring(prefs, [&] { memory.forgetSource(u"jellyfin"_s); }), 1);
  EXPECT_EQ(memory.ids(), QStringList{u"s"_s});
  EXPECT_EQ(told.count(), 1);
}

TEST_F(TrackMemoryTest, DisposeFlushesAndStopsNotifying) {
  memory.remember(sourceTrack(u"a"_s, u"drive"_s));
  QSignalSpy told(&memory, &TrackMemory::changed);
  memory.dispose();
  EXPECT_TRUE(prefs.contains(u"trackMemory"_s));
  memory.remember(sourceTrack(u"b"_s, u"drive"_s));
  EXPECT_EQ(told.count(), 0);
}

TEST(TrackMemoryLoadTest, AListIsQuarantinedAndMembersThatAreNoTracksAreDropped) {
  Preferences prefs;
  test::await(prefs.setString(u"trackMemory"_s, uR"([{"i":"a"}])"_s));
  TrackMemoryStore store(prefs);
  test::ManualTimers timers;
  {
    TrackMemory memory(store, &timers);
    EXPECT_EQ(memory.size(), 0);
    EXPECT_EQ(prefs.getString(u"trackMemory.corrupt"_s), uR"([{"i":"a"}])"_s);
    EXPECT_EQ(QuarantineNotice::pending(prefs), QStringList{u"trackMemory"_s});
  }
  test::await(prefs.setString(u"trackMemory"_s, uR"({"a":{"i":"a","s":"drive","r":"r","t":"A"},"b":3,"c":{"i":"c"}})"_s));
  TrackMemory memory(store, &timers);
  EXPECT_EQ(memory.ids(), QStringList{u"a"_s});
}

}  // namespace
}  // namespace pylo
