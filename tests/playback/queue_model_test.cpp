#include "playback/queue_model.h"

#include <gtest/gtest.h>

#include "support/async.h"
#include "support/manual_timers.h"
#include "playback/fake_playback_handler.h"

namespace pylo {
namespace {

using test::FakePlaybackHandler;

TrackPtr song(int n) {
  Track track;
  track.id = QString("t%1").arg(n);
  track.sourceId = "local";
  track.ref = QString("/music/%1.flac").arg(n);
  track.title = QString("Song %1").arg(n);
  return makeTrack(track);
}

PlayableSource sourceOf(int n) { return {QUrl::fromLocalFile(QString("/music/%1.flac").arg(n)), {}}; }

class QueueModelTest : public ::testing::Test {
 protected:
  void install(int count, int start) {
    QList<QueueEntryPtr> entries;
    QList<MediaItem> items;
    QList<PlayableSource> sources;
    for (int i = 0; i < count; ++i) {
      entries.append(makeEntry(song(i)));
      items.append(MediaItem{QString("t%1").arg(i)});
      sources.append(sourceOf(i));
    }
    auto body = [&](QueueTransaction& t) { return t.install(entries, items, sources, start); };
    TransactResult result = test::await(model.transact(body, false));
    ASSERT_TRUE(result.has_value());
  }

