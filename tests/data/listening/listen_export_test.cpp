#include "data/listening/listen_export.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <sys/stat.h>

#include <boost/json.hpp>

#include "support/async.h"
#include "support/needs.h"
#include "support/scoped_time_zone.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
namespace json = boost::json;

const QDateTime kNow(QDate(2024, 3, 2), QTime(9, 5, 3, 120));

ListenLogData sampleLog() {
  ListenLogData log;
  DayListening day;
  day.partMs = {0, 0, 180000, 0, 0, 0};
  day.trackMs.set(u"local|a \"quoted\""_s, 120000);
  day.trackMs.set(u"local|b"_s, 60000);
  day.completed = 1;
  log.days.set(u"2024-03-01"_s, day);
  log.sessions = {{1709280000000, 1709280180000}};
  log.plays = {{u"local|a \"quoted\""_s, 1709280120000, 120000}, {u"local|b"_s, 1709280180000, 60000}};
  log.playsTrimmed = true;
  return log;
}

TEST(ListenExport, AnEmptyLogIsTheBareDocumentInBothLayouts) {
  EXPECT_EQ(logJson({}, kNow), u"{\n"
                               u"  \"v\": 1,\n"
                               u"  \"exportedAt\": \"2024-03-02T09:05:03.120\",\n"
                               u"  \"days\": {},\n"
                               u"  \"sessions\": [],\n"
                               u"  \"plays\": [],\n"
                               u"  \"playsTrimmed\": false\n"
                               u"}"_s);
  EXPECT_EQ(test::await(logJsonInBackground({}, kNow)),
            uR"({"v":1,"exportedAt":"2024-03-02T09:05:03.120","days":{},"sessions":[],"plays":[],"playsTrimmed":false})"_s);
}

TEST(ListenExport, IndentedAndCompactHoldTheSameValues) {
  const ListenLogData log = sampleLog();
  const QString indented = logJson(log, kNow);
  const QString compact = test::await(logJsonInBackground(log, kNow));
  EXPECT_FALSE(compact.contains(u'\n'));
  EXPECT_TRUE(indented.contains(u"\n      \"s\": 1709280000000,\n"_s)) << indented.toStdString();
  const json::value read = json::parse(indented.toStdString());
  EXPECT_EQ(read, json::parse(compact.toStdString()));
  const json::object& top = read.as_object();
  EXPECT_EQ(top.at("plays").as_array().at(0), (json::object{{"t", "local|a \"quoted\""}, {"e", 1709280120000}, {"m", 120000}}));
  EXPECT_EQ(top.at("sessions").as_array().at(0), (json::object{{"s", 1709280000000}, {"e", 1709280180000}}));
  EXPECT_TRUE(top.at("days").as_object().contains("2024-03-01"));
  EXPECT_EQ(top.at("playsTrimmed"), json::value(true));
}

TEST(ListenExport, TheIsoTimeIsLocalWithMillisecondsAndNoZone) {
  const test::ScopedTimeZone zone("Europe/Berlin");
  const QDateTime utc(QDate(2024, 3, 2), QTime(8, 5, 3, 120), Qt::UTC);
  EXPECT_EQ(localIsoText(utc), u"2024-03-02T09:05:03.120"_s);
  EXPECT_EQ(localIsoText(QDateTime(QDate(2024, 12, 31), QTime(23, 0))), u"2024-12-31T23:00:00.000"_s);
}

TEST(PlaysCsv, NoRowsIsTheHeaderLineAlone) {
  EXPECT_EQ(playsCsv({}), u"ended_at,track_id,title,artist,album,seconds\n"_s);
}

struct SecondsCase {
  qint64 ms;
  const char* seconds;
};

class PlaysCsvSecondsTest : public testing::TestWithParam<SecondsCase> {};

TEST_P(PlaysCsvSecondsTest, SecondsAreRoundedHalvesAwayFromZero) {
  const PlaysTableRow row{u"Album"_s, u"Artist"_s, kNow, GetParam().ms, u"Title"_s, u"local|x"_s};
  EXPECT_EQ(playsCsv({row}), u"ended_at,track_id,title,artist,album,seconds\n"
                             u"2024-03-02T09:05:03.120,local|x,Title,Artist,Album,"_s +
                                 QString::fromLatin1(GetParam().seconds) + u'\n');
}

INSTANTIATE_TEST_SUITE_P(Rounding, PlaysCsvSecondsTest,
                         testing::Values(SecondsCase{0, "0"}, SecondsCase{499, "0"}, SecondsCase{500, "1"},
                                         SecondsCase{1499, "1"}, SecondsCase{1500, "2"}, SecondsCase{2500, "3"},
                                         SecondsCase{359999, "360"}));

struct FieldCase {
  const char* name;
  QString text;
  QString field;
};

class CsvFieldTest : public testing::TestWithParam<FieldCase> {};

TEST_P(CsvFieldTest, QuotesWhatNeedsItAndGuardsFormulas) { EXPECT_EQ(csvField(GetParam().text), GetParam().field); }

