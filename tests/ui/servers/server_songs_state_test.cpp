#include "ui/servers/server_songs_state.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TrackList serverSongs(int count) {
  TrackList songs;
  for (int i = 0; i < count; ++i) {
    Track track;
    track.id = u"subsonic|"_s + QString::number(i);
    track.sourceId = u"subsonic"_s;
    track.title = u"Song %1"_s.arg(i);
    track.artist = u"Band"_s;
    songs << makeTrack(std::move(track));
  }
  return songs;
}

// A page over songs of the test's making and a player that keeps what it was asked.
struct Page {
  explicit Page(MediaServerKind kind) {
    GroupPlayer player;
    player.playFrom = [this](const TrackList& tracks, int index, std::optional<bool>) {
      queued = tracks;
      current = tracks.at(index)->id;
    };
    player.currentId = [this] { return current; };
    state = std::make_unique<ServerSongsState>(
        ServerSongsState::Server{kind, [this] { return songs; }, [this] { return capped; }}, std::move(player));
    tester = std::make_unique<QAbstractItemModelTester>(state->songs(),
                                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
  }

  bool currentAt(int row) const { return state->songs()->index(row).data(GroupTracksModel::CurrentRole).toBool(); }

  TrackList songs;
  bool capped = false;
  TrackList queued;
  QString current;
  std::unique_ptr<ServerSongsState> state;
  std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST(ServerSongsStateTest, TheTitleAndCountLineFollowTheServer) {
  struct Case {
    MediaServerKind kind;
    int songs;
    bool capped;
    QString title;
    QString subtitle;
  };
  const Case cases[] = {
      {MediaServerKind::subsonic, 0, false, u"On your server"_s, u"Nothing loaded yet"_s},
      {MediaServerKind::subsonic, 1, false, u"On your server"_s, u"1 song"_s},
      {MediaServerKind::subsonic, 3, true, u"On your server"_s, u"3 songs · showing the first 500 albums"_s},
      {MediaServerKind::jellyfin, 2, true, u"On Jellyfin"_s, u"2 songs · showing the first 10,000 songs"_s},
  };
  for (const Case& c : cases) {
    Page page(c.kind);
    page.songs = serverSongs(c.songs);
    page.capped = c.capped;
    page.state->sync();
    EXPECT_EQ(page.state->title(), c.title) << c.songs;
    EXPECT_EQ(page.state->subtitle(), c.subtitle) << c.songs;
    EXPECT_EQ(page.state->songs()->count(), c.songs);
  }
}

TEST(ServerSongsStateTest, ATapQueuesEverySongFromThatOneAndMarksItCurrent) {
  Page page(MediaServerKind::subsonic);
  page.songs = serverSongs(50);
  page.state->sync();
  page.state->playFrom(2);
  EXPECT_EQ(page.queued, page.songs);
  page.state->playerChanged();
  EXPECT_TRUE(page.currentAt(2));
  EXPECT_FALSE(page.currentAt(0));
  page.state->playFrom(50);
  EXPECT_EQ(page.current, u"subsonic|2"_s);
}

TEST(ServerSongsStateTest, ANewListingOrASignOutShowsAtOnce) {
  Page page(MediaServerKind::jellyfin);
  page.songs = serverSongs(4);
  page.state->sync();
  QSignalSpy changed(page.state.get(), &ServerSongsState::changed);
  page.songs = serverSongs(6);
  page.state->sync();
  EXPECT_EQ(page.state->songs()->count(), 6);
  page.songs.clear();
  page.state->sync();
  EXPECT_EQ(page.state->songs()->count(), 0);
  EXPECT_EQ(page.state->subtitle(), u"Nothing loaded yet"_s);
  EXPECT_EQ(changed.count(), 2);
}

}  // namespace
}  // namespace pylo
