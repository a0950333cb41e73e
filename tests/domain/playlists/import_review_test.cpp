#include "domain/playlists/import_review.h"

#include <QFile>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "domain/playlists/import_match.h"
#include "support/needs.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

MissingSong row(const QString& title, const QString& artist, qint64 durationMs = 0) {
  MissingSong song;
  song.title = title;
  song.artist = artist;
  song.durationMs = durationMs;
  return song;
}

Track song(const QString& title, const QString& artist, qint64 durationMs = 0) {
  Track track;
  track.id = u"t"_s;
  track.title = title;
  track.artist = artist;
  track.durationMs = durationMs;
  return track;
}

struct ReasonCase {
  const char* name;
  MissingSong placeholder;
  Track track;
  int count;
  ReviewReason expected;
};

void PrintTo(const ReasonCase& c, std::ostream* os) { *os << c.name; }

class ReviewReasons : public testing::TestWithParam<ReasonCase> {};

TEST_P(ReviewReasons, FollowTheCheckOrder) {
  const ReasonCase& c = GetParam();
  EXPECT_EQ(reviewReason(c.placeholder, c.track, c.count), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReviewReasons,
    testing::Values(
        ReasonCase{"alone", row(u"Song"_s, u"Band"_s, 200000), song(u"Song"_s, u"Band"_s, 202400), 1,
                   {1, 2, ReviewWhy::same}},
        ReasonCase{"with two others", row(u"Song"_s, u"Band"_s, 200000), song(u"Song"_s, u"Band"_s, 202400), 3,
                   {3, 2, ReviewWhy::several}},
        ReasonCase{"3.4 s apart", row(u"Song"_s, u"Band"_s, 200000), song(u"Song"_s, u"Band"_s, 203400), 1,
                   {1, 3, ReviewWhy::same}},
        ReasonCase{"3.6 s apart", row(u"Song"_s, u"Band"_s, 200000), song(u"Song"_s, u"Band"_s, 203600), 1,
                   {1, 4, ReviewWhy::lengthDiffers}},
        ReasonCase{"unknown length", row(u"Song"_s, u"Band"_s, 0), song(u"Song"_s, u"Band"_s, 203600), 1,
                   {1, 0, ReviewWhy::same}},
        ReasonCase{"live against studio", row(u"Song (Live)"_s, u"Band"_s, 200000),
                   song(u"Song"_s, u"Band"_s, 200000), 1, {1, 0, ReviewWhy::version}},
        ReasonCase{"live whatever the lengths", row(u"Song (Live)"_s, u"Band"_s, 100000),
                   song(u"Song"_s, u"Band"_s, 200000), 1, {1, 100, ReviewWhy::version}},
        ReasonCase{"remaster is no other version", row(u"Song - Remastered 2011"_s, u"Band"_s, 200000),
                   song(u"Song"_s, u"Band"_s, 200000), 1, {1, 0, ReviewWhy::looseName}},
        ReasonCase{"no artist on the row", row(u"Song"_s, u""_s, 200000), song(u"Song"_s, u"Band"_s, 200000), 1,
                   {1, 0, ReviewWhy::noArtist}},
        ReasonCase{"length before no artist", row(u"Song"_s, u""_s, 200000), song(u"Song"_s, u"Band"_s, 210000),
                   1, {1, 10, ReviewWhy::lengthDiffers}},
        ReasonCase{"names a little apart", row(u"Song"_s, u"The Band & Friends"_s, 200000),
                   song(u"Song"_s, u"The Band"_s, 200000), 1, {1, 0, ReviewWhy::looseName}}));

TEST(SearchQuery, JoinsTrimmedArtistAndTitle) {
  EXPECT_EQ(searchQueryFor(row(u"  Song "_s, u" Band  "_s)), u"Band Song"_s);
  EXPECT_EQ(searchQueryFor(row(u"Song"_s, u"  "_s)), u"Song"_s);
  EXPECT_EQ(searchQueryFor(row(u""_s, u"Band"_s)), u"Band"_s);
}

struct AddressCase {
  const char* name;
  ListenService service;
  QString link;
  QString expected;
};

void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.name; }

