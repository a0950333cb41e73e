#include "domain/library/pin.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

struct DecodeCase {
  const char* name;
  const char* text;
  std::optional<Pin> pin;
};

class PinDecodeTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(PinDecodeTest, ReadsOnlyAKindNameBeforeTheFirstBar) {
  EXPECT_EQ(Pin::decode(QString::fromUtf8(GetParam().text)), GetParam().pin);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PinDecodeTest,
    testing::Values(DecodeCase{"IdWithBars", "song|local|/m/a.mp3", Pin{PinKind::song, QStringLiteral("local|/m/a.mp3")}},
                    DecodeCase{"Playlist", "playlist|12", Pin{PinKind::playlist, QStringLiteral("12")}},
                    DecodeCase{"EmptyId", "artist|", Pin{PinKind::artist, QString()}},
                    DecodeCase{"LeadingBar", "|song", std::nullopt},
                    DecodeCase{"UnknownKind", "genre|Rock", std::nullopt},
                    DecodeCase{"KindInOtherCase", "Album|X", std::nullopt},
                    DecodeCase{"NoBar", "song", std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST(PinTest, EncodesKindBarId) {
  EXPECT_EQ((Pin{PinKind::album, QStringLiteral("A|B")}.encode()), QStringLiteral("album|A|B"));
  EXPECT_EQ(Pin::decode(Pin{PinKind::album, QStringLiteral("A|B")}.encode()), (Pin{PinKind::album, QStringLiteral("A|B")}));
}

}  // namespace
}  // namespace pylo
