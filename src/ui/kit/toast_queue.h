#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "core/util/timer_source.h"

class QQmlEngine;
class QJSEngine;

namespace pylo {

// What around the toast decides where it stands.
struct ToastSurroundings {
  bool desktop = true;           // the desktop layout (not narrower than 840 px, or pinned)
  bool expanded = false;         // the widest width class (1100 px and wider)
  bool nowPlaying = false;       // the top page is now playing
  std::optional<qreal> nowPlayingBar;  // height of the desktop now-playing bar while it is up
  bool miniVisible = false;
  bool navVisible = false;
  bool chromeOnBarScreen = false;  // the screen under now playing is one of the bar's screens
  qreal navGrowth = 0;
  qreal playerGrowth = 0;
  qreal transferStrip = 0;
  qreal safeBottom = 0;
};

struct ToastPlacement {
  Q_GADGET
  Q_PROPERTY(qreal left MEMBER left)
  Q_PROPERTY(qreal right MEMBER right)
  Q_PROPERTY(qreal bottom MEMBER bottom)
  Q_PROPERTY(qreal maxWidth MEMBER maxWidth)
 public:
  qreal left = 16;
  qreal right = 16;
  qreal bottom = 24;
  qreal maxWidth = -1;  // no cap
  bool operator==(const ToastPlacement&) const = default;
};

// The side rail's inset on the desktop layout; none on the compact one.
std::optional<qreal> toastLeftInset(const ToastSurroundings& around);
ToastPlacement placeToast(const ToastSurroundings& around, std::optional<qreal> leftInset);
// How long a toast stays, by its message length in UTF-16 units.
std::chrono::milliseconds toastTimeOnScreen(int length, bool withAction);

// The one toast on screen: a newer toast replaces it at once; a plain one goes when the user
// navigates; each goes when its time runs out, except under accessible navigation.
class ToastQueue : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(bool shown READ shown NOTIFY toastChanged)
  Q_PROPERTY(int serial READ serial NOTIFY toastChanged)
  Q_PROPERTY(QString message READ message NOTIFY toastChanged)
  Q_PROPERTY(QString actionLabel READ actionLabel NOTIFY toastChanged)
  Q_PROPERTY(bool hasAction READ hasAction NOTIFY toastChanged)
  Q_PROPERTY(bool showClose READ showClose NOTIFY toastChanged)
  Q_PROPERTY(pylo::ToastPlacement placement READ placement NOTIFY placementChanged)
  Q_PROPERTY(bool accessibleNavigation READ accessibleNavigation WRITE setAccessibleNavigation
                 NOTIFY accessibleNavigationChanged)

 public:
  using Action = std::function<void()>;

  // No default constructor: QML takes the engine's queue, made by the wiring, from `create`.
  explicit ToastQueue(TimerSource& timers, QObject* parent = nullptr);
  ~ToastQueue() override;
  static ToastQueue* create(QQmlEngine* engine, QJSEngine*);

  // Where the user is (tab and top page); a plain toast goes when this moves. Set by the wiring.
  std::function<QString()> navigationPlace;
  // What surrounds the toast now. Set by the wiring; read when a toast shows and on every
  // `surroundingsChanged`.
  std::function<ToastSurroundings()> surroundings;

  // Shows a toast and returns its serial. `actionLabel` defaults to "View" and counts only
  // with an action.
  int show(const QString& message, Action onTap = {}, const QString& actionLabel = {});
  Q_INVOKABLE int showPyloToast(const QString& message, const QJSValue& onTap = QJSValue(),
                                const QString& actionLabel = QString());
  // Does nothing unless `serial` is the toast on screen.
  Q_INVOKABLE void dismiss(int serial);
  Q_INVOKABLE void runAction(int serial);
  // The navigation controller told a change.
  Q_INVOKABLE void navigationChanged();
  Q_INVOKABLE void surroundingsChanged();

  bool shown() const { return current_ != nullptr; }
  int serial() const { return current_ ? current_->serial : 0; }
  QString message() const { return current_ ? current_->message : QString(); }
  QString actionLabel() const { return current_ ? current_->actionLabel : QString(); }
  bool hasAction() const { return current_ && bool(current_->onTap); }
  bool showClose() const { return current_ && current_->showClose; }
  ToastPlacement placement() const { return placement_; }
  bool accessibleNavigation() const { return accessibleNavigation_; }
  void setAccessibleNavigation(bool on);

 signals:
  void toastChanged();
  void placementChanged();
  void accessibleNavigationChanged();

 private:
  struct Toast {
    int serial;
    QString message;
    QString actionLabel;
    Action onTap;
    bool showClose;
    std::optional<QString> place;
    std::optional<qreal> leftInset;
    std::unique_ptr<PendingTimer> timer;
  };
  void replace(std::unique_ptr<Toast> next);
  void place();

  TimerSource& timers_;
  std::unique_ptr<Toast> current_;
  int lastSerial_ = 0;
  bool accessibleNavigation_ = false;
  ToastPlacement placement_;
};

}  // namespace pylo
