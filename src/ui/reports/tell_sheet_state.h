#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "data/reports/dev_reporter.h"
#include "domain/library/track.h"
#include "domain/reports/dev_report.h"
#include "ui/kit/failure_report.h"

namespace pylo {

// What the report sheet works with; the opener fills it from the running program.
struct TellSheetInputs {
  std::optional<FailureReport> report;  // none: opened from settings
  TrackPtr track;
  std::optional<QByteArray> shot;
  bool signedIn = false;
  std::function<QCoro::Task<DevReportEnv>()> env;
  std::function<QCoro::Task<bool>()> unmetered;
  MeteredQuestion askMetered;
  std::function<QCoro::Task<DevSendResult>(DevReport report, FilePlan plan, std::optional<QByteArray> shot)> send;
  // Puts the text on the clipboard and opens the feedback form.
  std::function<void(const QString& text)> copyToForm;
};

// The report sheet: exactly what will be sent, the user's words, the screenshot choice, and
// the send (signed in) or the copy into the feedback form (signed out).
class TellSheetState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the report sheet's opener")
  Q_PROPERTY(bool hasReport READ hasReport CONSTANT)
  Q_PROPERTY(bool signedIn READ signedIn CONSTANT)
  Q_PROPERTY(QString topic READ topic NOTIFY changed)
  Q_PROPERTY(bool ready READ ready NOTIFY changed)
  Q_PROPERTY(bool sending READ sending NOTIFY changed)
  Q_PROPERTY(bool canSend READ canSend NOTIFY changed)
  Q_PROPERTY(bool hasShot READ hasShot CONSTANT)
  Q_PROPERTY(bool shotOn READ shotOn NOTIFY changed)
  Q_PROPERTY(QString shotSource READ shotSource CONSTANT)
  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(QString intro READ intro NOTIFY changed)
  Q_PROPERTY(QString noteLabel READ noteLabel NOTIFY changed)
  Q_PROPERTY(QString noteHint READ noteHint NOTIFY changed)
  Q_PROPERTY(QString tried READ tried CONSTANT)
  Q_PROPERTY(QString wrong READ wrong CONSTANT)
  Q_PROPERTY(QString appFact READ appFact NOTIFY changed)
  Q_PROPERTY(QString deviceFact READ deviceFact NOTIFY changed)
  Q_PROPERTY(QString songFact READ songFact NOTIFY changed)
  Q_PROPERTY(QString sendLine READ sendLine NOTIFY changed)

 public:
  explicit TellSheetState(TellSheetInputs inputs, QObject* parent = nullptr);

  bool hasReport() const { return inputs_.report.has_value(); }
  bool signedIn() const { return inputs_.signedIn; }
  QString topic() const { return topic_ ? nameOf(*topic_) : QString(); }
  bool ready() const { return ready_; }
  bool sending() const { return sending_; }
  bool canSend() const;
  bool hasShot() const { return inputs_.shot.has_value(); }
  bool shotOn() const { return shotOn_; }
  QString shotSource() const;
  QString title() const;
  QString intro() const;
  QString noteLabel() const;
  QString noteHint() const;
  QString tried() const;
  QString wrong() const;
  QString appFact() const { return env_.version; }
  QString deviceFact() const { return (env_.platform + u' ' + env_.os).trimmed(); }
  QString songFact() const;
  QString sendLine() const;

  Q_INVOKABLE void chooseTopic(const QString& name);
  Q_INVOKABLE void toggleShot();
  Q_INVOKABLE void setNote(const QString& note);
  Q_INVOKABLE void send();
  Q_INVOKABLE void copyToForm();

  // The report as it would go now.
  DevReport finalReport() const;
  QCoro::Task<> load();

 signals:
  void changed();
  // The sheet closes with the send's result (a `DevSendResult`), or with none.
  void finished(const QVariant& result);

 private:
  QCoro::Task<> sendNow();
  FilePlan planBeforeAsking() const { return filePlanBeforeAsking(song_); }

  TellSheetInputs inputs_;
  std::optional<DevTopic> topic_;
  bool shotOn_ = false;
  bool ready_ = false;
  bool sending_ = false;
  QString note_;
  DevReportEnv env_;
  std::optional<DevReportSong> song_;
};

// The toast after the sheet closed; `hadSong` says whether the report was about a song.
QString tellResultMessage(DevSendResult result, bool hadSong);
// What a report will carry, by the song file's plan.
QString tellDevelopersLine(FilePlan plan);

}  // namespace pylo
