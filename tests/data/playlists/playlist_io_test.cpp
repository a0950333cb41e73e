#include "data/playlists/playlist_io.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "data/playlists/playlist_readers.h"
#include "domain/playlists/csv_guard.h"
#include "support/async.h"
#include "support/files.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using namespace PlaylistIo;

ImportedPlaylist only(const QString& name, const QString& text) {
  const QList<ImportedPlaylist> read = parseAll(name, text);
  EXPECT_EQ(read.size(), 1) << name.toStdString();
  return read.isEmpty() ? ImportedPlaylist{} : read.first();
}

// Runs a Python snippet with the reference modules; its standard output is the answer.
QByteArray python(const QString& script, const QByteArray& input) {
  const QString exe = QStandardPaths::findExecutable(u"python3"_s);
  EXPECT_FALSE(exe.isEmpty()) << "python3 is one of the test tools";
  QProcess process;
  process.start(exe, {u"-c"_s, script});
  EXPECT_TRUE(process.waitForStarted(10000));
  process.write(input);
  process.closeWriteChannel();
  EXPECT_TRUE(process.waitForFinished(20000));
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  return process.readAllStandardOutput();
}

TEST(PlaylistM3u, ReadsExtendedInfoRelativeAndAbsolutePathsWithWindowsLineEnds) {
  const QString text =
      u"#EXTM3U\r\n#EXTINF:215,Queen - Bohemian Rhapsody\r\nMusic/Queen/01 Bohemian Rhapsody.mp3\r\n"
      u"\r\n#EXTINF:-1,Radio Stream\r\nhttp://example.test/stream\r\n"
      u"C:\\Users\\ana\\Music\\Nina Simone - Feeling Good.flac\r\n"
      u"#EXTINF:12.5,\r\n/home/ana/Music/track.ogg\r\n"_s;
  const ImportedPlaylist list = only(u"/tmp/Road Trip.m3u8"_s, text);
  EXPECT_EQ(list.name, u"Road Trip"_s);
  ASSERT_EQ(list.songs.size(), 4);
  EXPECT_EQ(list.rows, 4);
  EXPECT_EQ(list.songs[0].title, u"Bohemian Rhapsody"_s);
  EXPECT_EQ(list.songs[0].artist, u"Queen"_s);
  EXPECT_EQ(list.songs[0].durationMs, 215000);
  EXPECT_EQ(list.songs[0].path, u"Music/Queen/01 Bohemian Rhapsody.mp3"_s);
  EXPECT_EQ(list.songs[1].title, u"Radio Stream"_s);
  EXPECT_EQ(list.songs[1].durationMs, 0);
  EXPECT_EQ(list.songs[2].title, u"Nina Simone - Feeling Good"_s);
  EXPECT_EQ(list.songs[2].artist, u""_s);
  EXPECT_EQ(list.songs[2].path, u"C:\\Users\\ana\\Music\\Nina Simone - Feeling Good.flac"_s);
  EXPECT_EQ(list.songs[3].title, u"track"_s);
  EXPECT_EQ(list.songs[3].durationMs, 12500);
  EXPECT_EQ(only(u"a.m3u"_s, u"#EXTINF:1e300,Long\na.mp3\n"_s).songs[0].durationMs, 0);
  for (const ImportedSong& song : list.songs) EXPECT_EQ(song.source, ImportSource::file);
}

TEST(PlaylistM3u, NoEntriesIsNoPlaylist) {
  EXPECT_TRUE(parseAll(u"a.m3u"_s, u"#EXTM3U\n#EXTINF:10,Only info\n"_s).isEmpty());
}

TEST(PlaylistText, ReadsNumberedListsAndSeparators) {
  const QString text =
      u"# my list\n12. Nina Simone \u2013 Feeling Good\n3) Queen - Bohemian Rhapsody\nAC-DC\n"
      u"Artist -Title stays whole\nSolo Title - \n\n  \u0661\u0662. Kept digits - Song\n"_s;
  const ImportedPlaylist list = only(u"mix.txt"_s, text);
  ASSERT_EQ(list.songs.size(), 6);
  EXPECT_EQ(list.songs[0].artist, u"Nina Simone"_s);
  EXPECT_EQ(list.songs[0].title, u"Feeling Good"_s);
  EXPECT_EQ(list.songs[1].artist, u"Queen"_s);
  EXPECT_EQ(list.songs[2].title, u"AC-DC"_s);
  EXPECT_EQ(list.songs[3].title, u"Artist -Title stays whole"_s);
  EXPECT_EQ(list.songs[4].title, u"Solo Title -"_s);
  // Arabic-Indic digits are no list number.
  EXPECT_EQ(list.songs[5].artist, u"\u0661\u0662. Kept digits"_s);
}

