#include <gtest/gtest.h>

#include "ui/social/blocked_users_state.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

struct TitleCase {
  const char* name;
  std::optional<PyloProfile> profile;
  QString title;
};

class BlockedTitleTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(BlockedTitleTest, NamesThePersonAsFarAsTheProfileTells) {
  EXPECT_EQ(BlockedUsersState::titleOf(u"u1"_s, GetParam().profile), GetParam().title);
}

PyloProfile profileOf(QString name, QString handle) {
  PyloProfile profile;
  profile.uid = u"u1"_s;
  profile.displayName = std::move(name);
  profile.handle = std::move(handle);
  return profile;
}

INSTANTIATE_TEST_SUITE_P(
    Titles, BlockedTitleTest,
    ::testing::Values(TitleCase{"noProfile", std::nullopt, u"u1"_s},
                      TitleCase{"name", profileOf(u"  Ada  Lovelace "_s, u"ada"_s), u"Ada Lovelace"_s},
                      TitleCase{"handleOnly", profileOf(u" "_s, u"ada"_s), u"@ada"_s},
                      TitleCase{"neither", profileOf(QString(), QString()), u"u1"_s}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pylo
