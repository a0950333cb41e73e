#include "ui/playlists/placeholder_sheet_state.h"

#include "core/async/completion.h"
#include "l10n/messages.h"
#include "support/async.h"
#include "import_fixture.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::libraryTrack;
using test::missingRow;

// A clip player that starts as told, without sound.
class FakeClip : public PreviewClip {
 public:
  FakeClip(QList<QUrl>* played, bool fails, Completion<bool> loaded)
      : played_(played), fails_(fails), loaded_(std::move(loaded)) {}
  QCoro::Task<PlayerResult> play(QUrl address) override {
    played_->append(address);
    co_await loaded_;
    if (fails_) co_return Unexpected(PlayerError{PlayerFailure::engine, u"no sound"_s});
    setPlaying(true);
    co_return PlayerResult();
  }
  void stop() override { setPlaying(false); }
  QCoro::Task<> dispose() override {
    setPlaying(false);
    co_return;
  }

 private:
  QList<QUrl>* played_;
  bool fails_;
  Completion<bool> loaded_;
};

class PlaceholderSheet : public test::PlaylistsFixture {
 protected:
  void SetUp() override { addTracks({libraryTrack(u"a"_s, u"Alpha"_s, u"Band"_s)}); }

  qint64 make(const QStringList& ids, const MissingSongMap& missing) {
    return playlists.createWithTracks(u"P"_s, ids, missing).id;
  }
  std::unique_ptr<PlaceholderSheetState> sheet(qint64 playlistId, const QString& key) {
    PlaceholderSheetInputs inputs;
    inputs.playlists = &playlists;
    inputs.trackFor = lookup();
    inputs.newClip = [this]() -> std::unique_ptr<PreviewClip> { return std::make_unique<FakeClip>(&played, clipFails, loaded); };
    inputs.mainPlaying = [this] { return mainPlaying; };
    inputs.pauseMain = [this] { mainPlaying = false; ++pauses; };
    inputs.openOutside = [this](const QUrl& address) { outside.append(address); };
    inputs.closeSheets = [this] { ++closes; };
    inputs.toast = [this](const QString& message, std::function<void()> action, const QString&) {
      toasts.append(message);
      toastAction = std::move(action);
    };
    inputs.failure = [this](const QString& message, const QString& error) { failures.append(message + u'|' + error); };
    inputs.languageCode = u"de"_s;
    inputs.countryCode = u"AT"_s;
    return std::make_unique<PlaceholderSheetState>(std::move(inputs), playlistId, key);
  }

  const QString p1 = u"missing:00000000000000000000000000000001"_s;
  const QString p2 = u"missing:00000000000000000000000000000002"_s;
  QList<QUrl> played;
  bool clipFails = false;
  Completion<bool> loaded;
  bool mainPlaying = false;
  int pauses = 0;
  int closes = 0;
  QList<QUrl> outside;
  QStringList toasts;
  std::function<void()> toastAction;
  QStringList failures;
};

TEST_F(PlaceholderSheet, ShowsWhatIsKnownAndTurnsEmptyOnceFilled) {
  MissingSong record = missingRow(u"Alpha"_s, u" Band "_s, {u"a"_s}, 61000);
  record.album = u"Album"_s;
  record.raw = u"  Alpha  "_s;
  const qint64 id = make({p1}, {{p1, record}});
  const auto state = sheet(id, p1);
  EXPECT_TRUE(state->present());
  EXPECT_EQ(state->title(), u"Alpha"_s);
  EXPECT_EQ(state->detail(), u"Band \u00B7 Album \u00B7 1:01"_s);
  EXPECT_TRUE(state->sourceLine().isEmpty());
  EXPECT_EQ(state->checkLabel(), L::of().impCheckMatches(1));
  playlists.fillChosen({{p1, u"a"_s}});
  EXPECT_FALSE(state->present());
  EXPECT_TRUE(state->checkLabel().isEmpty());
}

TEST_F(PlaceholderSheet, TheVideoTitleShowsWhenItSaysMore) {
  MissingSong record = missingRow(u"Alpha"_s, u"Band"_s);
  record.raw = u"Band - Alpha (Official Video)"_s;
  const auto state = sheet(make({p1}, {{p1, record}}), p1);
  EXPECT_EQ(state->sourceLine(), L::of().impOnYoutube(u"Band - Alpha (Official Video)"_s));
}

TEST_F(PlaceholderSheet, CandidatesGoneFromTheLibraryHideTheCheckRow) {
  const auto state = sheet(make({p1}, {{p1, missingRow(u"Alpha"_s, u"Band"_s, {u"gone"_s})}}), p1);
  EXPECT_TRUE(state->checkLabel().isEmpty());
}