TEST(PlaylistText, JsonInATextFileIsReadAsLines) {
  const ImportedPlaylist list = only(u"songs.txt"_s, u"{\"pylopl\":1,\"name\":\"x\",\"songs\":[{\"title\":\"a\"}]}"_s);
  EXPECT_EQ(list.name, u"songs"_s);
  EXPECT_EQ(list.songs.size(), 1);
}

TEST(PlaylistTable, ReadsASpreadsheetExportWithBomAndSemicolons) {
  // As a spreadsheet writes it: BOM, ';', CRLF, quoted cells, a guarded formula and German headers.
  const QByteArray bytes =
      "\xEF\xBB\xBFTitel;K\xC3\xBCnstler;Album;Dauer;ISRC\r\n"
      "\"Bohemian Rhapsody\";Queen;\"A Night at the Opera\";5:55;GBUM71029604\r\n"
      "'=SUM(A1);\"Sem;colon\";;225,5;\r\n"
      ";Nobody;;;\r\n"
      "\"Line\nBreak\";\"Say \"\"hi\"\"\";;3:45;\r\n";
  const ImportedPlaylist list = only(u"Export.CSV"_s, decode(bytes, u"Export.CSV"_s, false));
  EXPECT_EQ(list.name, u"Export"_s);
  ASSERT_EQ(list.songs.size(), 3);
  EXPECT_EQ(list.rows, 3);
  EXPECT_EQ(list.skipped, 1);
  EXPECT_EQ(list.songs[0].artist, u"Queen"_s);
  EXPECT_EQ(list.songs[0].album, u"A Night at the Opera"_s);
  EXPECT_EQ(list.songs[0].durationMs, 355000);
  EXPECT_EQ(list.songs[0].isrc, u"GBUM71029604"_s);
  EXPECT_EQ(list.songs[1].title, u"=SUM(A1)"_s);
  EXPECT_EQ(list.songs[1].artist, u"Sem;colon"_s);
  EXPECT_EQ(list.songs[1].durationMs, 225500);
  EXPECT_EQ(list.songs[2].title, u"Line\nBreak"_s);
  EXPECT_EQ(list.songs[2].artist, u"Say \"hi\""_s);
}

TEST(PlaylistTable, ReadsTabsAndTrackIds) {
  const QString id = u"4uLU6hMCjMI75M1A2tKUQC"_s;
  const QString text = u"Track Name\tArtist Name(s)\tTrack URI\tTrack Duration (ms)\tURL\n"
                       u"Never\tRick\tspotify:track:"_s + id + u"\t213573\thttp://x.test/a\n"
                       u"Other\tSomeone\tspotify:track:short\t225\thttp://x.test/b\n"_s;
  const ImportedPlaylist list = only(u"liked.tsv"_s, text);
  ASSERT_EQ(list.songs.size(), 2);
  EXPECT_EQ(list.songs[0].source, ImportSource::spotifyFile);
  EXPECT_EQ(list.songs[0].sourceId, u"spotify:track:"_s + id);
  EXPECT_EQ(list.songs[0].url, u"https://open.spotify.com/track/"_s + id);
  EXPECT_EQ(list.songs[0].durationMs, 213573);
  EXPECT_EQ(list.songs[1].source, ImportSource::file);
  EXPECT_EQ(list.songs[1].sourceId, u""_s);
  EXPECT_EQ(list.songs[1].url, u"http://x.test/b"_s);
  EXPECT_EQ(list.songs[1].durationMs, 225);
}

TEST(PlaylistTable, HeaderWordsOfEveryLanguage) {
  const QList<std::pair<QString, QString>> headers = {
      {u"Şarkı Adı,Sanatçı"_s, u"Sanatçı"_s}, {u"Название,Исполнитель"_s, u"Исполнитель"_s},
      {u"Mahnı,İfaçı"_s, u"İfaçı"_s},         {u"Song,Interpret"_s, u"Interpret"_s},
      {u"Titel,Künstler"_s, u"Künstler"_s},  {u"Başlık,Artist(s)"_s, u"Artist(s)"_s}};
  for (const auto& [header, artistWord] : headers) {
    const ImportedPlaylist list = only(u"t.csv"_s, header + u"\nSong A,Singer B\n"_s);
    ASSERT_EQ(list.songs.size(), 1) << header.toStdString();
    EXPECT_EQ(list.songs[0].artist, u"Singer B"_s) << artistWord.toStdString();
  }
  EXPECT_TRUE(parseAll(u"t.csv"_s, u"Foo,Bar\nSong A,Singer B\n"_s).isEmpty());
}

