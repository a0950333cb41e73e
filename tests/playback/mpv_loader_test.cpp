#include "playback/mpv_loader.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "support/audio_fixtures.h"

namespace pylo {
namespace {

struct AddressCase {
  const char* address;
  bool allowed;
};

class MpvLoaderAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(MpvLoaderAddressTest, OnlyLocalFilesAndWebAddressesReachMpv) {
  const QUrl uri(QString::fromUtf8(GetParam().address));
  EXPECT_EQ(MpvLoader::isAllowedAddress(uri), GetParam().allowed) << GetParam().address;
}

INSTANTIATE_TEST_SUITE_P(Cases, MpvLoaderAddressTest,
                         ::testing::Values(AddressCase{"file:///music/a.flac", true},
                                           AddressCase{"https://example.org/a.mp3?x=1", true},
                                           AddressCase{"http://127.0.0.1:8080/s", true},
                                           AddressCase{"edl://a.flac;b.flac", false},
                                           AddressCase{"fd://3", false},
                                           AddressCase{"av://lavfi:sine", false},
                                           AddressCase{"data:audio/wav;base64,AAAA", false},
                                           AddressCase{"ytdl://x", false},
                                           AddressCase{"http:///nohost", false},
                                           AddressCase{"", false}));

struct LoadCase {
  const char* name;
  const char* address;
  const char* header;
  bool refused;
};

class MpvLoaderTest : public ::testing::TestWithParam<LoadCase> {
 protected:
  MpvSession mpv{MediaPlayerOptions{"null", true}};
  MpvLoader loader{mpv};
};

// Both ways into mpv, playing now and queued after, pass the same checks.
TEST_P(MpvLoaderTest, TheAddressAndTheHeadersAreCheckedOnEveryWayIn) {
  ASSERT_TRUE(mpv.isAvailable());
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("a.wav");
  ASSERT_TRUE(test::makeTone(path, test::ToneSpec{}));
  const LoadCase c = GetParam();
  PlayableSource source{c.address ? QUrl(QString::fromUtf8(c.address)) : QUrl::fromLocalFile(path), {}};
  if (c.header) source.headers.insert("X-Token", QString::fromUtf8(c.header));
  EXPECT_EQ(MpvLoader::refusal(source).has_value(), c.refused);
  for (const bool replace : {true, false}) {
    const Expected<qint64, PlayerError> entry = loader.append(source, std::nullopt, replace);
    if (c.refused) {
      ASSERT_FALSE(entry.has_value());
      EXPECT_EQ(entry.error().kind, PlayerFailure::refusedAddress);
    } else {
      ASSERT_TRUE(entry.has_value());
      EXPECT_GT(*entry, 0);
    }
  }
  EXPECT_EQ(mpv.intOf("playlist-count"), c.refused ? 0 : 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, MpvLoaderTest,
                         ::testing::Values(LoadCase{"LocalFile", nullptr, nullptr, false},
                                           LoadCase{"PlainHeader", nullptr, "abc", false},
                                           LoadCase{"CommaInHeader", nullptr, "a,b", true},
                                           LoadCase{"LineBreakInHeader", nullptr, "a\nb", true},
                                           LoadCase{"OtherScheme", "edl://a.flac", nullptr, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pylo
