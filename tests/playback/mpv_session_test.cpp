#include "playback/mpv_session.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include "support/async.h"
#include "support/audio_fixtures.h"

namespace pylo {
namespace {

// Without a named output mpv keeps its own list of outputs and picks the first that works.
TEST(MpvSessionTest, NoNamedOutputLeavesMpvsOwnList) {
  MpvSession mpv{MediaPlayerOptions{}};
  ASSERT_TRUE(mpv.isAvailable());
  EXPECT_EQ(mpv.textOf("options/ao"), "");
}

TEST(MpvSessionTest, ANamedOutputAndTheGaplessSettingReachMpv) {
  MpvSession gapless{MediaPlayerOptions{"null", true}};
  ASSERT_TRUE(gapless.isAvailable());
  EXPECT_EQ(gapless.textOf("options/ao"), "null");
  EXPECT_EQ(gapless.textOf("options/prefetch-playlist"), "yes");
  MpvSession lazy{MediaPlayerOptions{"null", false}};
  ASSERT_TRUE(lazy.isAvailable());
  EXPECT_EQ(lazy.textOf("options/prefetch-playlist"), "no");
  EXPECT_EQ(lazy.textOf("options/gapless-audio"), "weak");
}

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
