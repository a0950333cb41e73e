#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

#include "desktop/close_notice.h"
#include "state/nav/frame_measures.h"

namespace pylo {

class DesktopShell;
class WindowGlass;

// What the desktop chrome's screens bind to: the shell's full screen and its requests to
// open settings, the rules of the reading width and the overlays' inset. One per engine; an engine given none (a test of a
// screen) gets one of its own without a shell, where full screen stays off.
class DesktopChrome : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(bool fullScreen READ fullScreen NOTIFY fullScreenChanged)
  Q_PROPERTY(QString fullScreenKey READ fullScreenKey CONSTANT)
  Q_PROPERTY(QString searchKey READ searchKey CONSTANT)
  Q_PROPERTY(bool hasShell READ hasShell NOTIFY fullScreenChanged)
  // Where a closed window goes while playing continues, and the key that quits.
  Q_PROPERTY(QString keepPlayingSub READ keepPlayingSub NOTIFY wordsChanged)
  // What the host granted the window's glass, by name: "off" and "none" until it answered.
  Q_PROPERTY(QString glassHold READ glassHold NOTIFY glassChanged)
  Q_PROPERTY(QString glassMaterial READ glassMaterial NOTIFY glassChanged)
 public:
  // No default constructor, so that QML takes the engine's chrome from `create`.
  explicit DesktopChrome(QObject* parent);
  static DesktopChrome* create(QQmlEngine* engine, QJSEngine*);
  // Hands `chrome` to the engine's singleton; it must outlive the engine's screens.
  static void provide(QQmlEngine& engine, DesktopChrome& chrome);

  void setShell(DesktopShell* shell);
  bool hasShell() const;
  void setClosedTo(ClosedTo to);
  QString keepPlayingSub() const;
  // The language changed: the words are read again.
  void languageChanged() { emit wordsChanged(); }

  void setGlass(WindowGlass* glass);
  QString glassHold() const;
  QString glassMaterial() const;

  bool fullScreen() const;
  QString fullScreenKey() const;
  // The key of the search command, for the tooltips of buttons that open search.
  QString searchKey() const;
  Q_INVOKABLE void toggleFullScreen();
  // Asks the screens to open the settings page (the tray menu's settings item).
  void requestSettings() { emit settingsRequested(); }

  // The width a reading page gets of the width there is.
  Q_INVOKABLE static double readingWidth(double available);
  // How far floating overlays stay from the bottom: a little on a desktop layout, else clear
  // of the mini player.
  static constexpr double desktopOverlayInset = 14;
  Q_INVOKABLE static double overlayBottomInset(bool desktop, double playerBottom);

 signals:
  void fullScreenChanged();
  void settingsRequested();
  void wordsChanged();
  void glassChanged();

 private:
  QPointer<DesktopShell> shell_;
  QMetaObject::Connection follow_;
  QPointer<WindowGlass> glass_;
  QMetaObject::Connection glassFollow_;
  ClosedTo closedTo_ = ClosedTo::noTray;
};

}  // namespace pylo
