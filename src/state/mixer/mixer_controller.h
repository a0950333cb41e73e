#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>

#include <qcoro/qcorotask.h>

#include "core/async/completion.h"
#include "data/beats/beat_store.h"
#include "domain/beats/beat_pattern.h"
#include "domain/library/track.h"
#include "playback/mixer/mixer_engine.h"

namespace pylo {

using MixerDuration = std::chrono::microseconds;

// One deck of the DJ mixer, a value: every change makes a new one.
struct DeckState {
  TrackPtr track;
  bool playing = false;
  double tempo = 1.0;
  MixerDuration position{0};
  MixerDuration length{0};
  MixerDuration cue{0};
};

// The hand's speed on the platter, |delta| / elapsed within 0.06..4.0 (0.06 for no time).
double scratchSpeed(MixerDuration delta, MixerDuration elapsed);
// position + delta within 0..length (no upper bound for a length of zero).
MixerDuration nudgedPosition(MixerDuration position, MixerDuration delta, MixerDuration length);

// The state of the DJ mixer and the beat maker over the one mixing engine: two decks with a
// crossfader and scratching, the drum pads, the step sequencer on the audio clock and the saved
// beats. Decks are addressed by a bool: true is deck A. The engine runs while a mixer screen
// is open; start, stop and deck loads take turns one after the other.
class MixerController : public QObject {
  Q_OBJECT
 public:
  MixerController(BeatStore& store, std::unique_ptr<MixerEngine> engine = std::make_unique<MixerEngine>(),
                  QObject* parent = nullptr);
  ~MixerController() override;

  // The absolute path of a local song's reference; filled by the wiring.
  std::function<QString(const QString& ref)> absolutePath;

  QCoro::Task<> open();
  QCoro::Task<> close();
  bool ready() const { return engine_->started(); }
  bool unavailable() const { return engine_->unavailable(); }
  void watchSpectrum(bool on) { engine_->watchSpectrum(on); }
  std::span<const float> spectrum() { return engine_->spectrum(); }
  MixerEngine& engine() const { return *engine_; }

  // Decks.
  const DeckState& deck(bool deckA) const { return deckA ? deckA_ : deckB_; }
  double crossfade() const { return crossfade_; }
  QCoro::Task<> load(bool deckA, TrackPtr track);
  void togglePlay(bool deckA);
  void cue(bool deckA);
  void setTempo(bool deckA, double tempo);
  void setCrossfade(double x);
  double gainFor(bool deckA) const;
  double heard(bool deckA) const;
  bool scratching(bool deckA) const { return scratchWasPlaying_.contains(deckA); }
  bool playable(bool deckA) const { return deckHandles_.contains(deckA); }
  void scratchStart(bool deckA);
  void scratchMove(bool deckA, MixerDuration delta, MixerDuration elapsed);
  void scratchEnd(bool deckA);
  // The 100 ms update of the decks' positions; a deck whose sound ran out stops there.
  void tickPositions();

  // Beats.
  QList<Pad> pads() const;
  bool padLoaded(const Pad& pad) const { return padSourceLoaded(pad.id); }
  bool padSourceLoaded(const QString& id) const { return padSources_.contains(id); }
  void hit(const Pad& pad) { hitId(pad.id); }
  void hitId(const QString& id);
  int bpm() const { return bpm_; }
  bool running() const { return running_; }
  std::optional<int> playingStep() const { return playingStep_; }
  const BeatPattern& pattern() const { return pattern_; }
  void setBpm(int bpm);
  void toggleSequencer();
  void toggleStep(const QString& id, int step);
  void clearPattern();
  QCoro::Task<std::optional<Pad>> addCustomPad(QString label, QByteArray bytes, QString extension);
  QCoro::Task<> renameCustomPad(QString id, QString label);
  QCoro::Task<> removeCustomPad(QString id);
  QList<SavedBeat> savedBeats() const { return store_->loadBeats(); }
  QCoro::Task<bool> saveBeat(QString name);
  void loadBeat(const SavedBeat& saved);
  QCoro::Task<> deleteBeat(QString name);
  // Reads the step the sequencer sounded last from the audio clock (or, without an engine,
  // from the wall clock); run by a frame timer while the sequencer runs.
  void tickSequencer();

 signals:
  void changed();
  // A deck's sound ran out: the deck has stopped at its end.
  void deckEnded(bool deckA);

 private:
  QCoro::Task<> serial(std::function<QCoro::Task<>()> action);
  QCoro::Task<> openTurn();
  QCoro::Task<> closeTurn();
  QCoro::Task<> loadTurn(bool deckA, TrackPtr track);
  QCoro::Task<> loadSample(Pad pad);
  DeckState& deckRef(bool deckA) { return deckA ? deckA_ : deckB_; }
  void syncSequence();
  void restartClock();

  BeatStore* store_;
  std::unique_ptr<MixerEngine> engine_;
  DeckState deckA_;
  DeckState deckB_;
  double crossfade_ = 0.0;
  int bpm_ = 120;
  bool running_ = false;
  std::optional<int> playingStep_;
  qint64 stepsSeen_ = 0;
  BeatPattern pattern_;
  QHash<QString, MixerEngine::Source> padSources_;
  QList<Pad> customPads_;
  std::map<bool, MixerEngine::Source> deckSources_;
  std::map<bool, MixerEngine::Handle> deckHandles_;
  std::map<bool, bool> scratchWasPlaying_;
  QTimer positionTicker_;
  QTimer sequencerTicker_;
  // Without an engine the steps still light, counted from the wall clock.
  QElapsedTimer silentClock_;
  qint64 silentBase_ = 0;
  Done turn_;
  int opens_ = 0;
};

}  // namespace pylo
