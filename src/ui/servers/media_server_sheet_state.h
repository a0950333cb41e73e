#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include <qcoro/qcorotask.h>

#include "domain/library/track.h"

namespace pylo {

class JellyfinController;
class L;
class SubsonicController;

enum class MediaServerKind { jellyfin, subsonic };

// The count line of a server's songs: "12 songs", with " · showing the first …" when the
// listing stopped at its cap.
QString serverSongsSummary(const L& words, MediaServerKind kind, qsizetype count, bool capped);

// One opening of a media server's sign-in sheet: the form while signed out (address, user name,
// password), the server's rows while signed in (who, refresh, disconnect). The
// controller does the work; this turns its state and failures into the sheet's words.
class MediaServerSheetState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made for one server by the settings screen")
  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(QString body READ body CONSTANT)
  Q_PROPERTY(QString addressHint READ addressHint CONSTANT)
  Q_PROPERTY(QString savedAddress READ savedAddress NOTIFY changed)
  Q_PROPERTY(QString savedUser READ savedUser NOTIFY changed)
  Q_PROPERTY(bool connected READ connected NOTIFY changed)
  Q_PROPERTY(QString signedInAs READ signedInAs NOTIFY changed)
  Q_PROPERTY(QString refreshLabel READ refreshLabel NOTIFY changed)
  Q_PROPERTY(QString summary READ summary NOTIFY changed)
  Q_PROPERTY(QString problem READ problem NOTIFY changed)
  Q_PROPERTY(bool checking READ checking NOTIFY changed)
  Q_PROPERTY(QString message READ message NOTIFY changed)
  Q_PROPERTY(QString connectLabel READ connectLabel NOTIFY changed)
  // Signed in with songs: the row that opens the server's songs page.
  Q_PROPERTY(bool browsable READ browsable NOTIFY changed)

 public:
  MediaServerSheetState(JellyfinController& jellyfin, QObject* parent = nullptr);
  MediaServerSheetState(SubsonicController& subsonic, QObject* parent = nullptr);

  MediaServerKind kind() const { return kind_; }
  QString title() const;
  QString body() const;
  QString addressHint() const;
  QString savedAddress() const;
  QString savedUser() const;
  bool connected() const;
  QString signedInAs() const;
  QString refreshLabel() const;
  QString summary() const;
  // The last listing's trouble, hidden while a listing runs.
  QString problem() const;
  bool checking() const { return checking_; }
  QString message() const { return message_; }
  QString connectLabel() const;
  bool browsable() const { return connected() && !songs().isEmpty(); }

  // Opens the server's songs page; filled by the settings screen.
  std::function<void(MediaServerKind kind)> openSongs;

  // Checks the fields, then signs in; a second press while checking does nothing.
  Q_INVOKABLE void connectTo(const QString& address, const QString& user, const QString& password);
  Q_INVOKABLE void refresh();
  Q_INVOKABLE void disconnect();
  Q_INVOKABLE void browse();

  TrackList songs() const;

 signals:
  void changed();
  // Signed in: the sheet closes and shows this toast.
  void signedIn(const QString& toast);
  // Signed out: the sheet empties its fields.
  void signedOut();

 private:
  QCoro::Task<> runConnect(QString address, QString user, QString password);
  QCoro::Task<> runDisconnect();
  void setMessage(QString message);

  MediaServerKind kind_;
  QPointer<JellyfinController> jellyfin_;
  QPointer<SubsonicController> subsonic_;
  bool checking_ = false;
  QString message_;
};

}  // namespace pylo
