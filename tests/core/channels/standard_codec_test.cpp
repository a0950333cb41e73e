#include "core/channels/standard_codec.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace pylo {
namespace {

QByteArray bytes(std::initializer_list<int> list) {
  QByteArray out;
  for (int b : list) out.append(char(b));
  return out;
}

ChannelMap mapOf(std::initializer_list<std::pair<ChannelValue, ChannelValue>> entries) {
  ChannelMap map;
  for (const auto& [k, v] : entries) map.insert(k, v);
  return map;
}

struct Vector {
  const char* name;
  ChannelValue value;
  QByteArray encoded;
};

class CodecVectors : public ::testing::TestWithParam<Vector> {};

TEST_P(CodecVectors, EncodesToTheBytes) { EXPECT_EQ(encodeMessage(GetParam().value).toHex(' '), GetParam().encoded.toHex(' ')); }

TEST_P(CodecVectors, DecodesFromTheBytes) {
  const auto decoded = decodeMessage(GetParam().encoded);
  ASSERT_TRUE(decoded.ok());
  EXPECT_EQ(*decoded.value, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    EveryType, CodecVectors,
    ::testing::Values(
        Vector{"null", ChannelValue(), bytes({0x00})},
        Vector{"true", ChannelValue(true), bytes({0x01})},
        Vector{"false", ChannelValue(false), bytes({0x02})},
        Vector{"int32", ChannelValue(qint32(-2)), bytes({0x03, 0xfe, 0xff, 0xff, 0xff})},
        Vector{"int32One", ChannelValue(qint32(1)), bytes({0x03, 0x01, 0x00, 0x00, 0x00})},
        Vector{"int64", ChannelValue(qint64(1) << 32), bytes({0x04, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00})},
        Vector{"int64Small", ChannelValue(qint64(5)), bytes({0x04, 0x05, 0, 0, 0, 0, 0, 0, 0})},
        Vector{"float64", ChannelValue(1.5), bytes({0x06, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xf8, 0x3f})},
        Vector{"string", ChannelValue(QStringLiteral("h\u00e9")), bytes({0x07, 0x03, 0x68, 0xc3, 0xa9})},
        Vector{"emptyString", ChannelValue(QString()), bytes({0x07, 0x00})},
        Vector{"uint8List", ChannelValue(bytes({1, 2, 3})), bytes({0x08, 0x03, 0x01, 0x02, 0x03})},
        Vector{"int32List", ChannelValue(QList<qint32>{1, -1}),
               bytes({0x09, 0x02, 0, 0, 0x01, 0, 0, 0, 0xff, 0xff, 0xff, 0xff})},
        Vector{"int64List", ChannelValue(QList<qint64>{1}), bytes({0x0a, 0x01, 0, 0, 0, 0, 0, 0, 0x01, 0, 0, 0, 0, 0, 0, 0})},
        Vector{"float64List", ChannelValue(QList<double>{0.5}),
               bytes({0x0b, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xe0, 0x3f})},
        Vector{"float32List", ChannelValue(QList<float>{1.0f}), bytes({0x0e, 0x01, 0, 0, 0, 0, 0x80, 0x3f})},
        Vector{"emptyFloat32List", ChannelValue(QList<float>{}), bytes({0x0e, 0x00, 0, 0})},
        Vector{"list", ChannelValue(ChannelList{{ChannelValue(qint32(1)), ChannelValue("a")}}),
               bytes({0x0c, 0x02, 0x03, 0x01, 0, 0, 0, 0x07, 0x01, 0x61})},
        // Alignment counts from the start of the message, not of the value.
        Vector{"alignedInList", ChannelValue(ChannelList{{ChannelValue(true), ChannelValue(1.0)}}),
               bytes({0x0c, 0x02, 0x01, 0x06, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xf0, 0x3f})},
        Vector{"map", ChannelValue(mapOf({{ChannelValue("b"), ChannelValue(true)}, {ChannelValue("a"), ChannelValue()}})),
               bytes({0x0d, 0x02, 0x07, 0x01, 0x62, 0x01, 0x07, 0x01, 0x61, 0x00})},
        Vector{"mapWithIntegerKey", ChannelValue(mapOf({{ChannelValue(qint32(7)), ChannelValue(false)}})),
               bytes({0x0d, 0x01, 0x03, 0x07, 0, 0, 0, 0x02})}),
    [](const auto& info) { return std::string(info.param.name); });

struct SizeCase {
  int length;
  QByteArray prefix;
};

class SizePrefixes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SizePrefixes, UseOneThreeOrFiveBytes) {
  const QByteArray payload(GetParam().length, 'x');
  const QByteArray expected = bytes({0x08}) + GetParam().prefix + payload;
  EXPECT_EQ(encodeMessage(ChannelValue(payload)), expected);
  const auto decoded = decodeMessage(expected);
  ASSERT_TRUE(decoded.ok());
  EXPECT_EQ(*decoded.value, ChannelValue(payload));
}

INSTANTIATE_TEST_SUITE_P(Boundaries, SizePrefixes,
                         ::testing::Values(SizeCase{253, bytes({0xfd})}, SizeCase{254, bytes({0xfe, 0xfe, 0x00})},
                                           SizeCase{0xffff, bytes({0xfe, 0xff, 0xff})},
                                           SizeCase{0x10000, bytes({0xff, 0x00, 0x00, 0x01, 0x00})}));

TEST(StandardCodec, ReadsALargeIntegerAsItsText) {
  const auto decoded = decodeMessage(bytes({0x05, 0x02, 0x66, 0x66}));
  ASSERT_TRUE(decoded.ok());
  EXPECT_EQ(*decoded.value, ChannelValue("ff"));
}

struct BadMessage {
  const char* name;
  QByteArray encoded;
  CodecError error;
};

class BadMessages : public ::testing::TestWithParam<BadMessage> {};

TEST_P(BadMessages, AreRefusedWithTheirKind) {
  const auto decoded = decodeMessage(GetParam().encoded);
  EXPECT_FALSE(decoded.ok());
  EXPECT_EQ(decoded.error, GetParam().error);
}

QByteArray nestedLists(int depth) {
  QByteArray out;
  for (int i = 0; i < depth; ++i) out += bytes({0x0c, 0x01});
  return out + bytes({0x00});
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BadMessages,
    ::testing::Values(BadMessage{"empty", QByteArray(), CodecError::truncated},
                      BadMessage{"shortInt32", bytes({0x03, 0x01, 0x00}), CodecError::truncated},
                      BadMessage{"shortFloatPadding", bytes({0x06, 0x00}), CodecError::truncated},
                      BadMessage{"unknownType", bytes({0x0f}), CodecError::unknownType},
                      BadMessage{"badUtf8", bytes({0x07, 0x01, 0xff}), CodecError::badText},
                      BadMessage{"hugeListClaim", bytes({0x0c, 0xff, 0xff, 0xff, 0xff, 0xff}), CodecError::truncated},
                      BadMessage{"hugeInt64ListClaim", bytes({0x0a, 0xff, 0xff, 0xff, 0xff, 0xff, 0, 0}),
                                 CodecError::truncated},
                      BadMessage{"tooDeep", nestedLists(100), CodecError::tooDeep},
                      BadMessage{"trailing", bytes({0x00, 0x00}), CodecError::trailingBytes}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StandardCodec, KeepsModerateNesting) { EXPECT_TRUE(decodeMessage(nestedLists(40)).ok()); }

TEST(MethodCodec, EncodesACallAsNameThenArguments) {
  const QByteArray expected =
      bytes({0x07, 0x03, 'p', 'c', 'm', 0x0d, 0x01, 0x07, 0x04, 'p', 'a', 't', 'h', 0x07, 0x02, '/', 'a'});
  const MethodCall call{QStringLiteral("pcm"), ChannelValue(mapOf({{ChannelValue("path"), ChannelValue("/a")}}))};
  EXPECT_EQ(encodeMethodCall(call), expected);
  const auto decoded = decodeMethodCall(expected);
  ASSERT_TRUE(decoded.ok());
  EXPECT_EQ(decoded.value->method, "pcm");
  EXPECT_EQ(decoded.value->arguments, call.arguments);
}

TEST(MethodCodec, RefusesACallWhoseNameIsNoText) {
  EXPECT_EQ(decodeMethodCall(bytes({0x03, 1, 0, 0, 0, 0x00})).error, CodecError::notAMethodCall);
  EXPECT_EQ(decodeMethodCall(bytes({0x07, 0x01, 'a'})).error, CodecError::truncated);
  EXPECT_EQ(decodeMethodCall(bytes({0x07, 0x01, 'a', 0x00, 0x00})).error, CodecError::trailingBytes);
}

TEST(MethodCodec, EncodesTheSuccessEnvelope) {
  EXPECT_EQ(encodeSuccess(ChannelValue(qint64(5))), bytes({0x00, 0x04, 0x05, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(encodeSuccess({}), bytes({0x00, 0x00}));
}

TEST(MethodCodec, EncodesTheErrorEnvelope) {
  EXPECT_EQ(encodeError(QStringLiteral("e"), QStringLiteral("m")), bytes({0x01, 0x07, 0x01, 'e', 0x07, 0x01, 'm', 0x00}));
}

TEST(MethodCodec, DecodesEveryReplyKind) {
  const auto empty = decodeReply({});
  ASSERT_TRUE(empty.ok());
  EXPECT_EQ(empty.value->kind, MethodReply::Kind::notImplemented);

  const auto success = decodeReply(bytes({0x00, 0x01}));
  ASSERT_TRUE(success.ok());
  EXPECT_EQ(success.value->kind, MethodReply::Kind::success);
  EXPECT_EQ(success.value->value, ChannelValue(true));

  const auto error = decodeReply(bytes({0x01, 0x07, 0x01, 'e', 0x00, 0x03, 0x02, 0, 0, 0}));
  ASSERT_TRUE(error.ok());
  EXPECT_EQ(error.value->kind, MethodReply::Kind::error);
  EXPECT_EQ(error.value->code, "e");
  EXPECT_EQ(error.value->message, QString());
  EXPECT_EQ(error.value->details, ChannelValue(qint32(2)));

  const auto withTrace = decodeReply(bytes({0x01, 0x07, 0x01, 'e', 0x07, 0x01, 'm', 0x00, 0x07, 0x01, 't'}));
  ASSERT_TRUE(withTrace.ok());
  EXPECT_EQ(withTrace.value->message, "m");
}

TEST(MethodCodec, RefusesBadEnvelopes) {
  EXPECT_EQ(decodeReply(bytes({0x02, 0x00})).error, CodecError::badEnvelope);
  EXPECT_EQ(decodeReply(bytes({0x00})).error, CodecError::truncated);
  EXPECT_EQ(decodeReply(bytes({0x00, 0x00, 0x00})).error, CodecError::trailingBytes);
  EXPECT_EQ(decodeReply(bytes({0x01, 0x03, 1, 0, 0, 0, 0x00, 0x00})).error, CodecError::badEnvelope);
  EXPECT_EQ(decodeReply(bytes({0x01, 0x07, 0x01, 'e', 0x07, 0x01, 'm', 0x00, 0x01})).error, CodecError::badEnvelope);
}

}  // namespace
}  // namespace pylo
