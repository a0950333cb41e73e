#include "playback/display_keep_awake.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/async.h"

namespace pylo {
namespace {

// Hands out cookies 1, 2, ... and remembers which are still held; it answers on a later
// turn of the event loop, as the bus does.
class CountingHold : public DisplayHold {
 public:
  QCoro::Task<Expected<quint32, QString>> inhibit() override {
    ++inhibits;
    co_await nextEventLoopTurn();
    if (refuse) co_return Expected<quint32, QString>(Unexpected{QString("org.freedesktop.DBus.Error.ServiceUnknown")});
    held.push_back(++lastCookie);
    co_return Expected<quint32, QString>(lastCookie);
  }
  QCoro::Task<Expected<void, QString>> release(quint32 cookie) override {
    released.push_back(cookie);
    co_await nextEventLoopTurn();
    std::erase(held, cookie);
    if (refuse) co_return Expected<void, QString>(Unexpected{QString("gone")});
    co_return Expected<void, QString>();
  }

  bool refuse = false;
  int inhibits = 0;
  quint32 lastCookie = 0;
  std::vector<quint32> held;
  std::vector<quint32> released;
};

struct SequenceCase {
  const char* name;
  std::vector<bool> requests;
  int inhibits;
  std::vector<quint32> released;
  bool heldAtEnd;
  friend void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }
};

class DisplayKeepAwakeSequenceTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(DisplayKeepAwakeSequenceTest, KeepsOneHoldAtMost) {
  CountingHold hold;
  DisplayKeepAwake keeper(hold);
  for (const bool on : GetParam().requests) EXPECT_TRUE(test::await(keeper.keepDisplayOn(on)).has_value());
  EXPECT_EQ(hold.inhibits, GetParam().inhibits);
  EXPECT_EQ(hold.released, GetParam().released);
  EXPECT_EQ(keeper.held(), GetParam().heldAtEnd);
  EXPECT_EQ(hold.held.size(), GetParam().heldAtEnd ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayKeepAwakeSequenceTest,
    ::testing::Values(SequenceCase{"on twice, off once", {true, true, false}, 1, {1}, false},
                      SequenceCase{"off without a hold", {false, false}, 0, {}, false},
                      SequenceCase{"on, off, on", {true, false, true}, 2, {1}, true},
                      SequenceCase{"on, off twice", {true, false, false}, 1, {1}, false}));

TEST(DisplayKeepAwake, RequestsMadeTogetherRunInCallOrder) {
  CountingHold hold;
  DisplayKeepAwake keeper(hold);
  std::vector<bool> done;
  auto request = [&](bool on) -> QCoro::Task<> {
    co_await keeper.keepDisplayOn(on);
    done.push_back(on);
  };
  // The first waits for nothing; the rest queue behind it.
  QCoro::Task<> first = request(true);
  QCoro::Task<> second = request(false);
  QCoro::Task<> third = request(true);
  QCoro::Task<> fourth = request(false);
  ASSERT_TRUE(test::spinUntil([&] { return done.size() == 4; }));
  EXPECT_EQ(done, (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(hold.released, (std::vector<quint32>{1, 2}));
  EXPECT_TRUE(hold.held.empty());
}

TEST(DisplayKeepAwake, RefusalsReachTheCallerAndLeaveNoHold) {
  CountingHold hold;
  DisplayKeepAwake keeper(hold);
  hold.refuse = true;
  const auto refused = test::await(keeper.keepDisplayOn(true));
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error(), "org.freedesktop.DBus.Error.ServiceUnknown");
  EXPECT_FALSE(keeper.held());

  // Asking again tries again.
  hold.refuse = false;
  ASSERT_TRUE(test::await(keeper.keepDisplayOn(true)).has_value());
  EXPECT_EQ(hold.inhibits, 2);

  // A release that fails still counts as let go: it is not tried again.
  hold.refuse = true;
  EXPECT_FALSE(test::await(keeper.keepDisplayOn(false)).has_value());
  EXPECT_FALSE(keeper.held());
  EXPECT_TRUE(test::await(keeper.keepDisplayOn(false)).has_value());
  EXPECT_EQ(hold.released.size(), 1u);
}

}  // namespace
}  // namespace pylo
