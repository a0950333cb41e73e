#include "domain/devices/devices.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

DeviceBeat songBeat(qint64 positionMs, bool playing) {
  return {u"Desk"_s, u"linux"_s, u"Song"_s, u"Band"_s, u"local|a.flac"_s, positionMs, 200000, playing};
}

const QDateTime kNow = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);

PyloDevice device(QString id, QString name, bool playing, std::optional<qint64> secondsAgo) {
  PyloDevice made;
  made.id = std::move(id);
  made.name = std::move(name);
  made.playing = playing;
  if (secondsAgo) made.at = kNow.addSecs(-*secondsAgo);
  return made;
}

QStringList idsOf(const QList<PyloDevice>& devices) {
  QStringList ids;
  for (const PyloDevice& each : devices) ids << each.id;
  return ids;
}

TEST(DeviceBeatTest, ABeatRepeatsWhenOnlyThePositionMovedAsPredicted) {
  struct Case {
    const char* name;
    DeviceBeat earlier;
    DeviceBeat next;
    std::chrono::milliseconds elapsed;
    bool repeats;
  };
  DeviceBeat renamed = songBeat(45000, true);
  renamed.name = u"Laptop"_s;
  DeviceBeat otherPlatform = songBeat(45000, true);
  otherPlatform.platform = u"android"_s;
  const Case cases[] = {
      {"playingOnTime", songBeat(0, true), songBeat(45000, true), 45000ms, true},
      {"playingDriftAtTheLimit", songBeat(0, true), songBeat(48000, true), 45000ms, true},
      {"playingDriftPastTheLimit", songBeat(0, true), songBeat(48001, true), 45000ms, false},
      {"pausedStaysPut", songBeat(10000, false), songBeat(10000, false), 45000ms, true},
      {"pausedButMoved", songBeat(10000, false), songBeat(55000, false), 45000ms, false},
      {"startedPlaying", songBeat(10000, false), songBeat(10000, true), 45000ms, false},
      {"renamed", songBeat(0, true), renamed, 45000ms, false},
      {"platformIsNotCompared", songBeat(0, true), otherPlatform, 45000ms, true},
  };
  for (const Case& c : cases) EXPECT_EQ(c.next.repeats(c.earlier, c.elapsed), c.repeats) << c.name;
}

TEST(DeviceBeatTest, AHeartbeatWritesWhenNewOrAfterASkippedTickOrTooLong) {
  struct Case {
    const char* name;
    std::optional<DeviceBeat> last;
    std::chrono::milliseconds elapsed;
    int skipped;
    bool writes;
  };
  const DeviceBeat next = songBeat(45000, true);
  const Case cases[] = {
      {"noLastBeat", std::nullopt, 0ms, 0, true},
      {"sameBeatOneTickOn", songBeat(0, true), 45000ms, 0, false},
      {"afterASkippedTick", songBeat(0, true), 45000ms, 1, true},
      {"oneAndAHalfTicks", songBeat(-22500, true), 67500ms, 0, true},
      {"justUnder", songBeat(-22499, true), 67499ms, 0, false},
      {"somethingNew", songBeat(0, false), 45000ms, 0, true},
  };
  for (const Case& c : cases) EXPECT_EQ(beatMustWrite(c.last, next, c.elapsed, c.skipped), c.writes) << c.name;
}

TEST(OtherDevicesTest, LiveOthersComePlayingFirstThenUnstampedThenNewest) {
  const QList<PyloDevice> rows{
      device(u"own"_s, u"This"_s, true, 1),       device(u""_s, u"Nameless"_s, true, 1),
      device(u"stale"_s, u"Old"_s, true, 181),    device(u"edge"_s, u"Edge"_s, false, 180),
      device(u"b"_s, u"Bee"_s, false, 10),        device(u"a"_s, u"Ay"_s, false, 10),
      device(u"pending2"_s, u"Zed"_s, false, {}), device(u"pending1"_s, u"Ann"_s, false, {}),
      device(u"playing"_s, u"Phone"_s, true, 100), device(u"recent"_s, u"Tab"_s, false, 2),
  };
  EXPECT_EQ(idsOf(otherDevices(rows, kNow, u"own"_s)),
            (QStringList{u"playing"_s, u"pending1"_s, u"pending2"_s, u"recent"_s, u"a"_s, u"b"_s, u"edge"_s}));
}

TEST(ResumeAtTest, APlayingDeviceMovesOnAndTheResultStaysInTheSong) {
  struct Case {
    const char* name;
    qint64 positionMs;
    qint64 durationMs;
    bool playing;
    std::optional<qint64> secondsAgo;
    qint64 expected;
  };
  const Case cases[] = {
      {"playingThirtySecondsAgo", 60000, 300000, true, 30, 90000},
      {"paused", 60000, 300000, false, 30, 60000},
      {"unstamped", 60000, 300000, true, std::nullopt, 60000},
      {"beatFromTheFuture", 60000, 300000, true, -5, 60000},
      {"pastTheEnd", 290000, 300000, true, 30, 300000},
      {"unknownDuration", 290000, 0, true, 30, 320000},
      {"negative", -500, 300000, false, 0, 0},
  };
  for (const Case& c : cases) {
    PyloDevice other = device(u"d"_s, u"D"_s, c.playing, c.secondsAgo);
    other.positionMs = c.positionMs;
    other.durationMs = c.durationMs;
    EXPECT_EQ(resumeAt(other, kNow), c.expected) << c.name;
  }
}

TEST(PyloDeviceTest, ARowWithoutAnyStampIsNoDeviceAndANullStampIsFresh) {
  EXPECT_FALSE(PyloDevice::fromRow(u"d"_s, {{u"name"_s, u"Desk"_s}}));

  const std::optional<PyloDevice> pending = PyloDevice::fromRow(u"d"_s, {{u"name"_s, u"Desk"_s}, {u"at"_s, QVariant()}});
  ASSERT_TRUE(pending);
  EXPECT_FALSE(pending->at);

  // A field of an odd type reads as missing; the rest of the row still counts.
  const std::optional<PyloDevice> read = PyloDevice::fromRow(
      u"d"_s, {{u"name"_s, 12LL}, {u"title"_s, u"Song"_s}, {u"positionMs"_s, 1500LL}, {u"playing"_s, u"yes"_s},
               {u"at"_s, kNow}});
  ASSERT_TRUE(read);
  EXPECT_EQ(read->name, u""_s);
  EXPECT_EQ(read->title, u"Song"_s);
  EXPECT_EQ(read->positionMs, 1500);
  EXPECT_FALSE(read->playing);
  EXPECT_TRUE(read->hasTrack());
  EXPECT_EQ(read->at, kNow.toLocalTime());
}

TEST(RemoteCommandTest, NamesGoBothWaysAndUnknownNamesAreNone) {
  for (RemoteCommand command : {RemoteCommand::play, RemoteCommand::pause, RemoteCommand::next, RemoteCommand::previous,
                                RemoteCommand::seek, RemoteCommand::handOff})
    EXPECT_EQ(remoteCommandByName(remoteCommandName(command)), command);
  EXPECT_EQ(remoteCommandName(RemoteCommand::handOff), u"handOff"_s);
  EXPECT_FALSE(remoteCommandByName(u"format"_s));
  EXPECT_FALSE(remoteCommandByName(u""_s));
}

}  // namespace
}  // namespace pylo
