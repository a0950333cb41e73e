#include "playback/audio_decoder.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <cstring>

#include "core/channels/channel_registry.h"
#include "core/channels/method_channel.h"
#include "core/startup/host.h"
#include "host/decode_channel.h"
#include "support/async.h"
#include "support/audio_fixtures.h"
#include "support/manual_timers.h"

namespace pylo {
namespace {

using namespace std::chrono_literals;
using DecodeResult = Expected<std::optional<DecodedAudio>, DecodeError>;

ChannelValue reply(std::initializer_list<std::pair<const char*, ChannelValue>> entries) {
  ChannelMap map;
  for (const auto& [key, value] : entries) map.insert(ChannelValue(key), value);
  return ChannelValue(std::move(map));
}

QByteArray bytesOf(const std::vector<qint16>& samples) {
  QByteArray bytes(qsizetype(samples.size() * sizeof(qint16)), '\0');
  std::memcpy(bytes.data(), samples.data(), size_t(bytes.size()));
  return bytes;
}

struct ReplyCase {
  const char* name;
  ChannelValue reply;
  bool readable;
  qint64 frames = 0;
  int channels = 0;
  bool ended = false;
  qint64 durationMs = 0;
  friend void PrintTo(const ReplyCase& c, std::ostream* os) { *os << c.name; }
};

class DecodedAudioReplyTest : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(DecodedAudioReplyTest, ReadsWholeRepliesAndNothingElse) {
  const ReplyCase& c = GetParam();
  const std::optional<DecodedAudio> audio = DecodedAudio::fromMap(c.reply);
  ASSERT_EQ(audio.has_value(), c.readable);
  if (!audio) return;
  EXPECT_EQ(audio->frames(), c.frames);
  EXPECT_EQ(audio->channels(), c.channels);
  EXPECT_EQ(qint64(audio->samples().size()), c.frames * c.channels);
  EXPECT_EQ(audio->rate(), 44100);
  EXPECT_EQ(audio->ended(), c.ended);
  EXPECT_EQ(audio->durationMs(), c.durationMs);
}

const QByteArray bytes4099(4099, '\x01');

INSTANTIATE_TEST_SUITE_P(
    Cases, DecodedAudioReplyTest,
    ::testing::Values(
        ReplyCase{"no reply", ChannelValue(), false},
        ReplyCase{"not a map", ChannelValue(QString("pcm")), false},
        ReplyCase{"three channels", reply({{"rate", qint32(44100)}, {"channels", qint32(3)}, {"pcm", bytes4099}}), false},
        ReplyCase{"no channels", reply({{"rate", qint32(44100)}, {"pcm", bytes4099}}), false},
        ReplyCase{"rate zero", reply({{"rate", qint32(0)}, {"channels", qint32(2)}, {"pcm", bytes4099}}), false},
        ReplyCase{"rate real", reply({{"rate", 44100.0}, {"channels", qint32(2)}, {"pcm", bytes4099}}), false},
        ReplyCase{"rate beyond int", reply({{"rate", qint64(1) << 40}, {"channels", qint32(2)}, {"pcm", bytes4099}}), false},
        ReplyCase{"no pcm", reply({{"rate", qint32(44100)}, {"channels", qint32(2)}}), false},
        ReplyCase{"pcm as text", reply({{"rate", qint32(44100)}, {"channels", qint32(2)}, {"pcm", "abcd"}}), false},
        ReplyCase{"stereo with a partial frame",
                  reply({{"rate", qint32(44100)}, {"channels", qint32(2)}, {"pcm", bytes4099}}), true, 1024, 2},
        ReplyCase{"mono, 64-bit numbers, ended",
                  reply({{"rate", qint64(44100)}, {"channels", qint64(1)}, {"pcm", bytes4099}, {"ended", true},
                         {"durationMs", qint64(9000)}}),
                  true, 2049, 1, true, 9000},
        ReplyCase{"real duration truncated, ended as text",
                  reply({{"rate", qint32(44100)}, {"channels", qint32(2)}, {"pcm", QByteArray(8, '\0')},
                         {"ended", "true"}, {"durationMs", 1234.9}}),
                  true, 2, 2, false, 1234},
        ReplyCase{"ended as one, duration not a number",
                  reply({{"rate", qint32(44100)}, {"channels", qint32(2)}, {"pcm", QByteArray()}, {"ended", qint32(1)},
                         {"durationMs", std::numeric_limits<double>::quiet_NaN()}}),
                  true, 0, 2}));

TEST(DecodedAudio, SamplesAreTheBytesInNativeOrderEvenFromAnOddAddress) {
  const std::vector<qint16> values{1, -2, 32767, -32768, 300, -300};
  const QByteArray packed = bytesOf(values);
  // One byte in, so that the PCM starts at an odd address.
  QByteArray backing(packed.size() + 1, '\0');
  std::memcpy(backing.data() + 1, packed.constData(), size_t(packed.size()));
  for (const QByteArray& pcm : {packed, QByteArray::fromRawData(backing.constData() + 1, packed.size())}) {
    const auto audio = DecodedAudio::fromMap(reply({{"rate", qint32(8000)}, {"channels", qint32(2)}, {"pcm", pcm}}));
    ASSERT_TRUE(audio);
    EXPECT_EQ(reinterpret_cast<quintptr>(audio->samples().data()) % alignof(qint16), 0u);
    EXPECT_EQ(std::vector<qint16>(audio->samples().begin(), audio->samples().end()), values);
    EXPECT_EQ(audio->frames(), 3);
  }
}

// The client against a stand-in for the host's side of the channel.
class AudioDecoderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hostSide.setMethodCallHandler([this](const MethodCall& call, MethodResult result) {
      calls.push_back(call);
      results.push_back(result);
      if (answer) answer(result);
    });
  }

