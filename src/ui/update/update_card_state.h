#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include <qcoro/qcorotask.h>

namespace pylo {

class L;
class UpdateController;

// What the card reaches outside itself: the restart question, the browser and the toast.
struct UpdateCardPorts {
  std::function<QCoro::Task<bool>()> confirmRestart;
  // Opens the site's start page; false when the desktop could not.
  std::function<bool()> openSite;
  std::function<void(const QString& message)> toast;
  std::function<L()> words;
};

// The home screen's update card and its notes sheet over the update controller: hidden while
// nothing is offered; the offer's title and line, the notes button, the action button through
// its states (download, update, busy with progress, try again) and the dismissal.
class UpdateCardState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the update card's view")
  Q_PROPERTY(bool shown READ shown NOTIFY changed)
  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(QString line READ line NOTIFY changed)
  Q_PROPERTY(bool hasNotes READ hasNotes NOTIFY changed)
  Q_PROPERTY(QString actionLabel READ actionLabel NOTIFY changed)
  Q_PROPERTY(bool busy READ busy NOTIFY changed)
  Q_PROPERTY(double progress READ progress NOTIFY changed)
  Q_PROPERTY(bool failed READ failed NOTIFY changed)
  // The notes of the builds not installed, newest first: {heading, notes (changelog blocks)}.
  Q_PROPERTY(QVariantList notes READ notes NOTIFY changed)
  Q_PROPERTY(QString notesTitle READ notesTitle NOTIFY changed)
  Q_PROPERTY(QString downloadLabel READ downloadLabel NOTIFY changed)
  Q_PROPERTY(QString dismissLabel READ dismissLabel NOTIFY changed)

 public:
  UpdateCardState(UpdateController& update, UpdateCardPorts ports, QObject* parent = nullptr);

  bool shown() const;
  QString title() const;
  QString line() const;
  bool hasNotes() const;
  QString actionLabel() const;
  bool busy() const;
  double progress() const;
  bool failed() const;
  QVariantList notes() const;
  QString notesTitle() const;
  QString downloadLabel() const;
  QString dismissLabel() const;
  // The update is downloaded by hand from the site: this install cannot update itself, or the
  // offer is not signed.
  bool opensSite() const;

  // The action button: try again after a failure, the site for a hand-made download, else the
  // installation (asked first when it restarts the program).
  Q_INVOKABLE void tap();
  Q_INVOKABLE void dismiss();
  // The notes sheet's download button.
  Q_INVOKABLE void openSite();

  QCoro::Task<> tapped();
  void catalogueReplaced() { emit changed(); }

 signals:
  void changed();

 private:
  L words() const;

  UpdateController& update_;
  UpdateCardPorts ports_;
};

}  // namespace pylo
