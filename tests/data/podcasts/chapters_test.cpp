#include "data/podcasts/chapters.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "support/async.h"
#include "support/fake_http_server.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::FakeHttpServer;
using test::HttpRequest;
using test::HttpResponse;

QByteArray be32(quint32 v) {
  QByteArray b(4, 0);
  for (int i = 0; i < 4; ++i) b[i] = char((v >> (24 - 8 * i)) & 0xFF);
  return b;
}

QByteArray synchsafe(quint32 v) {
  QByteArray b(4, 0);
  for (int i = 0; i < 4; ++i) b[i] = char((v >> (21 - 7 * i)) & 0x7F);
  return b;
}

QByteArray frame(const char* id, const QByteArray& content, int version) {
  return QByteArray(id) + (version == 4 ? synchsafe(quint32(content.size())) : be32(quint32(content.size()))) +
         QByteArray(2, 0) + content;
}

QByteArray chap(const char* element, quint32 start, quint32 end, const QByteArray& titleFrame, int version) {
  QByteArray content = QByteArray(element) + '\0' + be32(start) + be32(end) + be32(0xFFFFFFFF) + be32(0xFFFFFFFF);
  if (!titleFrame.isEmpty()) content += frame("TIT2", titleFrame, version);
  return frame("CHAP", content, version);
}

QByteArray tag(const QByteArray& frames, int version, const QByteArray& extended = {}) {
  const QByteArray body = extended + frames + QByteArray(16, 0);
  return QByteArray("ID3") + char(version) + char(0) + char(extended.isEmpty() ? 0 : 0x40) +
         synchsafe(quint32(body.size())) + body;
}

QByteArray latin1Title(const char* text) { return QByteArray(1, 0) + text; }

QList<Chapter> threeChapters(int version, const QByteArray& extended = {}) {
  const QByteArray frames = chap("c2", 60000, 120000, {}, version) +
                            chap("c1", 0, 60000, latin1Title(" Intro "), version) +
                            chap("c3", 120000, 0, QByteArray(1, 3) + "Outro\0", version);
  return parseId3Chapters(tag(frames, version, extended));
}

TEST(Id3Chapters, VersionsThreeAndFourReadAlike) {
  const QList<Chapter> three = threeChapters(3);
  ASSERT_EQ(three.size(), 3);
  EXPECT_EQ(three[0], (Chapter{0, 60000, u"Intro"_s}));
  EXPECT_EQ(three[1], (Chapter{60000, 120000, u"Chapter 2"_s}));
  EXPECT_EQ(three[2], (Chapter{120000, 0, u"Outro"_s}));
  EXPECT_EQ(threeChapters(4), three);
  EXPECT_EQ(threeChapters(3, be32(6) + QByteArray(6, 0)), three);
}

TEST(Id3Chapters, OtherTagsGiveNone) {
  QByteArray v22 = tag(chap("c", 0, 1, latin1Title("x"), 3), 3);
  v22[3] = 2;
  EXPECT_TRUE(parseId3Chapters(v22).isEmpty());
  EXPECT_TRUE(parseId3Chapters("TAG" + QByteArray(125, 'x')).isEmpty());
  EXPECT_TRUE(parseId3Chapters(QByteArray()).isEmpty());
}

struct TitleCase {
  QByteArray frame;
};
class Id3TitleEncodings : public ::testing::TestWithParam<TitleCase> {};
TEST_P(Id3TitleEncodings, GiveTheSameTitle) {
  const QList<Chapter> read = parseId3Chapters(tag(chap("c", 5, 9, GetParam().frame, 4), 4));
  ASSERT_EQ(read.size(), 1);
  EXPECT_EQ(read[0].title, u"Caf\u00E9"_s);
}
INSTANTIATE_TEST_SUITE_P(Cases, Id3TitleEncodings,
                         ::testing::Values(TitleCase{QByteArray("\x00" "Caf\xE9\x00", 6)},
                                           TitleCase{QByteArray("\x01\xFF\xFE" "C\0a\0f\0\xE9\0\0\0", 13)},
                                           TitleCase{QByteArray("\x02" "\0C\0a\0f\0\xE9", 9)},
                                           TitleCase{QByteArray("\x03" "Caf\xC3\xA9\x00", 7)}));

