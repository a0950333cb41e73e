#include "core/text/stable_hash.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

struct HashVector {
  const char16_t* text;
  std::uint32_t hash;
};

class Fnv1aVectors : public ::testing::TestWithParam<HashVector> {};

TEST_P(Fnv1aVectors, MatchesTheReference) { EXPECT_EQ(fnv1a32(QStringView(GetParam().text)), GetParam().hash); }

// Latin-1 texts give the published FNV-1a 32-bit vectors over their bytes.
INSTANTIATE_TEST_SUITE_P(Vectors, Fnv1aVectors,
                         ::testing::Values(HashVector{u"", 2166136261u}, HashVector{u"a", 0xE40C292Cu},
                                           HashVector{u"abc", 440920331u}, HashVector{u"foobar", 0xBF9CF968u},
                                           HashVector{u"\u00FF", 0x7A0B824Eu},
                                           // A whole unit is combined in one step.
                                           HashVector{u"\uD55C", 3632679131u}));

}  // namespace
}  // namespace pylo
