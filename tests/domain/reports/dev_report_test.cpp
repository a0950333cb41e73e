#include "domain/reports/dev_report.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

struct ScrubCase {
  const char* name;
  QString text;
  QString scrubbed;
};

class ScrubTest : public ::testing::TestWithParam<ScrubCase> {};

TEST_P(ScrubTest, LeavesNothingThatNamesTheUser) { EXPECT_EQ(scrubDetail(GetParam().text), GetParam().scrubbed); }

INSTANTIATE_TEST_SUITE_P(
    Texts, ScrubTest,
    ::testing::Values(
        ScrubCase{"quotedWindowsPath", uR"(open failed: 'C:\Music\a.mp3' (OS Error))"_s,
                  u"open failed: '<path>' (OS Error)"_s},
        ScrubCase{"doubleQuotedHomePath", u"no such file \"~/Music/b c.flac\""_s, u"no such file \"<path>\""_s},
        ScrubCase{"quotedUncPath", uR"(denied '\\nas\share\x.mp3')"_s, u"denied '<path>'"_s},
        ScrubCase{"bareUnixPath", u"cannot read /home/ada/Music/x.mp3 now"_s, u"cannot read <path> now"_s},
        ScrubCase{"bareWindowsPath", uR"(cannot read D:\Songs\y.ogg)"_s, u"cannot read <path>"_s},
        ScrubCase{"uriPart", u"PlatformException(x, uri=content://a/b, null)"_s, u"PlatformException(x null)"_s},
        ScrubCase{"queryDropped", u"GET https://host.example/a/b?token=s3cret&x=1 failed"_s,
                  u"GET https://host.example/a/b?\u2026 failed"_s},
        ScrubCase{"queryUpToQuote", u"at 'ftp://h/p?q=1' then"_s, u"at 'ftp://h/p?\u2026' then"_s},
        ScrubCase{"capitalSchemeKeepsQuery", u"HTTPS://host/a?b=1"_s, u"HTTPS://host/a?b=1"_s},
        ScrubCase{"userAndPassword", u"connect http://bob:hunter2@server:8096/x refused"_s,
                  u"connect http://server:8096/x refused"_s},
        ScrubCase{"bearerToken", u"Authorization: Bearer abc.def-123 refused"_s, u"Authorization: Bearer <secret> refused"_s},
        ScrubCase{"namedSecret", u"api_key=AKIA123, password: pw!"_s, u"api_key=<secret>, password: <secret>"_s},
        ScrubCase{"webToken", u"id eyJhbGciOiJub25lIn0.eyJzdWIiOiJ4In0.sig ok"_s, u"id <token> ok"_s},
        ScrubCase{"email", u"account ada.l+music@example.co.uk is locked"_s, u"account <email> is locked"_s},
        ScrubCase{"ordinaryTextKept", u"HTTP code 404, 1/2 done and/or retried"_s, u"HTTP code 404, 1/2 done and/or retried"_s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DevReportTest, FormatOfTheFileName) {
  EXPECT_EQ(DevReportSong::formatOf(uR"(C:\Music\Song.flac)"_s), u"FLAC"_s);
  EXPECT_EQ(DevReportSong::formatOf(u"/m/a.b/track.mp3?x=.y"_s), u"MP3"_s);
  EXPECT_EQ(DevReportSong::formatOf(u"track.backup"_s), QString());
  EXPECT_EQ(DevReportSong::formatOf(u"track."_s), QString());
  EXPECT_EQ(DevReportSong::formatOf(u"dir.flac/track"_s), QString());
}

TEST(DevReportTest, CloudIdKeepsOnlySchemeHostAndPath) {
  EXPECT_EQ(DevReportSong::cloudIdOf(u"jellyfin"_s, u"https://bob:pw@media.lan:8096/Audio/1/stream?api_key=k#t"_s),
            u"jellyfin:https://media.lan/Audio/1/stream"_s);
  EXPECT_EQ(DevReportSong::cloudIdOf(u"cloud"_s, u"abc123"_s), u"cloud:abc123"_s);
  EXPECT_EQ(DevReportSong::cloudIdOf(u"s"_s, QString(300, u'x')).size(), 200);
}

TEST(DevReportTest, CuttingNeverSplitsACharacter) {
  const QString clef = u"\U0001D11E"_s;  // two UTF-16 units
  EXPECT_EQ(cutText(u"ab"_s + clef, 3), u"ab"_s);
  EXPECT_EQ(cutText(u"ab"_s + clef, 4), u"ab"_s + clef);
  EXPECT_EQ(cutText(u"abc"_s, 2), u"ab"_s);
}

TEST(DevReportTest, FilePlanBySize) {
  const auto song = [](std::optional<qint64> size, bool local = true) {
    DevReportSong s;
    if (local) s.path = u"/m/a.mp3"_s;
    s.size = size;
    return std::optional<DevReportSong>(s);
  };
  EXPECT_EQ(filePlanBeforeAsking(std::nullopt), FilePlan::none);
  EXPECT_EQ(filePlanBeforeAsking(song(10, false)), FilePlan::cloud);
  EXPECT_EQ(filePlanBeforeAsking(song(std::nullopt)), FilePlan::unreadable);
  EXPECT_EQ(filePlanBeforeAsking(song(0)), FilePlan::unreadable);
  EXPECT_EQ(filePlanBeforeAsking(song(kReportSongLimit)), FilePlan::attach);
  EXPECT_EQ(filePlanBeforeAsking(song(kReportSongLimit + 1)), FilePlan::tooBig);
}

TEST(DevReportTest, SongExtensionAndType) {
  EXPECT_EQ(reportSongExtension(u"M4A"_s), u"m4a"_s);
  EXPECT_EQ(reportSongExtension(u"?!"_s), u"bin"_s);
  EXPECT_EQ(reportSongContentType(u"FLAC"_s), u"audio/flac"_s);
  EXPECT_EQ(reportSongContentType(u"alac"_s), u"audio/mp4"_s);
  EXPECT_EQ(reportSongContentType(u"xyz"_s), u"application/octet-stream"_s);
}

TEST(DevReportTest, PlainTextLeavesOutEmptyLines) {
  DevReport report;
  report.tried = u"Play"_s;
  report.message = u"failed on '/home/ada/x.mp3'"_s;
  report.note = u"  it skipped  "_s;
  DevReportSong song;
  song.title = u"T"_s;
  song.artist = u"A"_s;
  song.album = u"L"_s;
  song.format = u"MP3"_s;
  song.cloudId = u"srv:1"_s;
  report.song = song;
  EXPECT_EQ(reportText(report, {u"Pylo 1.0 (3) \u00B7 abcdef0"_s, u"linux"_s, u""_s}),
            u"Topic: bug\nArea: error\nTried: Play\nNote: it skipped\nDetail: failed on '<path>'\n"
            u"App: Pylo 1.0 (3) \u00B7 abcdef0\nDevice: linux\nSong: T / A / L\nFile: MP3 ? bytes\nCloud id: srv:1"_s);
}

}  // namespace
}  // namespace pylo
