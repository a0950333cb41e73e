#include "core/net/address_credentials.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

struct AddressCase {
  const char* name;
  const char* in;
  const char* out;
};

class WithoutCredentialsTest : public testing::TestWithParam<AddressCase> {};

TEST_P(WithoutCredentialsTest, DropsUserPartsAndCredentialQueryItems) {
  EXPECT_EQ(withoutCredentials(QString::fromUtf8(GetParam().in)), QString::fromUtf8(GetParam().out));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WithoutCredentialsTest,
    testing::Values(
        AddressCase{"SubsonicCover", "https://music.example/rest/getCoverArt?id=al-7&u=ann&t=abc123&s=salt&v=1.16.1&c=pylo",
                    "https://music.example/rest/getCoverArt?id=al-7&v=1.16.1&c=pylo"},
        AddressCase{"JellyfinKey", "http://10.0.0.2:8096/Items/42/Images/Primary?api_key=secret",
                    "http://10.0.0.2:8096/Items/42/Images/Primary"},
        AddressCase{"UserPart", "https://ann:pw@host.example/cover.jpg", "https://host.example/cover.jpg"},
        AddressCase{"TokenInAnyCase", "https://cdn.example/a.png?Token=x&size=300", "https://cdn.example/a.png?size=300"},
        AddressCase{"PlainAddressUnchanged", "https://cdn.example/a.png?size=300", "https://cdn.example/a.png?size=300"},
        AddressCase{"ArtReferenceUnchanged", "subsonic-art:al-7", "subsonic-art:al-7"},
        AddressCase{"PathUnchanged", "/home/ann/cover.jpg?u=1", "/home/ann/cover.jpg?u=1"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace pylo
