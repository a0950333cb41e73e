#include "state/wiring/launch_wiring.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/channels/channel_registry.h"
#include "core/startup/host.h"
#include "core/storage/preferences.h"
#include "core/stores/playback_state_store.h"
#include "core/stores/settings_store.h"
#include "domain/library/external_media_source.h"
#include "playback/fake_playback_handler.h"
#include "playback/player_controller.h"
#include "state/library/library_controller.h"
#include "state/links/deep_link_handler.h"
#include "state/nav/nav_controller.h"
#include "support/async.h"
#include "support/manual_timers.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TrackPtr fileSong(const QString& path) {
  Track track;
  track.id = u"local|"_s + path;
  track.sourceId = u"local"_s;
  track.ref = path;
  track.title = path.section(u'/', -1);
  return makeTrack(std::move(track));
}

// A library source whose rescans finish when the test says so.
class HeldSource : public LibrarySource, public InstantMediaSource {
 public:
  QString id() const override { return u"local"_s; }
  TrackActionSet supportedActions() const override { return {}; }
  QCoro::Task<ResolveResult> resolvePlayableUri(TrackPtr track) override {
    co_return ResolveResult(QUrl::fromLocalFile(track->ref));
  }
  QCoro::Task<LibraryLoad> loadTracks() override { co_return LibraryLoad(TrackList{}); }
  QCoro::Task<LibraryLoad> rescan(QSet<QString>) override {
    const Done gate = scanGate;
    if (hold) co_await gate;
    co_return LibraryLoad(onDisk);
  }
  QCoro::Task<bool> requestAccess() override { co_return true; }
  void forget(const QStringList&) override {}
  bool lastLoadScanned() const override { return false; }
  QMap<QString, QString> markedFolders() const override { return {}; }

  TrackList onDisk{fileSong(u"/music/a/one.mp3"_s), fileSong(u"/music/b/two.mp3"_s)};
  bool hold = false;
  Done scanGate;
};

OpenedAudio opened(const QString& path) {
  return OpenedAudio{QUrl::fromLocalFile(path).toString(), path.section(u'/', -1), path};
}

class LaunchArrivalsTest : public testing::Test {
 protected:
  void SetUp() override {
    registry.registerSource(source);
    registry.registerSource(std::make_shared<ExternalMediaSource>());
  }

  void TearDown() override {
    source->scanGate.complete({});
    test::await(library.init());
  }

  // Starts the library's first load; with the source held, it stays scanning.
  void startLoading() { QCoro::Task<> loading = library.init(); }

  QStringList queuedIds() const {
    QStringList out;
    for (const TrackPtr& track : player.queue()) out << track->id;
    return out;
  }

  bool queued() const { return player.hasQueue(); }

  QTemporaryDir dir;
  Preferences preferences;
  SettingsStore settings{preferences};
  std::shared_ptr<HeldSource> source = std::make_shared<HeldSource>();
  LibraryController library{settings, *source, false};
  MediaSourceRegistry registry;
  test::FakePlaybackHandler handler;
  PlaybackStateStore stateStore{preferences};
  PendingAudio pending{dir.filePath("support")};
  PlayerController player{handler, registry, stateStore, SpeedStore{[] { return 1.0; }, [](double) {}}, pending};
  test::ManualTimers timers;
  LaunchArrivals arrivals{library, player, PathKeys::exact, timers};
};

TEST_F(LaunchArrivalsTest, FilesOpenedOnASettledLibraryPlayAsItsTracks) {
  test::await(library.init());
  arrivals.playOpened({opened(u"/music/a/one.mp3"_s), opened(u"/elsewhere/two.mp3"_s), opened(u"/tmp/new.mp3"_s)});
  ASSERT_TRUE(test::spinUntil([&] { return queued(); }));
  EXPECT_EQ(queuedIds(), (QStringList{u"local|/music/a/one.mp3"_s, u"local|/music/b/two.mp3"_s,
                                      u"external|file:///tmp/new.mp3"_s}));
  EXPECT_EQ(player.currentIndex(), 0);
  EXPECT_EQ(timers.pending(), 0);
}

TEST_F(LaunchArrivalsTest, FilesOpenedBeforeTheLibraryLoadStartsPlayAtOnce) {
  bool started = false;
  arrivals.loadStarted = [&started] { return started; };
  ASSERT_EQ(library.status(), LibraryStatus::loading);
  arrivals.playOpened({opened(u"/tmp/new.mp3"_s)});
  ASSERT_TRUE(test::spinUntil([&] { return queued(); }));
  EXPECT_EQ(queuedIds(), QStringList{u"external|file:///tmp/new.mp3"_s});
  EXPECT_EQ(timers.pending(), 0);
}

