#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

#include "domain/games/tap_round.h"

namespace pylo {

class L;
class TapBeatController;

// The accuracy as the language writes a percentage ("83%"); whole percent.
QString tapBeatPercent(const QString& localeName, double accuracy);
// The shared text of a day's result.
QString tapBeatShareText(const L& words, const QDate& day, double accuracy, int combo, int streak);

// What the tap-the-beat card, its round page and its calibration page show, over the card's
// controller. It drives the round's and the calibration's frames itself: the pages only bind.
class TapBeatState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the tap-the-beat card over its controller")
  // The card.
  Q_PROPERTY(bool loaded READ loaded NOTIFY cardChanged)
  Q_PROPERTY(bool hasSongs READ hasSongs NOTIFY cardChanged)
  Q_PROPERTY(bool dailyDone READ dailyDone NOTIFY cardChanged)
  Q_PROPERTY(bool todayScored READ todayScored NOTIFY cardChanged)
  Q_PROPERTY(double todayAccuracy READ todayAccuracy NOTIFY cardChanged)
  Q_PROPERTY(QStringList figures READ figures NOTIFY cardChanged)
  Q_PROPERTY(bool noneSteady READ noneSteady NOTIFY cardChanged)
  Q_PROPERTY(bool finding READ finding NOTIFY cardChanged)
  Q_PROPERTY(QString findingText READ findingText NOTIFY cardChanged)
  Q_PROPERTY(double findingFraction READ findingFraction NOTIFY cardChanged)
  Q_PROPERTY(bool canFindMore READ canFindMore NOTIFY cardChanged)
  Q_PROPERTY(QString emptyText READ emptyText NOTIFY cardChanged)
  Q_PROPERTY(QString findBeatsLabel READ findBeatsLabel NOTIFY cardChanged)
  Q_PROPERTY(bool mainPaused READ mainPaused NOTIFY cardChanged)
  Q_PROPERTY(QString shareText READ shareText NOTIFY cardChanged)
  // The shared day's result: the last finished day's round, or today's record.
  Q_PROPERTY(double scoreAccuracy READ scoreAccuracy NOTIFY cardChanged)
  Q_PROPERTY(QString scoreAccuracyText READ scoreAccuracyText NOTIFY cardChanged)
  Q_PROPERTY(QString scoreComboText READ scoreComboText NOTIFY cardChanged)
  Q_PROPERTY(QString scoreStreakText READ scoreStreakText NOTIFY cardChanged)
  Q_PROPERTY(QString scoreDate READ scoreDate NOTIFY cardChanged)
  // The round page.
  Q_PROPERTY(bool roundOpen READ roundOpen NOTIFY roundChanged)
  Q_PROPERTY(bool roundFinished READ roundFinished NOTIFY roundChanged)
  Q_PROPERTY(bool roundDaily READ roundDaily NOTIFY roundChanged)
  Q_PROPERTY(QString roundTitle READ roundTitle NOTIFY roundChanged)
  Q_PROPERTY(QString statusLine READ statusLine NOTIFY roundChanged)
  Q_PROPERTY(QString lastWord READ lastWord NOTIFY roundChanged)
  Q_PROPERTY(int lastHit READ lastHit NOTIFY roundChanged)
  Q_PROPERTY(int judged READ judged NOTIFY roundChanged)
  Q_PROPERTY(double progress READ progress NOTIFY frame)
  Q_PROPERTY(double beatPhase READ beatPhase NOTIFY frame)
  Q_PROPERTY(double roundAccuracy READ roundAccuracy NOTIFY roundChanged)
  Q_PROPERTY(bool roundPassed READ roundPassed NOTIFY roundChanged)
  Q_PROPERTY(QString accuracyText READ accuracyText NOTIFY roundChanged)
  Q_PROPERTY(QStringList counts READ counts NOTIFY roundChanged)
  Q_PROPERTY(QString bestComboText READ bestComboText NOTIFY roundChanged)
  Q_PROPERTY(QString streakText READ streakText NOTIFY roundChanged)
  Q_PROPERTY(QString songTitle READ songTitle NOTIFY roundChanged)
  Q_PROPERTY(QString coverPath READ coverPath NOTIFY roundChanged)
  Q_PROPERTY(QString songArtist READ songArtist NOTIFY roundChanged)
  Q_PROPERTY(QString playError READ playError NOTIFY roundChanged)
  // The calibration page.
  Q_PROPERTY(int step READ step NOTIFY calibrationChanged)
  Q_PROPERTY(QString timingLine READ timingLine NOTIFY calibrationChanged)
  Q_PROPERTY(QString calibrationStatus READ calibrationStatus NOTIFY calibrationChanged)
  Q_PROPERTY(bool calibrationRunning READ calibrationRunning NOTIFY calibrationChanged)
  Q_PROPERTY(bool canResetTiming READ canResetTiming NOTIFY calibrationChanged)
  Q_PROPERTY(QString startLabel READ startLabel NOTIFY calibrationChanged)
  Q_PROPERTY(double clickPhase READ clickPhase NOTIFY frame)

