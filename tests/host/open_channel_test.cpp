#include "host/open_channel.h"

#include <gtest/gtest.h>

#include "support/async.h"

namespace pylo {
namespace {

using test::await;
using test::spinUntil;

ChannelValue item(std::initializer_list<std::pair<const char*, const char*>> entries) {
  ChannelMap map;
  for (const auto& [k, v] : entries) map.insert(ChannelValue(k), ChannelValue(v));
  return ChannelValue(map);
}

TEST(OpenedItems, MakesFilesAbsoluteAndKeepsLinks) {
  const auto items = openedItems({"music/a b.mp3", "/x/../y/c.flac", "file:///z/d.ogg", "pylo://t/12?t=Song", "--flag", ""},
                                 "/home/u");
  const std::vector<ChannelValue> expected = {
      item({{"uri", "file:///home/u/music/a%20b.mp3"}, {"name", "a b.mp3"}, {"path", "/home/u/music/a b.mp3"}}),
      item({{"uri", "file:///y/c.flac"}, {"name", "c.flac"}, {"path", "/y/c.flac"}}),
      item({{"uri", "file:///z/d.ogg"}, {"name", "d.ogg"}, {"path", "/z/d.ogg"}}),
      item({{"uri", "pylo://t/12?t=Song"}}),
  };
  EXPECT_EQ(items.items, expected);
}

class OpenChannelTest : public ::testing::Test {
 protected:
  ChannelRegistry registry;
  OpenChannel channel{registry.host()};
  MethodChannel app{registry.app(), "pylo/open"};
};

TEST_F(OpenChannelTest, KeepsHandOversUntilTheyAreTaken) {
  channel.deliver(openedItems({"/a.mp3"}, "/"));
  channel.deliver(openedItems({"pylo://l/x"}, "/"));
  const auto taken = await(app.call("take"));
  ASSERT_EQ(taken.kind, MethodReply::Kind::success);
  ChannelList expected = openedItems({"/a.mp3", "pylo://l/x"}, "/");
  EXPECT_EQ(taken.value, ChannelValue(expected));
  EXPECT_EQ(await(app.call("take")).value, ChannelValue(ChannelList{}));
}

TEST_F(OpenChannelTest, SendsLaterHandOversAtOnce) {
  std::vector<MethodCall> calls;
  app.setMethodCallHandler([&](const MethodCall& call, MethodResult) { calls.push_back(call); });
  await(app.call("take"));
  channel.deliver({});
  channel.deliver(openedItems({"/b.mp3"}, "/"));
  ASSERT_TRUE(spinUntil([&] { return !calls.empty(); }));
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].method, "opened");
  EXPECT_EQ(calls[0].arguments, ChannelValue(openedItems({"/b.mp3"}, "/")));
}

TEST_F(OpenChannelTest, AnswersOtherMethodsAsNotImplemented) {
  EXPECT_EQ(await(app.call("opened")).kind, MethodReply::Kind::notImplemented);
}

}  // namespace
}  // namespace pylo