TEST(Id3Chapters, ATagRunningPastTheEndIsReadToTheEnd) {
  QByteArray bytes = tag(chap("c", 0, 10, latin1Title("Only"), 3), 3);
  bytes.chop(16);  // the padding the header still counts
  const QList<Chapter> read = parseId3Chapters(bytes);
  ASSERT_EQ(read.size(), 1);
  EXPECT_EQ(read[0].title, u"Only"_s);
}

TEST(Id3Chapters, FromFileReadsOnlyTheTag) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"e.mp3"_s);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(tag(chap("c", 0, 10, latin1Title("One"), 4), 4) + QByteArray(4096, '\xFF'));
  file.close();
  EXPECT_EQ(test::await(ChapterReader::fromFile(path)).size(), 1);
  EXPECT_TRUE(test::await(ChapterReader::fromFile(dir.filePath(u"missing.mp3"_s))).isEmpty());
}

TEST(JsonChapters, ReadsStartsEndsAndHidesTheHidden) {
  const QList<Chapter> read = parseJsonChapters(uR"({"version":"1.2.0","chapters":[
    {"startTime":120,"title":"Three","img":"https://i/3.jpg"},
    {"startTime":60.5,"endTime":119.9,"title":" Two ","url":"https://l/2"},
    {"startTime":0,"title":""},
    {"startTime":30,"title":"Hidden","toc":false},
    {"startTime":-1,"title":"Negative"},
    {"title":"No start"}]})"_s);
  ASSERT_EQ(read.size(), 3);
  EXPECT_EQ(read[0], (Chapter{0, 0, u"Chapter 1"_s}));
  EXPECT_EQ(read[1], (Chapter{60500, 119900, u"Two"_s, {}, u"https://l/2"_s}));
  EXPECT_EQ(read[2], (Chapter{120000, 0, u"Three"_s, u"https://i/3.jpg"_s}));
  EXPECT_TRUE(parseJsonChapters(u"[]"_s).isEmpty());
  EXPECT_TRUE(parseJsonChapters(u"{\"chapters\":{}}"_s).isEmpty());
  EXPECT_TRUE(parseJsonChapters(u"nope"_s).isEmpty());
}

TEST(JsonChapters, AreCapped) {
  QString text = u"{\"chapters\":["_s;
  for (int i = 0; i < kMaxChapters + 50; ++i) text += (i ? u","_s : QString()) + u"{\"startTime\":%1}"_s.arg(i);
  EXPECT_EQ(parseJsonChapters(text + u"]}"_s).size(), kMaxChapters);
}

TEST(JsonChapters, FromUrlOverHttpOnly) {
  FakeHttpServer server([](const HttpRequest& request) {
    if (request.path == "/c.json") return HttpResponse{200, "application/json", R"({"chapters":[{"startTime":1}]})"};
    if (request.path == "/big.json") return HttpResponse{200, "application/json", QByteArray(kMaxChaptersDocument + 1, ' ')};
    return HttpResponse{404, "text/plain", "no"};
  });
  const QString base = server.baseUrl().toString();
  EXPECT_EQ(test::await(ChapterReader::fromUrl(base + u"/c.json"_s)).size(), 1);
  EXPECT_TRUE(test::await(ChapterReader::fromUrl(base + u"/missing.json"_s)).isEmpty());
  EXPECT_TRUE(test::await(ChapterReader::fromUrl(base + u"/big.json"_s)).isEmpty());
  EXPECT_TRUE(test::await(ChapterReader::fromUrl(u"file:///etc/passwd"_s)).isEmpty());
  EXPECT_TRUE(test::await(ChapterReader::fromUrl(QString())).isEmpty());
}

TEST(ChapterAt, FindsThePlayingChapter) {
  const QList<Chapter> list{{1000, 2000, u"A"_s}, {3000, 0, u"B"_s}};
  EXPECT_FALSE(chapterAt(list, 999));
  EXPECT_EQ(chapterAt(list, 1000)->title, u"A"_s);
  EXPECT_FALSE(chapterAt(list, 2500));
  EXPECT_EQ(chapterAt(list, 99999999)->title, u"B"_s);
}

}  // namespace
}  // namespace pylo
