#include "core/async/completion.h"

#include <gtest/gtest.h>

#include "support/async.h"

namespace pylo {
namespace {

TEST(CompletionWhenComplete, RunsOnALaterTurnOnceCompleted) {
  Done done;
  int runs = 0;
  done.whenComplete([&] { ++runs; });
  done.complete({});
  EXPECT_EQ(runs, 0) << "never inside the one that completes";
  ASSERT_TRUE(test::spinUntil([&] { return runs == 1; }));
  done.whenComplete([&] { ++runs; });
  EXPECT_EQ(runs, 1);
  ASSERT_TRUE(test::spinUntil([&] { return runs == 2; })) << "already complete: on the next turn";
}

TEST(CompletionWhenComplete, AFailureRunsItToo) {
  Completion<int> done;
  bool ran = false;
  done.whenComplete([&] { ran = true; });
  done.fail(std::make_exception_ptr(std::runtime_error("no")));
  EXPECT_TRUE(test::spinUntil([&] { return ran; }));
}

// Dropped with the last copy: the sanitizer's leak check would catch a cycle here.
TEST(CompletionWhenComplete, ACallbackThatNeverRunsGoesWithTheCompletion) {
  auto held = std::make_shared<int>(1);
  {
    Done never;
    never.whenComplete([held] {});
    EXPECT_EQ(held.use_count(), 2);
  }
  EXPECT_EQ(held.use_count(), 1);
}

}  // namespace
}  // namespace pylo
