#include "data/audio/loudness_walkers.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <vector>

#include "loudness_bytes.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::be32;
using test::box;
using test::le32;

// Reads `bytes` as a file would be read.
template <typename Walk>
auto walk(const QByteArray& bytes, Walk walker) {
  QByteArray copy = bytes;
  QBuffer file(&copy);
  file.open(QIODevice::ReadOnly);
  return walker(file);
}

// ---- WAV and AIFF chunks

QByteArray chunkLe(const QByteArray& id, const QByteArray& data) {
  return id + le32(quint32(data.size())) + data + (data.size() % 2 ? QByteArray(1, '\0') : QByteArray());
}
QByteArray chunkBe(const QByteArray& id, const QByteArray& data) {
  return id + be32(quint32(data.size())) + data + (data.size() % 2 ? QByteArray(1, '\0') : QByteArray());
}
QByteArray riff(const QByteArray& chunks) { return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks; }
QByteArray form(const QByteArray& kind, const QByteArray& chunks) {
  return "FORM" + be32(quint32(4 + chunks.size())) + kind + chunks;
}

const QByteArray kTag = test::id3Tag("REPLAYGAIN_TRACK_GAIN", "-7.5 dB");
const QByteArray kFmt = chunkLe("fmt ", QByteArray(16, '\1'));

struct ChunkCase {
  std::string name;
  QByteArray file;
  std::optional<ByteSpan> span;
};

std::vector<ChunkCase> chunkCases() {
  const qint64 afterFmt = 12 + kFmt.size() + 8;
  const qint64 tagSize = kTag.size();
  QByteArray footer = kTag;
  footer[5] = char(0x10);
  QByteArray highBits = kTag;
  highBits[9] = char(quint8(highBits[9]) | 0x80);
  const QByteArray noPad = "junk" + le32(3) + "abc" + "id3 " + le32(quint32(tagSize)) + kTag;
  return {
      {"WaveFindsTheTagChunk", riff(kFmt + chunkLe("id3 ", kTag)), ByteSpan{afterFmt, tagSize}},
      {"UpperCaseIdCounts", riff(kFmt + chunkLe("ID3 ", kTag)), ByteSpan{afterFmt, tagSize}},
      {"OddChunkIsFollowedByAPadByte", riff(chunkLe("junk", "abc") + chunkLe("id3 ", kTag)), ByteSpan{12 + 12 + 8, tagSize}},
      {"MissingPadByteLosesTheTag", riff(noPad), std::nullopt},
      {"AiffSizesAreBigEndian", form("AIFF", chunkBe("COMM", QByteArray(18, '\2')) + chunkBe("ID3 ", kTag)),
       ByteSpan{12 + 26 + 8, tagSize}},
      {"AifcCounts", form("AIFC", chunkBe("ID3 ", kTag)), ByteSpan{20, tagSize}},
      {"ChunkPastTheEndEndsTheSearch", riff("data" + le32(1000) + "abcd" + chunkLe("id3 ", kTag)), std::nullopt},
      {"TagChunkPastTheEnd", riff("id3 " + le32(quint32(tagSize + 1)) + kTag), std::nullopt},
      {"OtherFormat", "RIFX" + le32(100) + "WAVE" + chunkLe("id3 ", kTag), std::nullopt},
      {"RiffThatIsNotWave", "RIFF" + le32(100) + "AVI " + chunkLe("id3 ", kTag), std::nullopt},
      {"ShorterThanAHeader", QByteArray("RIFF\0\0\0\0WAV", 11), std::nullopt},
      {"NoTagChunk", riff(kFmt + chunkLe("data", QByteArray(100, '\0'))), std::nullopt},
      {"TagChunkBelowTenBytes", riff(chunkLe("id3 ", "ID3\x04\0\0\0")), std::nullopt},
      {"TagChunkWithoutId3", riff(chunkLe("id3 ", QByteArray(20, 'x'))), std::nullopt},
      {"TagLongerThanItsChunk", riff(chunkLe("id3 ", kTag.left(kTag.size() - 1))), std::nullopt},
      {"FooterAddsTenBytes", riff(chunkLe("id3 ", footer + QByteArray(10, '\0'))), ByteSpan{20, tagSize + 10}},
      {"FooterThatDoesNotFit", riff(chunkLe("id3 ", footer)), std::nullopt},
      {"SyncsafeHighBitsAreIgnored", riff(chunkLe("id3 ", highBits)), ByteSpan{20, tagSize}},
      {"HugeSizeDoesNotWrap", riff("junk" + le32(0xffffffffu) + chunkLe("id3 ", kTag)), std::nullopt},
  };
}

class ChunkId3Test : public testing::TestWithParam<ChunkCase> {};

