#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "data/media/media_files.h"
#include "data/musicbrainz/musicbrainz_client.h"
#include "l10n/messages.h"
#include "state/tagfill/tag_fill_controller.h"
#include "support/async.h"
#include "support/audio_fixtures.h"
#include "support/fake_http_server.h"
#include "support/instant_timers.h"
#include "ui/tagfill/library_fill_sheet_state.h"
#include "ui/tagfill/tag_fill_sheet_state.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// The service knows "Song" by "The Band" on "The Album" (1999); "Unknown" finds nothing.
test::HttpResponse answer(const test::HttpRequest& request) {
  if (!request.path.startsWith("/ws/2/recording?")) return {404, "text/plain", ""};
  if (request.path.contains("Unknown")) return {200, "application/json", R"({"recordings":[]})"};
  return {200, "application/json", R"({"recordings":[{"id":"r1","score":90,"title":"Song",
    "artist-credit":[{"name":"The Band"}],
    "releases":[{"id":"rel1","title":"The Album","status":"Official","date":"1999",
      "artist-credit":[{"name":"The Band"}],"release-group":{"id":"rg1","primary-type":"Album"}}]}]})"};
}

class TagFillSheets : public testing::Test {
 protected:
  void SetUp() override {
    registry.registerSource(std::make_shared<test::PathSource>());
    MusicBrainzOptions options;
    options.base = server.baseUrl().resolved(QUrl(u"/ws/2"_s));
    options.timers = &timers;
    options.now = timers.now();
    brainz = std::make_unique<MusicBrainzClient>(options);
    fill = std::make_unique<TagFillController>(TagFillParts{brainz.get(), nullptr, nullptr, &media, nullptr, nullptr});
  }

  TrackPtr song(const QString& name, const QString& title, const QString& album = {}) {
    const QString path = dir.filePath(name);
    EXPECT_TRUE(test::makeTone(path, {2.0}));
    Track track = *test::songAt(path);
    track.title = title;
    track.artist = u"The Band"_s;
    track.albumArtist = u"The Band"_s;
    track.album = album;
    if (!album.isEmpty()) track.year = 1999;
    return makeTrack(track);
  }

  void waitForLookup(TagFillSheetState& state) {
    ASSERT_TRUE(test::spinUntil([&] { return state.phase() != u"searching"_s; }, 20000));
  }

  QTemporaryDir dir;
  MediaSourceRegistry registry;
  MediaOps media{registry, dir.path()};
  test::FakeHttpServer server{answer};
  test::InstantTimers timers;
  std::unique_ptr<MusicBrainzClient> brainz;
  std::unique_ptr<TagFillController> fill;
};

TEST_F(TagFillSheets, ReviewRowsTickAndUntickAndOnlyATickedRowAllowsApply) {
  TagFillSheetState state(*fill, song(u"a.mp3"_s, u"Song"_s));
  EXPECT_EQ(state.phase(), u"searching"_s);
  EXPECT_EQ(state.status(), L::of().tfLookingUpComposer());
  std::optional<TagFillPlan> answered;
  bool told = false;
  state.finished = [&](std::optional<TagFillPlan> plan) {
    told = true;
    answered = std::move(plan);
  };
  state.start();
  waitForLookup(state);
  ASSERT_EQ(state.phase(), u"review"_s);
  EXPECT_EQ(state.matchLine(), L::of().tfLikelyMatch(u"Song"_s, 90));
  const QVariantList rows = state.rows();
  ASSERT_EQ(rows.size(), 2) << "album and year";
  EXPECT_EQ(rows[0].toMap().value(u"verb"_s).toString(), L::of().tfWasEmpty());
  EXPECT_TRUE(state.canApply());
  state.toggle(0);
  state.toggle(1);
  EXPECT_FALSE(state.canApply());
  state.apply();
  EXPECT_FALSE(told) << "Apply does nothing with nothing ticked";
  state.toggle(1);
  state.apply();
  ASSERT_TRUE(told);
  ASSERT_TRUE(answered);
  ASSERT_EQ(answered->accepted().size(), 1);
  EXPECT_EQ(answered->accepted().front().field, TagField::year);
}

TEST_F(TagFillSheets, ASongAlreadyRightAndASongNotFoundSayWhy) {
  TagFillSheetState right(*fill, song(u"b.mp3"_s, u"Song"_s, u"The Album"_s));
  right.start();
  waitForLookup(right);
  EXPECT_EQ(right.phase(), u"message"_s);
  EXPECT_EQ(right.message(), L::of().tfAlreadyRight());

  TagFillSheetState unknown(*fill, song(u"c.mp3"_s, u"Unknown Thing"_s));
  unknown.start();
  waitForLookup(unknown);
  EXPECT_EQ(unknown.message(), L::of().tfNoMatch());
}

TEST_F(TagFillSheets, AWaveFileSaysWhatItCannotStore) {
  Track wave = *song(u"d.wav"_s, u"Song"_s, u"The Album"_s);
  wave.albumArtist.clear();
  TagFillSheetState state(*fill, makeTrack(wave));
  state.start();
  waitForLookup(state);
  ASSERT_EQ(state.phase(), u"review"_s);
  const QVariantList rows = state.rows();
  ASSERT_EQ(rows.size(), 1);
  EXPECT_FALSE(rows[0].toMap().value(u"supported"_s).toBool());
  EXPECT_FALSE(state.canApply());
  EXPECT_EQ(state.cannotStore(), L::of().tfCannotStore(L::of().taAlbumArtist().toLower()));
}

TEST_F(TagFillSheets, TheLibraryFillSetUpLeavesOutSongsThatCannotTakeTags) {
  LibraryFillSheetState none(*fill, {test::songAt(dir.filePath(u"x.ogg"_s))});
  EXPECT_EQ(none.candidates(), 0);
  EXPECT_EQ(none.intro(), L::of().tfNoEditable());
  EXPECT_EQ(none.takes(), QString());

  TrackList forty;
  for (int i = 0; i < 40; ++i) forty << test::songAt(dir.filePath(u"s%1.mp3"_s.arg(i)));
  LibraryFillSheetState many(*fill, forty);
  EXPECT_EQ(many.candidates(), 40);
  EXPECT_EQ(many.view(), u"setup"_s);
  const L& l = L::of();
  EXPECT_EQ(many.takes(), l.tfTakesAtLeast(l.teAboutMinutes(2))) << "160 lookups";
  many.toggleComposer();
  EXPECT_EQ(many.takes(), l.tfTakesAtLeast(l.teAboutAMinute())) << "80 lookups";
  EXPECT_TRUE(fill->composerOn()) << "the option is the sheet's alone";
}

TEST_F(TagFillSheets, TheLibraryFillRunsToItsSummary) {
  LibraryFillSheetState state(*fill, {song(u"g.mp3"_s, u"Song"_s), song(u"h.flac"_s, u"Unknown Thing"_s)});
  state.shown();
  state.start();
  EXPECT_EQ(state.view(), u"running"_s);
  ASSERT_TRUE(test::spinUntil([&] { return state.view() == u"summary"_s; }, 30000));
  EXPECT_EQ(state.summaryHeading(), L::of().tfUpdatedOf(1, 2));
  EXPECT_EQ(state.summaryNotes(), L::of().tfNoteNoMatch(1).endsWith(u'.') ? L::of().tfNoteNoMatch(1)
                                                                         : L::of().tfNoteNoMatch(1) + u'.');
}

}  // namespace
}  // namespace pylo
