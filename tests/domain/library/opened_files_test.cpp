#include "domain/library/opened_files.h"

#include <gtest/gtest.h>

#include "core/channels/method_channel.h"
#include "support/async.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class TitleFromFileName : public ::testing::TestWithParam<std::pair<QString, QString>> {};

TEST_P(TitleFromFileName, DropsShortExtensions) { EXPECT_EQ(titleFromFileName(GetParam().first), GetParam().second); }

INSTANTIATE_TEST_SUITE_P(Cases, TitleFromFileName,
                         ::testing::Values(std::pair{u"Track 01.mp3"_s, u"Track 01"_s},
                                           std::pair{u"notes.backup"_s, u"notes.backup"_s},
                                           std::pair{u".mp3"_s, u".mp3"_s},
                                           std::pair{u"mix.final-cut"_s, u"mix.final-cut"_s},
                                           std::pair{u"C:\\Music\\a.flac"_s, u"a"_s},
                                           std::pair{u"/home/u/a b.c.ogg"_s, u"a b.c"_s},
                                           std::pair{u"  b.ogg  "_s, u"b"_s}, std::pair{u"x."_s, u"x."_s}));

Track song(const QString& path) {
  Track t;
  t.id = u"local|"_s + path;
  t.sourceId = u"local"_s;
  t.ref = path;
  return t;
}

TEST(MatchOpenedFile, ByPathKeyThenByName) {
  const TrackList songs{makeTrack(song(u"C:\\Music\\B.mp3"_s)), makeTrack(song(u"C:\\Music\\A.mp3"_s)),
                        makeTrack(song(u"/m/other/A.mp3"_s))};
  const TrackPtr byPath =
      matchOpenedFile(songs, {u"file:///c:/music/a.MP3"_s, {}, u"c:/music/a.MP3"_s}, PathKeys::windows);
  EXPECT_EQ(byPath, songs[1]);
  const TrackPtr byName = matchOpenedFile(songs, {u"file:///x/a.mp3"_s, u"a.mp3"_s, u"/x/a.mp3"_s}, PathKeys::exact);
  EXPECT_EQ(byName, songs[1]) << "same name, first in order";
  EXPECT_EQ(matchOpenedFile(songs, {u"file:///m/other/A.mp3"_s, {}, u"/m/other/A.mp3"_s}, PathKeys::exact), songs[2]);
  EXPECT_EQ(matchOpenedFile(songs, {u"x:"_s, {}, std::nullopt}, PathKeys::exact), nullptr);
}

TEST(ExternalTrack, IsMadeFromTheUri) {
  const Track t = externalTrack({u"file:///m/Song%20One.flac"_s, u"Song One.flac"_s, u"/m/Song One.flac"_s});
  EXPECT_EQ(t.id, u"external|file:///m/Song%20One.flac"_s);
  EXPECT_EQ(t.sourceId, u"external"_s);
  EXPECT_EQ(t.ref, u"file:///m/Song%20One.flac"_s);
  EXPECT_EQ(t.title, u"Song One"_s);
  EXPECT_TRUE(t.tagged);
  EXPECT_GT(t.added, 0);
  EXPECT_EQ(externalTrack({u"file:///m/x.wav"_s, {}, std::nullopt}).title, u"x"_s);
}

ChannelValue item(const QString& uri, const QString& name = {}) {
  ChannelMap map;
  map.insert(ChannelValue(u"uri"_s), ChannelValue(uri));
  if (!name.isEmpty()) map.insert(ChannelValue(u"name"_s), ChannelValue(name));
  return ChannelValue(map);
}

TEST(DeliverOpened, SortsLinksFilesAndAudio) {
  ChannelList nested{{item(u"file:///a.mp3"_s)}};
  ChannelList payload{{item(u"file:///b.pylobackup"_s, u"B.PYLOBACKUP"_s), ChannelValue(nested),
                       item(u"   "_s), ChannelValue(u"junk"_s), item(u"pylo://song/1"_s), item(u"file:///c.ogg"_s)}};
  int audioCalls = 0;
  QList<OpenedAudio> audio;
  QList<OpenedAudio> files;
  QList<QUrl> links;
  deliverOpened(ChannelValue(payload),
                {[](const QUrl& u) { return u.scheme() == u"pylo"_s; }, [&](const QUrl& u) { links.append(u); },
                 [&](const QList<OpenedAudio>& a) {
                   ++audioCalls;
                   audio = a;
                 },
                 [&](const OpenedAudio& f) { files.append(f); }});
  EXPECT_EQ(audioCalls, 1);
  ASSERT_EQ(audio.size(), 2);
  EXPECT_EQ(audio[0].uri, u"file:///a.mp3"_s);
  EXPECT_EQ(audio[1].uri, u"file:///c.ogg"_s);
  ASSERT_EQ(files.size(), 1);
  EXPECT_TRUE(isPyloBackup(files[0]));
  ASSERT_EQ(links.size(), 1);
  EXPECT_TRUE(isPyloPlaylist({u"x"_s, {}, u"/p/list.PyloPL"_s}));
}

TEST(ListenForOpenedFiles, TakesEarlierFilesThenEveryOpenedCall) {
  ChannelRegistry registry;
  MethodChannel host(registry.host(), u"pylo/open"_s);
  host.setMethodCallHandler([](const MethodCall& call, MethodResult result) {
    if (call.method == u"take"_s) result.success(ChannelValue(ChannelList{{item(u"file:///early.mp3"_s)}}));
  });
  MethodChannel app(registry.app(), u"pylo/open"_s);
  QList<QList<OpenedAudio>> batches;
  listenForOpenedFiles(app, {{}, {}, [&](const QList<OpenedAudio>& a) { batches.append(a); }, {}});
  ASSERT_TRUE(test::spinUntil([&] { return batches.size() == 1; }));
  EXPECT_EQ(batches[0][0].uri, u"file:///early.mp3"_s);
  const MethodReply reply = test::await(host.call(u"opened"_s, item(u"file:///later.ogg"_s)));
  EXPECT_EQ(reply.kind, MethodReply::Kind::success);
  ASSERT_EQ(batches.size(), 2);
  EXPECT_EQ(batches[1][0].uri, u"file:///later.ogg"_s);
  EXPECT_EQ(test::await(host.call(u"other"_s)).kind, MethodReply::Kind::notImplemented);
}

}  // namespace
}  // namespace pylo