  DecodeResult decode(std::chrono::microseconds length = AudioDecoder::defaultLength) {
    return test::await(decoder.decode("/music/a.flac", length));
  }

  ChannelRegistry registry;
  MethodChannel hostSide{registry.host(), "pylo/decode"};
  test::ManualTimers timers;
  AudioDecoder decoder{Host::linux(InstallKind::deb, "12"), registry.app(), timers};
  std::function<void(const MethodResult&)> answer = [](const MethodResult& result) {
    result.success(reply({{"rate", qint32(44100)}, {"channels", qint32(1)}, {"pcm", QByteArray(10, '\0')}}));
  };
  std::vector<MethodCall> calls;
  std::vector<MethodResult> results;
};

struct LengthCase {
  std::chrono::microseconds length;
  qint64 maxMs;
};

class AudioDecoderLengthTest : public AudioDecoderTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(AudioDecoderLengthTest, AsksForThePathAndWholeMilliseconds) {
  const DecodeResult result = decode(GetParam().length);
  ASSERT_TRUE(result.has_value());
  ASSERT_TRUE(result->has_value());
  EXPECT_EQ((*result)->frames(), 5);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].method, "pcm");
  const ChannelMap* arguments = calls[0].arguments.as<ChannelMap>();
  ASSERT_TRUE(arguments);
  ASSERT_EQ(arguments->entries.size(), 2u);
  EXPECT_EQ(*arguments->value(u"path"), ChannelValue("/music/a.flac"));
  EXPECT_EQ(arguments->value(u"maxMs")->integer(), GetParam().maxMs);
  EXPECT_EQ(timers.started(), std::vector<std::chrono::milliseconds>{60s});
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioDecoderLengthTest,
                         ::testing::Values(LengthCase{AudioDecoder::defaultLength, 121000},
                                           LengthCase{121999900us, 121999}, LengthCase{999us, 0},
                                           LengthCase{30s, 30000}));

