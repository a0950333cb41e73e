#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/kit/toast_queue.h"

class QQmlEngine;
class QJSEngine;

namespace pylo {

// Whether the compact layout keeps its bottom bar under the now-playing page over this screen.
bool screenHasBottomBar(const QString& screen);

// What stands around the toast, set by the shell as its pieces move: the layout, the side rail,
// the desktop now-playing bar, the mini player, the bottom bar and where the user is. It feeds
// the toast queue's surroundings and navigation place, and tells the queue of each change.
class ToastChrome : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(bool desktop READ desktop WRITE setDesktop NOTIFY changed)
  Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY changed)
  Q_PROPERTY(bool nowPlaying READ nowPlaying WRITE setNowPlaying NOTIFY changed)
  // The desktop now-playing bar's height while it is up; 0 while it is down.
  Q_PROPERTY(qreal nowPlayingBar READ nowPlayingBar WRITE setNowPlayingBar NOTIFY changed)
  Q_PROPERTY(bool miniVisible READ miniVisible WRITE setMiniVisible NOTIFY changed)
  Q_PROPERTY(bool navVisible READ navVisible WRITE setNavVisible NOTIFY changed)
  // The page under the now-playing page, by its screen name ("home", "album", …).
  Q_PROPERTY(QString chromeScreen READ chromeScreen WRITE setChromeScreen NOTIFY changed)
  Q_PROPERTY(qreal navGrowth READ navGrowth WRITE setNavGrowth NOTIFY changed)
  Q_PROPERTY(qreal playerGrowth READ playerGrowth WRITE setPlayerGrowth NOTIFY changed)
  Q_PROPERTY(qreal transferStrip READ transferStrip WRITE setTransferStrip NOTIFY changed)
  Q_PROPERTY(qreal safeBottom READ safeBottom WRITE setSafeBottom NOTIFY changed)
  // The current tab and its top page, in any stable spelling; a plain toast goes when it moves.
  Q_PROPERTY(QString place READ place WRITE setPlace NOTIFY placeChanged)

 public:
  // Installs itself as the queue's source of surroundings and navigation place.
  explicit ToastChrome(ToastQueue& toasts, QObject* parent = nullptr);
  ~ToastChrome() override;
  static ToastChrome* create(QQmlEngine* engine, QJSEngine*);

  ToastSurroundings surroundings() const;

  bool desktop() const { return around_.desktop; }
  void setDesktop(bool on) { update(around_.desktop, on); }
  bool expanded() const { return around_.expanded; }
  void setExpanded(bool on) { update(around_.expanded, on); }
  bool nowPlaying() const { return around_.nowPlaying; }
  void setNowPlaying(bool on) { update(around_.nowPlaying, on); }
  qreal nowPlayingBar() const { return around_.nowPlayingBar.value_or(0); }
  void setNowPlayingBar(qreal height);
  bool miniVisible() const { return around_.miniVisible; }
  void setMiniVisible(bool on) { update(around_.miniVisible, on); }
  bool navVisible() const { return around_.navVisible; }
  void setNavVisible(bool on) { update(around_.navVisible, on); }
  QString chromeScreen() const { return chromeScreen_; }
  void setChromeScreen(const QString& screen);
  qreal navGrowth() const { return around_.navGrowth; }
  void setNavGrowth(qreal growth) { update(around_.navGrowth, growth); }
  qreal playerGrowth() const { return around_.playerGrowth; }
  void setPlayerGrowth(qreal growth) { update(around_.playerGrowth, growth); }
  qreal transferStrip() const { return around_.transferStrip; }
  void setTransferStrip(qreal height) { update(around_.transferStrip, height); }
  qreal safeBottom() const { return around_.safeBottom; }
  void setSafeBottom(qreal inset) { update(around_.safeBottom, inset); }
  QString place() const { return place_; }
  void setPlace(const QString& place);

  // Keeps the queue's accessible navigation in step with the platform's assistive technology.
  void followPlatformAccessibility();

 signals:
  void changed();
  void placeChanged();

 private:
  template <typename T>
  void update(T& field, T value) {
    if (field == value) return;
    field = value;
    told();
  }
  void told();

  ToastQueue& toasts_;
  ToastSurroundings around_;
  QString chromeScreen_;
  QString place_;
  struct Observer;
  std::unique_ptr<Observer> observer_;
};

}  // namespace pylo
