#pragma once

#include <QDateTime>
#include <QUrl>
#include <memory>

#include "state/games/tune_game_controller.h"

namespace pylo::test {

// A clip player that records what it was asked to play and plays at once.
class RecordingTuneClip : public TuneClip {
 public:
  struct Call {
    QUrl uri;
    qint64 startMs = 0;
    qint64 lengthMs = 0;
  };

  explicit RecordingTuneClip(QList<Call>* calls) : calls_(calls) {}
  QCoro::Task<PlayerResult> play(QUrl uri, qint64 startMs, qint64 lengthMs) override {
    calls_->append({uri, startMs, lengthMs});
    setPlaying(true);
    co_return PlayerResult();
  }
  QCoro::Task<> stop() override {
    setPlaying(false);
    co_return;
  }
  QCoro::Task<> dispose() override { co_return; }

 private:
  QList<Call>* calls_;
};

// Songs "t00", "t01", … titled "Song t00", … by "Artist", long enough for the game.
inline TrackPtr tuneSong(int i, qint64 ms = 200000) {
  Track track;
  track.id = QStringLiteral("t%1").arg(i, 2, 10, QChar(u'0'));
  track.sourceId = QStringLiteral("local");
  track.title = QStringLiteral("Song ") + track.id;
  track.artist = QStringLiteral("Artist");
  track.durationMs = ms;
  return std::make_shared<const Track>(std::move(track));
}

// Name that tune over a library, a main player, a record and a clock of the test's own, with
// a fixed salt and a fixed seed for extra rounds.
struct TuneGameStandIn {
  std::unique_ptr<TuneGameController> make(int songs) {
    tracks.clear();
    for (int i = 0; i < songs; ++i) tracks.append(tuneSong(i));
    TuneAudio audio;
    audio.isMainPlaying = [this] { return mainPlaying; };
    audio.pauseMainPlayer = [this]() -> QCoro::Task<> {
      mainPlaying = false;
      co_return;
    };
    audio.resumeMainPlayer = [this]() -> QCoro::Task<> {
      mainPlaying = true;
      co_return;
    };
    audio.uriOf = [](TrackPtr track) -> QCoro::Task<Expected<QUrl, QString>> {
      co_return QUrl::fromLocalFile(QStringLiteral("/music/") + track->id + QStringLiteral(".flac"));
    };
    audio.clip = std::make_unique<RecordingTuneClip>(&clips);
    TuneGameController::Inputs inputs;
    inputs.librarySongs = [this] { return tracks; };
    inputs.readRecord = [this] { return record; };
    inputs.saveRecord = [this](const QString& text) { record = text; };
    inputs.salt = [] { return QStringLiteral("00112233445566778899aabbccddeeff"); };
    inputs.clock = [this] { return now; };
    inputs.extraSeed = 7;
    return std::make_unique<TuneGameController>(std::move(audio), std::move(inputs));
  }

  TuneStats saved() const { return TuneStats::fromText(record); }

  TrackList tracks;
  QList<RecordingTuneClip::Call> clips;
  std::optional<QString> record;
  bool mainPlaying = true;
  QDateTime now{QDate(2026, 12, 17), QTime(10, 0)};
};

}  // namespace pylo::test
