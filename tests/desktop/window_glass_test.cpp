#include "desktop/window_glass.h"

#include <gtest/gtest.h>


namespace pylo {
namespace {

using namespace Qt::StringLiterals;

ChannelValue answer(const char* material, const char* hold = nullptr) {
  ChannelMap map;
  if (material) map.insert(ChannelValue("material"), ChannelValue(material));
  if (hold) map.insert(ChannelValue("hold"), ChannelValue(hold));
  return ChannelValue(std::move(map));
}

// A host that answers as the test says and counts what it was sent.
struct FakeHost {
  MethodReply reply{MethodReply::Kind::success, answer("none", "unsupported")};
  std::vector<ChannelMap> sent;

  ChannelSender sender() {
    return [this](const QString&, ChannelValue arguments, std::function<void(const MethodReply&)> answered) {
      sent.push_back(*arguments.as<ChannelMap>());
      answered(reply);
    };
  }
};

bool flag(const ChannelMap& map, QStringView key) { return *map.value(key)->as<bool>(); }

TEST(WindowGlass, GlassOffSendsOnceAndIsOffWhateverTheHostSays) {
  FakeHost host;
  host.reply.value = answer("mica", "none");
  WindowGlass glass(host.sender());
  glass.sync(true, false, false, false);
  glass.sync(true, false, false, false);
  ASSERT_EQ(host.sent.size(), 1u);
  EXPECT_FALSE(flag(host.sent[0], u"on"));
  EXPECT_FALSE(flag(host.sent[0], u"remember"));
  EXPECT_EQ(glass.status(), (GlassStatus{WindowMaterial::none, GlassHold::off}));
}

TEST(WindowGlass, HighContrastHoldsItBack) {
  FakeHost host;
  WindowGlass glass(host.sender());
  glass.sync(true, true, false, true);
  EXPECT_FALSE(flag(host.sent[0], u"on"));
  EXPECT_TRUE(flag(host.sent[0], u"remember"));
  EXPECT_EQ(glass.status().text(), u"GlassStatus(none, highContrast)"_s);
}

TEST(WindowGlass, TheHostsAnswerIsPublished) {
  FakeHost host;
  WindowGlass glass(host.sender());
  glass.sync(true, false, false, true);
  EXPECT_EQ(glass.status(), (GlassStatus{WindowMaterial::none, GlassHold::unsupported}));
  host.reply.value = answer("mica", "none");
  glass.sync(false, false, false, true);
  EXPECT_EQ(glass.status(), (GlassStatus{WindowMaterial::mica, GlassHold::none}));
}

TEST(WindowGlass, AHostWithoutTheChannelIsNotAskedAgain) {
  FakeHost host;
  host.reply = MethodReply{MethodReply::Kind::notImplemented};
  WindowGlass glass(host.sender());
  glass.sync(true, false, false, true);
  glass.sync(true, false, false, true);
  EXPECT_EQ(host.sent.size(), 1u);
  EXPECT_EQ(glass.status(), (GlassStatus{WindowMaterial::none, GlassHold::unsupported}));
}

TEST(WindowGlass, AFailedAnswerIsAskedAgain) {
  FakeHost host;
  host.reply = MethodReply{MethodReply::Kind::error, {}, u"bad"_s, u"no"_s};
  WindowGlass glass(host.sender());
  glass.sync(true, false, false, true);
  glass.sync(true, false, false, true);
  EXPECT_EQ(host.sent.size(), 2u);
}

TEST(GlassAnswers, ReadAsTheirStatus) {
  EXPECT_EQ(GlassStatus::fromAnswer(answer("sparkle")), (GlassStatus{WindowMaterial::none, GlassHold::unsupported}));
  EXPECT_EQ(GlassStatus::fromAnswer(answer("acrylic")), (GlassStatus{WindowMaterial::acrylic, GlassHold::none}));
  EXPECT_EQ(GlassStatus::fromAnswer(answer("none", "reduceEffects")),
            (GlassStatus{WindowMaterial::none, GlassHold::reduceEffects}));
  EXPECT_EQ(GlassStatus::fromAnswer(ChannelValue(u"x"_s)), (GlassStatus{WindowMaterial::none, GlassHold::unsupported}));
  ChannelMap wrong;
  wrong.insert(ChannelValue("material"), ChannelValue(qint64(3)));
  EXPECT_FALSE(GlassStatus::fromAnswer(ChannelValue(std::move(wrong))));
}

TEST(CaptionSync, SendsOnlyChangesAndNamesGlassOnlyWhenGranted) {
  FakeHost host;
  CaptionSync caption(host.sender());
  caption.sync(true, false, 0xFFFFFFFF, 0xFF101010);
  caption.sync(true, false, 0xFFFFFFFF, 0xFF101010);
  ASSERT_EQ(host.sent.size(), 1u);
  EXPECT_EQ(host.sent[0].value(u"glass"), nullptr);
  EXPECT_EQ(host.sent[0].value(u"caption")->integer(), 0xFF101010);
  caption.sync(true, true, 0xFFFFFFFF, 0xFF202020);
  ASSERT_EQ(host.sent.size(), 2u);
  EXPECT_TRUE(flag(host.sent[1], u"glass"));
}

}  // namespace
}  // namespace pylo
