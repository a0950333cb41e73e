// A Jellyfin song whose direct stream fails plays on from the server's converted stream, in a
// real player on the null output against the stand-in.
#include <gtest/gtest.h>

#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include "data/jellyfin/jellyfin_source.h"
#include "support/async.h"
#include "support/audio_fixtures.h"
#include "support/media_server_stand_ins.h"
#include "support/needs.h"
#include "support/quiet_player.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class ConvertedStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(quiet.handler.player().isAvailable());
    // Four seconds of AAC in two HLS segments, as the server converts a song.
    const int made = test::runTool(u"ffmpeg"_s, {u"-v"_s, u"error"_s, u"-f"_s, u"lavfi"_s, u"-i"_s,
                                                 u"sine=frequency=440:duration=4"_s, u"-c:a"_s, u"aac"_s, u"-f"_s,
                                                 u"hls"_s, u"-hls_time"_s, u"2"_s, u"-hls_list_size"_s, u"0"_s,
                                                 dir.filePath(u"main.m3u8"_s)});
    PYLO_NEED(made == 0, "ffmpeg to make the converted stream");
    standIn.hlsFolder = dir.path();
    const JellyfinAccount account{standIn.server.baseUrl().toString(), u"ann"_s, u"u1"_s, u"t0k"_s,
                                  u"0123456789abcdef0123456789abcdef"_s};
    source->setClient(std::make_shared<JellyfinClient>(account, network, u"Linux"_s));
    quiet.registry.registerSource(source);
  }

  // An MP3 item, which this host would stream as it is.
  static TrackPtr item(const QString& id) {
    Track track;
    track.sourceId = JellyfinSource::sourceId;
    track.ref = JellyfinSource::refFor(id, u"mp3"_s, u"mp3"_s);
    track.id = track.sourceId + u'|' + track.ref;
    track.title = u"Converted "_s + id;
    track.durationMs = 4000;
    return makeTrack(std::move(track));
  }

  QStringList audioAsked() const {
    QStringList out;
    for (const test::HttpRequest& r : standIn.server.requests()) {
      const QString path = test::requestUrl(r).path();
      if (path.startsWith(u"/Audio/"_s)) out.append(path.section(u'/', -1));
    }
    return out;
  }

  QTemporaryDir dir;
  test::JellyfinStandIn standIn{1};
  QNetworkAccessManager network;
  std::shared_ptr<JellyfinSource> source = std::make_shared<JellyfinSource>(JellyfinProfile::windows);
  test::QuietPlayer quiet;
  PlayerController& player = quiet.player;
};

TEST_F(ConvertedStreamTest, AFailedDirectStreamPlaysOnConvertedAndStaysConverted) {
  standIn.directStatus = 500;
  const TrackPtr song = item(u"it1"_s);
  ASSERT_FALSE(source->convertsFor(*song));
  test::await(player.playFromTracks({song}, 0));
  ASSERT_TRUE(test::spinUntil([&] { return player.songPlaying() && player.position() > 500; }, 20000))
      << "asked: " << audioAsked().join(u", ").toStdString();
  const QStringList asked = audioAsked();
  ASSERT_FALSE(asked.isEmpty());
  EXPECT_EQ(asked.first(), u"stream"_s) << "the direct stream first";
  EXPECT_TRUE(asked.contains(u"main.m3u8"_s));
  EXPECT_EQ(asked.count(u"stream"_s), 1) << "then converted, without another direct try";
  EXPECT_TRUE(source->convertsFor(*song));

  const ResolveResult again = test::await(source->resolvePlayableUri(song));
  ASSERT_TRUE(again.has_value());
  EXPECT_TRUE(again.value().path().endsWith(u"/main.m3u8"_s)) << "from now on the item plays converted";
  EXPECT_FALSE(test::await(source->resolveConvertedUri(song)).has_value()) << "nothing further to convert to";
}

TEST_F(ConvertedStreamTest, ADirectStreamThatPlaysIsNotConverted) {
  const QString mp3 = dir.filePath(u"direct.mp3"_s);
  ASSERT_TRUE(test::makeTone(mp3, {4.0}));
  QFile file(mp3);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  standIn.direct = file.readAll();
  standIn.directStatus = 200;
  const TrackPtr song = item(u"it2"_s);
  test::await(player.playFromTracks({song}, 0));
  ASSERT_TRUE(test::spinUntil([&] { return player.songPlaying() && player.position() > 500; }, 20000));
  EXPECT_FALSE(audioAsked().contains(u"main.m3u8"_s));
  EXPECT_TRUE(audioAsked().contains(u"stream"_s));
  EXPECT_FALSE(source->convertsFor(*song));
}

}  // namespace
}  // namespace pylo