 public:
  enum Step { Ready, Running, Done, Failed };
  Q_ENUM(Step)

  explicit TapBeatState(std::unique_ptr<TapBeatController> controller, QObject* parent = nullptr);
  ~TapBeatState() override;

  TapBeatController& controller() const { return *controller_; }

  bool loaded() const;
  bool hasSongs() const;
  bool dailyDone() const;
  bool todayScored() const;
  double todayAccuracy() const;
  QStringList figures() const;
  bool noneSteady() const;
  bool finding() const;
  QString findingText() const;
  double findingFraction() const;
  bool canFindMore() const;
  QString emptyText() const;
  QString findBeatsLabel() const;
  bool mainPaused() const;
  QString shareText() const;
  double scoreAccuracy() const;
  QString scoreAccuracyText() const;
  QString scoreComboText() const;
  QString scoreStreakText() const;
  QString scoreDate() const;

  bool roundOpen() const;
  bool roundFinished() const;
  bool roundDaily() const;
  QString roundTitle() const;
  QString statusLine() const;
  QString lastWord() const;
  int lastHit() const { return lastHit_; }
  int judged() const { return judged_; }
  double progress() const;
  double beatPhase() const;
  double roundAccuracy() const;
  bool roundPassed() const;
  QString accuracyText() const;
  QStringList counts() const;
  QString bestComboText() const;
  QString streakText() const;
  QString songTitle() const;
  QString coverPath() const;
  QString songArtist() const;
  QString playError() const { return playError_; }

  int step() const { return step_; }
  QString timingLine() const;
  QString calibrationStatus() const;
  bool calibrationRunning() const { return step_ == Running; }
  bool canResetTiming() const;
  QString startLabel() const;
  double clickPhase() const;

  Q_INVOKABLE void analyse();
  // Each sets up a round; true when the round page should open.
  Q_INVOKABLE bool playToday();
  Q_INVOKABLE bool playAnother();
  // The round page is shown: the clip starts.
  Q_INVOKABLE void startRound();
  // A tap on the target or a key; true when it was judged.
  Q_INVOKABLE bool tap();
  Q_INVOKABLE void leaveRound();
  Q_INVOKABLE void resumeMain();
  Q_INVOKABLE void startCalibration();
  Q_INVOKABLE void calibrationTap();
  Q_INVOKABLE void resetCalibration();
  Q_INVOKABLE void leaveCalibration();
  // The language changed: every text is worded again.
  void catalogueReplaced();

 signals:
  void cardChanged();
  void roundChanged();
  void calibrationChanged();
  void frame();
  // What a screen reader should say now.
  void announce(const QString& text);
  void failure(const QString& text, const QString& detail);

 private:
  void onFrame();
  void follow();
  void finishCalibration();
  // The day, accuracy and combo that are shared; none without a finished day's round.
  struct Score {
    QDate day;
    double accuracy = 0;
    int combo = 0;
  };
  std::optional<Score> score() const;

  std::unique_ptr<TapBeatController> controller_;
  QTimer frames_;
  std::optional<TapJudgement> last_;
  int lastHit_ = -1;
  int judged_ = 0;
  QString playError_;
  Step step_ = Ready;
  std::optional<int> finishedOffset_;
};

}  // namespace pylo
