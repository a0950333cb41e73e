#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "data/library/stored_tags.h"
#include "data/media/media_files.h"
#include "data/musicbrainz/musicbrainz_client.h"
#include "core/storage/app_storage.h"
#include "state/tagfill/tag_fill_controller.h"
#include "state/tools/tools_history.h"
#include "support/async.h"
#include "support/audio_fixtures.h"
#include "support/fake_http_server.h"
#include "support/instant_timers.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// The metadata service's answer for "Song" by "The Band": the album, its year and track number.
test::HttpResponse answer(const test::HttpRequest& request) {
  if (!request.path.startsWith("/ws/2/recording?")) return {404, "text/plain", ""};
  return {200, "application/json", R"({"recordings":[{"id":"r1","score":100,"title":"Song",
    "artist-credit":[{"name":"The Band"}],
    "releases":[{"id":"rel1","title":"The Album","status":"Official","date":"1999",
      "artist-credit":[{"name":"The Band"}],"release-group":{"id":"rg1","primary-type":"Album"},
      "media":[{"track":[{"number":"4"}]}]}]}]})"};
}

class TagFillControllerTest : public testing::Test {
 protected:
  void SetUp() override {
    registry.registerSource(std::make_shared<test::PathSource>());
    MusicBrainzOptions options;
    options.base = server.baseUrl().resolved(QUrl(u"/ws/2"_s));
    options.timers = &timers;
    options.now = timers.now();
    brainz = std::make_unique<MusicBrainzClient>(options);
    fill = std::make_unique<TagFillController>(TagFillParts{brainz.get(), nullptr, nullptr, &media, nullptr, nullptr});
    fill->onWritten = [this](QSet<QString> paths) -> QCoro::Task<> {
      rescanned += paths;
      co_return;
    };
  }

  TrackPtr taggedSong(const QString& name) {
    const QString path = dir.filePath(name);
    EXPECT_TRUE(test::makeTone(path, {3.0}));
    TagEdit edit;
    edit.title = u"Song"_s;
    edit.artist = u"The Band"_s;
    Track track = *test::songAt(path);
    track.title = u"Song"_s;
    track.artist = u"The Band"_s;
    const TrackPtr song = makeTrack(track);
    EXPECT_TRUE(test::await(media.writeTags(song, edit)));
    return song;
  }

  QTemporaryDir dir;
  MediaSourceRegistry registry;
  MediaOps media{registry, dir.path()};
  test::FakeHttpServer server{answer};
  test::InstantTimers timers;
  std::unique_ptr<MusicBrainzClient> brainz;
  std::unique_ptr<TagFillController> fill;
  QSet<QString> rescanned;
};

// The automatic fill, with the setting on and its 5 s wait passed at once.
class AutoFillTest : public TagFillControllerTest {
 protected:
  void SetUp() override {
    TagFillControllerTest::SetUp();
    timers.longest = std::chrono::seconds(10);
    fill = std::make_unique<TagFillController>(
        TagFillParts{brainz.get(), nullptr, nullptr, &media, &settings, &timers});
    fill->onWritten = [this](QSet<QString> paths) -> QCoro::Task<> {
      rescanned += paths;
      co_return;
    };
    test::await(fill->setAutoFill(true));
  }

  Preferences prefs;
  SettingsStore settings{prefs};
};

TEST_F(AutoFillTest, APlayingSongsBlankTagsArePreparedAndWrittenOnceThePlayerLetsGo) {
  const TrackPtr song = taggedSong(u"song.mp3"_s);
  test::await(fill->autoFill(song, [] { return true; }));
  ASSERT_EQ(fill->pendingCount(), 1);
  test::await(fill->applyPendingAuto(std::nullopt, song->id));
  EXPECT_EQ(fill->pendingCount(), 1) << "the current song's file stays alone";
  test::await(fill->applyPendingAuto(song->id, u"other"_s));
  EXPECT_EQ(fill->pendingCount(), 1) << "nor while it fades out";
  test::await(fill->applyPendingAuto(std::nullopt, u"other"_s));
  EXPECT_EQ(fill->pendingCount(), 0);
  EXPECT_EQ(rescanned, (QSet<QString>{song->ref}));
  EXPECT_EQ(StoredTags::read(song->ref)->album, u"The Album"_s);
}

TEST_F(AutoFillTest, ASongSkippedDuringTheWaitIsTriedAgainNextTime) {
  const TrackPtr song = taggedSong(u"song.mp3"_s);
  test::await(fill->autoFill(song, [] { return false; }));
  EXPECT_EQ(fill->pendingCount(), 0);
  test::await(fill->autoFill(song, [] { return true; }));
  EXPECT_EQ(fill->pendingCount(), 1);
  test::await(fill->autoFill(song, [] { return true; }));
  EXPECT_EQ(fill->pendingCount(), 1) << "each song is tried once a run";
}

TEST_F(AutoFillTest, AFieldTypedInMeanwhileIsNotOverwritten) {
  const TrackPtr song = taggedSong(u"song.mp3"_s);
  test::await(fill->autoFill(song, [] { return true; }));
  Track typed = *song;
  typed.year = 2005;
  const TrackPtr now = makeTrack(typed);
  fill->trackById = [now](const QString&) { return now; };
  test::await(fill->applyPendingAuto(std::nullopt, std::nullopt));
  const auto stored = StoredTags::read(song->ref);
  EXPECT_EQ(stored->album, u"The Album"_s);
  EXPECT_NE(stored->year, 1999);
}

