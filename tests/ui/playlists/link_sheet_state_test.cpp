#include "ui/playlists/link_sheet_state.h"

#include <gtest/gtest.h>

#include "core/async/completion.h"
#include "l10n/messages.h"
#include "support/async.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class LinkSheet : public testing::Test {
 protected:
  void SetUp() override {
    state.fetch = [this](PlaylistLink link) -> QCoro::Task<LinkFetch> {
      asked.append(link);
      co_return co_await answer;
    };
    state.finished = [this](const LinkFetch& fetch) { done.append(fetch); };
  }
  LinkFetch withPlaylist() {
    LinkFetch fetch;
    fetch.playlist = ImportedPlaylist{u"Mix"_s, {ImportedSong{u"Song"_s}}, 1};
    return fetch;
  }

  LinkSheetState state;
  Completion<LinkFetch> answer;
  QList<PlaylistLink> asked;
  QList<LinkFetch> done;
};

TEST_F(LinkSheet, TextThatIsNoLinkSaysSo) {
  state.setText(u"hello there"_s);
  state.go();
  EXPECT_EQ(state.problemKind(), LinkProblem::notALink);
  EXPECT_EQ(state.problem(), L::of().impLinkFailed() + u". "_s + L::of().impLinkNotALink());
  EXPECT_TRUE(asked.isEmpty());
  state.setText(u"hello there!"_s);
  EXPECT_TRUE(state.problem().isEmpty());
}

TEST_F(LinkSheet, AVideoSiteLinkWhileSignedOutAsksNothing) {
  state.setText(u"https://www.youtube.com/playlist?list=PLabcdefghijklmnopqrstuvwxyz012345"_s);
  state.go();
  EXPECT_EQ(state.problemKind(), LinkProblem::youtubeSignIn);
  EXPECT_TRUE(asked.isEmpty());
}

TEST_F(LinkSheet, ACatalogueLinkIsReadAndClosesTheSheet) {
  state.setText(u"https://www.deezer.com/playlist/1234567"_s);
  state.go();
  EXPECT_TRUE(state.busy());
  ASSERT_EQ(asked.size(), 1);
  state.go();
  EXPECT_EQ(asked.size(), 1);
  answer.complete(withPlaylist());
  test::settle();
  ASSERT_EQ(done.size(), 1);
  EXPECT_EQ(done.first().playlist->name, u"Mix"_s);
}

TEST_F(LinkSheet, AProblemOfTheReadShowsAndTheSheetStays) {
  state.setText(u"https://open.spotify.com/playlist/37i9dQZF1DXcBWIGoYBM5M"_s);
  state.go();
  LinkFetch refused;
  refused.problem = LinkProblem::spotifyUseFile;
  answer.complete(refused);
  test::settle();
  EXPECT_TRUE(done.isEmpty());
  EXPECT_FALSE(state.busy());
  EXPECT_EQ(state.problemKind(), LinkProblem::spotifyUseFile);
}

TEST_F(LinkSheet, AnAnswerAfterTheSheetClosedIsDropped) {
  state.setText(u"https://www.deezer.com/playlist/1234567"_s);
  state.go();
  state.closed();
  answer.complete(withPlaylist());
  test::settle();
  EXPECT_TRUE(done.isEmpty());
}

TEST(LinkProblemWords, EveryProblemHasItsWords) {
  for (int i = 0; i <= int(LinkProblem::empty); ++i)
    EXPECT_FALSE(linkProblemWords(L::of(), LinkProblem(i)).isEmpty()) << i;
  EXPECT_EQ(youtubeTermsUrl().toString(), u"https://www.youtube.com/t/terms"_s);
}

}  // namespace
}  // namespace pylo
