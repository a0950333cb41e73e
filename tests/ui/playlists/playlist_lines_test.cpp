#include <gtest/gtest.h>

#include "playlists_fixture.h"
#include "ui/playlists/playlist_lines.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::missingA;
using test::missingSong;
using test::playlistSong;
using test::missingB;

struct LinesTest : ::testing::Test {
  QHash<QString, TrackPtr> songs{{u"s1"_s, playlistSong(u"s1"_s, u"One"_s)},
                                 {u"s2"_s, playlistSong(u"s2"_s, u"Two"_s)},
                                 {u"cat"_s, playlistSong(u"cat"_s, u"Preview"_s, 30'000, u"deezer"_s)}};
  TrackLookup tracks = [this](const QString& id) { return songs.value(id); };
  MissingLookup missing = [](const QString& id) -> std::optional<MissingSong> {
    if (id == missingA) {
      MissingSong song = missingSong(u"Gone"_s, u"Someone"_s, 200'000);
      song.album = u"Lost"_s;
      song.isrc = u"GB0000000001"_s;
      song.source = ImportSource::spotify;
      song.sourceId = u"sp1"_s;
      song.url = u"https://example.invalid/sp1"_s;
      return song;
    }
    return std::nullopt;
  };
};

TEST_F(LinesTest, ShowsSongsAndRecordedPlaceholdersInEntryOrderAndSkipsTheRest) {
  const QList<PlaylistLine> lines =
      playlistLines({u"s1"_s, missingA, u"gone"_s, missingB, u"s2"_s, u"s1"_s}, tracks, missing);
  ASSERT_EQ(lines.size(), 4);
  QStringList keys;
  for (const PlaylistLine& line : lines) keys.append(line.key());
  EXPECT_EQ(keys, (QStringList{u"s1#1"_s, missingA + u"#1"_s, u"s2#1"_s, u"s1#2"_s}));
  EXPECT_EQ(lines[1].entry, 1);
  EXPECT_TRUE(lines[1].placeholder());
  EXPECT_EQ(lines[2].entry, 4);
  // Rows count track lines only: the placeholder has none.
  EXPECT_EQ(lines[2].row, 1);
  EXPECT_EQ(lines[3].row, 2);
  EXPECT_EQ(tracksOf(lines).size(), 3);
}

TEST_F(LinesTest, ARemovalFallsBackToTheFirstIndexOfTheSong) {
  const QStringList ids{u"s1"_s, u"s2"_s, u"s1"_s};
  EXPECT_EQ(entryToRemove(ids, 2, u"s1"_s), 2);
  // The entries moved under the row: its index now holds another song.
  EXPECT_EQ(entryToRemove(ids, 1, u"s1"_s), 0);
  EXPECT_EQ(entryToRemove(ids, 7, u"s2"_s), 1);
  EXPECT_EQ(entryToRemove(ids, 0, u"s9"_s), std::nullopt);
  const QList<std::pair<int, QString>> pairs = entriesOf(ids, {u"s1"_s});
  EXPECT_EQ(pairs, (QList<std::pair<int, QString>>{{0, u"s1"_s}, {2, u"s1"_s}}));
}

struct FileNameCase {
  QString name;
  QString file;
};

class PlaylistFileName : public ::testing::TestWithParam<FileNameCase> {};

TEST_P(PlaylistFileName, KeepsOnlyAsciiLettersDigitsUnderscoresSpacesAndHyphens) {
  EXPECT_EQ(playlistFileName(GetParam().name), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(Names, PlaylistFileName,
                         ::testing::Values(FileNameCase{u"Road trip"_s, u"Road trip"_s},
                                           FileNameCase{u"a/b:c.d!"_s, u"a_b_c_d_"_s},
                                           FileNameCase{u"Caf\u00E9 \u00FCber-2_x"_s, u"Caf_ _ber-2_x"_s},
                                           FileNameCase{u"\U0001F3B5"_s, u"__"_s}));

TEST(CoverFileName, NamesThePlaylistAndTheMoment) {
  EXPECT_EQ(coverFileName(12, 1'700'000'000'123), u"p12-1700000000123.img"_s);
}

TEST_F(LinesTest, ExportsSongsAndPlaceholderRecordsButNotUnknownEntries) {
  const QList<ImportedSong> rows = exportRows({u"s1"_s, u"cat"_s, u"gone"_s, missingA}, tracks, missing);
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[0].title, u"One"_s);
  EXPECT_EQ(rows[0].durationMs, 180'000);
  EXPECT_EQ(rows[0].source, ImportSource::file);
  // A catalogue preview goes out without its length.
  EXPECT_EQ(rows[1].durationMs, 0);
  EXPECT_EQ(rows[2].title, u"Gone"_s);
  EXPECT_EQ(rows[2].album, u"Lost"_s);
  EXPECT_EQ(rows[2].durationMs, 200'000);
  EXPECT_EQ(rows[2].isrc, u"GB0000000001"_s);
  EXPECT_EQ(rows[2].source, ImportSource::spotify);
  EXPECT_EQ(rows[2].sourceId, u"sp1"_s);
  EXPECT_EQ(rows[2].url, u"https://example.invalid/sp1"_s);
}

TEST(PlaceholderTexts, LeaveABlankArtistOut) {
  EXPECT_EQ(placeholderSubtitle(missingSong(u"Gone"_s, u"Someone"_s)), u"Someone \u00B7 Not on this device"_s);
  EXPECT_EQ(placeholderSubtitle(missingSong(u"Gone"_s, u"  "_s)), u"Not on this device"_s);
  EXPECT_EQ(placeholderSpoken(missingSong(u"Gone"_s, u"Someone"_s)), u"Gone, Someone, Not on this device"_s);
  EXPECT_EQ(placeholderSpoken(missingSong(u"Gone"_s, {})), u"Gone, Not on this device"_s);
}

}  // namespace
}  // namespace pylo