TEST_P(ChunkId3Test, FindsOnlyATagThatFitsItsChunk) {
  EXPECT_EQ(walk(GetParam().file, chunkId3Span), GetParam().span);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChunkId3Test, testing::ValuesIn(chunkCases()),
                         [](const auto& info) { return info.param.name; });

TEST(ChunkId3ParseTest, GivesTheUserTextsOfTheTag) {
  const QByteArray file = riff(kFmt + chunkLe("id3 ", test::id3Tag("replaygain_track_peak", "0.75", 33)));
  const std::optional<NamedTexts> texts = walk(file, chunkId3);
  ASSERT_TRUE(texts);
  EXPECT_EQ(*texts, (NamedTexts{{u"replaygain_track_peak"_s, u"0.75"_s}}));
  EXPECT_FALSE(walk(riff(kFmt), chunkId3));
}

// ---- MP4 boxes

QByteArray fullBox(const QByteArray& type, const QByteArray& payload) { return box(type, QByteArray(4, '\0') + payload); }

QByteArray freeformItem(const QByteArray& name, const QByteArray& text) {
  return box("----", fullBox("mean", "com.apple.iTunes") + fullBox("name", name) +
                         box("data", QByteArray("\0\0\0\1\0\0\0\0", 8) + text));
}

QByteArray moovWith(const QByteArray& items) {
  return box("ftyp", "M4A \0\0\0\0") +
         box("moov", box("udta", fullBox("meta", fullBox("hdlr", QByteArray(20, '\0')) + box("ilst", items)))) +
         box("mdat", QByteArray(64, '\x55'));
}

QByteArray nested(int levels, const QByteArray& inner) {
  QByteArray out = inner;
  for (int i = 0; i < levels; ++i) out = box("udta", out);
  return out;
}

const QByteArray kGainItem = freeformItem("replaygain_track_gain", "-3.5 dB");
const NamedTexts kGain{{u"replaygain_track_gain"_s, u"-3.5 dB"_s}};

struct BoxCase {
  std::string name;
  QByteArray file;
  NamedTexts items;
};

std::vector<BoxCase> boxCases() {
  // Fills the item's payload up to exactly 64 KiB.
  const QByteArray bigPayload = QByteArray(65536 - (kGainItem.size() - 8), ' ');
  const QByteArray largeMoov = be32(1) + "moov" + QByteArray(4, '\0') +
                               be32(quint32(16 + 8 + 8 + kGainItem.size())) + box("udta", box("ilst", kGainItem));
  return {
      {"UsualLayout", moovWith(kGainItem), kGain},
      {"NameIsLowerCased", moovWith(freeformItem("REPLAYGAIN_Track_Gain", "-3.5 dB")), kGain},
      {"FirstTextOfANameIsKept", moovWith(kGainItem + freeformItem("replaygain_track_gain", "-9 dB")), kGain},
      {"OnlyTheFirstDataCounts",
       moovWith(box("----", fullBox("name", "replaygain_track_gain") + box("data", QByteArray(8, '\0') + "-3.5 dB") +
                                box("data", QByteArray(8, '\0') + "-1 dB"))),
       kGain},
      {"ItemWithoutDataIsSkipped", moovWith(box("----", fullBox("name", "replaygain_track_gain"))), {}},
      {"MetaWithoutVersionAndFlags",
       box("moov", box("udta", box("meta", box("hdlr", QByteArray(20, '\0')) + box("ilst", kGainItem)))), kGain},
      {"LargeSizeHeader", largeMoov, kGain},
      {"SizeZeroRunsToTheEnd", be32(0) + "moov" + box("udta", box("ilst", kGainItem)), kGain},
      {"PayloadOfExactly65536IsRead",
       moovWith(freeformItem("replaygain_track_gain", "-3.5 dB" + bigPayload)),
       {{u"replaygain_track_gain"_s, u"-3.5 dB"_s + QString::fromLatin1(bigPayload)}}},
      {"PayloadAbove65536IsSkipped", moovWith(freeformItem("replaygain_track_gain", "-3.5 dB" + bigPayload + ' ')), {}},
      {"BoxPastItsRangeEndsTheRange", moovWith(be32(4000) + "free" + kGainItem), {}},
      {"BoxSmallerThanItsHeaderEndsTheRange", moovWith(be32(4) + "free" + kGainItem), {}},
      {"SevenLevelsDeepIsRead", nested(7, kGainItem), kGain},
      {"EightLevelsDeepIsNot", nested(8, kGainItem), {}},
      {"InvalidUtf8IsLatin1", moovWith(freeformItem("caf\xe9", "\xc3\xa9t\xe9")),
       {{u"caf\u00e9"_s, u"\u00c3\u00a9t\u00e9"_s}}},
      {"ValidUtf8", moovWith(freeformItem("gain", "\xc3\xa9t\xc3\xa9")), {{u"gain"_s, u"\u00e9t\u00e9"_s}}},
      {"SubBoxPastThePayloadEndsTheItem",
       moovWith(box("----", fullBox("name", "a") + be32(200) + "data" + QByteArray(8, '\0'))), {}},
      {"TruncatedFile", moovWith(kGainItem).left(60), {}},
  };
}

