#include <gtest/gtest.h>

#include <QtEndian>

#include "data/discord/discord_frames.h"

namespace pylo {
namespace {

QByteArray header(quint32 op, quint32 length) {
  QByteArray bytes(8, '\0');
  qToLittleEndian<quint32>(op, bytes.data());
  qToLittleEndian<quint32>(length, bytes.data() + 4);
  return bytes;
}

TEST(DiscordFrames, EncodesOpLengthAndJson) {
  const QByteArray frame = encodeFrame(1, boost::json::object{{"a", 1}});
  EXPECT_EQ(frame, header(1, 7) + QByteArray(R"({"a":1})"));
}

TEST(DiscordFrames, APartialFrameWaitsForTheRest) {
  const QByteArray whole = header(1, 10) + QByteArray(R"({"b":"xy"})");
  ASSERT_EQ(whole.size(), 18);
  EXPECT_EQ(decodeFrames(whole.left(12)).consumed, 0);
  EXPECT_TRUE(decodeFrames(whole.left(12)).frames.isEmpty());
  const DecodedFrames done = decodeFrames(whole);
  EXPECT_EQ(done.consumed, 18);
  ASSERT_EQ(done.frames.size(), 1);
  EXPECT_EQ(done.frames[0].op, 1u);
  EXPECT_EQ(done.frames[0].data.at("b").as_string(), "xy");
}

TEST(DiscordFrames, CompleteFramesComeOutInOrderAndTheHalfStays) {
  const QByteArray first = encodeFrame(3, boost::json::object{{"n", 1}});
  const QByteArray second = encodeFrame(1, boost::json::object{{"n", 2}});
  const QByteArray third = encodeFrame(1, boost::json::object{{"n", 3}});
  const DecodedFrames out = decodeFrames(first + second + third.left(10));
  EXPECT_EQ(out.consumed, first.size() + second.size());
  ASSERT_EQ(out.frames.size(), 2);
  EXPECT_EQ(out.frames[0].op, 3u);
  EXPECT_EQ(out.frames[1].data.at("n").as_int64(), 2);
}

TEST(DiscordFrames, PayloadsThatAreNoObjectAreConsumedAndDropped) {
  const QByteArray array = header(1, 2) + QByteArray("[]");
  const QByteArray badUtf8 = header(1, 9) + QByteArray("{\"a\":\"\xC3\"}");
  const QByteArray good = encodeFrame(1, boost::json::object{{"ok", true}});
  const DecodedFrames out = decodeFrames(array + badUtf8 + good);
  EXPECT_EQ(out.consumed, array.size() + badUtf8.size() + good.size());
  ASSERT_EQ(out.frames.size(), 1);
  EXPECT_TRUE(out.frames[0].data.at("ok").as_bool());
}

TEST(DiscordFrames, AnOversizedFrameStopsDecoding) {
  const QByteArray bytes = header(1, 5000000) + encodeFrame(1, boost::json::object{});
  const DecodedFrames out = decodeFrames(bytes);
  EXPECT_EQ(out.consumed, 0);
  EXPECT_TRUE(out.frames.isEmpty());
}

TEST(DiscordFrames, TheHandshakeNamesTheApplication) {
  EXPECT_EQ(handshakePayload(QStringLiteral("1234567890123456789")),
            (boost::json::object{{"v", 1}, {"client_id", "1234567890123456789"}}));
}

}  // namespace
}  // namespace pylo
