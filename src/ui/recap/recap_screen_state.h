#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <qcoro/qcorotask.h>

#include "core/expected.h"
#include "core/text/dates.h"
#include "core/util/timer_source.h"
#include "domain/listening/recap.h"
#include "ui/kit/failure_report.h"

class QQuickItem;

namespace pylo {

// What the recap page needs from outside.
struct RecapInputs {
  RecapScope scope = RecapScope::ofYear(2000);
  // The figures, read once when the page is made.
  std::function<RecapData()> compute;
  std::function<UiLocale()> locale;
  TimerSource* timers = nullptr;
  // The clock the strip's progress is read from.
  std::function<qint64()> nowMs;
  // Draws the summary card and shares it with the text.
  std::function<QCoro::Task<Expected<void, Failure>>(QPointer<QQuickItem> card, QString text)> exportCard;
  // Tells that an export failed, with a way to try again.
  std::function<void(const Failure& failure, std::function<void()> retry)> failed;
};

// The recap as a story: eleven slides that move on every five seconds, tapped backwards and
// forwards, paused while held, ending on a summary card to replay or share. The figures and
// their texts are made once; only a change of language words them again.
class RecapScreenState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the recap page's view")
  Q_PROPERTY(int slide READ slide NOTIFY slideChanged)
  Q_PROPERTY(int slideCount READ slideCount CONSTANT)
  Q_PROPERTY(bool onSummary READ onSummary NOTIFY slideChanged)
  // The strip's segment of the slide: it runs from `progressFrom` to 1 in `progressLeftMs`
  // while `running`; `progressTurn` counts every new start, so the animation starts anew.
  Q_PROPERTY(double progressFrom READ progressFrom NOTIFY progressChanged)
  Q_PROPERTY(int progressLeftMs READ progressLeftMs NOTIFY progressChanged)
  Q_PROPERTY(bool running READ running NOTIFY progressChanged)
  Q_PROPERTY(int progressTurn READ progressTurn NOTIFY progressChanged)
  Q_PROPERTY(bool exporting READ exporting NOTIFY exportingChanged)
  Q_PROPERTY(QString shareLabel READ shareLabel NOTIFY exportingChanged)
  Q_PROPERTY(QString header READ header NOTIFY textsChanged)
  Q_PROPERTY(QVariantList slides READ slides NOTIFY textsChanged)
  Q_PROPERTY(QVariantMap summary READ summary NOTIFY textsChanged)

 public:
  static constexpr int kSlides = 11;
  static constexpr int kSlideMs = 5000;

  explicit RecapScreenState(RecapInputs inputs, QObject* parent = nullptr);
  ~RecapScreenState() override;

  int slide() const { return slide_; }
  int slideCount() const { return kSlides; }
  bool onSummary() const { return slide_ == kSlides - 1; }
  // 0 to 1: how far the slide's five seconds have run.
  double progress() const;
  double progressFrom() const { return progressFrom_; }
  int progressLeftMs() const;
  bool running() const { return bool(timer_); }
  int progressTurn() const { return turn_; }
  bool exporting() const { return exporting_; }
  QString shareLabel() const;
  QString header() const { return header_; }
  QVariantList slides() const { return slides_; }
  QVariantMap summary() const { return summary_; }
  const RecapData& data() const { return data_; }
  // "My March 2025 in Pylo".
  QString shareText() const;

  // Shows slide i; before the summary its five seconds start again, on it the strip stops.
  void show(int i);
  Q_INVOKABLE void next();
  // Early in a slide goes back one; later starts it over.
  Q_INVOKABLE void prev();
  Q_INVOKABLE void replay() { show(0); }
  // Holding the story keeps the slide and its progress; letting go runs on from there.
  Q_INVOKABLE void pause();
  Q_INVOKABLE void resume();
  // Ignored while an export runs.
  Q_INVOKABLE void share(QQuickItem* card);
  void catalogueReplaced();

 signals:
  void slideChanged();
  void progressChanged();
  void exportingChanged();
  void textsChanged();

 private:
  QCoro::Task<> runShare(QPointer<QQuickItem> card);
  void startStrip(qint64 elapsedMs);
  void stopStrip();
  void setExporting(bool on);
  void word();

  RecapInputs inputs_;
  RecapData data_;
  int slide_ = 0;
  std::unique_ptr<PendingTimer> timer_;
  qint64 startedAt_ = 0;  // when the running slide would have begun, pauses left out
  qint64 pausedAt_ = -1;  // the elapsed time kept while paused
  double progressFrom_ = 0;
  int turn_ = 0;
  bool exporting_ = false;
  QString header_;
  QVariantList slides_;
  QVariantMap summary_;
};

}  // namespace pylo
