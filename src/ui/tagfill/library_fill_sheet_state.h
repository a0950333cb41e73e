#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "domain/library/track.h"

namespace pylo {

class TagFillController;

// The library fill's sheet: the set-up with its two options and the time it takes, the running
// fill's counts with its stop, and the summary. The fill itself runs in the controller and
// goes on when the sheet closes.
class LibraryFillSheetState : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString view READ view NOTIFY changed)
  Q_PROPERTY(QString heading READ heading CONSTANT)
  Q_PROPERTY(int candidates READ candidates CONSTANT)
  Q_PROPERTY(QString intro READ intro CONSTANT)
  Q_PROPERTY(QString soundNote READ soundNote CONSTANT)
  Q_PROPERTY(QString takes READ takes NOTIFY changed)
  Q_PROPERTY(bool includeComposer READ includeComposer NOTIFY changed)
  Q_PROPERTY(bool onlyEmpty READ onlyEmpty NOTIFY changed)
  Q_PROPERTY(QString composerLabel READ composerLabel CONSTANT)
  Q_PROPERTY(QString composerNote READ composerNote CONSTANT)
  Q_PROPERTY(QString onlyEmptyLabel READ onlyEmptyLabel CONSTANT)
  Q_PROPERTY(QString onlyEmptyNote READ onlyEmptyNote NOTIFY changed)
  Q_PROPERTY(QString startLabel READ startLabel CONSTANT)
  Q_PROPERTY(QString progressLine READ progressLine NOTIFY changed)
  Q_PROPERTY(double fraction READ fraction NOTIFY changed)
  Q_PROPERTY(QString currentTitle READ currentTitle NOTIFY changed)
  Q_PROPERTY(QString countsLine READ countsLine NOTIFY changed)
  Q_PROPERTY(QString keepListening READ keepListening CONSTANT)
  Q_PROPERTY(QString stopLabel READ stopLabel CONSTANT)
  Q_PROPERTY(QString summaryHeading READ summaryHeading NOTIFY changed)
  Q_PROPERTY(QString summaryNotes READ summaryNotes NOTIFY changed)
  Q_PROPERTY(QString doneLabel READ doneLabel CONSTANT)

 public:
  // `songs` are the songs asked for; only those whose tags can be edited are filled.
  LibraryFillSheetState(TagFillController& fill, TrackList songs, QObject* parent = nullptr);

  // After the first frame: a finished fill's summary gives way to a fresh set-up.
  Q_INVOKABLE void shown();
  Q_INVOKABLE void toggleComposer();
  Q_INVOKABLE void toggleOnlyEmpty();
  Q_INVOKABLE void start();
  Q_INVOKABLE void stop();

  QString view() const;
  QString heading() const;
  int candidates() const { return int(songs_.size()); }
  QString intro() const;
  QString soundNote() const;
  QString takes() const;
  bool includeComposer() const { return includeComposer_; }
  bool onlyEmpty() const { return onlyEmpty_; }
  QString composerLabel() const;
  QString composerNote() const;
  QString onlyEmptyLabel() const;
  QString onlyEmptyNote() const;
  QString startLabel() const;
  QString progressLine() const;
  double fraction() const;
  QString currentTitle() const;
  QString countsLine() const;
  QString keepListening() const;
  QString stopLabel() const;
  QString summaryHeading() const;
  QString summaryNotes() const;
  QString doneLabel() const;

 signals:
  void changed();

 private:
  QPointer<TagFillController> fill_;
  TrackList songs_;
  bool includeComposer_ = true;
  bool onlyEmpty_ = true;
  bool fresh_ = true;
};

}  // namespace pylo