TEST_F(PlaceholderSheet, CatalogueRowsOnlyWithTheirServices) {
  const qint64 id = make({p1, p2}, {{p1, missingRow(u"Alpha"_s, u"Band"_s)}, {p2, missingRow(u"Bravo"_s, u"Band"_s)}});
  const auto plain = sheet(id, p1);
  EXPECT_FALSE(plain->findPreviewShown());
  EXPECT_FALSE(plain->previewShown());
  EXPECT_TRUE(plain->findAllLabel().isEmpty());

  PlaceholderSheetInputs inputs;
  inputs.playlists = &playlists;
  inputs.trackFor = lookup();
  bool running = false;
  QList<qint64> filled;
  Completion<PreviewLookup> lookedUp;
  inputs.findOne = [lookedUp](QString) -> QCoro::Task<PreviewLookup> { co_return co_await lookedUp; };
  inputs.fillAll = [&](qint64 playlistId) { filled.append(playlistId); };
  inputs.fillRunning = [&] { return running; };
  inputs.toast = [this](const QString& message, std::function<void()>, const QString&) { toasts.append(message); };
  inputs.closeSheets = [this] { ++closes; };
  PlaceholderSheetState withCatalogue(std::move(inputs), id, p1);
  EXPECT_TRUE(withCatalogue.findPreviewShown());
  EXPECT_EQ(withCatalogue.findAllLabel(), L::of().impFindAllPreviews(2));
  running = true;
  EXPECT_TRUE(withCatalogue.findAllLabel().isEmpty());
  running = false;

  withCatalogue.findPreview();
  EXPECT_TRUE(withCatalogue.searching());
  lookedUp.complete(PreviewLookup::none);
  test::settle();
  EXPECT_FALSE(withCatalogue.searching());
  EXPECT_EQ(toasts, QStringList{L::of().toastNoPreview()});

  withCatalogue.findAllPreviews();
  EXPECT_EQ(filled, QList<qint64>{id});
  EXPECT_EQ(closes, 1);

  CatalogueMatch match;
  match.previewUrl = u"https://cdn.example/preview.mp3"_s;
  playlists.attachDeezer(p2, match);
  EXPECT_TRUE(withCatalogue.findAllLabel().isEmpty());
}

TEST_F(PlaceholderSheet, APreviewPausesTheMainPlayerWhichStaysPaused) {
  MissingSong record = missingRow(u"Alpha"_s, u"Band"_s);
  CatalogueMatch match;
  match.previewUrl = u"https://cdn.example/preview.mp3"_s;
  record.deezer = match;
  const auto state = sheet(make({p1}, {{p1, record}}), p1);
  ASSERT_TRUE(state->previewShown());
  mainPlaying = true;
  state->togglePreview();
  EXPECT_TRUE(state->previewLoading());
  state->togglePreview();
  EXPECT_EQ(played.size(), 1);
  loaded.complete(true);
  test::settle();
  EXPECT_FALSE(state->previewLoading());
  EXPECT_TRUE(state->previewPlaying());
  EXPECT_EQ(played, QList<QUrl>{QUrl(match.previewUrl)});
  EXPECT_EQ(pauses, 1);
  state->togglePreview();
  EXPECT_FALSE(state->previewPlaying());
  EXPECT_FALSE(mainPlaying);
  EXPECT_EQ(pauses, 1);
}

TEST_F(PlaceholderSheet, APreviewThatFailsIsTold) {
  MissingSong record = missingRow(u"Alpha"_s, u"Band"_s);
  record.deezer = CatalogueMatch{};
  clipFails = true;
  const auto state = sheet(make({p1}, {{p1, record}}), p1);
  state->togglePreview();
  test::settle();
  EXPECT_EQ(failures, QStringList{L::of().impPreviewFailed() + u"|no preview address"_s});
  EXPECT_TRUE(played.isEmpty());
  EXPECT_FALSE(state->previewLoading());
}

TEST_F(PlaceholderSheet, ListenAndBuyOpenOutsideAfterClosingTheSheets) {
  MissingSong record = missingRow(u"Alpha"_s, u"Band"_s);
  record.url = u"https://music.youtube.com/watch?v=1"_s;
  const auto state = sheet(make({p1}, {{p1, record}}), p1);
  state->openListen(1);
  state->openBuy(1);
  EXPECT_EQ(closes, 2);
  EXPECT_EQ(outside, (QList<QUrl>{QUrl(u"https://music.youtube.com/watch?v=1"_s),
                                  QUrl(u"https://www.qobuz.com/at-de/search?q=Band%20Alpha"_s)}));
}

TEST_F(PlaceholderSheet, RemovingTheRowTakesTheFirstOccurrenceAndUndoPutsItBack) {
  const qint64 id = make({u"a"_s, p1, u"x"_s, p1}, {{p1, missingRow(u"Alpha"_s, u"Band"_s)}});
  const auto state = sheet(id, p1);
  state->removeRow();
  ASSERT_TRUE(playlists.byId(id));
  EXPECT_EQ(playlists.byId(id)->ids, (QStringList{u"a"_s, u"x"_s, p1}));
  EXPECT_EQ(toasts, QStringList{L::of().toastRemoved(u"Alpha"_s)});
  EXPECT_EQ(closes, 1);
  ASSERT_TRUE(toastAction);
  toastAction();
  EXPECT_EQ(playlists.byId(id)->ids, (QStringList{u"a"_s, p1, u"x"_s, p1}));
}

}  // namespace
}  // namespace pylo
