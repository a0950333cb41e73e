#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include "ui/settings/hand_offs.h"

#include <qcoro/qcorotask.h>

#include "state/scrobble/scrobble_controller.h"

namespace pylo {

// One opening of the scrobbling sheet: the ListenBrainz token (saved, checked, removed), the
// switch, what waits to be sent, and Last.fm's approval in the browser.
class ScrobbleSheetState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the settings screen")
  Q_PROPERTY(bool configured READ configured NOTIFY changed)
  Q_PROPERTY(QString connectedAs READ connectedAs NOTIFY changed)
  Q_PROPERTY(bool enabled READ enabled NOTIFY changed)
  Q_PROPERTY(QString waitingLine READ waitingLine NOTIFY changed)
  Q_PROPERTY(QString lastError READ lastError NOTIFY changed)
  Q_PROPERTY(QString initialToken READ initialToken CONSTANT)
  Q_PROPERTY(bool hasToken READ hasToken NOTIFY changed)
  Q_PROPERTY(bool saving READ saving NOTIFY changed)
  Q_PROPERTY(QString error READ error NOTIFY changed)
  Q_PROPERTY(bool lastFmAvailable READ lastFmAvailable CONSTANT)
  Q_PROPERTY(bool lastFmConnected READ lastFmConnected NOTIFY changed)
  Q_PROPERTY(bool connecting READ connecting NOTIFY changed)
  Q_PROPERTY(QString lastFmLine READ lastFmLine NOTIFY changed)
 public:
  using Ports = HandOffs;

  ScrobbleSheetState(ScrobbleController& scrobble, Ports ports, QObject* parent = nullptr);

  bool configured() const { return scrobble_->configured(); }
  QString connectedAs() const;
  bool enabled() const { return scrobble_->enabled(); }
  QString waitingLine() const;
  QString lastError() const { return scrobble_->lastError().value_or(QString()); }
  QString initialToken() const { return initialToken_; }
  bool hasToken() const { return !scrobble_->token().isEmpty(); }
  bool saving() const { return saving_; }
  QString error() const { return error_; }
  bool lastFmAvailable() const { return scrobble_->lastFmAvailable(); }
  bool lastFmConnected() const { return scrobble_->lastFmConnected(); }
  bool connecting() const { return connecting_; }
  QString lastFmLine() const;

  Q_INVOKABLE void save(const QString& text);
  Q_INVOKABLE void toggleEnabled();
  // The clipboard's text, trimmed; with none, a toast says so and the answer is empty.
  Q_INVOKABLE QString paste();
  Q_INVOKABLE void openTokenPage();
  Q_INVOKABLE void disconnect();
  Q_INVOKABLE void connectLastFm();
  // The user's answer to `approvalAsked`.
  Q_INVOKABLE void approved(bool yes);
  Q_INVOKABLE void disconnectLastFm();

 signals:
  void changed();
  // Disconnected: the sheet closes.
  void finished();
  void toastAsked(const QString& text);
  // The browser shows the approval page: the sheet asks whether the user allowed it.
  void approvalAsked();

 private:
  QCoro::Task<> saveToken(QString text);
  QCoro::Task<> startLastFm();
  QCoro::Task<> finishLastFm(QString token);
  QCoro::Task<> leave();
  void failLastFm();

  QPointer<ScrobbleController> scrobble_;
  Ports ports_;
  QString initialToken_;
  QString lastFmToken_;
  bool saving_ = false;
  bool connecting_ = false;
  QString error_;
};

}  // namespace pylo
