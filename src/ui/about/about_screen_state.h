#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "data/update/app_version.h"

namespace pylo {

class L;
class UpdateController;

// What the about page reaches outside itself.
struct AboutPorts {
  std::function<void(const QString& text)> copy;
  std::function<void(const QString& message)> toast;
  // A confirmation dialog: title, body, confirm label; true when confirmed.
  std::function<QCoro::Task<bool>(QString title, QString body, QString confirm)> confirm;
  // Opens the site's download page; false when the desktop could not.
  std::function<bool()> openSite;
};

// The check row's answer line under its label, first match wins; none when there is nothing
// to say.
std::optional<QString> updateAnswer(const L& l, const UpdateController& update);
// The check row's label: checking, downloading, installing, else "Check for updates".
QString updateRowLabel(const L& l, const UpdateController& update);

// The about page: the version lines and their copy, the what's-new row and, where this build
// is updated from the site, the check row through a forced check, its dialog and the
// download page or the installation.
class AboutScreenState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the about page's view")
  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(QString tagline READ tagline NOTIFY changed)
  Q_PROPERTY(QString platforms READ platforms NOTIFY changed)
  Q_PROPERTY(QString credits READ credits NOTIFY changed)
  Q_PROPERTY(bool versionShown READ versionShown NOTIFY changed)
  Q_PROPERTY(QString versionLine READ versionLine NOTIFY changed)
  Q_PROPERTY(QString buildLine READ buildLine NOTIFY changed)
  Q_PROPERTY(QString whatsNewLabel READ whatsNewLabel NOTIFY changed)
  Q_PROPERTY(bool checkShown READ checkShown NOTIFY changed)
  Q_PROPERTY(QString checkLabel READ checkLabel NOTIFY changed)
  Q_PROPERTY(bool busy READ busy NOTIFY changed)
  Q_PROPERTY(bool downloading READ downloading NOTIFY changed)
  Q_PROPERTY(double progress READ progress NOTIFY changed)
  Q_PROPERTY(QString percent READ percent NOTIFY changed)
  Q_PROPERTY(QString answer READ answer NOTIFY changed)

 public:
  AboutScreenState(UpdateController* update, bool checksHere, AboutPorts ports, QObject* parent = nullptr);

  QString title() const;
  QString tagline() const;
  QString platforms() const;
  QString credits() const;
  bool versionShown() const { return version_ && !version_->version.isEmpty(); }
  QString versionLine() const;
  QString buildLine() const;
  QString whatsNewLabel() const;
  bool checkShown() const { return update_ && checksHere_; }
  QString checkLabel() const;
  bool busy() const;
  bool downloading() const;
  double progress() const;
  // "46%" while downloading, else empty.
  QString percent() const;
  // Empty while busy or with nothing to say.
  QString answer() const;

  // The version as read; the page shows nothing of it until it is there.
  void setVersion(const AppVersion& version);
  // A long press on the version lines: the label to the clipboard, then "Version copied".
  Q_INVOKABLE void copyVersion();
  // The check row's tap; nothing while busy.
  Q_INVOKABLE void checkUpdates();
  QCoro::Task<> runCheck();

  void catalogueReplaced() { emit changed(); }

 signals:
  void changed();

 private:
  UpdateController* update_;
  bool checksHere_;
  AboutPorts ports_;
  std::optional<AppVersion> version_;
};

}  // namespace pylo
