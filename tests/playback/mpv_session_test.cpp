#include "playback/mpv_session.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include "support/async.h"
#include "support/audio_fixtures.h"

namespace pylo {
namespace {

TEST(MpvSessionTest, AFileIsReportedFromItsStartToItsEnd) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("a.wav");
  test::ToneSpec spec;
  spec.seconds = 0.3;
  ASSERT_TRUE(test::makeTone(path, spec));
  MpvSession mpv{MediaPlayerOptions{"null", true}};
  ASSERT_TRUE(mpv.isAvailable());
  QSignalSpy started(&mpv, &MpvSession::fileStarted);
  QSignalSpy loaded(&mpv, &MpvSession::fileLoaded);
  QSignalSpy durations(&mpv, &MpvSession::durationObserved);
  std::optional<MpvEnd> ended;
  QObject::connect(&mpv, &MpvSession::fileEnded, [&](qint64, MpvEnd reason, const QString&) { ended = reason; });
  mpv.listen();
  const QByteArray file = path.toUtf8();
  ASSERT_TRUE(mpv.command({"loadfile", file.constData(), "replace"}));
  ASSERT_TRUE(test::spinUntil([&] { return ended.has_value(); }, 15000));
  EXPECT_EQ(*ended, MpvEnd::endOfFile);
  EXPECT_EQ(started.count(), 1);
  EXPECT_EQ(loaded.count(), 1);
  EXPECT_FALSE(durations.isEmpty());
  EXPECT_FALSE(mpv.command({"no-such-command"}));
}

}  // namespace
}  // namespace pylo
