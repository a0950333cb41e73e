#pragma once

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include "core/storage/preferences.h"
#include "core/stores/playback_state_store.h"
#include "playback/fake_playback_handler.h"
#include "playback/player_controller.h"
#include "support/async.h"
#include "support/manual_timers.h"

namespace pylo::test {

// A source whose songs resolve to their ref; refs listed in `failing` fail, and while `holding`
// is set each call waits until the test lets it go.
class ScriptedSource : public MediaSource {
 public:
  explicit ScriptedSource(QString id) : id_(std::move(id)) {}
  QString id() const override { return id_; }
  TrackActionSet supportedActions() const override { return {}; }
  QCoro::Task<ResolveResult> resolvePlayableUri(TrackPtr track) override {
    calls.append(track->ref.toInt());
    if (holding) {
      Done wait;
      held.append(wait);
      co_await wait;
    }
    if (failing.contains(track->ref.toInt()))
      co_return ResolveResult(Unexpected{ResolveError{ResolveFailure::unavailable, "gone"}});
    co_return ResolveResult(QUrl(QString("https://media.example/%1").arg(track->ref)));
  }
  QList<int> calls;
  QSet<int> failing;
  bool holding = false;
  QList<Done> held;

 private:
  QString id_;
};

class InstantSource : public ScriptedSource, public InstantMediaSource {
 public:
  InstantSource() : ScriptedSource("local") {}
};

inline TrackList songs(const QString& sourceId, int count, qint64 durationMs = 180000) {
  TrackList out;
  for (int i = 0; i < count; ++i) {
    Track track;
    track.id = QString("%1:%2").arg(sourceId).arg(i);
    track.sourceId = sourceId;
    track.ref = QString::number(i);
    track.title = QString("Song %1").arg(i);
    track.durationMs = durationMs;
    out.append(makeTrack(track));
  }
  return out;
}

class PlayerControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registry.registerSource(local);
    registry.registerSource(drive);
  }

  // Lets every held resolution finish and the work it started run out, while the
  // controllers still exist.
  void TearDown() override {
    for (ScriptedSource* source : {static_cast<ScriptedSource*>(local.get()), drive.get()}) {
      source->holding = false;
      for (Done& wait : source->held) wait.complete({});
    }
    spinUntil([] { return false; }, 100);
    controllers.clear();
  }

  // The fixture keeps the controller, so that work still running at the end of a test finds it.
  PlayerController* make(double storedSpeed = 1.0) {
    auto controller = std::make_unique<PlayerController>(
        handler, registry, stateStore,
        SpeedStore{[storedSpeed] { return storedSpeed; }, [this](double s) { savedSpeeds.append(s); }},
        pending, timers);
    controller->defaultArtUri = [] { return QUrl("file:///default_art.png"); };
    controllers.push_back(std::move(controller));
    return controllers.back().get();
  }

  QList<int> pendingFlags(PlayerController& controller) {
    QList<int> out;
    for (const QueueEntryPtr& entry : controller.model().entries()) out.append(entry->pending);
    return out;
  }

  QTemporaryDir dir;
  test::FakePlaybackHandler handler;
  MediaSourceRegistry registry;
  std::shared_ptr<InstantSource> local = std::make_shared<InstantSource>();
  std::shared_ptr<ScriptedSource> drive = std::make_shared<ScriptedSource>("drive");
  Preferences prefs;
  PlaybackStateStore stateStore{prefs};
  PendingAudio pending{dir.filePath("support")};
  test::ManualTimers timers;
  QList<double> savedSpeeds;
  std::vector<std::unique_ptr<PlayerController>> controllers;
};

}  // namespace pylo::test