TEST(PlaylistTable, SeparatorSniffedOutsideQuotes) {
  EXPECT_EQ(readers::sniffSeparator(u"\"a,b\";c;d\n1,2,3,4,5"_s), u';');
  EXPECT_EQ(readers::sniffSeparator(u"a\tb\tc,d"_s), u'\t');
  EXPECT_EQ(readers::sniffSeparator(u"a;b,c\tx"_s), u',');
  EXPECT_EQ(readers::sniffSeparator(u"plain"_s), u',');
}

struct DurationCase {
  QString text;
  bool milliseconds;
  qint64 expected;
};

class TableDuration : public testing::TestWithParam<DurationCase> {};

TEST_P(TableDuration, Reads) {
  EXPECT_EQ(readers::durationMs(GetParam().text, GetParam().milliseconds), GetParam().expected)
      << GetParam().text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cells, TableDuration,
                         testing::Values(DurationCase{u"3:45"_s, false, 225000}, DurationCase{u"1:02:03"_s, false, 3723000},
                                         DurationCase{u"3:45.5"_s, false, 225500}, DurationCase{u"225"_s, false, 225000},
                                         DurationCase{u"240000"_s, false, 240000}, DurationCase{u"225,5"_s, false, 225500},
                                         DurationCase{u"-5"_s, false, 0}, DurationCase{u"long"_s, false, 0},
                                         DurationCase{u"3:-1"_s, false, 0}, DurationCase{u""_s, false, 0},
                                         DurationCase{u"225"_s, true, 225}, DurationCase{u"1e300"_s, false, 0}, DurationCase{u"\u0663:\u0664\u0665"_s, false, 0}));

TEST(PlaylistTable, GuardedCellsReadBack) {
  for (const QString& cell : {u"=HYPERLINK(\"x\")"_s, u"+1"_s, u"-2"_s, u"@me"_s, u"\tx"_s, u"\rx"_s, u"plain"_s, u"'quoted"_s}) {
    EXPECT_EQ(readers::unguard(guardCsvCell(cell)), cell) << cell.toStdString();
    if (!cell.startsWith(u'p') && !cell.startsWith(u'\'')) EXPECT_TRUE(guardCsvCell(cell).startsWith(u'\''));
  }
  EXPECT_EQ(guardCsvCell(u""_s), u""_s);
}

TEST(PlaylistTable, Unguard) {
  EXPECT_EQ(readers::unguard(u"'=1+2"_s), u"=1+2"_s);
  EXPECT_EQ(readers::unguard(u"'@here"_s), u"@here"_s);
  EXPECT_EQ(readers::unguard(u"'\tx"_s), u"\tx"_s);
  EXPECT_EQ(readers::unguard(u"'Tis"_s), u"'Tis"_s);
  EXPECT_EQ(readers::unguard(u"'"_s), u"'"_s);
}

TEST(PlaylistTable, CellsAgreeWithPythonsCsvModule) {
  const QByteArray written = python(
      u"import csv,sys\nw=csv.writer(sys.stdout,delimiter=';',lineterminator='\\r\\n')\n"
      u"w.writerow(['Title','Artist'])\n"
      u"w.writerow(['Say \"hi\"','a;b'])\nw.writerow(['multi\\nline',' padded '])\nw.writerow(['x,y',''])\n"_s,
      {});
  QList<QStringList> rows;
  QStringList row;
  readers::scanCsv(
      QString::fromUtf8(written), u';', [&](qsizetype, QString&& cell) { row.append(std::move(cell)); },
      [&](bool blank) {
        if (!blank) rows.append(row);
        row.clear();
      });
  const QByteArray expected = python(
      u"import csv,sys,json\nprint(json.dumps(list(csv.reader(sys.stdin.read().splitlines(True),delimiter=';'))))"_s,
      written);
  QJsonArray ours;
  for (const QStringList& row : rows) ours.append(QJsonArray::fromStringList(row));
  EXPECT_EQ(QJsonDocument(ours), QJsonDocument::fromJson(expected));
}

