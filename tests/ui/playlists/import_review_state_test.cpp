#include "ui/playlists/import_review_state.h"

#include <QSignalSpy>

#include "l10n/messages.h"
#include "support/async.h"
#include "import_fixture.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::libraryTrack;
using test::missingRow;

class ImportReview : public test::PlaylistsFixture {
 protected:
  void SetUp() override {
    addTracks({libraryTrack(u"a"_s, u"Alpha"_s, u"Band"_s, 200000), libraryTrack(u"b"_s, u"Bravo"_s, u"Band"_s),
               libraryTrack(u"c"_s, u"Charlie"_s, u"Band"_s, 180000), libraryTrack(u"x"_s, u"Extra"_s, u"Band"_s)});
  }
  // A playlist of [x, p1, p2, p3] whose placeholders propose a, b and c.
  qint64 importThree() {
    MissingSong deezerRow = missingRow(u"Charlie"_s, u"Band"_s, {u"c"_s}, 181000);
    deezerRow.source = ImportSource::deezer;
    const Playlist made = playlists.createWithTracks(
        u"Imported"_s, {u"x"_s, p1, p2, p3},
        {{p1, missingRow(u"Alpha"_s, u"Band"_s, {u"a"_s}, 200400)}, {p2, missingRow(u"Bravo"_s, u"Band"_s, {u"gone"_s, u"b"_s})},
         {p3, deezerRow}});
    return made.id;
  }
  std::unique_ptr<ImportReviewState> review(qint64 id) {
    ImportReviewInputs inputs;
    inputs.playlists = &playlists;
    inputs.trackFor = lookup();
    inputs.accept = [this](const PlaceholderFills& choices) {
      accepted.append(choices);
      playlists.fillChosen(choices);
    };
    inputs.choose = [this](MissingSong record, TrackList candidates) -> QCoro::Task<TrackPtr> {
      asked.append(record.title);
      offered = candidates;
      co_return chosen;
    };
    auto state = std::make_unique<ImportReviewState>(std::move(inputs));
    state->setPlaylistId(id);
    return state;
  }
  QStringList cardIds(const ImportReviewState& state) {
    QStringList ids;
    for (const QVariant& card : state.cards()) ids.append(card.toMap().value(u"placeholderId"_s).toString());
    return ids;
  }

  const QString p1 = u"missing:00000000000000000000000000000001"_s;
  const QString p2 = u"missing:00000000000000000000000000000002"_s;
  const QString p3 = u"missing:00000000000000000000000000000003"_s;
  QList<PlaceholderFills> accepted;
  QStringList asked;
  TrackList offered;
  TrackPtr chosen;
};

TEST_F(ImportReview, OneCardPerPlaceholderWithALibraryCandidate) {
  const auto state = review(importThree());
  EXPECT_EQ(cardIds(*state), (QStringList{p1, p2, p3}));
  ASSERT_EQ(state->cards().size(), 3);
  const QVariantMap first = state->cards().at(0).toMap();
  EXPECT_EQ(first.value(u"leftTitle"_s).toString(), u"Alpha"_s);
  EXPECT_EQ(first.value(u"leftSubtitle"_s).toString(), u"Band \u00B7 3:20"_s);
  EXPECT_EQ(first.value(u"rightSubtitle"_s).toString(), u"Band \u00B7 3:20"_s);
  EXPECT_EQ(first.value(u"note"_s).toString(), L::of().impWhySame());
  // The first stored candidate left the library: the next one is proposed.
  EXPECT_EQ(state->cards().at(1).toMap().value(u"trackId"_s).toString(), u"b"_s);
  // A row from a catalogue link names it; a plain file's row does not.
  EXPECT_EQ(state->cards().at(2).toMap().value(u"leftSubtitle"_s).toString(), u"Band \u00B7 3:01 \u00B7 Deezer"_s);
}

TEST_F(ImportReview, UseAllFillsEveryCardInOneCall) {
  const qint64 id = importThree();
  const auto state = review(id);
  QSignalSpy changed(state.get(), &ImportReviewState::cardsChanged);
  state->useAll();
  ASSERT_EQ(accepted.size(), 1);
  EXPECT_EQ(accepted.first(), (PlaceholderFills{{p1, u"a"_s}, {p2, u"b"_s}, {p3, u"c"_s}}));
  EXPECT_EQ(playlists.byId(id)->ids, (QStringList{u"x"_s, u"a"_s, u"b"_s, u"c"_s}));
  EXPECT_TRUE(state->empty());
  EXPECT_GE(changed.count(), 1);
}

TEST_F(ImportReview, UseThisOtherAndLeaveMissing) {
  const qint64 id = importThree();
  const auto state = review(id);
  state->useThis(p1);
  ASSERT_EQ(accepted.size(), 1);
  EXPECT_EQ(accepted.last(), (PlaceholderFills{{p1, u"a"_s}}));
  EXPECT_EQ(cardIds(*state), (QStringList{p2, p3}));

  chosen = library.value(u"x"_s);
  state->chooseOther(p2);
  test::settle();
  EXPECT_EQ(asked, QStringList{u"Bravo"_s});
  ASSERT_EQ(offered.size(), 1);
  EXPECT_EQ(offered.first()->id, u"b"_s);
  ASSERT_EQ(accepted.size(), 2);
  EXPECT_EQ(accepted.last(), (PlaceholderFills{{p2, u"x"_s}}));

  state->leaveMissing(p3);
  ASSERT_TRUE(playlists.missingFor(p3));
  EXPECT_TRUE(playlists.missingFor(p3)->candidates.isEmpty());
  EXPECT_FALSE(cardIds(*state).contains(p3));
}

TEST_F(ImportReview, DismissedChoiceChangesNothing) {
  const auto state = review(importThree());
  state->chooseOther(p1);
  test::settle();
  EXPECT_TRUE(accepted.isEmpty());
  EXPECT_EQ(state->cards().size(), 3);
}

TEST_F(ImportReview, CandidatesGoneFromTheLibraryLeaveTheEmptyState) {
  const qint64 id = importThree();
  library.clear();
  const auto state = review(id);
  EXPECT_TRUE(state->empty());
  addTracks({libraryTrack(u"a"_s, u"Alpha"_s, u"Band"_s)});
  state->rebuild();
  EXPECT_EQ(cardIds(*state), QStringList{p1});
}

TEST(ImportReviewLayout, SidesStackBelow560) {
  EXPECT_FALSE(ImportReviewState::sideBySide(559));
  EXPECT_TRUE(ImportReviewState::sideBySide(560));
}

}  // namespace
}  // namespace pylo
