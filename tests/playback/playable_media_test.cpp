#include "playback/playable_media.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "playback/audio_format.h"
#include "playback/pending_audio.h"
#include "support/async.h"

namespace pylo {
namespace {

struct FormatCase {
  const char* input;
  std::optional<QString> expected;
};

class AudioFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(AudioFormatTest, NamesTheFormatFromTheFileName) {
  EXPECT_EQ(audioFormatOf(QString::fromUtf8(GetParam().input)), GetParam().expected) << GetParam().input;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AudioFormatTest,
    ::testing::Values(FormatCase{"C:\\Music\\Song.FLAC", QString("flac")},
                      FormatCase{"https://example.org/a/b/song.mp3?sig=abc", QString("mp3")},
                      FormatCase{"data:audio/wav;base64,AAAA", std::nullopt},
                      FormatCase{"blob:https://x/y.mp3", std::nullopt},
                      FormatCase{".flac", std::nullopt}, FormatCase{"opus", QString("opus")},
                      FormatCase{"/music/a.wma", QString("wma")},
                      FormatCase{"/music/notes.txt", std::nullopt},
                      FormatCase{"/music/trailing.", std::nullopt}, FormatCase{"", std::nullopt}));

TEST(PendingAudio, ClipIsEightyThousandFortyFourBytesOfSilence) {
  const QByteArray clip = PendingAudio::silenceWav();
  ASSERT_EQ(clip.size(), 80044);
  EXPECT_EQ(clip.left(4), "RIFF");
  EXPECT_EQ(qFromLittleEndian<quint32>(clip.constData() + 4), 80036u);
  EXPECT_EQ(clip.mid(8, 8), "WAVEfmt ");
  EXPECT_EQ(qFromLittleEndian<quint16>(clip.constData() + 22), 1);
  EXPECT_EQ(qFromLittleEndian<quint32>(clip.constData() + 24), 8000u);
  EXPECT_EQ(qFromLittleEndian<quint32>(clip.constData() + 28), 16000u);
  EXPECT_EQ(clip.mid(36, 4), "data");
  EXPECT_EQ(qFromLittleEndian<quint32>(clip.constData() + 40), 80000u);
  EXPECT_EQ(clip.mid(44), QByteArray(80000, '\0'));
}

TEST(PendingAudio, WritesMissingOrWrongFilesAndReusesRightOnes) {
  QTemporaryDir dir;
  const QString folder = dir.filePath("support");
  const QString path = folder + "/pylo_pending.wav";
  PendingAudio pending(folder);
  const std::optional<QUrl> first = test::await(pending.uri());
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->toLocalFile(), path);
  EXPECT_EQ(QFileInfo(path).size(), PendingAudio::clipSize);

  // A file of the right length is used as it is.
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(100);
    file.write("x");
  }
  PendingAudio again(folder);
  ASSERT_TRUE(test::await(again.uri()).has_value());
  QFile kept(path);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll().at(100), 'x');
  kept.close();

  ASSERT_TRUE(QFile::resize(path, 10));
  PendingAudio third(folder);
  ASSERT_TRUE(test::await(third.uri()).has_value());
  EXPECT_EQ(QFileInfo(path).size(), PendingAudio::clipSize);
}

TEST(PendingAudio, FailedWriteIsTriedAgainNextTime) {
  QTemporaryDir dir;
  const QString blocker = dir.filePath("taken");
  QFile file(blocker);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  PendingAudio pending(blocker);
  EXPECT_FALSE(test::await(pending.uri()).has_value());
  ASSERT_TRUE(QFile::remove(blocker));
  EXPECT_TRUE(test::await(pending.uri()).has_value());
}

Track songWith(qint64 durationMs, std::optional<QString> artPath, std::optional<QString> artUrl) {
  Track track;
  track.id = "t1";
  track.sourceId = "local";
  track.title = "Title";
  track.artist = "Artist";
  track.album = "Album";
  track.durationMs = durationMs;
  track.artPath = std::move(artPath);
  track.artUrl = std::move(artUrl);
  return track;
}

TEST(MediaItem, CarriesTheSongAndPicksTheCover) {
  const QUrl fallback("file:///support/default_art.png");
  QTemporaryDir dir;
  const QString cover = dir.filePath("cover.jpg");
  QFile file(cover);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("jpg");
  file.close();

  const MediaItem plain = mediaItemFor(songWith(0, std::nullopt, std::nullopt), fallback);
  EXPECT_EQ(plain.id, "t1");
  EXPECT_EQ(plain.title, "Title");
  EXPECT_EQ(plain.artist, "Artist");
  EXPECT_EQ(plain.album, "Album");
  EXPECT_FALSE(plain.durationMs.has_value());
  EXPECT_EQ(plain.artUri, fallback);
  EXPECT_TRUE(plain.playable);

  EXPECT_EQ(mediaItemFor(songWith(1000, QString("/gone.jpg"), QString("ftp://x/a.jpg")), fallback).artUri,
            fallback);
  EXPECT_EQ(mediaItemFor(songWith(1000, QString("/gone.jpg"), QString("https://x/a.jpg")), fallback).artUri,
            QUrl("https://x/a.jpg"));
  const MediaItem onDisk = mediaItemFor(songWith(1000, cover, QString("https://x/a.jpg")), fallback);
  EXPECT_EQ(onDisk.artUri, QUrl::fromLocalFile(cover));
  EXPECT_EQ(onDisk.durationMs, 1000);
}

class FixedSource : public MediaSource {
 public:
  QString id() const override { return "local"; }
  TrackActionSet supportedActions() const override { return {}; }
  QCoro::Task<ResolveResult> resolvePlayableUri(TrackPtr track) override {
    if (track->ref.isEmpty()) co_return ResolveResult(Unexpected{ResolveError{ResolveFailure::badReference, "empty"}});
    co_return ResolveResult(QUrl::fromLocalFile(track->ref));
  }
};

TEST(AudioSource, ResolvesThroughTheTracksSource) {
  MediaSourceRegistry registry;
  registry.registerSource(std::make_shared<FixedSource>());
  Track track = songWith(0, std::nullopt, std::nullopt);
  track.ref = "/music/a.flac";
  const SourceResult ok = test::await(audioSourceFor(registry, makeTrack(track)));
  ASSERT_TRUE(ok.has_value());
  EXPECT_EQ(ok->uri, QUrl::fromLocalFile("/music/a.flac"));
  EXPECT_TRUE(ok->headers.isEmpty());

  track.ref.clear();
  const SourceResult bad = test::await(audioSourceFor(registry, makeTrack(track)));
  ASSERT_FALSE(bad.has_value());
  EXPECT_EQ(bad.error().kind, SourceFailure::resolve);

  track.sourceId = "nowhere";
  const SourceResult unknown = test::await(audioSourceFor(registry, makeTrack(track)));
  ASSERT_FALSE(unknown.has_value());
  EXPECT_EQ(unknown.error().kind, SourceFailure::unknownSource);
}

}  // namespace
}  // namespace pylo