// A row of very many cells: only the named columns are kept, wherever they stand.
TEST(PlaylistTable, AHugeRowKeepsOnlyTheNamedCells) {
  QString text = u"title"_s + QString(u",x"_s).repeated(100000) + u",artist\n"_s;
  text += u"Song"_s + QString(u",junk"_s).repeated(100000) + u",Someone\n"_s;
  const ImportedPlaylist list = only(u"wide.csv"_s, text);
  ASSERT_EQ(list.songs.size(), 1);
  EXPECT_EQ(list.songs[0].title, u"Song"_s);
  EXPECT_EQ(list.songs[0].artist, u"Someone"_s);
  EXPECT_TRUE(parseAll(u"row.csv"_s, QString(u"a,"_s).repeated(200000)).isEmpty());
}

TEST(PlaylistTable, CapsAtTenThousandSongsAndCountsEveryRow) {
  QString text = u"title,artist\n"_s;
  for (int i = 0; i < 12000; ++i) text += u"Song "_s + QString::number(i) + u",A\n"_s;
  text += u",no title\n"_s;
  const ImportedPlaylist list = only(u"big.csv"_s, text);
  EXPECT_EQ(list.songs.size(), ImportedPlaylist::kMaxSongs);
  EXPECT_EQ(list.rows, 12000);
  EXPECT_EQ(list.skipped, 1);
  EXPECT_EQ(list.songs.last().title, u"Song 9999"_s);
}

TEST(PlaylistExport, AccountExportWithTrackAndLocalItems) {
  const QString text = uR"({"playlists":[
    {"name":"  Morning  ","items":[
      {"track":{"trackName":"Never","artistName":"Rick","albumName":"Whenever",
                "trackUri":"spotify:track:4uLU6hMCjMI75M1A2tKUQC"}},
      {"localTrack":{"uri":"spotify:local:Nina+Simone:I+Put+a+Spell:Feeling%20Good:215"}},
      {"localTrack":{"uri":"spotify:local:A:B::10"}},
      {"episode":{"name":"x"}}, 7]},
    {"name":"","tracks":[{"trackName":"Only"}]},
    {"name":"Empty","items":[]},
    {"name":"No list"}]})"_s;
  const QList<ImportedPlaylist> lists = parseAll(u"Playlist1.json"_s, text);
  ASSERT_EQ(lists.size(), 2);
  const ImportedPlaylist& morning = lists[0];
  EXPECT_EQ(morning.name, u"Morning"_s);
  ASSERT_EQ(morning.songs.size(), 2);
  EXPECT_EQ(morning.skipped, 3);
  EXPECT_EQ(morning.songs[0].sourceId, u"spotify:track:4uLU6hMCjMI75M1A2tKUQC"_s);
  EXPECT_EQ(morning.songs[0].url, u"https://open.spotify.com/track/4uLU6hMCjMI75M1A2tKUQC"_s);
  EXPECT_EQ(morning.songs[0].album, u"Whenever"_s);
  EXPECT_EQ(morning.songs[1].title, u"Feeling Good"_s);
  EXPECT_EQ(morning.songs[1].artist, u"Nina Simone"_s);
  EXPECT_EQ(morning.songs[1].album, u"I Put a Spell"_s);
  EXPECT_EQ(morning.songs[1].durationMs, 215000);
  EXPECT_EQ(morning.songs[1].sourceId, u""_s);
  for (const ImportedSong& song : morning.songs) EXPECT_EQ(song.source, ImportSource::spotifyFile);
  EXPECT_EQ(lists[1].name, u"Playlist1"_s);
}

TEST(PlaylistExport, RootArrayAndBrokenJson) {
  EXPECT_EQ(parseAll(u"x.json"_s, u"[{\"name\":\"A\",\"items\":[{\"title\":\"t\"}]},{\"name\":\"B\",\"items\":[]}]"_s).size(), 1);
  EXPECT_TRUE(parseAll(u"x.json"_s, u"{\"playlists\":[{\"name\":"_s).isEmpty());
  // No extension: the JSON road is taken on the text's first character.
  EXPECT_EQ(parseAll(u"download"_s, u"  [{\"items\":[{\"title\":\"t\"}]}]"_s).size(), 1);
  EXPECT_TRUE(parseAll(u"download"_s, u"just words"_s).isEmpty());
}