class ListenAddresses : public testing::TestWithParam<AddressCase> {};

TEST_P(ListenAddresses, UseTheOwnLinkOnlyWhenItIsTheServices) {
  const AddressCase& c = GetParam();
  MissingSong placeholder = row(u"Song & Co"_s, u"Band"_s);
  placeholder.url = c.link;
  EXPECT_EQ(listenUrl(c.service, placeholder).toString(QUrl::FullyEncoded), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListenAddresses,
    testing::Values(
        AddressCase{"music host kept", ListenService::youTube, u" https://music.youtube.com/watch?v=abc "_s,
                    u"https://music.youtube.com/watch?v=abc"_s},
        AddressCase{"short link kept", ListenService::youTube, u"https://youtu.be/abc"_s, u"https://youtu.be/abc"_s},
        AddressCase{"plain http replaced", ListenService::youTube, u"http://www.youtube.com/watch?v=abc"_s,
                    u"https://www.youtube.com/results?search_query=Band%20Song%20%26%20Co"_s},
        AddressCase{"look-alike host replaced", ListenService::youTube, u"https://notyoutube.com/x"_s,
                    u"https://www.youtube.com/results?search_query=Band%20Song%20%26%20Co"_s},
        AddressCase{"spotify link kept", ListenService::spotify, u"https://open.spotify.com/track/1"_s,
                    u"https://open.spotify.com/track/1"_s},
        AddressCase{"spotify searches in the path", ListenService::spotify, u"https://youtu.be/abc"_s,
                    u"https://open.spotify.com/search/Band%20Song%20%26%20Co"_s},
        AddressCase{"apple music search", ListenService::appleMusic, u""_s,
                    u"https://music.apple.com/search?term=Band%20Song%20%26%20Co"_s}));

TEST(BuyAddresses, SearchTheStores) {
  const MissingSong both = row(u"Song"_s, u"Band"_s);
  EXPECT_EQ(buyUrl(BuyStore::bandcamp, both).toString(QUrl::FullyEncoded), u"https://bandcamp.com/search?q=Band%20Song"_s);
  EXPECT_EQ(buyUrl(BuyStore::bandcamp, row(u""_s, u"Band"_s)).toString(QUrl::FullyEncoded),
            u"https://bandcamp.com/search?q=Band"_s);
  EXPECT_EQ(buyUrl(BuyStore::qobuz, both, u"CH"_s, u"de"_s).toString(QUrl::FullyEncoded),
            u"https://www.qobuz.com/ch-de/search?q=Band%20Song"_s);
  EXPECT_EQ(buyUrl(BuyStore::iTunes, both).toString(QUrl::FullyEncoded),
            u"https://music.apple.com/search?term=Band%20Song"_s);
}

TEST(QobuzStorefront, ByLanguageThenCountry) {
  const std::vector<std::tuple<QString, QString, QString>> cases{
      {u"de"_s, u"CH"_s, u"ch-de"_s}, {u"de"_s, u"at"_s, u"at-de"_s}, {u"de"_s, u"fr"_s, u"de-de"_s},
      {u"en"_s, u"GB"_s, u"gb-en"_s}, {u"en"_s, u"ie"_s, u"ie-en"_s}, {u"en"_s, u"au"_s, u"au-en"_s},
      {u"en"_s, u"nz"_s, u"nz-en"_s}, {u"fr"_s, u"FR"_s, u"us-en"_s}, {u"en"_s, u""_s, u"us-en"_s}};
  for (const auto& [language, country, expected] : cases)
    EXPECT_EQ(qobuzStorefront(language, country), expected) << language.toStdString() << country.toStdString();
}

TEST(MissingListText, OneLineEachWithoutBreaks) {
  EXPECT_EQ(missingListText({row(u" Song\r\nTwo "_s, u"Band\n"_s), row(u"Alone"_s, u" "_s)}),
            u"Band - Song Two\nAlone\n"_s);
  EXPECT_EQ(missingListText({}), QString());
}

QList<MissingSong> csvRows() {
  MissingSong formula = row(u"=SUM(A1)"_s, u"+Band"_s, 59500);
  formula.album = u"-Album"_s;
  formula.isrc = u"us-abc-12-34567"_s;
  formula.url = u"@link"_s;
  MissingSong quoted = row(u"Hello, \"World\""_s, u"\tTabbed"_s, 3723000);
  quoted.album = u"Line\nBreak"_s;
  return {formula, quoted, row(u"Plain"_s, u""_s, 0)};
}

TEST(MissingListCsv, GuardsFormulasQuotesAndLengths) {
  const QString csv = missingListCsv(csvRows());
  const QString isrc = normalizeIsrc(u"us-abc-12-34567"_s);
  EXPECT_EQ(csv, u"Title,Artist,Album,ISRC,Length,Link\r\n"_s
                 u"'=SUM(A1),'+Band,'-Album,"_s + isrc + u",1:00,'@link\r\n"_s
                 u"\"Hello, \"\"World\"\"\",Tabbed,\"Line\nBreak\",,62:03,\r\n"_s
                 u"Plain,,,,,\r\n"_s);
  EXPECT_EQ(missingListCsv({}), u"Title,Artist,Album,ISRC,Length,Link\r\n"_s);
}

TEST(MissingListCsv, ReadsBackWithPythonsCsvModule) {
  const QString python = QStandardPaths::findExecutable(u"python3"_s);
  PYLO_NEED(!python.isEmpty(), "python3");
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile file(dir.filePath(u"list.csv"_s));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(missingListCsv(csvRows()).toUtf8());
  file.close();
  QProcess reader;
  reader.start(python, {u"-c"_s,
                        u"import csv,json,sys\n"
                        u"with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                        u"    print(json.dumps(list(csv.reader(f))))\n"_s,
                        file.fileName()});
  ASSERT_TRUE(reader.waitForFinished(30000));
  ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
  const QString rows = QString::fromUtf8(reader.readAllStandardOutput()).trimmed();
  EXPECT_TRUE(rows.startsWith(u"[[\"Title\", \"Artist\", \"Album\", \"ISRC\", \"Length\", \"Link\"], [\"'=SUM(A1)\""_s))
      << rows.toStdString();
  EXPECT_TRUE(rows.contains(u"[\"Hello, \\\"World\\\"\", \"Tabbed\""_s))
      << rows.toStdString();
  EXPECT_TRUE(rows.contains(u"\"Line\\nBreak\", \"\", \"62:03\""_s)) << rows.toStdString();
  EXPECT_TRUE(rows.endsWith(u"[\"Plain\", \"\", \"\", \"\", \"\", \"\"]]"_s)) << rows.toStdString();
}

TEST(MissingListFileName, KeepsWhatIsSafe) {
  EXPECT_EQ(missingListFileName(u"///"_s), u"Missing"_s);
  EXPECT_EQ(missingListFileName(u"..."_s), u"Missing"_s);
  EXPECT_EQ(missingListFileName(u" _ \t"_s), u"Missing"_s);
  EXPECT_EQ(missingListFileName(u"Road: trip"_s), u"Road_ trip"_s);
  EXPECT_EQ(missingListFileName(u"..hidden"_s), u"hidden"_s);
  EXPECT_EQ(missingListFileName(u"a*b?c\"d<e>f|g\x01h\x7Fi\\j"_s), u"a_b_c_d_e_f_g_h_i_j"_s);
}

}  // namespace
}  // namespace pylo
