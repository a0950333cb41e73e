#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "domain/lyrics/karaoke_timing.h"
#include "ui/lyrics/lyrics_panel_state.h"

namespace pylo {

class KaraokeController;

// What the karaoke screen reaches beyond the lyrics panel's ports.
struct KaraokePorts {
  LyricsPanelPorts lyrics;
  KaraokeController* karaoke = nullptr;
  std::function<bool()> songPlaying;
  // Whether the player plays or is about to (the play button's look).
  std::function<bool()> playing;
  std::function<double()> speed;
  std::function<void()> togglePlay;
  // Wall-clock milliseconds, for where a running sweep stands between position reports.
  std::function<qint64()> nowMs;
};

// The karaoke screen: the song's lines with the one being sung swept in the accent, a
// countdown before a line after a long pause, taps that seek, the text size and the timing.
// The sweep runs as an animation that the screen draws (`sweepFrom` to 1 over `sweepMs`, or
// standing at `sweepFrom` when `sweepRunning` is false); it is corrected only when it drifts.
class KaraokeScreenState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the lyrics screens' views over the lyrics and the player")
  Q_PROPERTY(QString songLine READ songLine NOTIFY songChanged)
  Q_PROPERTY(QString trackId READ trackId NOTIFY songChanged)
  Q_PROPERTY(bool canEdit READ canEdit NOTIFY songChanged)
  Q_PROPERTY(bool usable READ usable NOTIFY linesChanged)
  Q_PROPERTY(bool hasLines READ hasLines NOTIFY linesChanged)
  Q_PROPERTY(QStringList lines READ lines NOTIFY linesChanged)
  Q_PROPERTY(QString gateTitle READ gateTitle NOTIFY linesChanged)
  Q_PROPERTY(int activeLine READ activeLine NOTIFY activeLineChanged)
  Q_PROPERTY(int countdownLine READ countdownLine NOTIFY activeLineChanged)
  Q_PROPERTY(int countdownSeconds READ countdownSeconds NOTIFY activeLineChanged)
  Q_PROPERTY(int sweptLine READ sweptLine NOTIFY sweepChanged)
  Q_PROPERTY(double sweepFrom READ sweepFrom NOTIFY sweepChanged)
  Q_PROPERTY(int sweepMs READ sweepMs NOTIFY sweepChanged)
  Q_PROPERTY(bool sweepRunning READ sweepRunning NOTIFY sweepChanged)
  Q_PROPERTY(bool following READ following NOTIFY followingChanged)
  Q_PROPERTY(bool adjustOpen READ adjustOpen NOTIFY adjustChanged)
  Q_PROPERTY(double textScale READ textScale NOTIFY scaleChanged)
  Q_PROPERTY(QString scaleText READ scaleText NOTIFY scaleChanged)
  Q_PROPERTY(bool searching READ searching NOTIFY searchChanged)
  Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
  Q_PROPERTY(bool reducedMotion READ reducedMotion WRITE setReducedMotion NOTIFY reducedMotionChanged)
  // The timing nudge of the adjust section, as the lyrics panel's.
  Q_PROPERTY(bool offsetSet READ offsetSet NOTIFY offsetChanged)
  Q_PROPERTY(QString offsetText READ offsetText NOTIFY offsetChanged)
  Q_PROPERTY(QStringList nudgeLabels READ nudgeLabels NOTIFY offsetChanged)
 public:
  static constexpr double driftAllowed = 0.04;

  KaraokeScreenState(KaraokePorts ports, TrackPtr openedFor, QObject* parent = nullptr);
  ~KaraokeScreenState() override;

  QString songLine() const;
  QString trackId() const { return shown_ ? shown_->id : QString(); }
  bool canEdit() const;
  bool usable() const { return timing_.has_value(); }
  bool hasLines() const { return lines_ && !lines_->isEmpty(); }
  QStringList lines() const;
  QString gateTitle() const;
  int activeLine() const { return active_; }
  int countdownLine() const { return countdown_.line; }
  int countdownSeconds() const { return countdown_.seconds; }
  int sweptLine() const { return swept_; }
  double sweepFrom() const { return sweepFrom_; }
  int sweepMs() const { return sweepMs_; }
  bool sweepRunning() const { return sweepRunning_; }
  bool following() const { return following_; }
  bool adjustOpen() const { return adjustOpen_; }
  double textScale() const;
  QString scaleText() const;
  bool searching() const;
  bool playing() const { return ports_.playing && ports_.playing(); }
  bool reducedMotion() const { return reducedMotion_; }
  void setReducedMotion(bool reduced);
  // Where the sweep stands now, drawn or not.
  double sweepNow() const;
  bool offsetSet() const { return offset_ != 0; }
  QString offsetText() const;
  QStringList nudgeLabels() const;

  // The song the screen was opened for, shown while the queue is empty.
  void setOpenedFor(TrackPtr track);
  void notePosition(qint64 positionMs);
  void notePlayer();
  void refresh();
  void catalogueReplaced();

  Q_INVOKABLE void tapLine(int index);
  Q_INVOKABLE void userScrolled();
  Q_INVOKABLE void followAgain();
  Q_INVOKABLE void toggleAdjust();
  Q_INVOKABLE void togglePlay();
  Q_INVOKABLE void smaller();
  Q_INVOKABLE void larger();
  Q_INVOKABLE void findTimed();
  // The song's timing, earlier or later by a step; the next position report uses it.
  Q_INVOKABLE void nudge(int stepIndex);
  Q_INVOKABLE void resetOffset();
  // The screen was first drawn, or went away.
  Q_INVOKABLE void entered();
  Q_INVOKABLE void left();

 signals:
  void songChanged();
  void linesChanged();
  void activeLineChanged();
  void sweepChanged();
  void followingChanged();
  void adjustChanged();
  void scaleChanged();
  void searchChanged();
  void reducedMotionChanged();
  void playingChanged();
  void offsetChanged();
  void showActive();

 private:
  void syncSweep(qint64 positionMs);
  void setSweep(int line, double from, int ms, bool running);
  void setFollowing(bool on);
  QCoro::Task<> find(Track track, bool askFirst);

  KaraokePorts ports_;
  TrackPtr openedFor_;
  TrackPtr shown_;
  LyricsList lines_;
  qint64 offset_ = 0;
  std::optional<KaraokeTiming> timing_;
  int active_ = -1;
  KaraokeCountdown countdown_;
  int swept_ = -1;
  double sweepFrom_ = 0;
  int sweepMs_ = 0;
  bool sweepRunning_ = false;
  qint64 sweepStartedAt_ = 0;
  bool following_ = true;
  bool adjustOpen_ = false;
  bool reducedMotion_ = false;
  int searchState_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pylo
