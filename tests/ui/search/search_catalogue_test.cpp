#include "ui/search/search_screen_state.h"

#include "core/async/completion.h"
#include "support/manual_timers.h"
#include "ui/library/library_songs_fixture.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

DeezerTrack catalogueSong(qint64 id) {
  DeezerTrack track;
  track.id = id;
  track.title = u"Far "_s + QString::number(id);
  track.artist = u"Someone"_s;
  track.preview = u"https://cdn/"_s + QString::number(id);
  return track;
}

// The search screen over an empty library and a catalogue that knows `known` songs for every
// query; while `holding`, each answer waits for `release`.
class SearchCatalogueTest : public test::LibrarySongsTest {
 protected:
  void SetUp() override {
    LibrarySongsTest::SetUp();
    load({});
    SearchScreenState::Hooks hooks;
    hooks.timers = &timers;
    hooks.searchCatalogue = [this](QString query) -> QCoro::Task<QList<DeezerTrack>> {
      asked.append(query);
      if (holding) {
        Done wait;
        held.append(wait);
        co_await wait;
      }
      QList<DeezerTrack> found;
      for (int i = 1; i <= known; ++i) found.append(catalogueSong(i));
      co_return found;
    };
    hooks.playPreviews = [this](const QList<DeezerTrack>& tracks, int index) {
      playedCount = int(tracks.size());
      playedAt = index;
    };
    hooks.onSearchPage = [] { return true; };
    state = std::make_unique<SearchScreenState>(library, std::move(hooks));
  }

  void type(const QString& text) { state->setQuery(text); }
  void pause() {
    while (timers.pending() > 0) timers.fireNext();
    test::settle();
  }
  bool noMatches() const {
    SearchRowsModel& rows = *state->rows();
    for (int row = 0; row < rows.rowCount(); ++row)
      if (rows.data(rows.index(row), SearchRowsModel::KindRole).toString() == u"noMatches") return true;
    return false;
  }

  void release() {
    holding = false;
    for (Done& wait : std::exchange(held, {})) wait.complete({});
    test::settle();
  }

  test::ManualTimers timers;
  std::unique_ptr<SearchScreenState> state;
  bool holding = false;
  QList<Done> held;
  QStringList asked;
  int known = 5;
  int playedCount = -1;
  int playedAt = -1;
};

TEST_F(SearchCatalogueTest, OneSearchPerPauseOfTypingForTwoCharactersOrMore) {
  type(u"q"_s);
  EXPECT_EQ(timers.pending(), 0) << "one character asks nothing";
  type(u"qu"_s);
  type(u"qua"_s);
  EXPECT_EQ(timers.started().back(), SearchCatalogue::kPause);
  EXPECT_EQ(timers.pending(), 1) << "the earlier wait was cancelled";
  EXPECT_TRUE(state->catalogue()->searching());
  EXPECT_TRUE(state->catalogue()->shown());
  pause();
  EXPECT_EQ(asked, QStringList{u"qua"_s});
  EXPECT_FALSE(state->catalogue()->searching());
  EXPECT_EQ(state->catalogue()->preview().size(), 3);
  EXPECT_TRUE(state->catalogue()->seeAll());

  type(u"q"_s);
  EXPECT_FALSE(state->catalogue()->shown()) << "a shorter query clears what was found at once";
}

TEST_F(SearchCatalogueTest, AnAnswerForAnOlderQueryIsDropped) {
  holding = true;
  type(u"  Rain "_s);
  ASSERT_TRUE(timers.fireNext());
  type(u"Raining"_s);
  release();
  EXPECT_TRUE(state->catalogue()->songs().isEmpty()) << "the field moved on";
  EXPECT_TRUE(state->catalogue()->searching()) << "the newest query's search is still to come";
  pause();
  EXPECT_EQ(asked, (QStringList{u"Rain"_s, u"Raining"_s}));
  EXPECT_EQ(state->catalogue()->songs().size(), 5);
}

TEST_F(SearchCatalogueTest, NoMatchesOnlyOnceTheCatalogueFoundNothingToo) {
  known = 0;
  type(u"nothing here"_s);
  EXPECT_FALSE(noMatches()) << "the Discover block's spinner shows first";
  pause();
  EXPECT_FALSE(state->catalogue()->shown());
  EXPECT_TRUE(noMatches());
}

TEST_F(SearchCatalogueTest, SeeAllOpensTheCatalogueSectionWhichClosesWhenItsSongsGo) {
  type(u"far"_s);
  pause();
  state->catalogue()->chooseKind(u"songs"_s);
  state->openDiscover();
  EXPECT_EQ(state->section(), u"discover"_s);
  EXPECT_TRUE(state->catalogue()->groupLabels()) << "opening starts at the kind all";
  EXPECT_EQ(state->rows()->rowCount(), 0) << "the library's rows give way";
  EXPECT_EQ(state->catalogue()->kinds().size(), 2);
  state->catalogue()->play(4);
  EXPECT_EQ(playedCount, 5);
  EXPECT_EQ(playedAt, 4);

  EXPECT_TRUE(state->backToSections());
  EXPECT_EQ(state->section(), QString());
  state->openDiscover();
  known = 0;
  type(u"fa"_s);
  pause();
  EXPECT_EQ(state->section(), QString()) << "nothing left to show";
}

}  // namespace
}  // namespace pylo
