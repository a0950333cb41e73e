#include "host/decode_channel.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <map>
#include <QTemporaryDir>
#include <QtEndian>

#include "support/async.h"
#include "support/audio_fixtures.h"

namespace pylo {
namespace {

using test::await;
using test::spinUntil;

ChannelMap mapOf(std::initializer_list<std::pair<const char*, ChannelValue>> entries) {
  ChannelMap map;
  for (const auto& [k, v] : entries) map.insert(ChannelValue(k), v);
  return map;
}

ChannelValue pcmArgs(const QString& path, std::optional<ChannelValue> maxMs = std::nullopt) {
  ChannelMap map = mapOf({{"path", ChannelValue(path)}});
  if (maxMs) map.insert(ChannelValue("maxMs"), *maxMs);
  return ChannelValue(map);
}

bool ffmpeg(const QStringList& args) {
  return test::runTool("ffmpeg", QStringList{"-nostdin", "-v", "error", "-y"} + args) == 0;
}

// What the reference decoder makes of a file: 16-bit little-endian PCM, all channels.
QByteArray referencePcm(const QString& path) {
  QProcess process;
  process.start("ffmpeg", {"-nostdin", "-v", "error", "-i", path, "-f", "s16le", "-"});
  if (!process.waitForFinished(60000)) return {};
  return process.readAllStandardOutput();
}

const ChannelMap* resultMap(const MethodReply& reply) { return reply.value.as<ChannelMap>(); }

// The fixtures, each made by the reference tool on first use.
QString fixture(const QString& name) {
  static QTemporaryDir folder;
  static const std::map<QString, QStringList> recipes = {
      {"mono.wav", {"0.6*sin(440*2*PI*t)", "22050"}},
      {"stereo.wav", {"0.6*sin(440*2*PI*t)|0.3*sin(660*2*PI*t)", "44100"}},
      {"stereo.flac", {"0.6*sin(440*2*PI*t)|0.3*sin(660*2*PI*t)", "48000"}},
      {"stereo.mp3", {"0.6*sin(440*2*PI*t)|0.3*sin(660*2*PI*t)", "44100", "-b:a", "128k"}},
      {"float.wav", {"1.5*sin(440*2*PI*t)|-0.25", "44100", "-c:a", "pcm_f32le"}},
      {"surround.wav", {"0.9*sin(100*2*PI*t)|-0.7|0.3|0.1*sin(900*2*PI*t)|-0.001|0.5", "32000", "-channel_layout", "5.1"}},
  };
  const QString path = folder.filePath(name);
  if (QFile::exists(path)) return path;
  if (name == "image.png") {
    ffmpeg({"-f", "lavfi", "-i", "color=c=black:s=16x16", "-frames:v", "1", path});
  } else {
    const QStringList& recipe = recipes.at(name);
    ffmpeg(QStringList{"-f", "lavfi", "-i", QString("aevalsrc=%1:s=%2:d=1").arg(recipe[0], recipe[1])} + recipe.mid(2) +
           QStringList{path});
  }
  return path;
}

class DecodeChannelTest : public ::testing::Test {
 protected:
  ChannelRegistry registry;
  std::unique_ptr<DecodeChannel> channel = std::make_unique<DecodeChannel>(registry.host());
  MethodChannel app{registry.app(), "pylo/decode"};
};

struct Fixture {
  const char* file;
  qint32 rate;
  qint32 channels;
};

class DecodesLikeTheReference : public DecodeChannelTest, public ::testing::WithParamInterface<Fixture> {};

TEST_P(DecodesLikeTheReference, ByteForByte) {
  const QString path = fixture(GetParam().file);
  ASSERT_TRUE(QFile::exists(path)) << "the fixture could not be made";
  const auto reply = await(app.call("pcm", pcmArgs(path)));
  ASSERT_EQ(reply.kind, MethodReply::Kind::success) << reply.message.toStdString();
  const ChannelMap& result = *resultMap(reply);
  EXPECT_EQ(*result.value(u"rate"), ChannelValue(GetParam().rate));
  EXPECT_EQ(*result.value(u"channels"), ChannelValue(GetParam().channels));
  EXPECT_EQ(*result.value(u"ended"), ChannelValue(true));
  const auto duration = result.value(u"durationMs")->as<qint64>();
  ASSERT_NE(duration, nullptr);
  EXPECT_NEAR(double(*duration), 1000.0, 60.0);
  const QByteArray reference = referencePcm(path);
  ASSERT_FALSE(reference.isEmpty());
  EXPECT_TRUE(*result.value(u"pcm") == ChannelValue(reference)) << "the samples differ from the reference decoder's";
}

INSTANTIATE_TEST_SUITE_P(Files, DecodesLikeTheReference,
                         ::testing::Values(Fixture{"mono.wav", 22050, 1}, Fixture{"stereo.wav", 44100, 2},
                                           Fixture{"stereo.flac", 48000, 2}, Fixture{"stereo.mp3", 44100, 2},
                                           Fixture{"float.wav", 44100, 2}),
                         [](const auto& info) { return QString(info.param.file).replace('.', '_').toStdString(); });

TEST_F(DecodeChannelTest, ClipsFloatSamplesBeyondFullScale) {
  const auto reply = await(app.call("pcm", pcmArgs(fixture("float.wav"))));
  ASSERT_EQ(reply.kind, MethodReply::Kind::success);
  const QByteArray pcm = *resultMap(reply)->value(u"pcm")->as<QByteArray>();
  qint16 low = 0, high = 0;
  for (qsizetype i = 0; i + 1 < pcm.size(); i += 4) {
    const auto v = qFromLittleEndian<qint16>(pcm.constData() + i);
    low = std::min(low, v);
    high = std::max(high, v);
  }
  EXPECT_EQ(low, -32768);
  EXPECT_EQ(high, 32767);
  EXPECT_EQ(qFromLittleEndian<qint16>(pcm.constData() + 2), -8192) << "-0.25 is -8192";
}

TEST_F(DecodeChannelTest, AveragesMoreThanTwoChannelsToMono) {
  const QString path = fixture("surround.wav");
  const auto reply = await(app.call("pcm", pcmArgs(path)));
  ASSERT_EQ(reply.kind, MethodReply::Kind::success);
  EXPECT_EQ(*resultMap(reply)->value(u"channels"), ChannelValue(qint32(1)));
  const QByteArray six = referencePcm(path);
  QByteArray expected;
  for (qsizetype frame = 0; frame + 12 <= six.size(); frame += 12) {
    qint32 sum = 0;
    for (int c = 0; c < 6; ++c) sum += qFromLittleEndian<qint16>(six.constData() + frame + 2 * c);
    const auto average = qToLittleEndian(qint16(sum / 6));
    expected.append(reinterpret_cast<const char*>(&average), 2);
  }
  EXPECT_TRUE(*resultMap(reply)->value(u"pcm") == ChannelValue(expected));
}

TEST_F(DecodeChannelTest, StopsAfterTheLimitWithTheStartOfTheAudio) {
  const QString path = fixture("stereo.flac");
  const auto reply = await(app.call("pcm", pcmArgs(path, ChannelValue(qint32(300)))));
  ASSERT_EQ(reply.kind, MethodReply::Kind::success);
  EXPECT_EQ(*resultMap(reply)->value(u"ended"), ChannelValue(false));
  const QByteArray pcm = *resultMap(reply)->value(u"pcm")->as<QByteArray>();
  EXPECT_GE(pcm.size(), 48000 * 3 / 10 * 4);
  EXPECT_LT(pcm.size(), 48000 * 4);
  EXPECT_TRUE(referencePcm(path).startsWith(pcm));
}

TEST_F(DecodeChannelTest, TakesAHugeLimitWithoutOverflow) {
  const auto reply =
      await(app.call("pcm", pcmArgs(fixture("mono.wav"), ChannelValue(std::numeric_limits<qint64>::max()))));
  ASSERT_EQ(reply.kind, MethodReply::Kind::success);
  EXPECT_EQ(*resultMap(reply)->value(u"ended"), ChannelValue(true));
}

TEST_F(DecodeChannelTest, UsesTheDefaultLimitForALengthThatIsNoInteger) {
  const auto reply = await(app.call("pcm", pcmArgs(fixture("mono.wav"), ChannelValue("5"))));
  ASSERT_EQ(reply.kind, MethodReply::Kind::success);
  EXPECT_EQ(*resultMap(reply)->value(u"ended"), ChannelValue(true));
}

struct BadRequest {
  const char* name;
  ChannelValue arguments;
};

class BadRequests : public DecodeChannelTest, public ::testing::WithParamInterface<BadRequest> {};

TEST_P(BadRequests, AnswerBadArgs) {
  const auto reply = await(app.call("pcm", GetParam().arguments));
  EXPECT_EQ(reply.kind, MethodReply::Kind::error);
  EXPECT_EQ(reply.code, "bad_args");
  EXPECT_EQ(reply.message, "A path and a length are needed");
  EXPECT_TRUE(reply.details.isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadRequests,
    ::testing::Values(BadRequest{"noMap", ChannelValue("/a.wav")},
                      BadRequest{"noPath", ChannelValue(mapOf({{"maxMs", ChannelValue(qint32(5))}}))},
                      BadRequest{"pathNoText", ChannelValue(mapOf({{"path", ChannelValue(qint32(5))}}))},
                      BadRequest{"emptyPath", pcmArgs("")},
                      BadRequest{"zeroLength", pcmArgs("/a.wav", ChannelValue(qint32(0)))},
                      BadRequest{"negativeLength", pcmArgs("/a.wav", ChannelValue(qint64(-5)))}),
    [](const auto& info) { return std::string(info.param.name); });

struct FailedFile {
  const char* name;
  QString path;
  const char* message;
};

class DecodeFailures : public DecodeChannelTest, public ::testing::WithParamInterface<FailedFile> {};

TEST_P(DecodeFailures, AnswerDecodeFailed) {
  QString path = GetParam().path;
  path.replace("$FIXTURES", QFileInfo(fixture("image.png")).path());
  const auto reply = await(app.call("pcm", pcmArgs(path)));
  EXPECT_EQ(reply.kind, MethodReply::Kind::error);
  EXPECT_EQ(reply.code, "decode_failed");
  EXPECT_EQ(reply.message, GetParam().message);
  EXPECT_TRUE(reply.details.isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeFailures,
    ::testing::Values(FailedFile{"missing", "$FIXTURES/missing.wav", "The file could not be opened"},
                      FailedFile{"relative", "mono.wav", "The file could not be opened"},
                      FailedFile{"otherProtocol", "http://127.0.0.1:9/a.mp3", "The file could not be opened"},
                      FailedFile{"noAudio", "$FIXTURES/image.png", "The file has no audio"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DecodeChannelTest, AnswersOtherMethodsAsNotImplemented) {
  EXPECT_EQ(await(app.call("wav", pcmArgs(fixture("mono.wav")))).kind, MethodReply::Kind::notImplemented);
}

TEST_F(DecodeChannelTest, RunsRequestsSideBySide) {
  int answered = 0;
  for (const char* file : {"stereo.flac", "mono.wav", "stereo.mp3"}) {
    app.invokeMethod("pcm", pcmArgs(fixture(file)), [&](const MethodReply& reply) {
      EXPECT_EQ(reply.kind, MethodReply::Kind::success);
      ++answered;
    });
  }
  EXPECT_TRUE(spinUntil([&] { return answered == 3; }, 30000));
}

TEST_F(DecodeChannelTest, DropsTheAnswerWhenClosedDuringADecode) {
  bool answered = false;
  app.invokeMethod("pcm", pcmArgs(fixture("stereo.flac")), [&](const MethodReply&) { answered = true; });
  QCoreApplication::processEvents();  // the call reaches the channel and a worker starts
  channel.reset();
  EXPECT_FALSE(spinUntil([&] { return answered; }, 300));
}

}  // namespace
}  // namespace pylo
