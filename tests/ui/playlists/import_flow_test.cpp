#include "ui/playlists/import_flow.h"

#include <gtest/gtest.h>

#include "l10n/messages.h"
#include "support/async.h"
#include "import_fixture.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::libraryTrack;

const QString threeRows = u"#EXTM3U\r\n"
                          u"#EXTINF:200,Band - Alpha\r\n/music/alpha.mp3\r\n"
                          u"#EXTINF:180,Band - Bravo\r\n/music/bravo.mp3\r\n"
                          u"#EXTINF:240,Nobody - Nowhere\r\n/music/nowhere.mp3\r\n"_s;

const QString threePlaylists =
    uR"({"playlists": [
  {"name": "Morning", "items": [{"track": {"trackName": "Alpha", "artistName": "Band"}}]},
  {"name": "Evening", "items": [{"track": {"trackName": "Bravo", "artistName": "Band"}},
                                {"track": {"trackName": "Nowhere", "artistName": "Nobody"}}]},
  {"name": "Night", "items": [{"track": {"trackName": "Charlie", "artistName": "Band"}}]}
]})"_s;

// The file import over fakes that record what the flow asked and did.
class ImportFlow : public test::PlaylistsFixture {
 protected:
  void SetUp() override {
    addTracks({libraryTrack(u"a"_s, u"Alpha"_s, u"Band"_s, 200000), libraryTrack(u"b"_s, u"Bravo"_s, u"Band"_s, 180000)});
  }

  ImportFlowPorts ports() {
    ImportFlowPorts p;
    p.pickFile = [this]() -> QCoro::Task<QString> { co_return QString(picked); };
    p.readFile = [this](QString path, QString name) -> QCoro::Task<Expected<QString, PlaylistReadFailure>> {
      readAs = {path, name};
      if (readFailure) co_return Unexpected(PlaylistReadFailure{*readFailure});
      co_return QString(fileText);
    };
    p.whichPlaylist = [this](QList<ImportedPlaylist> offered) -> QCoro::Task<std::optional<int>> {
      for (const ImportedPlaylist& playlist : offered) askedAmong.append(playlist.name);
      co_return choice;
    };
    p.libraryTracks = [this] { return TrackList(library.begin(), library.end()); };
    p.create = [this](const QString& name, const QStringList& ids, const MissingSongMap& missing) {
      return playlists.createWithTracks(name, ids, missing);
    };
    p.openPlaylist = [this](qint64 id) { opened.append(id); };
    p.showError = [this](ImportFileProblem problem, const QString& detail) { errors.append({problem, detail}); };
    p.showSummary = [this](ImportSummary summary) -> QCoro::Task<> {
      summaries.append(summary);
      co_return;
    };
    p.shown = [this] { return shown; };
    return p;
  }
  std::optional<qint64> run() { return test::await(importPlaylistFile(ports())); }

  QString picked = u"/home/me/Road trip.m3u8"_s;
  QString fileText = threeRows;
  std::optional<QString> readFailure;
  std::optional<int> choice;
  bool shown = true;
  std::pair<QString, QString> readAs;
  QStringList askedAmong;
  QList<qint64> opened;
  QList<std::pair<ImportFileProblem, QString>> errors;
  QList<ImportSummary> summaries;
};

TEST_F(ImportFlow, OnePlaylistIsCreatedOpenedAndSummed) {
  const std::optional<qint64> id = run();
  ASSERT_TRUE(id);
  EXPECT_EQ(readAs, (std::pair{picked, u"Road trip.m3u8"_s}));
  EXPECT_TRUE(askedAmong.isEmpty());
  const std::optional<Playlist> made = playlists.byId(*id);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->ids.size(), 3);
  EXPECT_EQ(made->ids.mid(0, 2), (QStringList{u"a"_s, u"b"_s}));
  EXPECT_EQ(playlists.placeholdersIn(*id).size(), 1);
  EXPECT_EQ(opened, QList<qint64>{*id});
  ASSERT_EQ(summaries.size(), 1);
  const ImportSummary& summary = summaries.first();
  EXPECT_EQ(summary.found, 2);
  EXPECT_EQ(summary.missing, 1);
  EXPECT_EQ(summary.toCheck, 0);
  EXPECT_EQ(summary.playlistId, *id);
  EXPECT_EQ(summary.name, made->name);
  EXPECT_EQ(summary.rowsInFile, 3);
  EXPECT_EQ(summary.rowsRead, 3);
  EXPECT_FALSE(summary.fromLink);
}