TEST_F(AutoFillTest, TurningTheFillOffAndOnTriesSongsAgain) {
  const TrackPtr song = taggedSong(u"song.mp3"_s);
  test::await(fill->autoFill(song, [] { return true; }));
  test::await(fill->setAutoFill(false));
  test::await(fill->autoFill(song, [] { return true; }));
  EXPECT_EQ(fill->pendingCount(), 1) << "off: nothing is tried";
  test::await(fill->setAutoFill(true));
  test::await(fill->autoFill(song, [] { return true; }));
  EXPECT_EQ(fill->pendingCount(), 2);
}

TEST_F(TagFillControllerTest, ReviewsASongAndWritesTheTickedChangesIntoItsFile) {
  const TrackPtr song = taggedSong(u"song.mp3"_s);
  TagFillReview review = test::await(fill->review(song));
  ASSERT_TRUE(review.found);
  ASSERT_TRUE(review.plan);
  QList<TagField> fields;
  for (const TagChange& change : review.plan->changes) fields << change.field;
  EXPECT_EQ(fields, (QList<TagField>{TagField::albumArtist, TagField::album, TagField::year, TagField::trackNumber}));
  // The user unticks the album artist.
  review.plan->changes[0].accepted = false;
  const Expected<bool, QString> wrote = test::await(fill->apply(*review.plan));
  ASSERT_TRUE(wrote) << wrote.error().toStdString();
  EXPECT_TRUE(*wrote);
  const auto stored = StoredTags::read(song->ref);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->album, u"The Album"_s);
  EXPECT_EQ(stored->year, 1999);
  EXPECT_EQ(stored->trackNumber, 4);
  EXPECT_EQ(stored->albumArtist, QString());
}

TEST_F(TagFillControllerTest, ASongWithNothingTickedWritesNothing) {
  const TrackPtr song = taggedSong(u"song.mp3"_s);
  TagFillReview review = test::await(fill->review(song));
  ASSERT_TRUE(review.plan);
  for (TagChange& change : review.plan->changes) change.accepted = false;
  const Expected<bool, QString> wrote = test::await(fill->apply(*review.plan));
  ASSERT_TRUE(wrote);
  EXPECT_FALSE(*wrote);
  EXPECT_EQ(StoredTags::read(song->ref)->album, QString());
}

TEST_F(TagFillControllerTest, AFileThatCannotTakeTagsIsNeverLookedUp) {
  const TagFillReview review = test::await(fill->review(test::songAt(dir.filePath(u"song.ogg"_s))));
  EXPECT_FALSE(review.found);
  EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(TagFillControllerTest, TheLibraryFillCountsItsSongsAndRefreshesTheWrittenFiles) {
  const TrackPtr found = taggedSong(u"found.mp3"_s);
  const TrackPtr missing = taggedSong(u"missing.flac"_s);
  // Only "Song" is known to the service.
  server.setHandler([](const test::HttpRequest& request) {
    return request.path.contains("Unknown") ? test::HttpResponse{200, "application/json", R"({"recordings":[]})"}
                                            : answer(request);
  });
  Track renamed = *missing;
  renamed.title = u"Unknown Thing"_s;
  const TrackList songs{found, makeTrack(renamed), test::songAt(dir.filePath(u"skipped.ogg"_s))};
  test::await(fill->fillAll(songs, true, false));
  const TagFillProgress& p = fill->progress();
  EXPECT_FALSE(p.running);
  EXPECT_EQ(p.total, 2) << "the Ogg file cannot take tags";
  EXPECT_EQ(p.done, 2);
  EXPECT_EQ(p.written, 1);
  EXPECT_EQ(p.notFound, 1);
  EXPECT_EQ(rescanned, (QSet<QString>{found->ref}));
  EXPECT_EQ(StoredTags::read(found->ref)->album, u"The Album"_s);
}

TEST_F(TagFillControllerTest, TheLibraryFillRecordsTheFieldsItFilledInTheToolsHistory) {
  QTemporaryDir support;
  FileAppStorage storage{[&support]() -> QCoro::Task<QString> { co_return support.path(); }};
  ToolsHistory history{[] { return true; }, storage};
  fill->startHistory = [&history] { return history.start(HistoryPass::tags); };
  const TrackPtr found = taggedSong(u"found.mp3"_s);
  test::await(fill->fillAll({found}, true, false));
  const QList<HistoryEntry> rows = *test::await(history.entries());
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0].pass, HistoryPass::tags);
  EXPECT_EQ(rows[0].change, HistoryChange::tagsFilled);
  EXPECT_EQ(rows[0].fields.value(u"album"_s), u"The Album"_s);
  EXPECT_EQ(rows[0].fields.value(u"year"_s), u"1999"_s);
}

TEST_F(TagFillControllerTest, AFillOfFilesThatCannotTakeTagsLeavesTheProgressIdle) {
  test::await(fill->fillAll({test::songAt(dir.filePath(u"a.ogg"_s))}, true, false));
  EXPECT_EQ(fill->progress(), TagFillProgress{});
}

}  // namespace
}  // namespace pylo
