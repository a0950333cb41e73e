#include "ui/playlists/smart_playlist_screen_state.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "ui/playlists/smart_fixture.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class SmartScreenTest : public test::SmartFixture {
 protected:
  void SetUp() override {
    SmartFixture::SetUp();
    GroupPlayer player;
    player.playFrom = [this](const TrackList& tracks, int index, std::optional<bool>) {
      played = tracks;
      playedFrom = index;
    };
    player.shuffle = [this](const TrackList& tracks) { shuffled = tracks; };
    screen = std::make_unique<SmartPlaylistScreenState>(*smart, library, player);
  }

  QStringList titles(const TrackList& tracks) {
    QStringList out;
    for (const TrackPtr& t : tracks) out.append(t->title);
    return out;
  }

  std::unique_ptr<SmartPlaylistScreenState> screen;
  TrackList played;
  TrackList shuffled;
  int playedFrom = -1;
};

TEST_F(SmartScreenTest, TheSongsFollowTheRulesAndTheirSources) {
  SmartPlaylist mine = withRules({{SmartField::artist, SmartOp::is_, u"amy"_s}});
  screen->setPlaylistId(mine.id);
  ASSERT_TRUE(screen->found());
  EXPECT_EQ(titles(screen->tracks()->tracks()), (QStringList{u"B"_s, u"c"_s}));
  EXPECT_TRUE(screen->line().startsWith(u"2 songs \u00B7 "_s));
  EXPECT_TRUE(screen->line().endsWith(u" \u00B7 artist is amy"_s));
  screen->playFrom(1);
  EXPECT_EQ(titles(played), (QStringList{u"B"_s, u"c"_s}));
  EXPECT_EQ(playedFrom, 1);
  screen->shuffle();
  EXPECT_EQ(shuffled.size(), 2);

  QSignalSpy changed(screen.get(), &SmartPlaylistScreenState::playlistChanged);
  smart->update(mine.copyWith({.rules = QList<SmartRule>{{SmartField::liked, SmartOp::is_, u"true"_s}}}));
  EXPECT_GE(changed.count(), 1);
  EXPECT_EQ(screen->count(), 0);
  EXPECT_EQ(screen->emptyBody(), u"No songs answer these rules right now. They will appear here the moment one does."_s);
  favorites.toggle(idOf(u"A"_s), *library.byId().value(idOf(u"A"_s)));
  screen->sync();
  EXPECT_EQ(titles(screen->tracks()->tracks()), QStringList{u"A"_s}) << "a like counts at once";
}

TEST_F(SmartScreenTest, AGoneOrRulelessPlaylistSaysSo) {
  screen->setPlaylistId(77);
  EXPECT_FALSE(screen->found());
  SmartPlaylist bare = withRules({});
  screen->setPlaylistId(bare.id);
  EXPECT_EQ(screen->count(), 0);
  EXPECT_EQ(screen->emptyBody(), u"This playlist has no rules yet. Add one and it fills itself in."_s);
  EXPECT_TRUE(screen->line().endsWith(u"no rules yet"_s));
  EXPECT_FALSE(screen->libraryBusy());
  smart->remove(bare.id);
  EXPECT_FALSE(screen->found()) << "deleted while shown";
}

}  // namespace
}  // namespace pylo