TEST_F(LaunchArrivalsTest, FilesOpenedWhileTheLibraryScansPlayWhenTheScanEnds) {
  source->hold = true;
  startLoading();
  ASSERT_EQ(library.status(), LibraryStatus::scanning);
  arrivals.playOpened({opened(u"/music/b/two.mp3"_s)});
  test::settle();
  EXPECT_FALSE(queued());
  source->scanGate.complete({});
  ASSERT_TRUE(test::spinUntil([&] { return queued(); }));
  EXPECT_EQ(queuedIds(), QStringList{u"local|/music/b/two.mp3"_s});
  // The limit finds the files playing and leaves them.
  ASSERT_TRUE(timers.fireNext());
  test::settle();
  EXPECT_EQ(queuedIds(), QStringList{u"local|/music/b/two.mp3"_s});
}

TEST_F(LaunchArrivalsTest, AScanLongerThanTheLimitLetsTheFilesPlayAsTheyAre) {
  source->hold = true;
  startLoading();
  arrivals.playOpened({opened(u"/music/b/two.mp3"_s)});
  ASSERT_EQ(timers.started(), std::vector<std::chrono::milliseconds>{LaunchArrivals::settleLimit});
  ASSERT_TRUE(timers.fireNext());
  ASSERT_TRUE(test::spinUntil([&] { return queued(); }));
  EXPECT_EQ(queuedIds(), QStringList{u"external|file:///music/b/two.mp3"_s});
  // The end of the scan no longer plays them again.
  source->scanGate.complete({});
  test::await(library.init());
  test::settle();
  EXPECT_EQ(queuedIds(), QStringList{u"external|file:///music/b/two.mp3"_s});
}

TEST_F(LaunchArrivalsTest, WhatStartedPlayingMeanwhileIsNotReplacedAtTheLimit) {
  source->hold = true;
  startLoading();
  arrivals.playOpened({opened(u"/music/b/two.mp3"_s)});
  test::await(player.playFromTracks({fileSong(u"/music/chosen.mp3"_s)}, 0));
  ASSERT_TRUE(timers.fireNext());
  test::settle();
  EXPECT_EQ(queuedIds(), QStringList{u"local|/music/chosen.mp3"_s});
}

// The host's side of the open channel: it hands over what its start named when asked.
class HostOpenChannel {
 public:
  HostOpenChannel(ChannelRegistry& registry, ChannelList items) : channel_(registry.host(), u"pylo/open"_s) {
    channel_.setMethodCallHandler([this, items](const MethodCall& call, MethodResult result) {
      takes += call.method == u"take"_s;
      result.success(ChannelValue(items));
    });
  }
  int takes = 0;

 private:
  MethodChannel channel_;
};

ChannelValue fileItem(const QString& path) {
  ChannelMap item;
  item.insert(ChannelValue("uri"), ChannelValue(QUrl::fromLocalFile(path).toString()));
  item.insert(ChannelValue("name"), ChannelValue(path.section(u'/', -1)));
  item.insert(ChannelValue("path"), ChannelValue(path));
  return ChannelValue(std::move(item));
}

TEST_F(LaunchArrivalsTest, FilesNamedAtLaunchArriveOverTheOpenChannelAndPlay) {
  test::await(library.init());
  ChannelRegistry channels;
  ChannelList items;
  items.items.push_back(fileItem(u"/music/a/one.mp3"_s));
  items.items.push_back(ChannelValue(ChannelMap{{{ChannelValue("uri"), ChannelValue("pylo://shortcut/liked")}}}));
  HostOpenChannel hostSide(channels, items);
  const std::unique_ptr<LaunchArrivals> wired =
      LaunchArrivals::wire(Host::linux(InstallKind::deb, u"Debian 12"_s), channels.app(), library, player, timers);
  ASSERT_TRUE(test::spinUntil([&] { return queued(); }));
  EXPECT_EQ(hostSide.takes, 1);
  // The link is not taken for a song.
  EXPECT_EQ(queuedIds(), QStringList{u"local|/music/a/one.mp3"_s});
}

TEST_F(LaunchArrivalsTest, AHostWithoutOpenedFilesIsNotAsked) {
  ChannelRegistry channels;
  HostOpenChannel hostSide(channels, ChannelList{});
  const std::unique_ptr<LaunchArrivals> wired =
      LaunchArrivals::wire(Host::windows(InstallKind::windowsInstaller, u"10"_s), channels.app(), library, player, timers);
  test::settle();
  EXPECT_EQ(hostSide.takes, 0);
}

