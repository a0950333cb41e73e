// The real program as a user runs it: fresh home and data folders, a private sound server
// with a null output whose monitor is recorded, and (for the media controls) the private
// session bus of the test run, driven with playerctl.
#include <sys/stat.h>

#include <QDBusConnection>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "support/async.h"
#include "support/audio_fixtures.h"
#include "support/files.h"
#include "support/needs.h"
#include "support/pulse_sink.h"

namespace pylo {
namespace {

using test::fileBytes;
using test::runTool;
using test::spinUntil;

// Long enough for the sanitizer build to start and open its audio on a busy machine.
constexpr int startLimitMs = 60000;

// The loudest sample of a 16-bit recording, past its header.
int loudestSample(const QByteArray& wav) {
  constexpr qsizetype header = 4096;
  int loudest = 0;
  for (qsizetype at = header; at + 1 < wav.size(); at += 2) {
    const auto sample = qint16(quint8(wav[at]) | (quint8(wav[at + 1]) << 8));
    loudest = std::max(loudest, std::abs(int(sample)));
  }
  return loudest;
}

class RealProgram : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid() && runtime.isValid() && music.isValid());
    ASSERT_EQ(chmod(QFile::encodeName(runtime.path()).constData(), 0700), 0);
    sink = std::make_unique<test::PulseSink>();
    ASSERT_TRUE(sink->ready()) << "the private sound server did not start";
    song = music.filePath("tone.wav");
    ASSERT_TRUE(test::makeTone(song, test::ToneSpec{30.0}));
    env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_CACHE_HOME", home.filePath("cache"));
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("PULSE_SERVER", sink->server());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    // The update check at start and the lyrics lookup go to a closed local port, never to
    // the outside services.
    env.insert("PYLO_UPDATE_SITE", "http://127.0.0.1:9");
    env.insert("PYLO_LYRICS_SERVICE", "http://127.0.0.1:9");
  }
  void TearDown() override {
    for (QProcess* process : {&first, &second}) {
      if (process->state() == QProcess::NotRunning) continue;
      process->kill();
      process->waitForFinished(10000);
    }
  }
  void start(QProcess& process, const QStringList& args) {
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(PYLO_HOST_BINARY, args);
    ASSERT_TRUE(process.waitForStarted(10000));
  }
  QString supportFile(const QString& name) const { return home.filePath("data/org.pylo.Pylo/" + name); }
  QString log() const { return QString::fromUtf8(fileBytes(runtime.filePath("pylo-startup.log"))); }

  QTemporaryDir home;
  QTemporaryDir runtime;
  QTemporaryDir music;
  std::unique_ptr<test::PulseSink> sink;
  QString song;
  QProcessEnvironment env;
  QProcess first;
  QProcess second;
};

TEST_F(RealProgram, AnOpenedSongIsHeardWithTheDefaultAudioOutput) {
  const QString recording = home.filePath("heard.wav");
  ASSERT_TRUE(sink->startRecording(recording));
  start(first, {song});
  const bool heard = spinUntil([&] { return loudestSample(fileBytes(recording)) > 1000; }, startLimitMs);
  sink->stopRecording();
  EXPECT_TRUE(heard) << "the null output's monitor stayed silent\n" << log().toStdString();
}

// playerctl's answer for the program's media controls, trimmed.
QString playerctl(const QStringList& args) {
  QByteArray out;
  runTool("playerctl", QStringList{"-p", "pylo"} + args, &out);
  return QString::fromUtf8(out).trimmed();
}

bool statusBecomes(const QString& status) {
  return spinUntil([&] { return playerctl({"status"}) == status; }, startLimitMs);
}

double positionSeconds() { return playerctl({"position"}).toDouble(); }

class RealProgramOnBus : public RealProgram {
 protected:
  void SetUp() override {
    PYLO_NEED_PRIVATE_BUS();
    RealProgram::SetUp();
  }
};

TEST_F(RealProgramOnBus, TheSavedSessionComesBackPausedAtItsPlaceAndPlays) {
  start(first, {song});
  ASSERT_TRUE(statusBecomes("Playing")) << log().toStdString();
  ASSERT_TRUE(spinUntil([] { return positionSeconds() >= 1.0; }, startLimitMs)) << "the song did not move on";
  ASSERT_EQ(runTool("playerctl", {"-p", "pylo", "pause"}), 0);
  ASSERT_TRUE(statusBecomes("Paused"));
  ASSERT_EQ(runTool("dbus-send", {"--session", "--type=method_call", "--dest=org.mpris.MediaPlayer2.pylo",
                                  "/org/mpris/MediaPlayer2", "org.mpris.MediaPlayer2.Quit"}),
            0);
  ASSERT_TRUE(first.waitForFinished(startLimitMs)) << "Quit did not end the program";

  const QJsonObject prefs = QJsonDocument::fromJson(fileBytes(supportFile("preferences.json"))).object();
  EXPECT_TRUE(prefs.contains("pb.queue") && prefs.contains("pb.index"));
  const QJsonObject saved = QJsonDocument::fromJson(fileBytes(supportFile("position.json"))).object();
  const qint64 savedMs = saved.value("pos").toInteger();
  ASSERT_GE(savedMs, 1000);

  start(second, {});
  ASSERT_TRUE(statusBecomes("Paused")) << "the saved song did not come back\n" << log().toStdString();
  EXPECT_EQ(playerctl({"metadata", "title"}), "tone");
  EXPECT_NEAR(positionSeconds() * 1000, double(savedMs), 500.0);
  ASSERT_EQ(runTool("playerctl", {"-p", "pylo", "play"}), 0) << "Play was refused";
  EXPECT_TRUE(statusBecomes("Playing"));
  EXPECT_TRUE(spinUntil([&] { return positionSeconds() * 1000 > double(savedMs) + 500; }, startLimitMs))
      << "the song did not play on from its place";
}

TEST_F(RealProgramOnBus, ADesktopThatRefusesTheMediaControlsNameStillGetsThePlayer) {
  QDBusConnection squatter = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "pylo-name-squatter");
  ASSERT_TRUE(squatter.registerService("org.mpris.MediaPlayer2.pylo"));
  start(first, {song});
  EXPECT_TRUE(spinUntil([&] { return log().contains("app built\n"); }, startLimitMs)) << log().toStdString();
  EXPECT_TRUE(log().contains("   FAILED: audio service (in the background): the desktop refused the media controls"));
  squatter.unregisterService("org.mpris.MediaPlayer2.pylo");
  QDBusConnection::disconnectFromBus("pylo-name-squatter");
}

}  // namespace
}  // namespace pylo