TEST(PlaylistOwnFormat, RoundTripsAndAgreesWithPythonsJson) {
  const QList<ImportedSong> rows = {{u"Say \"hi\"\\ \u00e9"_s, u"Art\nist"_s, {}, 215000},
                                    {u"Sans artist"_s, {}, {}, 0},
                                    {u"Tab\there \u2028"_s, u"\U0001F3B5"_s, {}, 1}};
  const QString text = exportPyloplRows(u"Road / Trip"_s, rows);
  EXPECT_TRUE(text.startsWith(u"{\"pylopl\":1,\"name\":\"Road / Trip\",\"songs\":[{\"title\":"_s));
  const ImportedPlaylist back = only(u"x.pylopl"_s, text);
  EXPECT_EQ(back.name, u"Road / Trip"_s);
  ASSERT_EQ(back.songs.size(), rows.size());
  for (qsizetype i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(back.songs[i].title, rows[i].title);
    EXPECT_EQ(back.songs[i].artist, rows[i].artist);
    EXPECT_EQ(back.songs[i].durationMs, rows[i].durationMs);
  }
  // Python reads the same values and keeps the key order.
  const QByteArray seen = python(
      u"import json,sys\nd=json.loads(sys.stdin.read())\nprint(list(d.keys()), [list(s.keys()) for s in d['songs']][0],"
      u" d['songs'][0]['title']=='Say \"hi\"\\\\ \\u00e9', d['songs'][2]['artist']=='\\U0001F3B5')"_s,
      text.toUtf8());
  EXPECT_EQ(seen.trimmed(), "['pylopl', 'name', 'songs'] ['title', 'artist', 'durationMs'] True True");
}

TEST(PlaylistOwnFormat, WrongShapesFallThrough) {
  EXPECT_TRUE(parseAll(u"list.json"_s, u"{\"pylopl\":1,\"name\":\"n\",\"songs\":[]}"_s).isEmpty());
  EXPECT_TRUE(parseAll(u"list.json"_s, u"{\"pylopl\":2,\"name\":\"n\",\"songs\":[{\"title\":\"a\"}]}"_s).isEmpty());
  EXPECT_TRUE(parseAll(u"l.pylopl"_s, u"{\"pylopl\":1,\"songs\":[{\"title\":5}]}"_s).isEmpty());
  EXPECT_TRUE(parseAll(u"l.pylopl"_s, u"{\"pylopl\":1,\"name\":3,\"songs\":[{\"title\":\"a\"}]}"_s).isEmpty());
  const ImportedPlaylist list =
      only(u"dir/My List.pylopl"_s, u"{\"pylopl\":1,\"name\":\" \",\"songs\":[{\"title\":\"a\",\"durationMs\":1.9,\"x\":1},"
                                    u"{\"title\":\"\"},3,{\"title\":\"b\",\"durationMs\":\"9\"},{\"title\":\"c\",\"durationMs\":1e300}]}"_s);
  EXPECT_EQ(list.name, u"My List"_s);
  ASSERT_EQ(list.songs.size(), 3);
  EXPECT_EQ(list.songs[0].durationMs, 1);
  EXPECT_EQ(list.songs[1].durationMs, 0);
  EXPECT_EQ(list.songs[2].durationMs, 0);
}

struct DecodeCase {
  const char* label;
  QByteArray bytes;
  QString name;
  bool truncated;
  QString expected;
};

class PlaylistDecode : public testing::TestWithParam<DecodeCase> {};

TEST_P(PlaylistDecode, Decodes) {
  EXPECT_EQ(decode(GetParam().bytes, GetParam().name, GetParam().truncated), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fallbacks, PlaylistDecode,
    testing::Values(DecodeCase{"utf8", "Bj\xC3\xB6rk", u"a.m3u"_s, false, u"Björk"_s},
                    DecodeCase{"bomKept", "\xEF\xBB\xBFx", u"a.csv"_s, false, u"\uFEFFx"_s},
                    DecodeCase{"latin1List", "Bj\xF6rk - J\xF3ga", u"a.M3U"_s, false, u"Björk - Jóga"_s},
                    DecodeCase{"latin1Text", "caf\xE9", u"a.txt"_s, false, u"café"_s},
                    DecodeCase{"truncatedLatin1", "caf\xE9\nx\xE9", u"a.txt"_s, true, u"café"_s},
                    DecodeCase{"jsonReplaces", "{\"a\":\"\xFF\"}", u"a.JSON"_s, false, u"{\"a\":\"\uFFFD\"}"_s},
                    DecodeCase{"ownReplaces", "\xC3(", u"a.pylopl"_s, false, u"\uFFFD("_s},
                    DecodeCase{"truncatedCut", "one\ntwo\nthr", u"a.txt"_s, true, u"one\ntwo"_s},
                    DecodeCase{"truncatedNoLineFeed", "\nabc", u"a.txt"_s, true, u"\nabc"_s},
                    DecodeCase{"truncatedHalfCharacter", "ok\n\xC3", u"a.txt"_s, true, u"ok"_s}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.label); });

