#include "data/servers/server_address.h"

#include <gtest/gtest.h>

#include "data/jellyfin/jellyfin_client.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

struct CandidateCase {
  const char* typed;
  bool jellyfin;
  QStringList expected;
};

class ServerAddressCandidates : public testing::TestWithParam<CandidateCase> {};

TEST_P(ServerAddressCandidates, AreTriedInThisOrder) {
  const CandidateCase& c = GetParam();
  const QString typed = QString::fromUtf8(c.typed);
  const QStringList got =
      c.jellyfin ? JellyfinClient::addressCandidates(typed) : serverAddressCandidates(typed);
  EXPECT_EQ(got, c.expected) << c.typed;
}

INSTANTIATE_TEST_SUITE_P(
    Typed, ServerAddressCandidates,
    testing::Values(
        CandidateCase{"", false, {}}, CandidateCase{"   ", false, {}},
        CandidateCase{"ftp://nas.local/music", false, {}}, CandidateCase{"http://", false, {}},
        CandidateCase{"nas:8096", true, {u"http://nas:8096"_s, u"https://nas:8096"_s}},
        CandidateCase{"nas", true, {u"https://nas"_s, u"http://nas"_s}},
        CandidateCase{"192.168.1.20:443", false, {u"https://192.168.1.20"_s, u"http://192.168.1.20:443"_s}},
        CandidateCase{"10.0.0.2:8920", true, {u"https://10.0.0.2:8920"_s, u"http://10.0.0.2:8920"_s}},
        CandidateCase{"10.0.0.2:8920", false, {u"http://10.0.0.2:8920"_s, u"https://10.0.0.2:8920"_s}},
        CandidateCase{"music.example.com/sub/", false, {u"https://music.example.com/sub"_s}},
        CandidateCase{"http://music.example.com:8080", false, {u"http://music.example.com:8080"_s}},
        CandidateCase{"[fc00::5]:4533", false, {u"http://[fc00::5]:4533"_s, u"https://[fc00::5]:4533"_s}},
        CandidateCase{"https://media.example.org/web/index.html#!/home", true, {u"https://media.example.org"_s}},
        CandidateCase{"https://media.example.org/jf/web", true, {u"https://media.example.org/jf"_s}},
        CandidateCase{"https://media.example.org/website", true, {u"https://media.example.org/website"_s}}));

struct HostCase {
  const char* host;
  bool home;
};

class HomeNetworkHost : public testing::TestWithParam<HostCase> {};

TEST_P(HomeNetworkHost, IsToldByItsAddressOrName) {
  EXPECT_EQ(isHomeNetworkHost(QString::fromUtf8(GetParam().host)), GetParam().home) << GetParam().host;
}

INSTANTIATE_TEST_SUITE_P(Hosts, HomeNetworkHost,
                         testing::Values(HostCase{"100.63.0.1", false}, HostCase{"100.64.0.1", true},
                                         HostCase{"172.32.0.1", false}, HostCase{"172.16.0.1", true},
                                         HostCase{"169.254.3.3", true}, HostCase{"8.8.8.8", false},
                                         HostCase{"fe80::1%eth0", true}, HostCase{"[::1]", true},
                                         HostCase{"2001:db8::1", false}, HostCase{"NAS", true},
                                         HostCase{"box.home.arpa", true}, HostCase{"example.com", false},
                                         HostCase{"999.1.1.1", false}));

TEST(ParseIpLiteral, RefusesOctetsAboveByteSizeAndBareZones) {
  EXPECT_FALSE(parseIpLiteral(u"256.1.1.1"_s));
  EXPECT_FALSE(parseIpLiteral(u"%eth0"_s));
  EXPECT_FALSE(parseIpLiteral(u""_s));
  ASSERT_TRUE(parseIpLiteral(u"[fe80::1]"_s));
  EXPECT_EQ(parseIpLiteral(u"[fe80::1]"_s)->size(), 16);
  EXPECT_EQ(*parseIpLiteral(u"10.1.2.3"_s), QByteArray("\x0a\x01\x02\x03", 4));
}

}  // namespace
}  // namespace pylo
