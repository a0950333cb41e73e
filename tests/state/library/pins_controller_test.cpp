#include "state/library/pins_controller.h"

#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "support/async.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

QStringList idsOf(const PinsController& pins) {
  QStringList ids;
  for (const Pin& pin : pins.pins()) ids << pin.id;
  return ids;
}

class PinsTest : public testing::Test {
 protected:
  void pinSongs(int count) {
    for (int i = 0; i < count; ++i) pins.toggle(PinKind::song, QString::number(i));
  }

  Preferences prefs;
  PinsController pins{prefs};
};

TEST_F(PinsTest, ToggleAnswersTheNewStateAndSaves) {
  EXPECT_TRUE(pins.toggle(PinKind::album, u"Blue"_s));
  EXPECT_TRUE(pins.toggle(PinKind::song, u"local|/a.mp3"_s));
  EXPECT_EQ(prefs.getStringList(u"homePins"_s), (QStringList{u"album|Blue"_s, u"song|local|/a.mp3"_s}));
  EXPECT_EQ(pins.indexOf(PinKind::song, u"local|/a.mp3"_s), 1);
  EXPECT_FALSE(pins.isPinned(PinKind::artist, u"Blue"_s)) << "kind and id make the pin";
  EXPECT_FALSE(pins.toggle(PinKind::album, u"Blue"_s));
  EXPECT_EQ(pins.indexOf(PinKind::album, u"Blue"_s), -1);
}

TEST_F(PinsTest, ATwentyFifthPinDropsTheOldest) {
  pinSongs(25);
  EXPECT_EQ(pins.pins().size(), 24);
  EXPECT_EQ(pins.pins().first().id, u"1"_s);
  EXPECT_EQ(pins.pins().last().id, u"24"_s);
}

TEST_F(PinsTest, UndoOfAnUnpinPutsItBackInItsPlace) {
  pinSongs(5);
  const int index = pins.indexOf(PinKind::song, u"2"_s);
  pins.toggle(PinKind::song, u"2"_s);
  pins.pinAt(index, PinKind::song, u"2"_s);
  EXPECT_EQ(idsOf(pins), (QStringList{u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
  pins.pinAt(0, PinKind::song, u"2"_s);
  EXPECT_EQ(pins.indexOf(PinKind::song, u"2"_s), 2) << "an item already pinned stays";
}

TEST_F(PinsTest, UndoAfterTheListFilledDropsTheLastPin) {
  pinSongs(5);
  pins.toggle(PinKind::song, u"2"_s);
  for (int i = 5; i < 25; ++i) pins.toggle(PinKind::artist, QString::number(i));
  ASSERT_EQ(pins.pins().size(), 24);
  pins.pinAt(2, PinKind::song, u"2"_s);
  EXPECT_EQ(pins.pins().size(), 24);
  EXPECT_EQ(pins.indexOf(PinKind::song, u"2"_s), 2);
  EXPECT_FALSE(pins.isPinned(PinKind::artist, u"24"_s));
}

struct PinAtCase {
  const char* name;
  int index;
  QStringList ids;
};

class PinAtTest : public PinsTest, public testing::WithParamInterface<PinAtCase> {};

TEST_P(PinAtTest, ClampsTheIndex) {
  pinSongs(3);
  pins.pinAt(GetParam().index, PinKind::playlist, u"9"_s);
  EXPECT_EQ(idsOf(pins), GetParam().ids);
}

INSTANTIATE_TEST_SUITE_P(Cases, PinAtTest,
                         testing::Values(PinAtCase{"FarPastTheEnd", 99, {u"0"_s, u"1"_s, u"2"_s, u"9"_s}},
                                         PinAtCase{"Negative", -5, {u"9"_s, u"0"_s, u"1"_s, u"2"_s}},
                                         PinAtCase{"Middle", 1, {u"0"_s, u"9"_s, u"1"_s, u"2"_s}}),
                         [](const auto& info) { return info.param.name; });

TEST(PinsLoadTest, KeepsOnlyReadableTextsAndDoesNotTrim) {
  Preferences prefs;
  QStringList stored{u"song|local|/m/a.mp3"_s, u"|song"_s, u"genre|Rock"_s, u"song"_s};
  for (int i = 0; i < 30; ++i) stored << u"artist|%1"_s.arg(i);
  test::await(prefs.setStringList(u"homePins"_s, stored));
  PinsController pins(prefs);
  ASSERT_EQ(pins.pins().size(), 31);
  EXPECT_EQ(pins.pins().first(), (Pin{PinKind::song, u"local|/m/a.mp3"_s}));
  EXPECT_EQ(pins.songIds(), QStringList{u"local|/m/a.mp3"_s});
}

}  // namespace
}  // namespace pylo
