#include "core/util/retry_watch.h"

#include <gtest/gtest.h>

#include "support/manual_timers.h"

namespace pylo {
namespace {

using std::chrono::seconds;

// A stream the test drives: each open is one subscription that can emit or fail.
struct FakeStream {
  struct Open {
    OnStreamEvent<int> data;
    OnStreamError error;
    bool cancelled = false;
  };
  std::vector<std::shared_ptr<Open>> opens;
  std::vector<QString> uids;

  StreamFactory<int> factory() {
    return [this](OnStreamEvent<int> data, OnStreamError error) { return open(data, error); };
  }
  CancelSubscription open(OnStreamEvent<int> data, OnStreamError error) {
    auto o = std::make_shared<Open>(Open{std::move(data), std::move(error)});
    opens.push_back(o);
    return [o] { o->cancelled = true; };
  }
  Open& last() { return *opens.back(); }
};

class RetryWatchTest : public ::testing::Test {
 protected:
  test::ManualTimers timers;
  FakeStream stream;
  RetryWatch<int> watch{"presence", timers};
  std::vector<int> events;
  std::vector<QString> errors;

  void listen() {
    watch.listen(
        stream.factory(), [this](const int& e) { events.push_back(e); },
        [this](const QString& e) { errors.push_back(e); });
  }
  void failAndRetry() {
    stream.last().error("unavailable");
    ASSERT_TRUE(timers.fireNext());
  }
};

TEST_F(RetryWatchTest, WaitsGrowFromFiveToEightySecondsAndStayThere) {
  listen();
  for (int i = 0; i < 7; ++i) failAndRetry();
  const std::vector<std::chrono::milliseconds> expected{seconds(5),  seconds(10), seconds(20),
                                                        seconds(40), seconds(80), seconds(80),
                                                        seconds(80)};
  EXPECT_EQ(timers.started(), expected);
  EXPECT_EQ(stream.opens.size(), 8u);
  EXPECT_EQ(errors.size(), 7u);
}

TEST_F(RetryWatchTest, AnEventBringsTheNextWaitBackToFiveSeconds) {
  listen();
  failAndRetry();
  failAndRetry();
  stream.last().data(7);
  failAndRetry();
  EXPECT_EQ(timers.started().back(), seconds(5));
  EXPECT_EQ(events, std::vector<int>{7});
}

TEST_F(RetryWatchTest, ReopeningAloneDoesNotResetTheFailures) {
  listen();
  failAndRetry();
  failAndRetry();
  EXPECT_EQ(timers.started().back(), seconds(10));
  failAndRetry();
  EXPECT_EQ(timers.started().back(), seconds(20));
}

TEST_F(RetryWatchTest, AnErrorCancelsTheFailedSubscription) {
  listen();
  stream.last().error("denied");
  EXPECT_TRUE(stream.opens[0]->cancelled);
  EXPECT_EQ(errors, std::vector<QString>{"denied"});
}

TEST_F(RetryWatchTest, StoppingInsideTheErrorCallbackPreventsTheRetry) {
  watch.listen(stream.factory(), [](const int&) {}, [this](const QString&) { watch.stop(); });
  stream.last().error("denied");
  EXPECT_EQ(timers.pending(), 0);
  EXPECT_TRUE(timers.started().empty());
}

TEST_F(RetryWatchTest, StopCancelsThePendingRetryAndTheSubscription) {
  listen();
  stream.last().error("denied");
  ASSERT_EQ(timers.pending(), 1);
  watch.stop();
  EXPECT_EQ(timers.pending(), 0);
  EXPECT_FALSE(timers.fireNext());
  EXPECT_EQ(stream.opens.size(), 1u);
}

TEST_F(RetryWatchTest, LateHandlersOfAnOldSubscriptionAreIgnored) {
  listen();
  auto old = stream.opens[0];
  listen();
  old->data(1);
  old->error("late");
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(timers.pending(), 0);
  EXPECT_FALSE(stream.last().cancelled);
}

TEST_F(RetryWatchTest, AnErrorWhileSubscribingIsRetried) {
  watch.listen(
      [this](OnStreamEvent<int> data, OnStreamError error) {
        auto cancel = stream.open(data, error);
        if (stream.opens.size() == 1) error("offline");
        return cancel;
      },
      [](const int&) {});
  EXPECT_TRUE(stream.opens[0]->cancelled);
  ASSERT_TRUE(timers.fireNext());
  EXPECT_EQ(stream.opens.size(), 2u);
  EXPECT_FALSE(stream.last().cancelled);
}

class UidScopedWatchTest : public ::testing::Test {
 protected:
  test::ManualTimers timers;
  FakeStream stream;
  UidScopedWatch<int> watch{"devices", timers};

  bool follow(const QString& uid) {
    return watch.follow(
        uid,
        [this](const QString& id, OnStreamEvent<int> data, OnStreamError error) {
          stream.uids.push_back(id);
          return stream.open(data, error);
        },
        [](const int&) {});
  }
};

TEST_F(UidScopedWatchTest, FollowingTheSameUserKeepsTheSubscription) {
  EXPECT_TRUE(follow("a"));
  EXPECT_FALSE(follow("a"));
  EXPECT_EQ(stream.opens.size(), 1u);
  EXPECT_FALSE(stream.last().cancelled);
}

TEST_F(UidScopedWatchTest, EmptyStopsAndFollowingAgainSubscribesAnew) {
  EXPECT_TRUE(follow("a"));
  EXPECT_TRUE(follow(""));
  EXPECT_TRUE(stream.opens[0]->cancelled);
  EXPECT_TRUE(follow("a"));
  EXPECT_EQ(stream.uids, (std::vector<QString>{"a", "a"}));
  EXPECT_FALSE(stream.last().cancelled);
}

TEST_F(UidScopedWatchTest, RetriesReopenForTheFollowedUser) {
  follow("b");
  stream.last().error("gone");
  ASSERT_TRUE(timers.fireNext());
  EXPECT_EQ(stream.uids, (std::vector<QString>{"b", "b"}));
}

TEST_F(UidScopedWatchTest, StopForgetsTheUser) {
  follow("a");
  watch.stop();
  EXPECT_TRUE(watch.uid().isEmpty());
  EXPECT_TRUE(follow("a"));
}

}  // namespace
}  // namespace pylo