INSTANTIATE_TEST_SUITE_P(
    Quoting, CsvFieldTest,
    testing::Values(FieldCase{"plain", u"Blue Monday"_s, u"Blue Monday"_s}, FieldCase{"empty", {}, {}},
                    FieldCase{"comma", u"Love, Actually"_s, u"\"Love, Actually\""_s},
                    FieldCase{"quote", u"The \"Best\""_s, u"\"The \"\"Best\"\"\""_s},
                    FieldCase{"lineFeed", u"Two\nLines"_s, u"\"Two\nLines\""_s},
                    FieldCase{"carriageReturn", u"Two\rLines"_s, u"\"Two\rLines\""_s},
                    FieldCase{"formula", u"=HYPERLINK(\"x\")"_s, u"\"'=HYPERLINK(\"\"x\"\")\""_s},
                    FieldCase{"plus", u"+1"_s, u"'+1"_s}, FieldCase{"minus", u"-Intro"_s, u"'-Intro"_s},
                    FieldCase{"at", u"@home"_s, u"'@home"_s}, FieldCase{"tab", u"\tx"_s, u"'\tx"_s},
                    FieldCase{"innerEquals", u"a=b"_s, u"a=b"_s}),
    [](const auto& info) { return std::string(info.param.name); });

class ListeningExportFilesTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(parent.isValid()); }

  QList<PlaysTableRow> rows() const {
    return {{u"Hits, Vol. 2"_s, u"Ann \"A\" Artist"_s, kNow, 1500, u"=1+1"_s, u"local|b"_s},
            {{}, {}, kNow.addSecs(-60), 499, {}, u"local|gone"_s},
            {u"Album"_s, u"Bob"_s, kNow.addSecs(-120), 120000, u"Line\nBreak"_s, u"local|a"_s}};
  }

  QTemporaryDir parent;
};

TEST_F(ListeningExportFilesTest, BothFilesGoIntoAFolderOfTheirOwnThatOnlyTheUserReads) {
  const auto written = writeListeningExport(sampleLog(), rows(), kNow, parent.path());
  ASSERT_TRUE(written);
  const QString stamp = QString::number(kNow.toMSecsSinceEpoch());
  EXPECT_EQ(QFileInfo(written->folder).absolutePath(), QFileInfo(parent.path()).absoluteFilePath());
  EXPECT_EQ(written->playsPath, written->folder + u"/pylo_plays_"_s + stamp + u".csv"_s);
  EXPECT_EQ(written->logPath, written->folder + u"/pylo_listening_"_s + stamp + u".json"_s);
  struct stat status {};
  ASSERT_EQ(::stat(QFile::encodeName(written->folder).constData(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0700u);
  QFile log(written->logPath);
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(log.readAll()), logJson(sampleLog(), kNow));

  const auto again = writeListeningExport(sampleLog(), rows(), kNow, parent.path());
  ASSERT_TRUE(again);
  EXPECT_NE(again->folder, written->folder) << "every export has a folder of its own";
}

TEST_F(ListeningExportFilesTest, AFolderThatCannotBeMadeIsAFailure) {
  const QString file = parent.filePath(u"not-a-folder"_s);
  QFile blocker(file);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const auto written = writeListeningExport({}, {}, kNow, file);
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error(), ListeningExportFailure::noFolder);
}

// Python's own csv and json modules read back what was written.
TEST_F(ListeningExportFilesTest, PythonsCsvAndJsonModulesReadTheFilesBack) {
  const QString python = QStandardPaths::findExecutable(u"python3"_s);
  PYLO_NEED(!python.isEmpty(), "python3");
  const auto written = writeListeningExport(sampleLog(), rows(), kNow, parent.path());
  ASSERT_TRUE(written);
  QProcess reader;
  reader.start(python, {u"-c"_s,
                        u"import csv,json,sys\n"
                        u"with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                        u"    rows = list(csv.reader(f))\n"
                        u"with open(sys.argv[2], encoding='utf-8') as f:\n"
                        u"    log = json.load(f)\n"
                        u"print(json.dumps({'rows': rows, 'keys': list(log), 'plays': log['plays'],"
                        u" 'sessions': log['sessions'], 'days': list(log['days']), 'v': log['v']}))\n"_s,
                        written->playsPath, written->logPath});
  ASSERT_TRUE(reader.waitForFinished(30000));
  ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
  const json::value read = json::parse(reader.readAllStandardOutput().toStdString());
  const json::value expected = json::parse(R"({
    "rows": [["ended_at", "track_id", "title", "artist", "album", "seconds"],
             ["2024-03-02T09:05:03.120", "local|b", "'=1+1", "Ann \"A\" Artist", "Hits, Vol. 2", "2"],
             ["2024-03-02T09:04:03.120", "local|gone", "", "", "", "0"],
             ["2024-03-02T09:03:03.120", "local|a", "Line\nBreak", "Bob", "Album", "120"]],
    "keys": ["v", "exportedAt", "days", "sessions", "plays", "playsTrimmed"],
    "plays": [{"t": "local|a \"quoted\"", "e": 1709280120000, "m": 120000},
              {"t": "local|b", "e": 1709280180000, "m": 60000}],
    "sessions": [{"s": 1709280000000, "e": 1709280180000}],
    "days": ["2024-03-01"],
    "v": 1})");
  EXPECT_EQ(read, expected) << json::serialize(read);
}

}  // namespace
}  // namespace pylo
