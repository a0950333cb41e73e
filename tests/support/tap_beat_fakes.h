#pragma once

#include <QStringList>
#include <QUrl>
#include <optional>

#include <QSet>

#include "core/storage/preferences.h"
#include "core/stores/tap_beat_settings.h"
#include "data/games/beat_grid_store.h"
#include "playback/games/beat_clip.h"
#include "state/games/tap_beat_controller.h"

namespace pylo::test {

using namespace Qt::StringLiterals;

// A clip whose position and playing the test sets.
class FakeBeatClip final : public BeatClip {
 public:
  QCoro::Task<PlayerResult> play(QUrl address, qint64 startMs, qint64 lengthMs) override {
    plays.append({address, startMs, lengthMs});
    if (failWith) co_return PlayerResult(Unexpected{PlayerError{PlayerFailure::engine, *failWith}});
    position = startMs;
    setPlaying(true);
    co_return PlayerResult();
  }
  void stop() override {
    ++stops;
    setPlaying(false);
  }
  qint64 positionMs() const override { return position; }
  void dispose() override { ++disposals; }

  struct Play {
    QUrl address;
    qint64 start;
    qint64 length;
  };
  QList<Play> plays;
  std::optional<QString> failWith;
  qint64 position = 0;
  int stops = 0;
  int disposals = 0;
};

class MemoryBeatGrids final : public BeatGridStore {
 public:
  QCoro::Task<BeatGrids> load() override { co_return grids; }
  QCoro::Task<> put(QString id, BeatGridEntry entry) override {
    grids.insert(id, entry);
    co_return;
  }
  QCoro::Task<> decoding(std::optional<QString> id, qint64) override {
    marks.append(id.value_or(u"-"_s));
    co_return;
  }
  BeatGrids grids;
  QStringList marks;
};

inline TrackPtr song(const QString& id, qint64 durationMs = 100000, const QString& title = {}) {
  Track track;
  track.id = id;
  track.sourceId = u"local"_s;
  track.ref = u"/music/"_s + id + u".mp3"_s;
  track.title = title.isEmpty() ? id : title;
  track.durationMs = durationMs;
  return makeTrack(std::move(track));
}

inline const BeatGrid kSteady{120.0, 0.0, 0.9, 30000, 60000};

// A controller over fakes: songs, grids, clip and main player that the test sets.
struct TapBeatRig {
  Preferences prefs;
  std::shared_ptr<TapBeatSettings> shared = std::make_shared<TapBeatSettings>(prefs);
  TapBeatSettings& settings = *shared;
  std::shared_ptr<MemoryBeatGrids> grids = std::make_shared<MemoryBeatGrids>();
  MemoryBeatGrids& store = *grids;
  TrackList songs;
  FakeBeatClip* clip = nullptr;
  bool mainPlaying = true;
  int pauses = 0;
  int resumes = 0;
  QStringList analysed;
  QSet<QString> throwing;
  std::optional<BeatGrid> analysedGrid = kSteady;
  std::unique_ptr<TapBeatController> makeController() {
    auto made = std::make_unique<FakeBeatClip>();
    clip = made.get();
    BeatAudio audio;
    audio.isMainPlaying = [this] { return mainPlaying; };
    audio.pauseMainPlayer = [this]() -> QCoro::Task<> {
      ++pauses;
      mainPlaying = false;
      co_return;
    };
    audio.resumeMainPlayer = [this]() -> QCoro::Task<> {
      ++resumes;
      mainPlaying = true;
      co_return;
    };
    audio.uriOf = [](TrackPtr track) -> QCoro::Task<Expected<QUrl, QString>> {
      co_return QUrl::fromLocalFile(track->ref);
    };
    audio.clip = std::move(made);
    audio.clickTrack = []() -> QCoro::Task<Expected<QUrl, QString>> { co_return QUrl(u"file:///clicks.wav"_s); };
    TapBeatController::Deps deps{std::move(audio), [this] { return songs; }, shared, grids};
    deps.analyser = [this](TrackPtr track) -> QCoro::Task<Expected<std::optional<BeatGrid>, BeatAnalysisError>> {
      analysed.append(track->id);
      if (throwing.contains(track->id)) co_return Unexpected{BeatAnalysisError{BeatAnalysisFailure::notThere, u"gone"_s}};
      co_return analysedGrid;
    };
    deps.readable = [](const TrackPtr&) { return true; };
    deps.clock = [] { return QDateTime(QDate(2026, 3, 5), QTime(12, 0)); };
    deps.seed = 7;
    return std::make_unique<TapBeatController>(std::move(deps));
  }

  void analysedSongs(int count) {
    for (int i = 0; i < count; ++i) {
      const TrackPtr s = song(u"s%1"_s.arg(i, 3, 10, QChar(u'0')));
      songs.append(s);
      store.grids.insert(s->id, BeatGridEntry{s->durationMs, kSteady});
    }
  }
};

}  // namespace pylo::test
