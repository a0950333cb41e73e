#include <gtest/gtest.h>

#include "data/cloud/storage_uri.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

struct AddressCase {
  const char* name;
  QString address;
  QString objectPath;
  QString under;
  bool accepted;
};

constexpr auto kSong = "https://files.example.org/v0/b/pylo-app.appspot.com/o/users%2Fu1%2Fsongs%2Fk1?alt=media&token=t";

class StorageUriTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(StorageUriTest, AcceptsOnlyOurOwnStoresAddresses) {
  CloudOptions options;
  options.storageDownloadHost = u"files.example.org"_s;
  options.storageBucket = u"pylo-app.appspot.com"_s;
  const AddressCase& c = GetParam();
  const auto accepted = pyloStorageUri(c.address, options, c.objectPath, c.under);
  ASSERT_EQ(accepted.has_value(), c.accepted);
  if (accepted) EXPECT_EQ(accepted->toString(QUrl::FullyEncoded), c.address.trimmed());
}

const QString song = QString::fromLatin1(kSong);

INSTANTIATE_TEST_SUITE_P(
    Addresses, StorageUriTest,
    ::testing::Values(
        AddressCase{"plain", song, {}, {}, true},
        AddressCase{"spaces", u"  "_s + song + u"\n"_s, {}, {}, true},
        AddressCase{"port443", u"https://files.example.org:443/v0/b/pylo-app.appspot.com/o/a"_s, {}, {}, true},
        AddressCase{"otherPort", u"https://files.example.org:8443/v0/b/pylo-app.appspot.com/o/a"_s, {}, {}, false},
        AddressCase{"http", u"http://files.example.org/v0/b/pylo-app.appspot.com/o/a"_s, {}, {}, false},
        AddressCase{"userInfo", u"https://me@files.example.org/v0/b/pylo-app.appspot.com/o/a"_s, {}, {}, false},
        AddressCase{"otherHost", u"https://files.example.com/v0/b/pylo-app.appspot.com/o/a"_s, {}, {}, false},
        AddressCase{"fourSegments", u"https://files.example.org/v0/b/pylo-app.appspot.com/o"_s, {}, {}, false},
        AddressCase{"sixSegments", u"https://files.example.org/v0/b/pylo-app.appspot.com/o/users/u1"_s, {}, {}, false},
        AddressCase{"otherBucket", u"https://files.example.org/v0/b/evil.appspot.com/o/a"_s, {}, {}, false},
        AddressCase{"emptyObject", u"https://files.example.org/v0/b/pylo-app.appspot.com/o/"_s, {}, {}, false},
        AddressCase{"brokenEscape", u"https://files.example.org/v0/b/pylo-app.appspot.com/o/a%zz"_s, {}, {}, false},
        AddressCase{"notUtf8", u"https://files.example.org/v0/b/pylo-app.appspot.com/o/a%FF"_s, {}, {}, false},
        AddressCase{"notAnAddress", u"not an address"_s, {}, {}, false},
        AddressCase{"sameObject", song, u"users/u1/songs/k1"_s, {}, true},
        AddressCase{"otherObject", song, u"users/u1/songs/k2"_s, {}, false},
        AddressCase{"insideFolder", song, {}, u"users/u1/songs/"_s, true},
        AddressCase{"otherUsersFolder", song, {}, u"users/u2/songs/"_s, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StorageUri, WithoutAConfiguredStoreNothingIsAccepted) {
  EXPECT_FALSE(pyloStorageUri(QString::fromLatin1(kSong), CloudOptions{}));
}

}  // namespace
}  // namespace pylo
