#include "domain/library/non_music_rules.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

struct AreaCase {
  QString folder;
  QStringList scanRoots;
  std::optional<NonMusicArea> area;
};

class NonMusicAreaOf : public ::testing::TestWithParam<AreaCase> {};

TEST_P(NonMusicAreaOf, FindsTheArea) {
  const NonMusicRules rules(true, {}, {}, GetParam().scanRoots);
  const auto area = rules.areaOf(GetParam().folder);
  ASSERT_EQ(area.has_value(), GetParam().area.has_value()) << GetParam().folder.toStdString();
  if (area) {
    EXPECT_EQ(area->toString(), GetParam().area->toString());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NonMusicAreaOf,
    ::testing::Values(
        AreaCase{u"D:\\Music\\Recordings\\2021"_s, {u"D:\\Music"_s},
                 NonMusicArea{NonMusicKind::recordings, u"D:\\Music\\Recordings"_s}},
        AreaCase{u"D:\\Music\\Albums\\Recordings"_s, {u"D:\\Music"_s}, std::nullopt},
        AreaCase{u"/home/me/Music/recordings/a"_s, {u"/home/me/Music/"_s},
                 NonMusicArea{NonMusicKind::recordings, u"/home/me/Music/recordings"_s}},
        AreaCase{u"D:\\Sync\\WhatsApp Audio\\x"_s, {}, NonMusicArea{NonMusicKind::whatsapp, u"D:\\Sync\\WhatsApp Audio"_s}},
        AreaCase{u"/storage/emulated/0/Android/media/com.whatsapp/WhatsApp/Media/WhatsApp Voice Notes/2024"_s,
                 {},
                 NonMusicArea{NonMusicKind::whatsapp,
                              u"/storage/emulated/0/Android/media/com.whatsapp/WhatsApp/Media/WhatsApp Voice Notes"_s}},
        AreaCase{u"/storage/emulated/0/WhatsApp/Backups"_s, {},
                 NonMusicArea{NonMusicKind::whatsapp, u"/storage/emulated/0/WhatsApp"_s}},
        AreaCase{u"/storage/emulated/0/Ringtones"_s, {}, NonMusicArea{NonMusicKind::phoneSounds, u"/storage/emulated/0/Ringtones"_s}},
        AreaCase{u"/home/me/Music/Rock"_s, {u"/home/me/Music"_s}, std::nullopt}));

TEST(NonMusicRules, ShownAndShownAloneAndAddedExempt) {
  const QString root = u"/m"_s;
  const NonMusicRules shown(true, {}, {}, {root}, {u"/m/Recordings"_s});
  EXPECT_FALSE(shown.areaOf(u"/m/Recordings/x"_s));
  const NonMusicRules alone(true, {}, {}, {root}, {}, {u"/m/Recordings"_s});
  EXPECT_FALSE(alone.areaOf(u"/m/Recordings"_s));
  EXPECT_TRUE(alone.areaOf(u"/m/Recordings/x"_s)) << "shown alone exempts that folder only";
  const NonMusicRules added(true, {u"/m/Recordings"_s}, {}, {root});
  EXPECT_FALSE(added.hides(u"/m/Recordings"_s));
  EXPECT_FALSE(added.hides(u"/m/Recordings/deep/er"_s));
  EXPECT_TRUE(NonMusicRules(true, {}, {}, {root}).hides(u"/m/Recordings/x"_s));
  EXPECT_FALSE(NonMusicRules(false, {}, {}, {root}).hides(u"/m/Recordings/x"_s));
  EXPECT_FALSE(NonMusicRules::off().hides(u"/m/Recordings/x"_s));
}

TEST(NonMusicRules, MarkedFoldersGiveTheirKind) {
  const NonMusicRules rules(true, {}, {{u"/m/x"_s, u"ringtone"_s}, {u"/m/y"_s, u"other"_s}});
  ASSERT_TRUE(rules.areaOf(u"/m/x"_s));
  EXPECT_EQ(rules.areaOf(u"/m/x"_s)->kind, NonMusicKind::phoneSounds);
  EXPECT_FALSE(rules.areaOf(u"/m/y"_s));
  const NonMusicRules addedUnderMark(true, {u"/m/x/sub"_s}, {{u"/m/x"_s, u"recording"_s}});
  EXPECT_TRUE(addedUnderMark.hides(u"/m/x"_s));
}

TEST(NonMusicHelpers, ParentFolderAndNames) {
  EXPECT_EQ(parentFolder(u"/a"_s), QString());
  EXPECT_EQ(parentFolder(u"a"_s), QString());
  EXPECT_EQ(parentFolder(u"C:\\x/y\\z.mp3"_s), u"C:\\x/y"_s);
  EXPECT_EQ(parentFolder(u"/a\\b/c"_s), u"/a\\b"_s);
  EXPECT_EQ((NonMusicArea{NonMusicKind::recordings, u"C:\\Voice\\Calls\\"_s}.name()), u"Calls"_s);
  EXPECT_EQ((NonMusicArea{NonMusicKind::recordings, u"Calls"_s}.name()), u"Calls"_s);
  EXPECT_TRUE(folderCovers(u"/A//b/"_s, u"/a/B/c"_s));
  EXPECT_FALSE(folderCovers(u"/a/b"_s, u"/a/bc"_s));
  EXPECT_TRUE(pointsIntoNonMusic(u"/x/Telegram/Telegram Audio/y"_s));
  EXPECT_FALSE(pointsIntoNonMusic(u"/x/Music/Rock"_s));
}

TEST(NonMusicGroups, GroupsSortBySongsThenPath) {
  const NonMusicRules rules(true, {}, {}, {u"/m"_s});
  OrderedMap<int> counts;
  for (const auto& [folder, songs] : {std::pair{u"/m/Recordings/b"_s, 5}, {u"/m/Recordings/a"_s, 7},
                                      {u"/m/Call"_s, 12}, {u"/m/Rock"_s, 40}, {u"/m/Sounds/x"_s, 3}})
    counts.set(folder, songs);
  const QList<NonMusicGroup> groups = groupNonMusic(counts, rules, [](const QString& f) { return f.endsWith(u'x'); });
  ASSERT_EQ(groups.size(), 2);
  EXPECT_EQ(groups[0].area.path, u"/m/Call"_s);
  EXPECT_EQ(groups[1].area.path, u"/m/Recordings"_s);
  EXPECT_EQ(groups[1].songs, 12);
  EXPECT_EQ(groups[1].folders, (QStringList{u"/m/Recordings/a"_s, u"/m/Recordings/b"_s}));
  EXPECT_EQ(groups[1].nameOf(u"/m/Recordings/a"_s), u"a"_s);
  EXPECT_EQ(groups[0].nameOf(u"/m/Call"_s), u"Call"_s);
}

}  // namespace
}  // namespace pylo
