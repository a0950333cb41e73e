#include "data/audio/waveforms.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "data/audio/amplitudes.h"
#include "support/async.h"
#include "support/audio_fixtures.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TrackPtr localSong(const QString& id, const QString& ref, qint64 durationMs = 60'000,
                   const QString& source = u"local"_s) {
  Track t;
  t.id = id;
  t.sourceId = source;
  t.ref = ref;
  t.durationMs = durationMs;
  return makeTrack(std::move(t));
}

TEST(Waveforms, ReadableSongsAreLocalShortEnoughAndOfAKnownKind) {
  EXPECT_TRUE(Waveforms::readable(localSong(u"a"_s, u"/m/a.MP3"_s, 1'800'000)));
  EXPECT_FALSE(Waveforms::readable(localSong(u"a"_s, u"/m/a.mp3"_s, 1'800'001)));
  EXPECT_FALSE(Waveforms::readable(localSong(u"a"_s, u"/m/a.mp3"_s, 1000, u"drive"_s)));
  EXPECT_FALSE(Waveforms::readable(localSong(u"a"_s, u"/m/noextension"_s)));
  EXPECT_FALSE(Waveforms::readable(localSong(u"a"_s, u"/m/a.m4a"_s)));
  EXPECT_TRUE(Waveforms::readable(localSong(u"a"_s, u"/m/a.oga"_s)));
  EXPECT_FALSE(Waveforms::readable(nullptr));
}

TEST(Waveforms, ScalesReadingsToTheLoudest) {
  EXPECT_EQ(Waveforms::shapeOf({0.5f, 1.0f, -0.3f, 0.25f}), QByteArray("\x80\xff\x00\x40", 4));
  EXPECT_EQ(Waveforms::shapeOf({0.0f, 0.0000005f, 0.0f}), QByteArray(3, '\0'));
  EXPECT_EQ(Waveforms::shapeOf({std::numeric_limits<float>::infinity(), 0.5f, std::nanf("")}),
            QByteArray("\x00\xff\x00", 3));
}

TEST(Amplitudes, SharesGatherBlocksAndRepeatWhenShort) {
  EXPECT_EQ(shareReadings({1, 3, 5, 7}, 2), (std::vector<float>{2, 6}));
  EXPECT_EQ(shareReadings({4}, 3), (std::vector<float>{4, 4, 4}));
}

TEST(Amplitudes, FollowTheLoudnessOfARealFile) {
  QTemporaryDir dir;
  const QString loud = dir.filePath("loud.wav");
  const QString quiet = dir.filePath("quiet.wav");
  const QString both = dir.filePath("both.flac");
  ASSERT_EQ(test::runTool("sox", {"-n", "-r", "44100", "-c", "2", loud, "synth", "1", "sine", "440", "vol", "0.8"}), 0);
  ASSERT_EQ(test::runTool("sox", {"-n", "-r", "44100", "-c", "2", quiet, "synth", "1", "sine", "440", "vol", "0.2"}), 0);
  ASSERT_EQ(test::runTool("sox", {loud, quiet, both}), 0);
  const auto readings = readAmplitudes(both, 240);
  ASSERT_TRUE(readings.has_value()) << readings.error().toStdString();
  ASSERT_EQ(readings->size(), 240u);
  EXPECT_NEAR((*readings)[60] / (*readings)[180], 4.0, 0.2);
  EXPECT_FALSE(readAmplitudes(dir.filePath("missing.mp3"), 240).has_value());
}