TEST_F(ImportFlow, AFileOfMoreSongsThanAPlaylistTakesTheFirst10000AndSaysSo) {
  picked = u"/home/me/long.txt"_s;
  QStringList lines;
  for (int i = 0; i < 12000; ++i) lines.append(u"Artist %1 - Title %1"_s.arg(i));
  fileText = lines.join(u'\n');
  const std::optional<qint64> id = run();
  ASSERT_TRUE(id);
  ASSERT_TRUE(playlists.byId(*id));
  EXPECT_EQ(playlists.byId(*id)->ids.size(), 10000);
  ASSERT_EQ(summaries.size(), 1);
  EXPECT_EQ(summaries.first().rowsInFile, 12000);
  EXPECT_EQ(summaries.first().rowsRead, 10000);
  EXPECT_EQ(summaries.first().missing, 10000);
}

TEST_F(ImportFlow, SeveralPlaylistsAskWhichOne) {
  picked = u"/home/me/Playlist1.json"_s;
  fileText = threePlaylists;
  choice = 1;
  const std::optional<qint64> id = run();
  EXPECT_EQ(askedAmong, (QStringList{u"Morning"_s, u"Evening"_s, u"Night"_s}));
  ASSERT_TRUE(id);
  ASSERT_TRUE(playlists.byId(*id));
  EXPECT_EQ(playlists.byId(*id)->name, u"Evening"_s);
  EXPECT_EQ(playlists.byId(*id)->ids.size(), 2);
}

TEST_F(ImportFlow, DismissingTheQuestionCreatesNothing) {
  picked = u"/home/me/Playlist1.json"_s;
  fileText = threePlaylists;
  EXPECT_FALSE(run());
  EXPECT_EQ(askedAmong.size(), 3);
  EXPECT_TRUE(playlists.playlists().isEmpty());
  EXPECT_TRUE(summaries.isEmpty());
}

TEST_F(ImportFlow, NoFileEndsQuietly) {
  picked.clear();
  EXPECT_FALSE(run());
  EXPECT_TRUE(readAs.first.isEmpty());
  EXPECT_TRUE(errors.isEmpty());
  EXPECT_TRUE(playlists.playlists().isEmpty());
}

TEST_F(ImportFlow, AnUnreadableFileShowsItsErrorAndCreatesNothing) {
  readFailure = u"Permission denied"_s;
  EXPECT_FALSE(run());
  ASSERT_EQ(errors.size(), 1);
  EXPECT_EQ(errors.first(), (std::pair{ImportFileProblem::unreadable, u"Permission denied"_s}));
  EXPECT_TRUE(playlists.playlists().isEmpty());
  EXPECT_TRUE(opened.isEmpty());
}

TEST_F(ImportFlow, AFileWithoutAPlaylistSaysSo) {
  picked = u"/home/me/empty.m3u8"_s;
  fileText = u"#EXTM3U\n\n"_s;
  EXPECT_FALSE(run());
  ASSERT_EQ(errors.size(), 1);
  EXPECT_EQ(errors.first(), (std::pair{ImportFileProblem::notAPlaylist, u"M3U8"_s}));
  EXPECT_TRUE(playlists.playlists().isEmpty());
}

TEST_F(ImportFlow, AScreenClosedDuringTheReadEndsWithoutATrace) {
  ImportFlowPorts p = ports();
  p.readFile = [this](QString, QString) -> QCoro::Task<Expected<QString, PlaylistReadFailure>> {
    shown = false;
    co_return QString(threeRows);
  };
  EXPECT_FALSE(test::await(importPlaylistFile(std::move(p))));
  EXPECT_TRUE(errors.isEmpty());
  EXPECT_TRUE(playlists.playlists().isEmpty());
}

