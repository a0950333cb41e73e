#include "core/async/stopper.h"

#include <gtest/gtest.h>

#include <vector>

namespace pylo {
namespace {

TEST(Stopper, FiresCallbacksOnceInRegistrationOrder) {
  Stopper stopper;
  std::vector<int> calls;
  stopper.onStop([&] { calls.push_back(1); });
  const auto unregister = stopper.onStop([&] { calls.push_back(2); });
  stopper.onStop([&] { calls.push_back(3); });
  unregister();
  EXPECT_FALSE(stopper.stopped());
  stopper.stop();
  stopper.stop();
  EXPECT_TRUE(stopper.stopped());
  EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST(Stopper, OnStopAfterStopRunsAtOnceAndItsUnregisterDoesNothing) {
  Stopper stopper;
  stopper.stop();
  int calls = 0;
  const auto unregister = stopper.onStop([&] { ++calls; });
  EXPECT_EQ(calls, 1);
  unregister();
  stopper.stop();
  EXPECT_EQ(calls, 1);
}

TEST(Stopper, CopiesShareOneRequest) {
  Stopper stopper;
  Stopper copy = stopper;
  copy.stop();
  EXPECT_TRUE(stopper.stopped());
}

}  // namespace
}  // namespace pylo