// The store over a decoder of the test's making and a cache folder of its own.
class WaveformStoreTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }

  Waveforms::Ops ops() {
    return {[this](const QString& path, int count) -> QCoro::Task<Expected<std::vector<float>, QString>> {
              decoded.append(path);
              if (gate) co_await *gate;
              if (unreadable) co_return Unexpected{u"bad frames"_s};
              co_return std::vector<float>(std::size_t(count), 0.5f);
            },
            [this]() -> std::optional<QString> { return folder(); },
            [](const QString& path) { return QFile::exists(path); }};
  }
  QString folder() const { return dir.filePath("waveforms"); }
  TrackPtr song(const QString& name) {
    const QString path = dir.filePath(name + ".wav");
    if (!QFile::exists(path)) {
      QFile file(path);
      EXPECT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("not really audio");
    }
    return localSong(u"local:"_s + name, path);
  }
  QByteArray cacheOf(const TrackPtr& track) const {
    QFile file(folder() + "/" + Waveforms::fileNameFor(track->id));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  void writeCache(const TrackPtr& track, const QByteArray& bytes) {
    QDir().mkpath(folder());
    QFile file(folder() + "/" + Waveforms::fileNameFor(track->id));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  QTemporaryDir dir;
  QStringList decoded;
  std::optional<Completion<bool>> gate;
  bool unreadable = false;
};

TEST_F(WaveformStoreTest, AReadSongIsKeptInItsFileAndReadBackWithoutDecoding) {
  const TrackPtr a = song("a");
  {
    Waveforms store(ops());
    const std::optional<QByteArray> shape = test::await(store.load(a));
    ASSERT_TRUE(shape.has_value());
    EXPECT_EQ(*shape, QByteArray(240, char(255)));
    EXPECT_EQ(store.peek(a), shape);
  }
  const QByteArray file = cacheOf(a);
  ASSERT_EQ(file.size(), 260);
  EXPECT_TRUE(file.startsWith("PWF1"));
  EXPECT_EQ(qFromLittleEndian<qint64>(file.constData() + 4), QFileInfo(a->ref).size());
  EXPECT_EQ(qFromLittleEndian<qint64>(file.constData() + 12), QFileInfo(a->ref).lastModified().toMSecsSinceEpoch());
  Waveforms again(ops());
  EXPECT_FALSE(again.peek(a).has_value());
  EXPECT_TRUE(test::await(again.load(a)).has_value());
  EXPECT_EQ(decoded.size(), 1) << "the second store read the file";
}

TEST_F(WaveformStoreTest, ADamagedCacheFileIsIgnoredAndWrittenAnew) {
  const TrackPtr a = song("a");
  for (const QByteArray& damaged : {QByteArray(19, 'x'), QByteArray("PWF2") + QByteArray(256, '\0'),
                                    QByteArray("PWF1") + QByteArray(16, '\1') + QByteArray(240, '\0')}) {
    writeCache(a, damaged);
    Waveforms store(ops());
    EXPECT_TRUE(test::await(store.load(a)).has_value());
    EXPECT_EQ(cacheOf(a).size(), 260);
  }
  EXPECT_EQ(decoded.size(), 3);
}

TEST_F(WaveformStoreTest, AudioThatCannotBeReadIsRememberedAsNoWaveform) {
  const TrackPtr a = song("a");
  unreadable = true;
  {
    Waveforms store(ops());
    EXPECT_FALSE(test::await(store.load(a)).has_value());
    EXPECT_FALSE(test::await(store.load(a)).has_value());
    EXPECT_EQ(decoded.size(), 1);
  }
  EXPECT_EQ(cacheOf(a).size(), 20);
  Waveforms again(ops());
  EXPECT_FALSE(test::await(again.load(a)).has_value());
  EXPECT_EQ(decoded.size(), 1);
}

TEST_F(WaveformStoreTest, AGoneFileIsTriedAgainNextTime) {
  const TrackPtr gone = localSong(u"local:gone"_s, dir.filePath("gone.wav"));
  Waveforms store(ops());
  EXPECT_FALSE(test::await(store.load(gone)).has_value());
  EXPECT_TRUE(decoded.isEmpty());
}

TEST_F(WaveformStoreTest, OneDecodeAtATimeTheNewestWaiterFirstAndTheOldestRefused) {
  Waveforms store(ops());
  gate = Completion<bool>();
  const TrackPtr first = song("first");
  std::optional<std::optional<QByteArray>> results[4];
  const auto start = [&](int i, TrackPtr track) -> QCoro::Task<> { results[i] = co_await store.load(track); };
  QCoro::Task<> t0 = start(0, first);
  test::spinUntil([&] { return decoded.size() == 1; });
  QCoro::Task<> t1 = start(1, song("a"));
  QCoro::Task<> t2 = start(2, song("b"));
  QCoro::Task<> t3 = start(3, song("c"));
  test::spinUntil([&] { return results[1].has_value(); });
  ASSERT_TRUE(results[1].has_value());
  EXPECT_FALSE(results[1]->has_value()) << "A is refused";
  gate->complete(true);
  test::spinUntil([&] { return results[2].has_value() && results[3].has_value(); });
  ASSERT_EQ(decoded.size(), 3);
  EXPECT_TRUE(decoded[1].endsWith("c.wav")) << "C before B";
  EXPECT_TRUE(decoded[2].endsWith("b.wav"));
}

TEST_F(WaveformStoreTest, TheFortyNinthShapePushesTheOldestOutOfMemory) {
  Waveforms store(ops());
  QList<TrackPtr> songs;
  for (int i = 0; i <= Waveforms::memoryEntries; ++i) {
    songs.append(song(QString::number(i)));
    test::await(store.load(songs.last()));
  }
  EXPECT_FALSE(store.peek(songs.first()).has_value());
  EXPECT_TRUE(store.peek(songs[1]).has_value());
  EXPECT_TRUE(test::await(store.load(songs.first())).has_value());
  EXPECT_EQ(decoded.size(), Waveforms::memoryEntries + 1) << "read back from its file";
}

TEST_F(WaveformStoreTest, ASongBeingReadAsTheProgramStoppedIsSkippedOnceRetriedThenGivenUp) {
  const TrackPtr s = song("s");
  const QFileInfo info(s->ref);
  const QJsonArray stamp{s->id, info.size(), info.lastModified().toMSecsSinceEpoch()};
  const auto stoppedWhileDecoding = [&](const QJsonObject& suspects) {
    QDir().mkpath(folder());
    QFile guard(folder() + "/guard.json");
    ASSERT_TRUE(guard.open(QIODevice::WriteOnly));
    guard.write(QJsonDocument(QJsonObject{{"decoding", stamp}, {"suspects", suspects}}).toJson());
  };
  const auto guardFile = [&] {
    QFile guard(folder() + "/guard.json");
    EXPECT_TRUE(guard.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(guard.readAll()).object();
  };
  stoppedWhileDecoding({});
  {
    Waveforms store(ops());
    EXPECT_FALSE(test::await(store.load(s)).has_value()) << "skipped once";
    EXPECT_TRUE(decoded.isEmpty());
    EXPECT_TRUE(guardFile().value("decoding").isNull());
    EXPECT_EQ(guardFile().value("suspects").toObject().value(s->id).toArray().first().toString(), "waiting");
  }
  {
    // A clean stop since: read once more.
    Waveforms store(ops());
    EXPECT_TRUE(test::await(store.load(song("other"))).has_value());
    EXPECT_TRUE(test::await(store.load(s)).has_value());
    EXPECT_EQ(decoded.size(), 2);
  }
  QFile::remove(folder() + "/" + Waveforms::fileNameFor(s->id));
  stoppedWhileDecoding({{s->id, QJsonArray{"retry", stamp[1], stamp[2]}}});
  Waveforms store(ops());
  EXPECT_FALSE(test::await(store.load(s)).has_value());
  EXPECT_EQ(guardFile().value("suspects").toObject().value(s->id).toArray().first().toString(), "gaveUp");
}

TEST(WaveFolderSweep, KeepsTheNewestThreeThousandOfMoreThanFourThousand) {
  QTemporaryDir dir;
  for (int i = 0; i < 4001; ++i) {
    QFile file(dir.filePath(QString("%1.wave").arg(i)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.setFileTime(QDateTime::fromMSecsSinceEpoch(1'000'000'000'000 + i * 1000LL), QFileDevice::FileModificationTime);
  }
  QFile guard(dir.filePath("guard.json"));
  ASSERT_TRUE(guard.open(QIODevice::WriteOnly));
  guard.close();
  sweepWaveFolder(dir.path(), Waveforms::sweepAbove, Waveforms::sweepKeep);
  EXPECT_EQ(QDir(dir.path()).entryList({"*.wave"}, QDir::Files).size(), 3000);
  EXPECT_FALSE(QFile::exists(dir.filePath("1000.wave")));
  EXPECT_TRUE(QFile::exists(dir.filePath("1001.wave")));
  EXPECT_TRUE(QFile::exists(dir.filePath("guard.json")));
}

}  // namespace
}  // namespace pylo
