#include "domain/social/profile.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

struct HandleCase {
  QString typed;
  bool valid;
};

class HandleRuleTest : public ::testing::TestWithParam<HandleCase> {};

TEST_P(HandleRuleTest, FollowsThePattern) {
  EXPECT_EQ(profile_rules::validHandle(GetParam().typed), GetParam().valid) << GetParam().typed.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Handles, HandleRuleTest,
                         ::testing::Values(HandleCase{u"  Ada_99 "_s, true}, HandleCase{u"abc"_s, true},
                                           HandleCase{QString(20, u'a'), true}, HandleCase{u"ab"_s, false},
                                           HandleCase{QString(21, u'a'), false}, HandleCase{u"ada.b"_s, false},
                                           HandleCase{u"ada-b"_s, false}, HandleCase{u"adé"_s, false},
                                           // The Kelvin sign lower-cases to a Latin k.
                                           HandleCase{u"\u212Aada"_s, false}, HandleCase{u"a da"_s, false}));

TEST(ProfileRulesTest, HandlesAreStoredTrimmedInLowerCase) {
  EXPECT_EQ(profile_rules::normalizedHandle(u"  AdA_1 "_s), u"ada_1"_s);
}

TEST(ProfileRulesTest, DisplayNamesAreClampedWithoutSplittingACharacter) {
  const QString forty(40, u'a');
  EXPECT_EQ(profile_rules::clampDisplayName(forty), forty);
  EXPECT_EQ(profile_rules::clampDisplayName(QString(41, u'a')), forty);
  // 39 letters and a two-unit emoji: the emoji goes whole.
  const QString emoji = u"\U0001F600"_s;
  EXPECT_EQ(profile_rules::clampDisplayName(QString(39, u'b') + emoji + u"c"_s), QString(39, u'b'));
  // A cut that leaves a trailing space drops it.
  EXPECT_EQ(profile_rules::clampDisplayName(QString(39, u'd') + u" efg"_s), QString(39, u'd'));
  // A family emoji of many units counts as one character.
  const QString family = u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s;
  EXPECT_EQ(profile_rules::clampDisplayName(QString(35, u'e') + family + u"xyz"_s), QString(35, u'e'));
}

TEST(ProfileRulesTest, AvatarTypeFromTheFirstBytes) {
  EXPECT_EQ(profile_rules::avatarContentType(QByteArray("\x89PNG\x0D", 5)), u"image/png"_s);
  EXPECT_EQ(profile_rules::avatarContentType(QByteArray("\x89PNG", 4)), u"image/jpeg"_s);
  EXPECT_EQ(profile_rules::avatarContentType(QByteArray("\xFF\xD8\xFF\xE0", 4)), u"image/jpeg"_s);
  EXPECT_EQ(profile_rules::avatarPath(u"u1"_s), u"avatars/u1"_s);
}

TEST(PyloProfileTest, ReadsADocumentWithDefaultsAndSkipsNonSongs) {
  const QVariantMap doc{
      {u"handle"_s, u"ada"_s},
      {u"displayName"_s, u"Ada"_s},
      {u"photoPath"_s, u"avatars/u1"_s},
      {u"platforms"_s, QVariantList{u"spotify"_s, 3}},
      {u"topTracks"_s, QVariantList{QVariantMap{{u"title"_s, u"One"_s}, {u"plays"_s, 4.7},
                                                {u"uri"_s, u"spotify:track:short"_s}},
                                    QVariantMap{{u"artist"_s, u"No title"_s}}, u"not a map"_s,
                                    QVariantMap{{u"title"_s, u"Two"_s},
                                                {u"uri"_s, u"spotify:track:0123456789abcdefghijkl"_s}}}}};
  const auto read = PyloProfile::fromDoc(u"u1"_s, doc);
  ASSERT_TRUE(read && *read);
  const PyloProfile& profile = **read;
  EXPECT_EQ(profile.uid, u"u1"_s);
  EXPECT_EQ(profile.status, QString());
  EXPECT_EQ(profile.photoPath, u"avatars/u1"_s);
  EXPECT_FALSE(profile.photoUrl);
  EXPECT_FALSE(profile.webProfile);
  EXPECT_EQ(profile.platforms, QStringList{u"spotify"_s});
  ASSERT_EQ(profile.topTracks.size(), 2);
  EXPECT_EQ(profile.topTracks[0].plays, 4);
  EXPECT_EQ(profile.topTracks[0].uri, QString());
  EXPECT_EQ(profile.topTracks[1].uri, u"spotify:track:0123456789abcdefghijkl"_s);
}

TEST(PyloProfileTest, NoHandleIsNoProfileAndAWrongTypeFailsTheRead) {
  EXPECT_FALSE(*PyloProfile::fromDoc(u"u1"_s, {{u"handle"_s, u""_s}, {u"displayName"_s, u"Ada"_s}}));
  EXPECT_FALSE(*PyloProfile::fromDoc(u"u1"_s, {}));
  for (const QVariantMap& bad : {QVariantMap{{u"handle"_s, 7}},
                                 QVariantMap{{u"handle"_s, u"ada"_s}, {u"topTracks"_s, QVariantMap{}}},
                                 QVariantMap{{u"handle"_s, u"ada"_s}, {u"webProfile"_s, u"yes"_s}},
                                 QVariantMap{{u"handle"_s, u"ada"_s},
                                             {u"topTracks"_s, QVariantList{QVariantMap{{u"title"_s, 5}}}}}})
    EXPECT_FALSE(PyloProfile::fromDoc(u"u1"_s, bad)) << QVariant(bad).toString().toStdString();
}

TEST(PyloProfileTest, TheSummaryReplacesTheHistoryFields) {
  PyloProfile profile = **PyloProfile::fromDoc(
      u"u1"_s, {{u"handle"_s, u"ada"_s}, {u"topTracks"_s, QVariantList{QVariantMap{{u"title"_s, u"Old"_s}}}}});
  const auto summarised = profile.withHistoryFailed().withSummary(
      {{u"streak"_s, 3.0}, {u"week"_s, u"2026-W05"_s}, {u"weekMinutes"_s, 90}, {u"topTracks"_s, QVariantList{}}});
  ASSERT_TRUE(summarised);
  EXPECT_TRUE(summarised->topTracks.isEmpty());
  EXPECT_EQ(summarised->streak, 3);
  EXPECT_EQ(summarised->weekKey, u"2026-W05"_s);
  EXPECT_EQ(summarised->weekMinutes, 90);
  EXPECT_FALSE(summarised->historyFailed);
  EXPECT_FALSE(profile.withSummary({{u"streak"_s, u"three"_s}}));
}

}  // namespace
}  // namespace pylo
