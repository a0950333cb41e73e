#include "data/games/beat_grid_store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/async.h"
#include "support/audio_fixtures.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TEST(TapBeatWindow, IsHalfAMinuteFromThirtyPercentIn) {
  const auto span = [](qint64 durationMs) {
    Track track;
    track.durationMs = durationMs;
    return tapBeatWindow(track);
  };
  EXPECT_EQ(span(59999), std::nullopt);
  EXPECT_EQ(span(60000), (BeatSpan{18000, 48000}));
  EXPECT_EQ(span(100000), (BeatSpan{30000, 60000}));
  EXPECT_EQ(span(200000), (BeatSpan{60000, 90000}));
}

class FileBeatGridStoreTest : public testing::Test {
 protected:
  QTemporaryDir home;

  QString file() const { return home.path() + u"/tap_the_beat/grids.json"_s; }
  void write(const QByteArray& text) {
    QDir().mkpath(home.path() + u"/tap_the_beat"_s);
    QFile out(file());
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text);
  }
  QByteArray read() const {
    QFile in(file());
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
  }
};

TEST_F(FileBeatGridStoreTest, KeepsEntriesAcrossStores) {
  const BeatGrid grid{120.5, 18250.0, 0.8, 18000, 48000};
  {
    FileBeatGridStore store(home.path());
    EXPECT_TRUE(test::await(store.load()).isEmpty());
    test::await(store.put(u"b"_s, BeatGridEntry{60000, grid}));
    test::await(store.put(u"a"_s, BeatGridEntry{70000, std::nullopt}));
  }
  EXPECT_EQ(read(),
            R"({"v":1,"grids":{"a":{"d":70000,"g":null},"b":{"d":60000,"g":{"bpm":120.5,"first":18250.0,"conf":0.8,)"
            R"("start":18000,"end":48000}}},"decoding":null,"suspects":[]})");
  EXPECT_FALSE(QFile::exists(file() + u".new"_s));
  FileBeatGridStore again(home.path());
  const BeatGrids grids = test::await(again.load());
  EXPECT_EQ(grids.value(u"b"_s), (BeatGridEntry{60000, grid}));
  EXPECT_EQ(grids.value(u"a"_s), (BeatGridEntry{70000, std::nullopt}));
}

TEST_F(FileBeatGridStoreTest, DropsEntriesThatDoNotFit) {
  write(R"({"v":1,"grids":{"real":{"d":1234.0,"g":null},"none":{"d":5,"g":null},"bad":{"d":6,"g":{"bpm":300}},)"
        R"("text":"x"},"decoding":["s"],"suspects":[1,"t"]})");
  FileBeatGridStore store(home.path());
  const BeatGrids grids = test::await(store.load());
  EXPECT_FALSE(grids.contains(u"real"_s));
  EXPECT_EQ(grids.value(u"none"_s), (BeatGridEntry{5, std::nullopt}));
  EXPECT_EQ(grids.value(u"bad"_s), (BeatGridEntry{6, std::nullopt}));
  EXPECT_FALSE(grids.contains(u"text"_s));
  EXPECT_EQ(store.suspects(), QSet<QString>{u"t"_s});
}

TEST_F(FileBeatGridStoreTest, ASongCutShortIsTriedOnceMoreThenGivenUp) {
  write(R"({"v":1,"grids":{},"decoding":["s",90000],"suspects":[]})");
  {
    FileBeatGridStore store(home.path());
    EXPECT_TRUE(test::await(store.load()).isEmpty());
    EXPECT_EQ(store.suspects(), QSet<QString>{u"s"_s});
  }
  EXPECT_EQ(read(), R"({"v":1,"grids":{},"decoding":null,"suspects":["s"]})");
  {
    FileBeatGridStore store(home.path());
    test::await(store.load());
    test::await(store.decoding(u"s"_s, 90000));
  }
  EXPECT_EQ(read(), R"({"v":1,"grids":{},"decoding":["s",90000],"suspects":["s"]})");
  FileBeatGridStore store(home.path());
  const BeatGrids grids = test::await(store.load());
  EXPECT_EQ(grids.value(u"s"_s), (BeatGridEntry{90000, std::nullopt}));
  EXPECT_TRUE(store.suspects().isEmpty());
}

TEST_F(FileBeatGridStoreTest, ASuccessfulPutClearsTheSuspicion) {
  write(R"({"v":1,"grids":{},"decoding":["s",90000],"suspects":[]})");
  FileBeatGridStore store(home.path());
  test::await(store.load());
  test::await(store.put(u"s"_s, BeatGridEntry{90000, std::nullopt}));
  EXPECT_TRUE(store.suspects().isEmpty());
}

TEST_F(FileBeatGridStoreTest, DamagedFileReadsEmptyAndIsRewritten) {
  for (const QByteArray& text : {QByteArray("{not json"), QByteArray("[1,2]"), QByteArray("")}) {
    write(text);
    FileBeatGridStore store(home.path());
    EXPECT_TRUE(test::await(store.load()).isEmpty());
    EXPECT_EQ(read(), R"({"v":1,"grids":{},"decoding":null,"suspects":[]})");
  }
}

TEST_F(FileBeatGridStoreTest, WritesReachTheFileInTheirOrder) {
  FileBeatGridStore store(home.path());
  test::await(store.load());
  QCoro::Task<> first = store.decoding(u"x"_s, 70000);
  QCoro::Task<> second = store.decoding(std::nullopt);
  test::await(std::move(first));
  test::await(std::move(second));
  EXPECT_EQ(read(), R"({"v":1,"grids":{},"decoding":null,"suspects":[]})");
}

TEST(AnalyseBeat, GoneFileIsAnErrorAndAShortSongHasNoGrid) {
  Track gone;
  gone.id = u"g"_s;
  gone.ref = u"/nowhere/song.mp3"_s;
  gone.durationMs = 90000;
  const auto missing = test::await(analyseBeat(makeTrack(gone)));
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().kind, BeatAnalysisFailure::notThere);
  Track shortSong = gone;
  shortSong.durationMs = 30000;
  const auto none = test::await(analyseBeat(makeTrack(shortSong)));
  ASSERT_TRUE(none);
  EXPECT_FALSE(*none);
}

TEST(AnalyseBeat, AFileWithoutSoundIsAnalysedWithoutAGrid) {
  QTemporaryDir folder;
  const QString path = folder.path() + u"/song.mp3"_s;
  QFile out(path);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write("not audio at all");
  out.close();
  Track song;
  song.id = u"s"_s;
  song.ref = path;
  song.durationMs = 90000;
  const auto result = test::await(analyseBeat(makeTrack(song)));
  ASSERT_TRUE(result);
  EXPECT_FALSE(*result);
}

}  // namespace
}  // namespace pylo
