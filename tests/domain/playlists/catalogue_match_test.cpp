#include <gtest/gtest.h>

#include <boost/json/parse.hpp>

#include "domain/library/missing_song.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TEST(CatalogueMatch, ReadsOnlyANumericIdAndATextTitle) {
  EXPECT_FALSE(CatalogueMatch::fromJson(boost::json::parse(R"({"i":"12","t":"x"})")));
  EXPECT_FALSE(CatalogueMatch::fromJson(boost::json::parse(R"({"i":12,"t":3})")));
  EXPECT_FALSE(CatalogueMatch::fromJson(boost::json::parse(R"([12,"x"])")));
  const auto match = CatalogueMatch::fromJson(boost::json::parse(R"({"i":12,"t":"x","a":5,"d":"long","u":"p"})"));
  ASSERT_TRUE(match);
  EXPECT_EQ(match->id, 12);
  EXPECT_TRUE(match->artist.isEmpty());
  EXPECT_EQ(match->durationMs, 0);
  EXPECT_EQ(match->previewUrl, u"p"_s);
}

TEST(CatalogueMatch, WritesOptionalKeysOnlyWhenSet) {
  const CatalogueMatch bare{12, u"x"_s};
  EXPECT_EQ(boost::json::value(bare.toJson()), boost::json::parse(R"({"i":12,"t":"x"})"));
  const CatalogueMatch full{3, u"t"_s, u"a"_s, u"u"_s, u"p"_s, u"I"_s, 2000};
  EXPECT_EQ(CatalogueMatch::fromJson(full.toJson())->toJson(), full.toJson());
  EXPECT_EQ(full.toJson().at("d").as_int64(), 2000);
}

}  // namespace
}  // namespace pylo
