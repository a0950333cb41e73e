#include <gtest/gtest.h>

#include "core/async/completion.h"
#include "state/account/sign_out_coordinator.h"
#include "support/async.h"
#include "support/manual_timers.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::await;

class SignOutCoordinatorTest : public ::testing::Test {
 protected:
  // A step that writes each phase it runs into the journal.
  SignOutStep step(const QString& name, std::optional<Expected<void, QString>> cleanupResult = Expected<void, QString>()) {
    SignOutStep s;
    s.name = name;
    s.suspend = [this, name] { journal_ << name + u".suspend"_s; };
    s.clear = [this, name] { journal_ << name + u".clear"_s; };
    s.resume = [this, name] { journal_ << name + u".resume"_s; };
    if (cleanupResult)
      s.cleanup = [this, name, result = *cleanupResult]() -> QCoro::Task<Expected<void, QString>> {
        journal_ << name + u".cleanup"_s;
        co_return result;
      };
    return s;
  }

  SignOutCoordinator::Revoke revoke(Expected<void, CloudError> result = {}) {
    return [this, result]() -> QCoro::Task<Expected<void, CloudError>> {
      journal_ << u"revoke"_s;
      co_return result;
    };
  }

  test::ManualTimers timers_;
  SignOutCoordinator coordinator_{timers_};
  QStringList journal_;
};

TEST_F(SignOutCoordinatorTest, SuspendsCleansUpRevokesThenClearsEveryStepInOrder) {
  coordinator_.add(step(u"a"_s));
  coordinator_.add(step(u"b"_s, Unexpected{u"offline"_s}));
  SignOutStep onlyClear;
  onlyClear.name = u"c"_s;
  onlyClear.clear = [this] { journal_ << u"c.clear"_s; };
  coordinator_.add(onlyClear);
  EXPECT_TRUE(await(coordinator_.signOut(revoke())));
  // A failed clean-up does not stop the others or the sign-out.
  EXPECT_EQ(journal_, (QStringList{u"a.suspend"_s, u"b.suspend"_s, u"a.cleanup"_s, u"b.cleanup"_s, u"revoke"_s,
                                   u"a.clear"_s, u"b.clear"_s, u"c.clear"_s}));
}

TEST_F(SignOutCoordinatorTest, ACleanUpThatNeverEndsHoldsTheRevokeOnlyUntilItsLimit) {
  SignOutStep hanging = step(u"hang"_s, std::nullopt);
  Done never;
  hanging.cleanup = [never]() -> QCoro::Task<Expected<void, QString>> {
    co_await never;
    co_return {};
  };
  hanging.cleanupLimit = std::chrono::seconds(4);
  coordinator_.add(hanging);
  coordinator_.add(step(u"quick"_s));
  auto running = coordinator_.signOut(revoke());
  test::settle();
  EXPECT_FALSE(journal_.contains(u"revoke"_s));
  EXPECT_EQ(timers_.started().front(), std::chrono::milliseconds(4000));
  // The quick one's limit, then the hanging one's.
  while (timers_.fireNext()) {}
  EXPECT_TRUE(await(std::move(running)));
  EXPECT_TRUE(journal_.contains(u"revoke"_s));
  EXPECT_TRUE(journal_.contains(u"hang.clear"_s));
  // It ran on in the background; let it end.
  never.complete({});
  test::settle();
}

TEST_F(SignOutCoordinatorTest, AFailedRevokeResumesEveryStepOnceAndClearsNone) {
  coordinator_.add(step(u"a"_s));
  coordinator_.add(step(u"b"_s));
  const auto signedOut = await(coordinator_.signOut(revoke(Unexpected{CloudError{CloudFailure::network, {}}})));
  ASSERT_FALSE(signedOut);
  EXPECT_EQ(signedOut.error().kind, CloudFailure::network);
  EXPECT_EQ(journal_.filter(u".resume"_s), (QStringList{u"a.resume"_s, u"b.resume"_s}));
  EXPECT_TRUE(journal_.filter(u".clear"_s).isEmpty());
}

TEST_F(SignOutCoordinatorTest, SuspendGivesAResumeThatRunsOnce) {
  coordinator_.add(step(u"a"_s));
  const auto resume = coordinator_.suspend();
  resume();
  resume();
  EXPECT_EQ(journal_, (QStringList{u"a.suspend"_s, u"a.resume"_s}));
}

TEST_F(SignOutCoordinatorTest, AStepRemovedDuringASignOutStillFinishesIt) {
  Done release;
  SignOutStep slow = step(u"slow"_s, std::nullopt);
  slow.cleanup = [release]() -> QCoro::Task<Expected<void, QString>> {
    co_await release;
    co_return {};
  };
  const SignOutCoordinator::StepId id = coordinator_.add(slow);
  auto running = coordinator_.signOut(revoke());
  coordinator_.remove(id);
  coordinator_.remove(id);
  EXPECT_TRUE(coordinator_.names().isEmpty());
  release.complete({});
  EXPECT_TRUE(await(std::move(running)));
  EXPECT_TRUE(journal_.contains(u"slow.clear"_s));
}

}  // namespace
}  // namespace pylo
