#include "core/theme/product_typeface.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>

namespace pylo {
namespace {

TEST(FontProductTypeface, OutfitDrawsWithTheInstalledGeometricSans) {
  ASSERT_EQ(registerProductTypeface(), "League Spartan");
  EXPECT_EQ(QFont::substitute("Outfit").compare("League Spartan", Qt::CaseInsensitive), 0);
  EXPECT_EQ(QFontInfo(QFont("Outfit")).family(), "League Spartan");
}

TEST(FontProductTypeface, AMissingFolderRegistersNothing) {
  EXPECT_EQ(registerProductTypeface("/nonexistent/fonts"), std::nullopt);
}

}  // namespace
}  // namespace pylo