TEST(PlaylistRead, ReadsALatin1FileFromDisk) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"old.m3u"_s);
  test::putFile(path, "#EXTINF:100,Mot\xF6rhead - Ace of Spades\nace.mp3\n");
  const auto text = test::await(readFile(path, u"old.m3u"_s));
  ASSERT_TRUE(text.has_value());
  const ImportedPlaylist list = only(u"old.m3u"_s, text.value());
  ASSERT_EQ(list.songs.size(), 1);
  EXPECT_EQ(list.songs[0].artist, u"Motörhead"_s);
}

TEST(PlaylistRead, MissingFileIsAFailure) {
  QTemporaryDir dir;
  const auto text = test::await(readFile(dir.filePath(u"none.m3u"_s), u"none.m3u"_s));
  ASSERT_FALSE(text.has_value());
  EXPECT_FALSE(text.error().message.isEmpty());
}

TEST(PlaylistRead, ReadsOnlyTheByteCapCutAtALineEnd) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"huge.m3u"_s);
  QByteArray line = "/music/Artist/A song title that fills the line well enough.flac\n";
  QByteArray bytes;
  bytes.reserve(kMaxBytes + 4 * 1024 * 1024);
  while (bytes.size() < kMaxBytes + 3 * 1024 * 1024) bytes += line;
  test::putFile(path, bytes);
  const auto text = test::await(readFile(path, u"huge.m3u"_s));
  ASSERT_TRUE(text.has_value());
  const qsizetype expected = QByteArrayView(bytes).first(kMaxBytes).lastIndexOf('\n');
  EXPECT_EQ(text.value().size(), expected);
  const ImportedPlaylist list = only(u"huge.m3u"_s, text.value());
  EXPECT_EQ(list.songs.size(), ImportedPlaylist::kMaxSongs);
  EXPECT_EQ(list.rows, (expected + 1) / line.size());
}

TEST(PlaylistParse, CutsOversizedTextAtALineEnd) {
  // Lines of 1 MiB: the cut keeps the lines that end before the character cap.
  const QString line = QString(1 << 20, u'x') + u"\n"_s;
  const QString lines = u"\uFEFF"_s + line.repeated(25);
  const ImportedPlaylist list = only(u"a.m3u"_s, lines);
  EXPECT_EQ(list.rows, int(kMaxBytes >> 20) - 1);
  // Without a line end the text is cut at the cap itself.
  const ImportedPlaylist one = only(u"a.m3u"_s, QString(int(kMaxBytes) + 50, u'y'));
  EXPECT_EQ(one.songs.first().path->size(), kMaxBytes);
}

TEST(PlaylistParse, RandomBytesNeverBreakAReader) {
  QRandomGenerator random(5);
  for (const QString& name : {u"a.m3u"_s, u"a.csv"_s, u"a.tsv"_s, u"a.txt"_s, u"a.json"_s, u"a.pylopl"_s, u"a"_s}) {
    for (int round = 0; round < 20; ++round) {
      QByteArray bytes(4096, Qt::Uninitialized);
      for (char& b : bytes) b = char(random.bounded(256));
      // Some structure for the readers to trip over.
      bytes.prepend(round % 2 ? "title;artist\n\"" : "{\"playlists\":[{\"items\":[");
      for (const ImportedPlaylist& list : parseAll(name, decode(bytes, name, round % 3 == 0))) {
        EXPECT_LE(list.songs.size(), ImportedPlaylist::kMaxSongs);
        for (const ImportedSong& song : list.songs) EXPECT_FALSE(song.title.isEmpty());
      }
    }
  }
}

TEST(PlaylistParse, UnknownKindsAndDamageNeverFail) {
  EXPECT_TRUE(parseAll(u"a.mp3"_s, u"Artist - Title"_s).isEmpty());
  EXPECT_TRUE(parseAll(u"a.csv"_s, u""_s).isEmpty());
  const QString damaged = u"title,artist\n\"unterminated,x\nok,y\n"_s;
  EXPECT_LE(parseAll(u"a.csv"_s, damaged).size(), 1);
}

}  // namespace
}  // namespace pylo
