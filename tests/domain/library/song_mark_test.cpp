#include "domain/library/song_mark.h"

#include <gtest/gtest.h>

#include "core/stores/stored_json.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

SongMark songMarkOf(const char* json) { return SongMark::fromJson(std::get<boost::json::value>(parseStoredJson(QString::fromUtf8(json)))); }

struct SongMarkCase {
  const char* name;
  const char* json;
  SongMark mark;
};

class SongMarkReadTest : public testing::TestWithParam<SongMarkCase> {};

TEST_P(SongMarkReadTest, ReadsWhatIsWellFormedAndDropsTheRest) { EXPECT_EQ(songMarkOf(GetParam().json), GetParam().mark); }

INSTANTIATE_TEST_SUITE_P(
    Cases, SongMarkReadTest,
    testing::Values(SongMarkCase{"FractionTruncated", R"({"s":7.9})", {7, {}, false}},
                    SongMarkCase{"StarsClamped", R"({"s":14})", {10, {}, false}},
                    SongMarkCase{"NegativeStarsAreZero", R"({"s":-3})", {0, {}, false}},
                    SongMarkCase{"NumberNoteIsNoNote", R"({"s":2,"n":5})", {2, {}, false}},
                    SongMarkCase{"TextNeverPlayIsNot", R"({"x":"true","n":"hi"})", {std::nullopt, u"hi"_s, false}},
                    SongMarkCase{"TextStarsAreNoRating", R"({"s":"5","x":true})", {std::nullopt, {}, true}},
                    SongMarkCase{"EmptyObjectIsEmpty", R"({})", {}},
                    SongMarkCase{"NotAnObjectIsEmpty", R"([1])", {}}),
    [](const auto& info) { return info.param.name; });

TEST(SongMarkTest, WritesOnlyWhatIsSetAndZeroStars) {
  EXPECT_EQ(storedJsonText((SongMark{0, {}, false}).toJson()), uR"({"s":0})"_s);
  EXPECT_EQ(storedJsonText((SongMark{std::nullopt, u"n"_s, true}).toJson()), uR"({"n":"n","x":true})"_s);
  EXPECT_EQ(storedJsonText((ArtistMark{true, 4}).toJson()), uR"({"l":true,"s":4})"_s);
}

TEST(ArtistMarkTest, LikeCountsOnlyWhenExactlyTrue) {
  const auto read = [](const char* json) {
    return ArtistMark::fromJson(std::get<boost::json::value>(parseStoredJson(QString::fromUtf8(json))));
  };
  EXPECT_EQ(read(R"({"l":1,"s":3.5})"), (ArtistMark{false, 3}));
  EXPECT_EQ(read(R"({"l":true})"), (ArtistMark{true, std::nullopt}));
  EXPECT_TRUE(read(R"({"l":false})").isEmpty());
}

}  // namespace
}  // namespace pylo