TEST_F(ImportFlow, ALinksPlaylistComesInWithItsCatalogueMatches) {
  ImportedSong known{u"Alpha"_s, u"Band"_s};
  known.durationMs = 200000;
  ImportedSong other{u"Elsewhere"_s, u"Nobody"_s};
  other.source = ImportSource::deezer;
  other.sourceId = u"77"_s;
  LinkFetch fetch;
  fetch.playlist = ImportedPlaylist{u"From the catalogue"_s, {known, other}, 2};
  CatalogueMatch match;
  match.id = 77;
  match.previewUrl = u"https://cdn.example/77.mp3"_s;
  fetch.matches.insert(u"77"_s, match);
  ImportFlowPorts p = ports();
  p.askLink = [fetch]() -> QCoro::Task<std::optional<LinkFetch>> { co_return fetch; };
  const std::optional<qint64> id = test::await(importPlaylistLink(std::move(p)));
  ASSERT_TRUE(id);
  ASSERT_TRUE(playlists.byId(*id));
  EXPECT_EQ(playlists.byId(*id)->name, u"From the catalogue"_s);
  const QStringList placeholders = playlists.placeholdersIn(*id);
  ASSERT_EQ(placeholders.size(), 1);
  ASSERT_TRUE(playlists.missingFor(placeholders.first()));
  ASSERT_TRUE(playlists.missingFor(placeholders.first())->deezer);
  EXPECT_EQ(playlists.missingFor(placeholders.first())->deezer->previewUrl, match.previewUrl);
  ASSERT_EQ(summaries.size(), 1);
  EXPECT_TRUE(summaries.first().fromLink);
  EXPECT_EQ(summaries.first().found, 1);
}

TEST_F(ImportFlow, ADismissedLinkSheetCreatesNothing) {
  ImportFlowPorts p = ports();
  p.askLink = []() -> QCoro::Task<std::optional<LinkFetch>> { co_return std::nullopt; };
  EXPECT_FALSE(test::await(importPlaylistLink(std::move(p))));
  EXPECT_TRUE(playlists.playlists().isEmpty());
}

TEST(ImportSummaryTexts, LinesAndRowsShowOnlyWhenTheyHaveSomethingToSay) {
  const L& l = L::of();
  ImportSummary all{10, 0, u"Mix"_s, 4, 0, false, 10000, 10000};
  SummaryTexts texts = summaryTexts(l, all);
  EXPECT_EQ(texts.title, u"Imported \u201CMix\u201D"_s);
  EXPECT_EQ(texts.spoken, u"10 found \u00B7 0 to check \u00B7 0 missing"_s);
  EXPECT_TRUE(texts.truncated.isEmpty());
  EXPECT_TRUE(texts.checkRow.isEmpty());
  EXPECT_TRUE(texts.exportRow.isEmpty());

  ImportSummary cut{9000, 600, u"Mix"_s, 4, 400, false, 12000, 10000};
  texts = summaryTexts(l, cut);
  EXPECT_EQ(texts.truncated, u"The file has 12000 songs; the first 10000 were read."_s);
  EXPECT_EQ(texts.checkRow, u"Check 400 matches"_s);
  EXPECT_EQ(texts.exportRow, l.impExportMissing());
  cut.fromLink = true;
  EXPECT_EQ(summaryTexts(l, cut).truncated, u"The playlist has 12000 songs; the first 10000 were read."_s);

  ImportSummary missingOnly{1, 1, u"Mix"_s, 4, 0};
  texts = summaryTexts(l, missingOnly);
  EXPECT_TRUE(texts.checkRow.isEmpty());
  EXPECT_FALSE(texts.exportRow.isEmpty());
  EXPECT_TRUE(texts.truncated.isEmpty());
}

TEST(WhichPlaylistRows, NameAndSongCountValuedByIndex) {
  ImportedPlaylist one{u"One"_s, {}, 1};
  ImportedPlaylist many{u"Many"_s, {}, 12};
  const QVariantList rows = whichPlaylistRows(L::of(), {one, many});
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0].toMap().value(u"detail"_s).toString(), u"1 song"_s);
  EXPECT_EQ(rows[1].toMap().value(u"label"_s).toString(), u"Many"_s);
  EXPECT_EQ(rows[1].toMap().value(u"detail"_s).toString(), u"12 songs"_s);
  EXPECT_EQ(rows[1].toMap().value(u"value"_s).toInt(), 1);
}

}  // namespace
}  // namespace pylo
