#include "core/channels/channel_registry.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/async.h"

namespace pylo {
namespace {

using test::spinUntil;

TEST(ChannelRegistry, DeliversToTheOtherSideAndBack) {
  ChannelRegistry registry;
  QByteArray seen;
  registry.host().setHandler("pylo/x", [&](const QByteArray& message, BinaryReply reply) {
    seen = message;
    reply("pong");
  });
  std::optional<QByteArray> answer;
  registry.app().send("pylo/x", "ping", [&](const QByteArray& reply) { answer = reply; });
  EXPECT_TRUE(seen.isEmpty()) << "delivered inside the sender's call";
  ASSERT_TRUE(spinUntil([&] { return answer.has_value(); }));
  EXPECT_EQ(seen, "ping");
  EXPECT_EQ(*answer, "pong");
}

TEST(ChannelRegistry, KeepsTheSidesApart) {
  ChannelRegistry registry;
  bool hostCalled = false;
  registry.host().setHandler("pylo/system", [&](const QByteArray&, BinaryReply reply) {
    hostCalled = true;
    reply("h");
  });
  std::optional<QByteArray> answer;
  registry.host().send("pylo/system", "x", [&](const QByteArray& reply) { answer = reply; });
  ASSERT_TRUE(spinUntil([&] { return answer.has_value(); }));
  EXPECT_FALSE(hostCalled);
  EXPECT_TRUE(answer->isEmpty());
}

TEST(ChannelRegistry, AnswersEmptyWithoutAHandlerAndAfterRemoval) {
  ChannelRegistry registry;
  registry.host().setHandler("pylo/x", [](const QByteArray&, BinaryReply reply) { reply("set"); });
  registry.host().setHandler("pylo/x", {});
  EXPECT_FALSE(registry.host().hasHandler("pylo/x"));
  std::optional<QByteArray> answer;
  registry.app().send("pylo/x", "m", [&](const QByteArray& reply) { answer = reply; });
  ASSERT_TRUE(spinUntil([&] { return answer.has_value(); }));
  EXPECT_TRUE(answer->isEmpty());
}

TEST(ChannelRegistry, DropsWhatArrivesAfterItIsGone) {
  BinaryReply late;
  bool answered = false;
  bool handled = false;
  {
    ChannelRegistry registry;
    registry.host().setHandler("pylo/late", [&](const QByteArray&, BinaryReply reply) { late = std::move(reply); });
    registry.app().send("pylo/late", "m", [&](const QByteArray&) { answered = true; });
    ASSERT_TRUE(spinUntil([&] { return bool(late); }));
    registry.host().setHandler("pylo/never", [&](const QByteArray&, BinaryReply) { handled = true; });
    registry.app().send("pylo/never", "m");
  }
  late("too late");
  QCoreApplication::processEvents();
  EXPECT_FALSE(answered);
  EXPECT_FALSE(handled);
}

TEST(ChannelRegistry, KeepsThePlugInsInOrder) {
  ChannelRegistry registry;
  registry.registerPlugin({"a", "service a"});
  registry.registerPlugin({"b", ""});
  ASSERT_EQ(registry.plugins().size(), 2u);
  EXPECT_EQ(registry.plugins()[0].kind, "a");
  EXPECT_TRUE(registry.plugins()[0].available());
  EXPECT_FALSE(registry.plugins()[1].available());
}

}  // namespace
}  // namespace pylo
