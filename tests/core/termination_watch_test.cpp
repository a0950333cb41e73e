#include "core/termination_watch.h"

#include <gtest/gtest.h>

#include <csignal>

#include "support/async.h"

namespace pylo {
namespace {

TEST(TerminationWatch, OneWatchAtATimeHoldsTheHandler) {
  auto first = std::make_unique<TerminationWatch>();
  ASSERT_TRUE(first->installed());
  TerminationWatch second;
  EXPECT_FALSE(second.installed()) << "the handler is the process's";
  first.reset();
  TerminationWatch third;
  ASSERT_TRUE(third.installed()) << "the first one's end freed it";
  int told = 0;
  bool quitAsked = false;
  QObject::connect(&third, &TerminationWatch::terminating, [&] { ++told; });
  third.quit = [&] { quitAsked = true; };
  ::raise(SIGTERM);
  EXPECT_TRUE(test::spinUntil([&] { return quitAsked; }));
  EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace pylo
