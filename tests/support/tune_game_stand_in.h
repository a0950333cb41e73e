#pragma once

#include <QDateTime>
#include <QUrl>
#include <memory>

#include "domain/lyrics/lyrics_parse.h"
#include "state/games/lyric_gap_controller.h"
#include "state/games/tune_game_controller.h"
#include "support/manual_timers.h"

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

// Timed lyrics of four lines of distinct words, written as an LRC file with word stamps.
inline LyricGapLyrics numberedLyrics(int song) {
  static const QStringList words = {"river",  "harbour", "lantern", "morning", "silver",  "thunder",
                                    "window", "garden",  "shadow",  "candle",  "winter",  "summer",
                                    "meadow", "ocean",   "falling", "crystal", "evening", "feather"};
  QString text;
  for (int l = 0; l < 4; ++l) {
    const int w = song * 4 + l;
    text += QStringLiteral("[00:%1.00]<00:%1.00>%2 <00:%1.50>%3 across the %4\n")
                .arg(10 + l * 5, 2, 10, QChar(u'0'))
                .arg(words[w % words.size()], words[(w + 5) % words.size()], words[(w + 11) % words.size()]);
  }
  LyricGapLyrics lyrics{lyrics_text::parseLrc(text).value_or(LyricLines()), 0, {}};
  lyrics.source = std::make_shared<const LyricLines>(lyrics.lines);
  return lyrics;
}

// Name that tune over a library, a main player, a record and a clock of the test's own, with
// a fixed salt and a fixed seed for extra rounds.
struct TuneGameStandIn {
  std::unique_ptr<TuneGameController> make(int songs) {
    tracks.clear();
    for (int i = 0; i < songs; ++i) tracks.append(tuneSong(i));
    TuneGameController::Inputs inputs;
    inputs.librarySongs = [this] { return tracks; };
    inputs.readRecord = [this] { return record; };
    inputs.saveRecord = [this](const QString& text) { record = text; };
    inputs.salt = [] { return QStringLiteral("00112233445566778899aabbccddeeff"); };
    inputs.clock = [this] { return now; };
    inputs.extraSeed = 7;
    return std::make_unique<TuneGameController>(audio(), std::move(inputs));
  }

  // Lyric gap over the same library, every song with numbered lyrics, and timers of the test's.
  std::unique_ptr<LyricGapController> makeLyricGap(int songs) {
    tracks.clear();
    for (int i = 0; i < songs; ++i) {
      tracks.append(tuneSong(i));
      stored.insert(tracks.last()->id, numberedLyrics(i));
    }
    LyricGapController::Inputs inputs;
    inputs.tracks = [this] { return tracks; };
    inputs.lyricsOf = [this](const Track& track) -> std::optional<LyricGapLyrics> {
      if (!stored.contains(track.id)) return std::nullopt;
      return stored.value(track.id);
    };
    inputs.readRecord = [this] { return record; };
    inputs.saveRecord = [this](const QString& text) { record = text; };
    inputs.salt = [] { return QStringLiteral("00112233445566778899aabbccddeeff"); };
    inputs.clock = [this] { return now; };
    inputs.timers = &timers;
    inputs.extraSeed = 3;
    return std::make_unique<LyricGapController>(audio(), std::move(inputs));
  }

  // A port over the test's main player and a clip player that records.
  TuneAudio audio() {
    TuneAudio port;
    port.isMainPlaying = [this] { return mainPlaying; };
    port.pauseMainPlayer = [this]() -> QCoro::Task<> {
      mainPlaying = false;
      co_return;
    };
    port.resumeMainPlayer = [this]() -> QCoro::Task<> {
      mainPlaying = true;
      co_return;
    };
    port.uriOf = [](TrackPtr track) -> QCoro::Task<Expected<QUrl, QString>> {
      co_return QUrl::fromLocalFile(QStringLiteral("/music/") + track->id + QStringLiteral(".flac"));
    };
    port.clip = std::make_unique<RecordingTuneClip>(&clips);
    return port;
  }

  TuneStats saved() const { return TuneStats::fromText(record); }

  TrackList tracks;
  QHash<QString, LyricGapLyrics> stored;
  ManualTimers timers;
  QList<RecordingTuneClip::Call> clips;
  std::optional<QString> record;
  bool mainPlaying = true;
  QDateTime now{QDate(2026, 12, 17), QTime(10, 0)};
};

}  // namespace pylo::test
