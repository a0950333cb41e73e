#include "host/window_channels.h"

#include <gtest/gtest.h>

#include "support/async.h"

namespace pylo {
namespace {

using test::await;

ChannelMap mapOf(std::initializer_list<std::pair<const char*, ChannelValue>> entries) {
  ChannelMap map;
  for (const auto& [k, v] : entries) map.insert(ChannelValue(k), v);
  return map;
}

class WindowChannelsTest : public ::testing::Test {
 protected:
  ChannelRegistry registry;
  FirstShow firstShow{[](const QByteArray&) {}};
  bool hasWindow = true;
  WindowChannels channels{registry.host(), firstShow, [this] { return hasWindow; }};
  MethodChannel window{registry.app(), "pylo/window"};
  MethodChannel glass{registry.app(), "pylo/glass"};
};

TEST_F(WindowChannelsTest, SetsTheCaptionAndIgnoresExtraKeys) {
  const auto reply = await(window.call("setCaption", ChannelValue(mapOf({{"dark", ChannelValue(false)},
                                                                         {"caption", ChannelValue(qint64(0xFFF5F0E6))},
                                                                         {"text", ChannelValue(qint32(0xFF101112))},
                                                                         {"glass", ChannelValue(true)}}))));
  EXPECT_EQ(reply.kind, MethodReply::Kind::success);
  EXPECT_TRUE(reply.value.isNull());
  EXPECT_FALSE(channels.caption().dark);
  EXPECT_EQ(channels.caption().caption, 0x00E6F0F5u);
  EXPECT_EQ(channels.caption().text, 0x00121110u);
}

TEST_F(WindowChannelsTest, StartsDarkWithTheDefaultColours) {
  EXPECT_TRUE(channels.caption().dark);
  EXPECT_EQ(channels.caption().caption, 0x00141010u);
  EXPECT_EQ(channels.caption().text, 0x00F6F2F4u);
}

struct BadCall {
  const char* name;
  const char* channel;
  const char* method;
  ChannelValue arguments;
  const char* message;
};

class WindowChannelErrors : public WindowChannelsTest, public ::testing::WithParamInterface<BadCall> {};

TEST_P(WindowChannelErrors, AnswerBadArgumentsAndChangeNothing) {
  const auto& c = GetParam();
  const CaptionState before = channels.caption();
  const auto reply = await((QString(c.channel) == "pylo/window" ? window : glass).call(c.method, c.arguments));
  EXPECT_EQ(reply.kind, MethodReply::Kind::error);
  EXPECT_EQ(reply.code, "bad-arguments");
  EXPECT_EQ(reply.message, c.message);
  EXPECT_TRUE(reply.details.isNull());
  EXPECT_EQ(channels.caption().dark, before.dark);
  EXPECT_EQ(channels.caption().caption, before.caption);
}

const char* const captionMessage = "setCaption takes dark, caption and text";
const char* const glassMessage = "setGlass takes on, reduceEffects and dark";

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowChannelErrors,
    ::testing::Values(
        BadCall{"captionNoMap", "pylo/window", "setCaption", ChannelValue(), captionMessage},
        BadCall{"captionList", "pylo/window", "setCaption", ChannelValue(ChannelList{{ChannelValue(false)}}), captionMessage},
        BadCall{"captionNoDark", "pylo/window", "setCaption",
                ChannelValue(mapOf({{"caption", ChannelValue(qint32(1))}, {"text", ChannelValue(qint32(1))}})), captionMessage},
        BadCall{"captionAsText", "pylo/window", "setCaption",
                ChannelValue(mapOf({{"dark", ChannelValue(false)}, {"caption", ChannelValue("red")}, {"text", ChannelValue(qint32(1))}})),
                captionMessage},
        BadCall{"darkAsInteger", "pylo/window", "setCaption",
                ChannelValue(mapOf({{"dark", ChannelValue(qint32(0))}, {"caption", ChannelValue(qint32(1))}, {"text", ChannelValue(qint32(1))}})),
                captionMessage},
        BadCall{"textAsDouble", "pylo/window", "setCaption",
                ChannelValue(mapOf({{"dark", ChannelValue(true)}, {"caption", ChannelValue(qint32(1))}, {"text", ChannelValue(1.0)}})),
                captionMessage},
        BadCall{"glassNoMap", "pylo/glass", "setGlass", ChannelValue(true), glassMessage},
        BadCall{"glassNoOn", "pylo/glass", "setGlass",
                ChannelValue(mapOf({{"reduceEffects", ChannelValue(false)}, {"dark", ChannelValue(false)}})), glassMessage},
        BadCall{"reduceEffectsAsInteger", "pylo/glass", "setGlass",
                ChannelValue(mapOf({{"on", ChannelValue(true)}, {"reduceEffects", ChannelValue(qint32(1))}, {"dark", ChannelValue(false)}})),
                glassMessage},
        BadCall{"darkAsText", "pylo/glass", "setGlass",
                ChannelValue(mapOf({{"on", ChannelValue(true)}, {"reduceEffects", ChannelValue(false)}, {"dark", ChannelValue("no")}})),
                glassMessage}),
    [](const auto& info) { return std::string(info.param.name); });

struct GlassCase {
  const char* name;
  bool hasWindow;
  bool on;
  const char* hold;
};

class GlassAnswers : public WindowChannelsTest, public ::testing::WithParamInterface<GlassCase> {};

TEST_P(GlassAnswers, NameNoMaterialAndWhy) {
  hasWindow = GetParam().hasWindow;
  const auto reply = await(glass.call(
      "setGlass", ChannelValue(mapOf({{"on", ChannelValue(GetParam().on)}, {"reduceEffects", ChannelValue(false)},
                                      {"dark", ChannelValue(false)}, {"other", ChannelValue(qint32(3))}}))));
  ASSERT_EQ(reply.kind, MethodReply::Kind::success);
  ChannelMap expected;
  expected.insert(ChannelValue("material"), ChannelValue("none"));
  expected.insert(ChannelValue("hold"), ChannelValue(GetParam().hold));
  EXPECT_EQ(reply.value, ChannelValue(expected));
  EXPECT_FALSE(channels.caption().glassApplied);
  EXPECT_EQ(channels.caption().dark, !GetParam().hasWindow) << "the glass request's dark flag sets the caption's";
}

INSTANTIATE_TEST_SUITE_P(Cases, GlassAnswers,
                         ::testing::Values(GlassCase{"on", true, true, "unsupported"}, GlassCase{"off", true, false, "off"},
                                           GlassCase{"noWindow", false, false, "unsupported"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowChannelsTest, OpenMaximizedMarksTheFirstShow) {
  EXPECT_FALSE(firstShow.startMaximized());
  const auto reply = await(window.call("openMaximized", ChannelValue("ignored")));
  EXPECT_EQ(reply.kind, MethodReply::Kind::success);
  EXPECT_TRUE(firstShow.startMaximized());
}

TEST_F(WindowChannelsTest, NamesTheDisplaySession) {
  const auto reply = await(window.call("session"));
  ASSERT_EQ(reply.kind, MethodReply::Kind::success);
  ASSERT_NE(reply.value.as<QString>(), nullptr);
  EXPECT_EQ(*reply.value.as<QString>(), "offscreen");
}

TEST_F(WindowChannelsTest, SaysWhetherTheCommandLinePlacedTheWindow) {
  const auto unplaced = await(window.call("placedByArguments"));
  ASSERT_EQ(unplaced.kind, MethodReply::Kind::success);
  EXPECT_EQ(unplaced.value, ChannelValue(false));
  ChannelRegistry other;
  WindowChannels placed{other.host(), firstShow, [] { return true; }, true};
  MethodChannel placedWindow{other.app(), "pylo/window"};
  EXPECT_EQ(await(placedWindow.call("placedByArguments")).value, ChannelValue(true));
}

struct GeometryArguments {
  const char* name;
  QStringList before;
  QStringList after;
  bool taken;
};

class GeometryTaken : public ::testing::TestWithParam<GeometryArguments> {};

TEST_P(GeometryTaken, OnlyWhenTheToolkitReadTheOption) {
  EXPECT_EQ(geometryTakenFromArguments(GetParam().before, GetParam().after), GetParam().taken);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GeometryTaken,
    ::testing::Values(GeometryArguments{"none", {"song.mp3"}, {"song.mp3"}, false},
                      GeometryArguments{"x11Option", {"-geometry", "480x860+0+0", "a.mp3"}, {"a.mp3"}, true},
                      GeometryArguments{"toolkitOption", {"-qwindowgeometry", "800x600"}, {}, true},
                      // A platform that does not read "-geometry" leaves it among the arguments.
                      GeometryArguments{"leftInPlace", {"-geometry", "480x860"}, {"-geometry", "480x860"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowChannelsTest, AnswersOtherMethodsAsNotImplemented) {
  EXPECT_EQ(await(window.call("setGlass")).kind, MethodReply::Kind::notImplemented);
  EXPECT_EQ(await(glass.call("setCaption")).kind, MethodReply::Kind::notImplemented);
}

}  // namespace
}  // namespace pylo
