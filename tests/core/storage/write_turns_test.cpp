#include "core/storage/write_turns.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <qcoro/qcorotimer.h>

#include "support/async.h"

namespace pylo {
namespace {

using namespace std::chrono_literals;

QCoro::Task<QString> failureOf(QCoro::Task<int> task) {
  try {
    co_await task;
  } catch (const std::runtime_error& e) {
    co_return QString::fromUtf8(e.what());
  }
  co_return QString();
}

TEST(WriteTurns, TurnsOfOneKeyRunInCallOrderAndAFailureBlocksNothing) {
  QStringList log;
  auto turn = [&log](QString name, bool fail) {
    return [&log, name, fail]() -> QCoro::Task<int> {
      log << name + " start";
      co_await QCoro::sleepFor(10ms);
      log << name + " end";
      if (fail) throw std::runtime_error("tag write failed");
      co_return 1;
    };
  };
  auto first = WriteTurns::take("/music/a.mp3", turn("1", false));
  auto second = failureOf(WriteTurns::take("/music/a.mp3", turn("2", true)));
  auto third = WriteTurns::take("/music/a.mp3", turn("3", false));
  EXPECT_TRUE(log.isEmpty());  // nothing runs inside take
  EXPECT_EQ(test::await(std::move(first)), 1);
  EXPECT_EQ(test::await(std::move(second)), QStringLiteral("tag write failed"));
  EXPECT_EQ(test::await(std::move(third)), 1);
  EXPECT_EQ(log, (QStringList{"1 start", "1 end", "2 start", "2 end", "3 start", "3 end"}));
  EXPECT_FALSE(WriteTurns::holds("/music/a.mp3"));
}

TEST(WriteTurns, TurnsOfDifferentKeysRunSideBySide) {
  bool aRunning = false;
  bool bSawA = false;
  auto a = WriteTurns::take("/music/a.mp3", [&]() -> QCoro::Task<int> {
    aRunning = true;
    co_await QCoro::sleepFor(50ms);
    aRunning = false;
    co_return 1;
  });
  auto b = WriteTurns::take("/music/b.mp3", [&]() -> QCoro::Task<int> {
    co_await QCoro::sleepFor(10ms);
    bSawA = aRunning;
    co_return 2;
  });
  EXPECT_EQ(test::await(std::move(b)), 2);
  EXPECT_EQ(test::await(std::move(a)), 1);
  EXPECT_TRUE(bSawA);
}

TEST(WriteTurns, ALaterTurnKeepsItsEntryAfterTheEarlierOneEnds) {
  bool firstDone = false;
  bool entryAfterFirst = false;
  auto first = WriteTurns::take("/music/c.mp3", [&]() -> QCoro::Task<> {
    co_await QCoro::sleepFor(5ms);
    firstDone = true;
  });
  auto second = WriteTurns::take("/music/c.mp3", [&]() -> QCoro::Task<> {
    entryAfterFirst = firstDone && WriteTurns::holds("/music/c.mp3");
    co_return;
  });
  test::await(std::move(first));
  test::await(std::move(second));
  EXPECT_TRUE(entryAfterFirst);
  EXPECT_FALSE(WriteTurns::holds("/music/c.mp3"));
}

}  // namespace
}  // namespace pylo