class Mp4FreeformTest : public testing::TestWithParam<BoxCase> {};

TEST_P(Mp4FreeformTest, ReadsFreeformItemsWithinBounds) {
  EXPECT_EQ(walk(GetParam().file, mp4FreeformText), GetParam().items);
}

INSTANTIATE_TEST_SUITE_P(Cases, Mp4FreeformTest, testing::ValuesIn(boxCases()),
                         [](const auto& info) { return info.param.name; });

QByteArray opusTrack(const QByteArray& dOpsPayload) {
  const QByteArray entry = box("Opus", QByteArray(28, '\0') + box("dOps", dOpsPayload));
  return box("trak", box("mdia", box("minf", box("stbl", box("stsd", QByteArray(8, '\0') + entry)))));
}

QByteArray dOps(qint16 gain) {
  return QByteArray("\0\2\x01\x38\0\0\xbb\x80", 8) + char(quint16(gain) >> 8) + char(quint16(gain) & 0xff) + '\0';
}

struct OpusBoxCase {
  std::string name;
  QByteArray file;
  std::optional<double> gainDb;
};

class Mp4OpusGainTest : public testing::TestWithParam<OpusBoxCase> {};

TEST_P(Mp4OpusGainTest, ReadsTheFirstOpusTrack) {
  EXPECT_EQ(walk(GetParam().file, mp4OpusOutputGainDb), GetParam().gainDb);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Mp4OpusGainTest,
    testing::Values(OpusBoxCase{"Positive", box("moov", opusTrack(dOps(512))), 2.0},
                    OpusBoxCase{"Negative", box("moov", opusTrack(dOps(-1280))), -5.0},
                    OpusBoxCase{"FirstTrackWins", box("moov", opusTrack(dOps(-256)) + opusTrack(dOps(256))), -1.0},
                    OpusBoxCase{"ZeroIsAValue", box("moov", opusTrack(dOps(0)) + opusTrack(dOps(256))), 0.0},
                    OpusBoxCase{"ShortDOps", box("moov", opusTrack(dOps(512).left(9))), std::nullopt},
                    OpusBoxCase{"NoOpusTrack", box("moov", box("trak", box("mdia", QByteArray(40, '\0')))), std::nullopt},
                    OpusBoxCase{"TrackOutsideMoov", box("free", opusTrack(dOps(512))), std::nullopt}),
    [](const auto& info) { return info.param.name; });

// ---- Ogg pages

using test::oggPage;
using test::opusHead;

struct OggCase {
  std::string name;
  QByteArray file;
  std::optional<double> gainDb;
};

std::vector<OggCase> oggCases() {
  const QByteArray other = oggPage("\x80theora" + QByteArray(30, '\0'), 2, 0);
  QByteArray seven;
  for (int i = 0; i < 7; ++i) seven += other;
  QByteArray notBos = oggPage(opusHead(512), 0, 0);
  QByteArray bigPacket = oggPage("\x80theora" + QByteArray(600, '\0'), 2, 0);
  return {
      {"FirstPage", oggPage(opusHead(512), 2, 0) + oggPage("OpusTags", 0, 1), 2.0},
      {"NegativeGain", oggPage(opusHead(-1280), 2, 0), -5.0},
      {"AfterAnotherStreamsFirstPage", bigPacket + oggPage(opusHead(-384), 2, 0), -1.5},
      {"EighthPageIsLooked", seven + oggPage(opusHead(256), 2, 0), 1.0},
      {"NinthPageIsNot", seven + other + oggPage(opusHead(256), 2, 0), std::nullopt},
      {"PageWithoutBeginningFlag", notBos, std::nullopt},
      {"NotOgg", "RIFF" + oggPage(opusHead(256), 2, 0), std::nullopt},
      {"TruncatedPacket", oggPage(opusHead(256), 2, 0).left(27 + 1 + 18), std::nullopt},
      {"SegmentTableRunsOut", oggPage(opusHead(256), 2, 0).left(26) + char(200) + "abc", std::nullopt},
      {"ShorterThanAPageHeader", QByteArray("OggS\0\2", 6), std::nullopt},
  };
}

class OggOpusGainTest : public testing::TestWithParam<OggCase> {};

TEST_P(OggOpusGainTest, LooksAtTheFirstPagesOnly) {
  EXPECT_EQ(walk(GetParam().file, opusHeaderGainDb), GetParam().gainDb);
}

INSTANTIATE_TEST_SUITE_P(Cases, OggOpusGainTest, testing::ValuesIn(oggCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace pylo
