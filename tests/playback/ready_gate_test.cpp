#include "playback/ready_gate.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <stdexcept>

#include "support/async.h"

namespace pylo {
namespace {

TEST(ReadyGateTest, OpenUntilATaskIsSetThenOpenOnceItEnds) {
  ReadyGate gate;
  EXPECT_TRUE(gate.isOpen());
  Done task;
  gate.set(task);
  EXPECT_FALSE(gate.isOpen());
  task.complete({});
  ASSERT_TRUE(test::spinUntil([&] { return gate.isOpen(); }));
  EXPECT_TRUE(gate.settled().isComplete());
}

TEST(ReadyGateTest, OnlyTheTaskSetLastOpensIt) {
  ReadyGate gate;
  Done first;
  Done second;
  gate.set(first);
  gate.set(second);
  first.complete({});
  Done afterFirst = gate.settled();
  // The first task's end has reached the gate after a few turns of the event loop.
  for (int turn = 0; turn < 5; ++turn) QCoreApplication::processEvents();
  EXPECT_FALSE(gate.isOpen());
  EXPECT_FALSE(afterFirst.isComplete());
  second.complete({});
  ASSERT_TRUE(test::spinUntil([&] { return gate.isOpen(); }));
}

TEST(ReadyGateTest, AFailedTaskCountsAsDone) {
  ReadyGate gate;
  Done task;
  gate.set(task);
  task.fail(std::make_exception_ptr(std::runtime_error("no session")));
  ASSERT_TRUE(test::spinUntil([&] { return gate.isOpen(); }));
}

}  // namespace
}  // namespace pylo
