#include "core/storage/preferences.h"

#include <gtest/gtest.h>

#include "support/async.h"

namespace pylo {
namespace {

TEST(Preferences, TypedReadsAnswerOnlyTheStoredType) {
  Preferences prefs;
  test::await(prefs.setInt("n", 3));
  EXPECT_EQ(prefs.getInt("n"), 3);
  EXPECT_FALSE(prefs.getBool("n").has_value());
  EXPECT_FALSE(prefs.getInt("missing").has_value());
}

}  // namespace
}  // namespace pylo
