#include "ui/lyrics/lyric_card_choice.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TEST(LyricCardChoice, KeepsUpToFourLinesInSongOrder) {
  LyricCardChoice choice;
  QStringList lines;
  for (int i = 0; i < 9; ++i) lines.append(u"  line "_s + QString::number(i) + u" "_s);
  choice.setLines(lines);
  EXPECT_FALSE(choice.anyChosen());
  for (int index : {7, 2, 5}) choice.toggle(index);
  EXPECT_EQ(choice.chosenTexts(), (QStringList{u"line 2"_s, u"line 5"_s, u"line 7"_s}));
  choice.toggle(0);
  choice.toggle(1);
  EXPECT_EQ(choice.countText(), u"4/4"_s);
  EXPECT_FALSE(choice.chosen(1));
  choice.toggle(7);
  choice.toggle(1);
  EXPECT_TRUE(choice.chosen(1));
  EXPECT_EQ(choice.countText(), u"4/4"_s);
}

TEST(LyricCardChoice, BlankLinesCannotBeChosen) {
  LyricCardChoice choice;
  choice.setLines({u"  "_s, u""_s});
  choice.toggle(0);
  choice.toggle(1);
  EXPECT_FALSE(choice.anyChosen());
  EXPECT_EQ(choice.countText(), u"0/4"_s);
}

}  // namespace
}  // namespace pylo
