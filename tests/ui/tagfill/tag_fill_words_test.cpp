#include <gtest/gtest.h>

#include "l10n/messages.h"
#include "ui/tagfill/tag_fill_words.h"

namespace pylo {
namespace {

using namespace std::chrono_literals;

TEST(EstimateWords, FollowTheDurationsBands) {
  const L& l = L::of();
  EXPECT_EQ(estimateWords(l, 89s), l.teAboutAMinute());
  EXPECT_EQ(estimateWords(l, 150s), l.teAboutMinutes(2));
  EXPECT_EQ(estimateWords(l, 95min), l.teAboutAnHour());
  EXPECT_EQ(estimateWords(l, 100min), l.teAboutHours(QStringLiteral("1.7")));
  EXPECT_EQ(estimateWords(l, 300min), l.teAboutHours(QStringLiteral("5")));
  EXPECT_EQ(estimateWords(l, 600min), l.teOverHours(10));
}

TEST(TagFieldWords, KeepGermanCapitalsInsideASentence) {
  const L& l = L::of();
  EXPECT_EQ(tagFieldInSentence(l, TagField::albumArtist), l.taAlbumArtist().toLower());
}

}  // namespace
}  // namespace pylo
