#include "data/podcasts/podcast_source.h"
#include "state/podcasts/podcasts_controller.h"
#include "state/wiring/podcasts_wiring.h"
#include "ui/actions/track_actions_fixture.h"
#include "ui/kit/toast_queue.h"

namespace pylo {
namespace {

using namespace test;

class ShareTest : public TrackActionsTest {
 protected:
  // The ways the share sheet offers, in order.
  QStringList ways(const QVariantMap& sheet) {
    QStringList out;
    for (const QVariant& row : sheet.value(u"rows"_s).toList()) out.append(row.toMap().value(u"way"_s).toString());
    return out;
  }
  QString labelOf(const QVariantMap& sheet, int row) {
    return sheet.value(u"rows"_s).toList().at(row).toMap().value(u"label"_s).toString();
  }
};

TrackPtr elsewhereSong(const QString& ref) {
  Track track;
  track.id = u"radio:1"_s;
  track.sourceId = u"radio"_s;
  track.ref = ref;
  track.title = u"Wind"_s;
  track.artist = u"Gale"_s;
  return makeTrack(track);
}

// What sharing a song that is no file here puts on the clipboard.
struct SharedTextCase {
  const char* ref;
  const char* text;
};

class SharedTextTest : public ShareTest, public testing::WithParamInterface<SharedTextCase> {};

TEST_P(SharedTextTest, TheTextIsCopiedAtOnce) {
  EXPECT_TRUE(await(TrackActions::shareTrack(scope(), elsewhereSong(QString::fromUtf8(GetParam().ref)))));
  EXPECT_EQ(share.copied, QStringList{QString::fromUtf8(GetParam().text)});
  EXPECT_EQ(screens.toasts.message(), "Copied");
  EXPECT_TRUE(noPanel()) << "a bare text needs no sheet";
}

INSTANTIATE_TEST_SUITE_P(
    Links, SharedTextTest,
    testing::Values(SharedTextCase{"station-7|https://example.org/wind", "Wind — Gale\nhttps://example.org/wind"},
                    SharedTextCase{"https://example.org/w.mp3", "Wind — Gale\nhttps://example.org/w.mp3"},
                    SharedTextCase{"station-7|ftp://example.org", "Wind — Gale · shared from Pylo"},
                    SharedTextCase{"", "Wind — Gale · shared from Pylo"}));

TEST_F(ShareTest, AnEpisodeHandsOnItsOwnLinkElseItsTitleAndShow) {
  PodcastsController& podcasts = *PodcastsWiring::of(services->sources())->podcasts;
  Episode episode{.feed = u"https://example.org/feed.xml"_s, .guid = u"ep-1"_s, .title = u"Tides"_s,
                  .audioUrl = u"https://example.org/tides.mp3"_s, .link = u"https://example.org/tides"_s};
  const TrackPtr linked = makeTrack(podcasts.trackForPreview(episode, QString(), u"Sea Talk"_s));
  ASSERT_TRUE(PodcastSource::isPodcast(linked.get()));
  EXPECT_TRUE(await(TrackActions::shareTrack(scope(), linked)));
  episode.guid = u"ep-2"_s;
  episode.link.clear();
  const TrackPtr bare = makeTrack(podcasts.trackForPreview(episode, QString(), u"Sea Talk"_s));
  EXPECT_TRUE(await(TrackActions::shareTrack(scope(), bare)));
  EXPECT_EQ(share.copied,
            (QStringList{u"Tides\nhttps://example.org/tides"_s, u"Tides \u2014 "_s + bare->displayArtist()}));
}

TEST_F(ShareTest, ALocalSongOffersItsFileAndTheTitleWithTheArtist) {
  const TrackPtr alpha = song(u"alpha.wav"_s);
  const QString text = alpha->title + u" — "_s + alpha->displayArtist();
  auto result = launch(TrackActions::shareTrack(scope(), alpha));
  const QVariantMap sheet = waitForPanel();
  EXPECT_EQ(sheet.value(u"title"_s).toString(), "Share");
  EXPECT_EQ(ways(sheet), (QStringList{"save", "folder", "copy"}));
  EXPECT_EQ(labelOf(sheet, 0), "Save as…");
  EXPECT_EQ(labelOf(sheet, 1), "Open the folder");
  EXPECT_EQ(sheet.value(u"rows"_s).toList().at(2).toMap().value(u"detail"_s).toString(), text);
  answer(u"copy"_s);
  EXPECT_TRUE(finish(result));
  EXPECT_EQ(share.copied, QStringList{text});
}

TEST_F(ShareTest, SavingCopiesTheFileWhereTheUserSaid) {
  const TrackPtr alpha = song(u"alpha.wav"_s);
  share.saveAt = elsewhere.filePath(u"kept.wav"_s);
  auto result = launch(TrackActions::shareTrack(scope(), alpha));
  waitForPanel();
  answer(u"save"_s);
  EXPECT_TRUE(finish(result));
  EXPECT_EQ(share.suggested, QStringList{u"alpha.wav"_s});
  EXPECT_EQ(QFileInfo(share.saveAt).size(), QFileInfo(alpha->ref).size());
  EXPECT_EQ(screens.toasts.message(), "Saved “kept.wav”");
}

TEST_F(ShareTest, OpeningTheFolderOpensTheSongsFolder) {
  auto result = launch(TrackActions::shareTrack(scope(), song(u"bravo.wav"_s)));
  waitForPanel();
  answer(u"folder"_s);
  EXPECT_TRUE(finish(result));
  EXPECT_EQ(share.opened, QStringList{QFileInfo(music.path()).absoluteFilePath()});
}

TEST_F(ShareTest, ADismissedSheetSharesNothingAndSaysNothing) {
  auto result = launch(TrackActions::shareTrack(scope(), song(u"bravo.wav"_s)));
  waitForPanel();
  dismiss();
  EXPECT_FALSE(finish(result));
  EXPECT_TRUE(share.copied.isEmpty() && share.opened.isEmpty());
  EXPECT_FALSE(screens.toasts.shown());
}

TEST_F(ShareTest, ASongWhoseFileCannotBeFoundIsAFailureWithARetry) {
  files.noPath = true;
  EXPECT_FALSE(await(TrackActions::shareTrack(scope(), song(u"alpha.wav"_s))));
  EXPECT_EQ(screens.toasts.message(), "Couldn’t share this song");
  EXPECT_EQ(screens.toasts.actionLabel(), "Try again");
  files.noPath = false;
  screens.toasts.runAction(screens.toasts.serial());
  EXPECT_EQ(ways(waitForPanel()).size(), 3) << "the retry shares again";
}

TEST_F(ShareTest, WordJoinersNeverLeave) {
  const ShareRequest request{u"A\u2060B\u2060C  "_s, {}};
  const auto shared = await(shareOut(scope(), request));
  ASSERT_TRUE(shared);
  EXPECT_EQ(*shared, (ShareResult{ShareStatus::success, u"copy"_s}));
  EXPECT_EQ(share.copied, QStringList{u"ABC"_s});
}

TEST_F(ShareTest, NeitherTextNorFilesIsDismissed) {
  const auto shared = await(shareOut(scope(), ShareRequest{u"\u2060 "_s, {}}));
  ASSERT_TRUE(shared);
  EXPECT_EQ(shared->status, ShareStatus::dismissed);
  EXPECT_TRUE(share.copied.isEmpty());
  EXPECT_FALSE(screens.toasts.shown());
}

TEST_F(ShareTest, SeveralFilesAreSavedIntoAChosenFolder) {
  const TrackList two = songs({"alpha.wav", "bravo.wav"});
  chooser.answers = {elsewhere.path()};
  auto result = launch(shareOut(scope(), ShareRequest{QString(), {ShareFile{two.at(0)->ref, {}}, ShareFile{two.at(1)->ref, {}}}}));
  const QVariantMap sheet = waitForPanel();
  EXPECT_EQ(ways(sheet), (QStringList{"save", "folder"})) << "no text, no copy row";
  EXPECT_EQ(labelOf(sheet, 0), "Save to a folder…");
  answer(u"save"_s);
  const auto shared = finish(result);
  ASSERT_TRUE(shared);
  EXPECT_EQ(shared->raw, "save");
  EXPECT_TRUE(QFileInfo::exists(elsewhere.filePath(u"alpha.wav"_s)));
  EXPECT_TRUE(QFileInfo::exists(elsewhere.filePath(u"bravo.wav"_s)));
  EXPECT_EQ(screens.toasts.message(), u"Saved “"_s + QDir(elsewhere.path()).dirName() + u"”"_s);
}

TEST_F(ShareTest, FilesAreNotSharedOnceTheScreenIsGone) {
  caller.reset();
  const auto shared = await(shareOut(scope(), ShareRequest{QString(), {ShareFile{song(u"alpha.wav"_s)->ref, {}}}}));
  ASSERT_TRUE(shared);
  EXPECT_EQ(shared->status, ShareStatus::unavailable);
  EXPECT_TRUE(noPanel());
}

}  // namespace
}  // namespace pylo
