#include "core/storage/settle_write.h"

#include <gtest/gtest.h>

#include <qcoro/qcorotimer.h>

#include "support/async.h"

namespace pylo {
namespace {

using namespace std::chrono_literals;

// A cloud write that answers after `delay` with `error` (none: accepted).
QCoro::Task<std::optional<QString>> cloudWrite(std::chrono::milliseconds delay, std::optional<QString> error,
                                               std::shared_ptr<bool> finished) {
  co_await QCoro::sleepFor(delay);
  *finished = true;
  co_return error;
}

struct SettleCase {
  const char* name;
  std::chrono::milliseconds delay;
  std::optional<QString> error;
  WriteAck ack;
  std::optional<QString> reported;
};

class SettleWrite : public ::testing::TestWithParam<SettleCase> {};

TEST_P(SettleWrite, GivesAPromptOutcome) {
  const auto& c = GetParam();
  auto finished = std::make_shared<bool>(false);
  const auto settled = test::await(settleWrite(cloudWrite(c.delay, c.error, finished), 100ms));
  EXPECT_EQ(settled.ack, c.ack);
  EXPECT_EQ(settled.error, c.reported);
  EXPECT_TRUE(test::spinUntil([&] { return *finished; }));  // the write was never cancelled
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettleWrite,
    ::testing::Values(SettleCase{"confirmed", 10ms, std::nullopt, WriteAck::confirmed, std::nullopt},
                      SettleCase{"pending", 300ms, std::nullopt, WriteAck::pending, std::nullopt},
                      SettleCase{"refused", 10ms, QStringLiteral("permission-denied"), WriteAck::refused,
                                 QStringLiteral("permission-denied")},
                      SettleCase{"lateFailureAbsorbed", 300ms, QStringLiteral("unavailable"), WriteAck::pending,
                                 std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettleWrite, TextForm) {
  EXPECT_EQ(toString(WriteAck::confirmed), "WriteAck.confirmed");
  EXPECT_EQ(toString(WriteAck::pending), "WriteAck.pending");
  EXPECT_EQ(toString(WriteAck::refused), "WriteAck.refused");
}

}  // namespace
}  // namespace pylo
