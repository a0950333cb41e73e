#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

#include <qcoro/qcorotask.h>

namespace pylo {

class Preferences;

// Conditions of the running system the user must hear about once, in this order.
enum class SystemNotice { keyringMissing, soundEngineMissing };

// The raised system notices of a run, kept by the service container; listeners hear of every
// change.
class SystemNotices : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  QList<SystemNotice> notices() const { return notices_; }
  bool holds(SystemNotice notice) const { return notices_.contains(notice); }
  // A notice raised twice is held once.
  void raise(SystemNotice notice);
  void settle(SystemNotice notice);

 signals:
  void changed();

 private:
  QList<SystemNotice> notices_;
};

// The notices' words in the interface language. English until the catalogue provides them.
struct SystemNoticeWords {
  QString keyringMissingTitle = QStringLiteral("Sign-ins last until Pylo closes");
  QString keyringMissingBody = QString::fromUtf8(
      "Pylo keeps sign-ins (your music server, Last.fm, ListenBrainz) in the system’s keyring and couldn’t "
      "open one: none is running (a Secret Service, such as GNOME Keyring or KWallet), or it stayed locked. "
      "Until it opens, you’ll sign in again each time you open Pylo. Nothing is written down instead.");
  QString soundEngineMissingTitle = QString::fromUtf8("Pylo can’t play anything yet");
  QString soundEngineMissingBody = QString::fromUtf8(
      "Pylo plays through libmpv, which isn’t installed on this computer. Install it (the libmpv2 package on "
      "Ubuntu 24.04 and later, libmpv1 on 22.04), then open Pylo again.");
};

// What showing a notice needs of the screen: whether it is still shown, and its error sheet.
struct SystemNoticeScreen {
  std::function<bool()> stillShown;
  std::function<QCoro::Task<>(QString title, QString message)> showError;
  SystemNoticeWords words;
};

// Shows the notice (the keyring notice only once per installation), then settles it in `notices`.
QCoro::Task<> showSystemNotice(SystemNoticeScreen screen, Preferences& preferences, SystemNotices& notices,
                               SystemNotice notice);

}  // namespace pylo