  FakePlaybackHandler handler;
  QueueState state;
  test::ManualTimers timers;
  QueueModel model{handler, state, timers};
};

TEST_F(QueueModelTest, EmptyQueueReadsAsNothing) {
  EXPECT_EQ(model.currentEntry(), nullptr);
  EXPECT_EQ(model.currentTrack(), nullptr);
  EXPECT_EQ(model.currentIndex(), 0);
  EXPECT_TRUE(model.ahead(true).isEmpty());
  EXPECT_TRUE(model.playOrder().isEmpty());
}

TEST_F(QueueModelTest, InstallKeepsModelAndPlayerInStep) {
  int changes = 0;
  model.onChanged = [&] { ++changes; };
  install(10, 7);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(model.entries().size(), handler.sources.size());
  EXPECT_EQ(model.currentIndex(), 7);
  EXPECT_FALSE(model.installIndex().has_value());
  EXPECT_EQ(state.holds, 0);
  EXPECT_EQ(handler.settled, 1);
}

TEST_F(QueueModelTest, CurrentIndexFollowsTheInstallBeforeThePlayerSwitches) {
  handler.holdCalls = true;
  QList<QueueEntryPtr> entries;
  for (int i = 0; i < 10; ++i) entries.append(makeEntry(song(i)));
  auto body = [&](QueueTransaction& t) {
    return t.install(entries, QList<MediaItem>(10), QList<PlayableSource>(10), 7);
  };
  QCoro::Task<TransactResult> running = model.transact(body, false);
  ASSERT_TRUE(test::spinUntil([&] { return !handler.waiting.empty(); }));
  EXPECT_EQ(model.currentIndex(), 7);
  EXPECT_EQ(state.holds, 1);
  handler.releaseCall();
  EXPECT_TRUE(test::await(std::move(running)).has_value());
  EXPECT_EQ(state.holds, 0);
}

TEST_F(QueueModelTest, PlayerWithoutIndexAndResumeIndexPastTheEndReadAsZero) {
  install(3, 2);
  handler.current.reset();
  EXPECT_EQ(model.currentIndex(), 0);
  test::await(model.transact([](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
    t.restoreCold({song(1), song(2)}, 5, 0);
    co_return PlayerResult();
  }));
  EXPECT_EQ(model.currentIndex(), 0);
}

struct AheadCase {
  int count;
  int current;
  bool wrap;
  QList<int> expected;
};

class QueueAheadTest : public QueueModelTest, public ::testing::WithParamInterface<AheadCase> {};

TEST_P(QueueAheadTest, CollectsAtMostTheNextTwoInPlayOrder) {
  const AheadCase& c = GetParam();
  install(c.count, c.current);
  QList<int> got;
  for (const QueueEntryPtr& entry : model.ahead(c.wrap)) got.append(model.indexOf(entry));
  EXPECT_EQ(got, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, QueueAheadTest,
                         ::testing::Values(AheadCase{1, 0, true, {}}, AheadCase{2, 0, true, {1}},
                                           AheadCase{5, 4, false, {}},
                                           AheadCase{5, 4, true, {0, 1}},
                                           AheadCase{5, 1, false, {2, 3}},
                                           AheadCase{5, 3, false, {4}}));

TEST_F(QueueModelTest, PlayOrderFollowsTheShuffleOnlyWhenItFits) {
  install(4, 0);
  handler.shuffle = true;
  handler.order = {2, 0, 3, 1};
  EXPECT_EQ(model.playOrder(), (QList<int>{2, 0, 3, 1}));
  handler.current = 2;
  QList<int> got;
  for (const QueueEntryPtr& entry : model.ahead(false)) got.append(model.indexOf(entry));
  EXPECT_EQ(got, (QList<int>{0, 3}));
  handler.order = {2, 0, 1};
  EXPECT_EQ(model.playOrder(), (QList<int>{0, 1, 2, 3}));
}

TEST_F(QueueModelTest, NewerSessionMakesTheOlderTicketStale) {
  install(2, 0);
  SessionTicket first = model.beginSession(true);
  EXPECT_EQ(first.stamp, model.edits());
  test::await(model.transact([](QueueTransaction& t) { return t.fill(0, sourceOf(9), std::nullopt); }));
  EXPECT_EQ(first.stamp, model.edits());
  SessionTicket second = model.beginSession();
  EXPECT_NE(first.stamp, model.edits());
  EXPECT_EQ(second.stamp, model.edits());
  EXPECT_EQ(model.userSessions(), 1);
  model.endInstall(first);
  model.endInstall(first);
  model.endInstall(second);
  EXPECT_EQ(model.userSessions(), 0);
}

TEST_F(QueueModelTest, FillClearsPendingOnlyWhenThePlayerTookIt) {
  install(2, 0);
  model.entries()[1]->pending = true;
  model.entries()[1]->failedAt = QDateTime::currentDateTime();
  handler.failNext = true;
  TransactResult failed = test::await(
      model.transact([](QueueTransaction& t) { return t.fill(1, sourceOf(7), std::nullopt); }));
  EXPECT_FALSE(failed.has_value());
  EXPECT_TRUE(model.entries()[1]->pending);
  EXPECT_TRUE(model.entries()[1]->failedAt.has_value());
  EXPECT_EQ(state.holds, 0);

  const QDateTime now = QDateTime::currentDateTime();
  TransactResult ok =
      test::await(model.transact([&](QueueTransaction& t) { return t.fill(1, sourceOf(7), now); }));
  EXPECT_TRUE(ok.has_value());
  EXPECT_FALSE(model.entries()[1]->pending);
  EXPECT_EQ(model.entries()[1]->filledAt, now);
  EXPECT_FALSE(model.entries()[1]->failedAt.has_value());
  EXPECT_EQ(handler.sources[1], sourceOf(7));
}

TEST_F(QueueModelTest, TransactionsRunOneAtATimeInOrder) {
  install(3, 0);
  handler.holdCalls = true;
  QStringList log;
  QCoro::Task<TransactResult> first = model.transact([&](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
    log.append("first starts");
    QCoro::Task<PlayerResult> call = t.removeAt(0);
    PlayerResult result = co_await std::move(call);
    log.append("first ends");
    co_return result;
  });
  QCoro::Task<TransactResult> second = model.transact([&](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
    log.append("second starts");
    QCoro::Task<PlayerResult> call = t.move(0, 1);
    co_return co_await std::move(call);
  });
  ASSERT_TRUE(test::spinUntil([&] { return handler.waiting.size() == 1; }));
  EXPECT_EQ(log, QStringList{"first starts"});
  handler.releaseCall();
  ASSERT_TRUE(test::spinUntil([&] { return handler.waiting.size() == 1 && log.size() == 3; }));
  handler.releaseCall();
  EXPECT_EQ(test::await(std::move(first)).value(), TransactionOutcome::done);
  EXPECT_EQ(test::await(std::move(second)).value(), TransactionOutcome::done);
  EXPECT_EQ(log, (QStringList{"first starts", "first ends", "second starts"}));
  EXPECT_EQ(model.entries().size(), handler.sources.size());
  EXPECT_EQ(model.entries()[0]->track->id, "t2");
  EXPECT_EQ(handler.sources[0], sourceOf(2));
}

TEST_F(QueueModelTest, StuckPredecessorDropsOrOverlapsAfterTheDeadline) {
  install(3, 0);
  handler.holdCalls = true;
  QCoro::Task<TransactResult> stuck =
      model.transact([](QueueTransaction& t) { return t.jumpTo(2); });
  ASSERT_TRUE(test::spinUntil([&] { return handler.waiting.size() == 1; }));
  bool droppedRan = false;
  QCoro::Task<TransactResult> dropped = model.transact([&](QueueTransaction&) -> QCoro::Task<PlayerResult> {
    droppedRan = true;
    co_return PlayerResult();
  });
  bool keptRan = false;
  QCoro::Task<TransactResult> kept = model.transact(
      [&](QueueTransaction&) -> QCoro::Task<PlayerResult> {
        keptRan = true;
        co_return PlayerResult();
      },
      false);
  // Each waiter has its own deadline.
  ASSERT_TRUE(test::spinUntil([&] { return timers.pending() == 2; }));
  EXPECT_EQ(timers.started().back(), QueueModel::waitDeadline);
  timers.fireNext();
  EXPECT_EQ(test::await(std::move(dropped)).value(), TransactionOutcome::timedOut);
  EXPECT_FALSE(droppedRan);
  // The kept one waits for the dropped one's signal, which completes only after the stuck one.
  test::settle();
  EXPECT_FALSE(keptRan);
  timers.fireNext();
  EXPECT_EQ(test::await(std::move(kept)).value(), TransactionOutcome::timedOut);
  EXPECT_TRUE(keptRan);
  handler.releaseCall();
  EXPECT_EQ(test::await(std::move(stuck)).value(), TransactionOutcome::done);
  EXPECT_EQ(state.holds, 0);
  // Once the stuck one ends, the chain settles and the next transaction runs in time.
  TransactResult next = test::await(model.transact([](QueueTransaction&) -> QCoro::Task<PlayerResult> {
    co_return PlayerResult();
  }));
  EXPECT_EQ(next.value(), TransactionOutcome::done);
  test::settle();
}

TEST_F(QueueModelTest, FailingBodyReleasesTheHoldAndLetsTheNextRun) {
  TransactResult failed = test::await(model.transact([](QueueTransaction&) -> QCoro::Task<PlayerResult> {
    co_return PlayerResult(Unexpected{PlayerError{PlayerFailure::badIndex, "no"}});
  }));
  ASSERT_FALSE(failed.has_value());
  EXPECT_EQ(failed.error().kind, PlayerFailure::badIndex);
  EXPECT_EQ(state.holds, 0);
  TransactResult next = test::await(model.transact([](QueueTransaction&) -> QCoro::Task<PlayerResult> {
    co_return PlayerResult();
  }));
  EXPECT_EQ(next.value(), TransactionOutcome::done);
}

TEST_F(QueueModelTest, FailedInstallClearsTheInstallIndexAndKeepsTheNewList) {
  handler.failNext = true;
  QList<QueueEntryPtr> entries{makeEntry(song(1)), makeEntry(song(2))};
  TransactResult result = test::await(model.transact(
      [&](QueueTransaction& t) { return t.install(entries, QList<MediaItem>(2), QList<PlayableSource>(2), 1); },
      false));
  EXPECT_FALSE(result.has_value());
  EXPECT_FALSE(model.installIndex().has_value());
  EXPECT_EQ(model.entries().size(), 2);
}

struct ColdCase {
  const char* name;
  int count;
  int resume;
  std::function<void(QueueTransaction&)> edit;
  int expectedIndex;
  qint64 expectedPosition;
};

class QueueColdTest : public QueueModelTest, public ::testing::WithParamInterface<ColdCase> {};

TEST_P(QueueColdTest, ResumePointStaysOnTheSameSong) {
  const ColdCase& c = GetParam();
  TrackList tracks;
  for (int i = 0; i < c.count; ++i) tracks.append(song(i));
  const int sessionsBefore = model.sessions();
  test::await(model.transact([&](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
    t.restoreCold(tracks, c.resume, 1234);
    c.edit(t);
    co_return PlayerResult();
  }));
  EXPECT_EQ(state.phase, SessionPhase::cold);
  EXPECT_EQ(model.sessions(), sessionsBefore + 1);
  EXPECT_EQ(state.index, c.expectedIndex);
  EXPECT_EQ(state.position, c.expectedPosition);
  EXPECT_TRUE(handler.calls.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QueueColdTest,
    ::testing::Values(
        ColdCase{"InsertIntoEmpty", 0, 0, [](QueueTransaction& t) { t.insertCold(0, song(9)); }, 0, 1234},
        ColdCase{"InsertAt0", 3, 1, [](QueueTransaction& t) { t.insertCold(0, song(9)); }, 2, 1234},
        ColdCase{"InsertAt1", 3, 1, [](QueueTransaction& t) { t.insertCold(1, song(9)); }, 2, 1234},
        ColdCase{"InsertAt2", 3, 1, [](QueueTransaction& t) { t.insertCold(2, song(9)); }, 1, 1234},
        ColdCase{"Append", 3, 1, [](QueueTransaction& t) { t.appendCold(song(9)); }, 1, 1234},
        ColdCase{"RemoveBefore", 3, 1, [](QueueTransaction& t) { t.removeCold(0); }, 0, 1234},
        ColdCase{"RemoveLastResume", 3, 2, [](QueueTransaction& t) { t.removeCold(2); }, 0, 0},
        ColdCase{"RemoveResume", 3, 1, [](QueueTransaction& t) { t.removeCold(1); }, 1, 0},
        ColdCase{"MoveResume", 5, 1, [](QueueTransaction& t) { t.moveCold(1, 4); }, 4, 1234},
        ColdCase{"MoveOverResume", 5, 1, [](QueueTransaction& t) { t.moveCold(3, 0); }, 2, 1234}),
    [](const ::testing::TestParamInfo<ColdCase>& info) { return std::string(info.param.name); });

TEST_F(QueueModelTest, RestoredLoadPhases) {
  test::await(model.transact([](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
    t.restoreCold({song(0), song(1)}, 1, 500);
    co_return PlayerResult();
  }));
  model.beginRestoredLoad();
  EXPECT_EQ(state.phase, SessionPhase::resolving);
  model.restoredLoadEnded();
  EXPECT_EQ(state.phase, SessionPhase::cold);
  model.aimRestored(1);
  EXPECT_TRUE(state.fromStart);
  EXPECT_EQ(state.position, 0);
  model.beginRestoredLoad();
  QList<QueueEntryPtr> entries = model.entries();
  test::await(model.transact([&](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
    QCoro::Task<PlayerResult> call =
        t.loadRestored(entries, QList<MediaItem>(2), {sourceOf(0), sourceOf(1)}, 1, 700);
    PlayerResult result = co_await std::move(call);
    EXPECT_EQ(state.phase, SessionPhase::installing);
    t.goLive();
    co_return result;
  }));
  EXPECT_EQ(state.phase, SessionPhase::live);
  EXPECT_FALSE(state.fromStart);
  EXPECT_EQ(handler.startPosition, 700);
  model.restoredLoadEnded();
  EXPECT_EQ(state.phase, SessionPhase::live);
}

TEST_F(QueueModelTest, RefreshTracksReplacesOnlyChangedEntries) {
  install(3, 0);
  TrackPtr same = model.entries()[0]->track;
  Track renamed = *model.entries()[1]->track;
  renamed.title = "Renamed";
  TrackPtr fresh = makeTrack(renamed);
  TrackList changed = model.refreshTracks({{"t0", same}, {"t1", fresh}, {"other", song(9)}});
  ASSERT_EQ(changed.size(), 1);
  EXPECT_EQ(changed[0], fresh);
  EXPECT_EQ(model.entries()[1]->track, fresh);
}

}  // namespace
}  // namespace pylo