// Links: what the open channel hands over goes to the deep-link handler.
class DeepLinksTest : public LaunchArrivalsTest {
 protected:
  void SetUp() override {
    LaunchArrivalsTest::SetUp();
    links.init();
    links.setOnMessage([this](const QString& text) { messages << text; });
  }

  qint64 nowMs = 1'000'000;
  NavController nav;
  QStringList shortcuts;
  QStringList messages;
  DeepLinkHandler links{library, player, nav, [this](const QString& name) { shortcuts << name; },
                        {u"pylo.org"_s}, timers, [this] { return nowMs; }};
};

TEST_F(DeepLinksTest, ASongLinkAtLaunchWaitsForTheLibraryAndPlaysThatSong) {
  source->hold = true;
  startLoading();
  ChannelRegistry channels;
  ChannelList items;
  items.items.push_back(ChannelValue(ChannelMap{{{ChannelValue("uri"), ChannelValue("pylo://t/x?t=two.mp3")}}}));
  HostOpenChannel hostSide(channels, items);
  const std::unique_ptr<LaunchArrivals> wired = LaunchArrivals::wire(Host::linux(InstallKind::deb, u"Debian 12"_s),
                                                                     channels.app(), library, player, timers, &links);
  ASSERT_TRUE(test::spinUntil([&] { return links.parked(); }));
  source->scanGate.complete({});
  ASSERT_TRUE(test::spinUntil([&] { return queued(); }));
  EXPECT_EQ(queuedIds(), (QStringList{u"local|/music/a/one.mp3"_s, u"local|/music/b/two.mp3"_s}));
  EXPECT_EQ(player.currentIndex(), 1);
  EXPECT_EQ(nav.screen(), AppScreen::now);
  EXPECT_FALSE(links.parked());
}

TEST_F(DeepLinksTest, ASongMissingFromTheReadyLibraryIsToldAtOnce) {
  test::await(library.init());
  links.open(QUrl(u"https://pylo.org/t/12/x?t=%20Nope%20&a=Band"_s));
  EXPECT_EQ(messages, QStringList{u"“Nope” by Band isn’t in your library"_s});
  EXPECT_FALSE(queued());
  EXPECT_EQ(timers.pending(), 0);
}

TEST_F(DeepLinksTest, AParkedLinkGivesUpAfterItsWindow) {
  source->onDisk = {};
  links.open(QUrl(u"pylo://t/5?t=Gone"_s));
  EXPECT_TRUE(links.parked());
  ASSERT_EQ(timers.started(), std::vector<std::chrono::milliseconds>{DeepLinkHandler::retryAfter});
  nowMs += 10'000;
  // A later link takes the place of the first and keeps its parked-at time.
  links.open(QUrl(u"pylo://t/6?t=Later"_s));
  EXPECT_EQ(timers.pending(), 1);
  nowMs += 11'000;
  ASSERT_TRUE(timers.fireNext());
  EXPECT_FALSE(links.parked());
  EXPECT_EQ(messages, QStringList{u"“Later” isn’t in your library"_s});
}

TEST_F(DeepLinksTest, ShortcutsThatNeedSongsWaitOthersRunAtOnce) {
  links.open(QUrl(u"pylo://shortcut/search"_s));
  links.open(QUrl(u"pylo://shortcut/dance"_s));
  EXPECT_EQ(shortcuts, QStringList{u"search"_s});
  links.open(QUrl(u"pylo://shortcut/shuffle"_s));
  EXPECT_TRUE(links.parked());
  test::await(library.init());
  EXPECT_EQ(shortcuts, (QStringList{u"search"_s, u"shuffle"_s}));
}

TEST_F(DeepLinksTest, MessagesAndListenTokensWaitForTheirReceivers) {
  DeepLinkHandler early{library, player, nav, nullptr, {}, timers};
  early.say(u"one"_s);
  early.say(u"two"_s);
  early.open(QUrl(u"pylo://l/AAAAAAAAAAAAAAAAAAAAA1"_s));
  early.open(QUrl(u"pylo://l/BBBBBBBBBBBBBBBBBBBBB2"_s));
  QStringList heard;
  early.setOnMessage([&heard](const QString& text) { heard << text; });
  early.setOnListenLink([&heard](const QString& token) { heard << token; });
  EXPECT_EQ(heard, (QStringList{u"one"_s, u"two"_s, u"BBBBBBBBBBBBBBBBBBBBB2"_s}));
}

}  // namespace
}  // namespace pylo
