#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

#include "playback/audio_effects.h"
#include "playback/mpv_loader.h"
#include "playback/mpv_session.h"
#include "playback/queue_handler.h"
#include "playback/slot_keeping_shuffle_order.h"

namespace pylo {

enum class LoopMode { off, one, all };

enum class ProcessingState { idle, loading, ready, completed };

enum class DiscontinuityReason { autoAdvance, seek };

// The media player on libmpv. It owns the source list, the shuffle order, the loop mode and the
// index events; mpv only ever holds the current source and the one after it in play order, so
// gapless playback comes from mpv's prefetch while the list's rules stay in our code. The mpv
// handle and its events are the session's; every source reaches mpv through the loader.
class MediaPlayer : public QObject {
  Q_OBJECT
 public:
  explicit MediaPlayer(MediaPlayerOptions options = {}, QObject* parent = nullptr);

  // Whether mpv started; a player without it fails every call.
  bool isAvailable() const { return mpv_.isAvailable(); }

  // Replaces the list; `order` (kept by the caller) lays out the play order while shuffled.
  QCoro::Task<PlayerResult> setSources(QList<PlayableSource> sources, int initialIndex,
                                       qint64 initialPositionMs, SlotKeepingShuffleOrder* order);
  QCoro::Task<PlayerResult> insertSource(int index, PlayableSource source);
  QCoro::Task<PlayerResult> removeSourceAt(int index);
  QCoro::Task<PlayerResult> moveSource(int from, int to);
  // Seeks within `index` (the current source when none), loading it when it is another.
  QCoro::Task<PlayerResult> seek(qint64 positionMs, std::optional<int> index = std::nullopt);
  QCoro::Task<PlayerResult> play();
  void pause();
  void stop();

  void setShuffleModeEnabled(bool on);
  // A fresh layout with the current source first.
  void shuffle();
  void setLoopMode(LoopMode mode);
  void setSpeed(double speed);
  void setPitchKept(bool kept);
  // Changes a playing graph through commands; only a graph mpv refused them is built anew.
  void setEffects(const AudioEffects& effects);
  const AudioEffects& effects() const { return effects_; }
  // The sound outputs mpv knows, the output driver it plays through ("pulse"; empty before
  // its first sound) and the device it plays on ("auto": the system's default).
  QList<MpvAudioDevice> audioDevices() const { return mpv_.audioDevices(); }
  void watchAudioDevices() { mpv_.watchAudioDevices(); }
  QString audioDriver() const { return mpv_.textOf("current-ao"); }
  // The output driver it was told to use; empty for mpv's own list.
  const QString& configuredDriver() const { return configuredDriver_; }
  void setAudioDevice(const QString& name);
  QString audioDevice() const { return mpv_.textOf("audio-device"); }
  // Linear gain 0 .. 1.
  void setVolume(double volume);

  QList<PlayableSource> sources() const;
  std::optional<int> currentIndex() const;
  std::optional<int> nextIndex() const;
  std::optional<int> previousIndex() const;
  bool playing() const { return playing_; }
  qint64 positionMs() const { return positionMs_; }
  std::optional<qint64> durationMs() const { return durationMs_; }
  ProcessingState processingState() const { return processing_; }
  bool shuffleModeEnabled() const { return shuffleOn_; }
  QList<int> shuffleIndices() const;
  LoopMode loopMode() const { return loop_; }
  double speed() const { return speed_; }
  double volume() const { return volume_; }
  QString icyTitle() const { return icyTitle_; }

 signals:
  void currentIndexChanged();
  void playingChanged();
  void processingStateChanged();
  void positionChanged();
  void durationChanged();
  void shuffleModeChanged();
  void loopModeChanged();
  void icyTitleChanged();
  void audioDevicesChanged();
  // `previousIndex` is the index of the source that ended (auto-advance) or was left (seek).
  void positionDiscontinuity(DiscontinuityReason reason, std::optional<int> previousIndex);
  void errorOccurred(PlayerError error);

 private:
  struct Slot {
    quint64 key = 0;
    PlayableSource source;
  };

  void onFileStarted(qint64 entryId);
  void onFileEnded(qint64 entryId, MpvEnd reason, const QString& error);
  void onPosition(qint64 ms);
  void onDuration(std::optional<qint64> ms);
  void onIcyTitle(const QString& title);
  PlayerResult loadCurrent(qint64 startMs);
  void queueNext();
  // mpv's list is empty: nothing plays and nothing is queued.
  void forgetEntries();
  std::optional<int> neighbour(int step) const;
  int indexOfKey(quint64 key) const;
  void setProcessing(ProcessingState state);
  void applyPause();
  void applyFilters();

  MpvSession mpv_;
  MpvLoader loader_{mpv_};
  QList<Slot> slots_;
  quint64 nextKey_ = 1;
  SlotKeepingShuffleOrder* order_ = nullptr;
  SlotKeepingShuffleOrder ownOrder_;
  std::optional<quint64> currentKey_;
  qint64 currentEntry_ = 0;
  std::optional<quint64> queuedKey_;
  qint64 queuedEntry_ = 0;
  bool playing_ = false;
  qint64 positionMs_ = 0;
  std::optional<qint64> durationMs_;
  ProcessingState processing_ = ProcessingState::idle;
  bool shuffleOn_ = false;
  LoopMode loop_ = LoopMode::off;
  double speed_ = 1.0;
  bool pitchKept_ = true;
  AudioEffects effects_;
  QString configuredDriver_;
  double volume_ = 1.0;
  QString icyTitle_;
};

}  // namespace pylo