TEST_F(AudioDecoderTest, HostWithoutDecoderAnswersNoneWithoutCalling) {
  AudioDecoder bare{Host::bare("12"), registry.app(), timers};
  EXPECT_FALSE(bare.enabled());
  EXPECT_TRUE(decoder.enabled());
  const DecodeResult result = test::await(bare.decode("/music/a.flac"));
  ASSERT_TRUE(result.has_value());
  EXPECT_FALSE(result->has_value());
  EXPECT_TRUE(timers.started().empty());
  // Calls arrive in order: had the disabled one called, it would be here before this one.
  ASSERT_TRUE(decode().has_value());
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(AudioDecoderTest, UnreadableReplyGivesNone) {
  answer = [](const MethodResult& result) { result.success(reply({{"rate", qint32(0)}})); };
  const DecodeResult result = decode();
  ASSERT_TRUE(result.has_value());
  EXPECT_FALSE(result->has_value());
}

TEST_F(AudioDecoderTest, ChannelFailuresReachTheCaller) {
  answer = [](const MethodResult& result) { result.error("decode_failed", "The file holds no sound"); };
  DecodeResult result = decode();
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error().kind, DecodeFailure::errorReply);
  EXPECT_EQ(result.error().message, "decode_failed: The file holds no sound");

  answer = [](const MethodResult& result) { result.notImplemented(); };
  result = decode();
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error().kind, DecodeFailure::notAnswered);

  hostSide.setMethodCallHandler({});
  result = decode();
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error().kind, DecodeFailure::notAnswered);
}

TEST_F(AudioDecoderTest, HostSilentPastTheLimitTimesOutAndItsLateAnswerIsIgnored) {
  answer = {};
  std::optional<DecodeResult> seen;
  auto waiting = [&]() -> QCoro::Task<> { seen = co_await decoder.decode("/music/a.flac"); };
  QCoro::Task<> running = waiting();
  ASSERT_TRUE(test::spinUntil([&] { return !calls.empty(); }));
  EXPECT_FALSE(seen);
  ASSERT_TRUE(timers.fireNext());
  ASSERT_TRUE(test::spinUntil([&] { return seen.has_value(); }));
  ASSERT_FALSE(seen->has_value());
  EXPECT_EQ(seen->error().kind, DecodeFailure::timedOut);

  results[0].success(reply({{"rate", qint32(44100)}, {"channels", qint32(1)}, {"pcm", QByteArray(2, '\0')}}));
  // A second call's answer comes after the late one.
  answer = [](const MethodResult& result) { result.notImplemented(); };
  ASSERT_FALSE(decode().has_value());
  EXPECT_EQ(seen->error().kind, DecodeFailure::timedOut);
}

// Once through the host's own decoder, checked against the reference decoder's output.
TEST(AudioDecoderWithHost, DecodesTheStartOfAFileLikeTheReferenceDecoder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("tone.flac");
  ASSERT_TRUE(test::makeTone(path, test::ToneSpec{3.0, 440, 22050, 2}));
  QByteArray reference;
  ASSERT_EQ(test::runTool("ffmpeg", {"-nostdin", "-v", "error", "-i", path, "-t", "1", "-f", "s16le", "-"}, &reference), 0);

  ChannelRegistry registry;
  DecodeChannel host(registry.host(), 1);
  AudioDecoder decoder(Host::linux(InstallKind::deb, "12"), registry.app(), TimerSource::system());
  std::optional<DecodeResult> seen;
  auto waiting = [&]() -> QCoro::Task<> { seen = co_await decoder.decode(path, 1s); };
  QCoro::Task<> running = waiting();
  ASSERT_TRUE(test::spinUntil([&] { return seen.has_value(); }, 70000));
  ASSERT_TRUE(seen->has_value());
  ASSERT_TRUE(seen->value().has_value());
  const DecodedAudio& audio = *seen->value();
  EXPECT_EQ(audio.rate(), 22050);
  EXPECT_EQ(audio.channels(), 2);
  EXPECT_FALSE(audio.ended());
  EXPECT_EQ(audio.durationMs(), 3000);
  ASSERT_GE(audio.frames(), 22050);
  const auto* expected = reinterpret_cast<const qint16*>(reference.constData());
  const std::vector<qint16> first(audio.samples().begin(), audio.samples().begin() + 22050 * 2);
  EXPECT_EQ(first, std::vector<qint16>(expected, expected + 22050 * 2));
}

}  // namespace
}  // namespace pylo
