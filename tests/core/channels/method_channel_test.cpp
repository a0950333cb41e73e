#include "core/channels/method_channel.h"

#include <gtest/gtest.h>

#include "support/async.h"

namespace pylo {
namespace {

using test::await;
using test::spinUntil;

class MethodChannelTest : public ::testing::Test {
 protected:
  ChannelRegistry registry;
  MethodChannel hostSide{registry.host(), "pylo/test"};
  MethodChannel appSide{registry.app(), "pylo/test"};
};

TEST_F(MethodChannelTest, CarriesEachKindOfAnswer) {
  hostSide.setMethodCallHandler([](const MethodCall& call, MethodResult result) {
    if (call.method == "ok") {
      result.success(call.arguments);
    } else if (call.method == "fail") {
      result.error("bad-arguments", "no");
    } else {
      result.notImplemented();
    }
  });
  const auto ok = await(appSide.call("ok", ChannelValue(qint64(9))));
  EXPECT_EQ(ok.kind, MethodReply::Kind::success);
  EXPECT_EQ(ok.value, ChannelValue(qint64(9)));

  const auto fail = await(appSide.call("fail"));
  EXPECT_EQ(fail.kind, MethodReply::Kind::error);
  EXPECT_EQ(fail.code, "bad-arguments");
  EXPECT_EQ(fail.message, "no");
  EXPECT_TRUE(fail.details.isNull());

  EXPECT_EQ(await(appSide.call("other")).kind, MethodReply::Kind::notImplemented);
}

TEST_F(MethodChannelTest, SendsOnlyTheFirstAnswer) {
  hostSide.setMethodCallHandler([](const MethodCall&, MethodResult result) {
    result.success(ChannelValue(true));
    result.error("late", "ignored");
  });
  int answers = 0;
  MethodReply last;
  appSide.invokeMethod("m", {}, [&](const MethodReply& reply) {
    ++answers;
    last = reply;
  });
  ASSERT_TRUE(spinUntil([&] { return answers > 0; }));
  QCoreApplication::processEvents();
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(last.kind, MethodReply::Kind::success);
}

TEST_F(MethodChannelTest, AnswersAnUnreadableCallAsNotImplemented) {
  bool handled = false;
  hostSide.setMethodCallHandler([&](const MethodCall&, MethodResult result) {
    handled = true;
    result.success();
  });
  std::optional<QByteArray> answer;
  registry.app().send("pylo/test", QByteArray("\x03\x01", 2), [&](const QByteArray& reply) { answer = reply; });
  ASSERT_TRUE(spinUntil([&] { return answer.has_value(); }));
  EXPECT_FALSE(handled);
  EXPECT_TRUE(answer->isEmpty());
}

TEST_F(MethodChannelTest, ReportsAnUnreadableAnswerAsAnError) {
  registry.host().setHandler("pylo/test", [](const QByteArray&, BinaryReply reply) { reply("\x07"); });
  const auto reply = await(appSide.call("m"));
  EXPECT_EQ(reply.kind, MethodReply::Kind::error);
  EXPECT_EQ(reply.code, "bad-reply");
}

TEST_F(MethodChannelTest, RemovesItsHandlerWhenItGoes) {
  {
    MethodChannel temporary(registry.host(), "pylo/temp");
    temporary.setMethodCallHandler([](const MethodCall&, MethodResult result) { result.success(); });
    EXPECT_TRUE(registry.host().hasHandler("pylo/temp"));
  }
  EXPECT_FALSE(registry.host().hasHandler("pylo/temp"));
  MethodChannel caller(registry.app(), "pylo/temp");
  EXPECT_EQ(await(caller.call("m")).kind, MethodReply::Kind::notImplemented);
}

TEST_F(MethodChannelTest, CallsTheAppSideFromTheHost) {
  ChannelValue received;
  appSide.setMethodCallHandler([&](const MethodCall& call, MethodResult) { received = call.arguments; });
  hostSide.invokeMethod("accentChanged", ChannelValue(qint64(0xff0078d7)));
  ASSERT_TRUE(spinUntil([&] { return !received.isNull(); }));
  EXPECT_EQ(received, ChannelValue(qint64(0xff0078d7)));
}

}  // namespace
}  // namespace pylo
