#pragma once

#include <QObject>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include "ui/shell/now_playing_motion.h"

namespace pylo {

// The state of one now-playing page on its way in, open, pulled down and on its way out. QML
// runs its clocks (`value` 0 to 1 over `duration` linearly, `springClock` over
// `springDuration`) and lays the page out by the read-only answers.
class NowPlayingRoute : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double value READ value WRITE setValue NOTIFY moved)
  Q_PROPERTY(bool reduced READ reduced WRITE setReduced NOTIFY inputsChanged)
  Q_PROPERTY(double pageHeight READ pageHeight WRITE setPageHeight NOTIFY inputsChanged)
  Q_PROPERTY(bool hasCard READ hasCard WRITE setHasCard NOTIFY inputsChanged)
  // The origin's cover in window coordinates, empty when there is none on screen.
  Q_PROPERTY(QRectF originCover READ originCover WRITE setOriginCover NOTIFY moved)
  Q_PROPERTY(bool hasOrigin READ hasOrigin NOTIFY moved)
  // The page is the top of the current tab and nothing (sheet, dialog) is open over the shell.
  Q_PROPERTY(bool current READ current WRITE setCurrent NOTIFY inputsChanged)
  Q_PROPERTY(int duration READ duration NOTIFY inputsChanged)
  Q_PROPERTY(bool closing READ closing NOTIFY stateChanged)
  Q_PROPERTY(bool closedByDrag READ closedByDrag NOTIFY stateChanged)
  Q_PROPERTY(bool dragging READ dragging NOTIFY stateChanged)
  Q_PROPERTY(bool springing READ springing NOTIFY stateChanged)
  Q_PROPERTY(double springDuration READ springDuration NOTIFY stateChanged)
  Q_PROPERTY(double springClock READ springClock WRITE setSpringClock NOTIFY moved)
  // The pages beneath are painted while the page moves or is not fully open.
  Q_PROPERTY(bool uncovered READ uncovered NOTIFY moved)
  Q_PROPERTY(double drag READ drag NOTIFY moved)
  Q_PROPERTY(double progress READ progress NOTIFY moved)
  Q_PROPERTY(double pageY READ pageY NOTIFY moved)
  Q_PROPERTY(double pageOpacity READ pageOpacity NOTIFY moved)
  Q_PROPERTY(double revealOpacity READ revealOpacity NOTIFY moved)

 public:
  explicit NowPlayingRoute(QObject* parent = nullptr);

  double value() const { return value_; }
  void setValue(double value);
  bool reduced() const { return reduced_; }
  void setReduced(bool value);
  double pageHeight() const { return pageHeight_; }
  void setPageHeight(double value);
  bool hasCard() const { return hasCard_; }
  void setHasCard(bool value);
  QRectF originCover() const { return originCover_; }
  void setOriginCover(const QRectF& cover);
  bool hasOrigin() const { return !originCover_.isEmpty(); }
  bool current() const { return current_; }
  void setCurrent(bool value);
  int duration() const { return reduced_ ? 1 : NowPlayingMotion::duration; }

  bool closing() const { return closing_; }
  bool closedByDrag() const { return closedByDrag_; }
  bool dragging() const { return dragging_; }
  bool springing() const { return spring_ != Spring::none; }
  double springDuration() const { return springDuration_; }
  double springClock() const { return springClock_; }
  void setSpringClock(double seconds);
  bool uncovered() const { return dragging_ || spring_ == Spring::settle || value_ < 1; }

  double drag() const { return drag_; }
  double progress() const { return NowPlayingMotion::progressOf(value_, closing_, closedByDrag_); }
  double pageY() const { return NowPlayingMotion::pageY(progress(), drag_, pageHeight_, hasCard_, reduced_); }
  double pageOpacity() const { return NowPlayingMotion::pageOpacity(progress(), reduced_); }
  double revealOpacity() const { return NowPlayingMotion::revealOpacity(progress(), reduced_, hasOrigin()); }

  // What the page shows through: the card's rectangle growing to the page (shifted by the
  // pull) while it opens from a card, else the whole page.
  Q_INVOKABLE QRectF clipFor(const QRectF& card, const QRectF& page) const;

  // A drag may begin only on the current page once it is fully open; false when refused.
  Q_INVOKABLE bool startDrag();
  Q_INVOKABLE void moveDrag(double dy);
  // Closes (`closeRequested`) or settles back; `velocity` in px/s, downward positive.
  Q_INVOKABLE void endDrag(double velocity);
  // The page leaves by other means (back, the close button): the normal reverse.
  Q_INVOKABLE void close();
  // The settle-back spring ran out or was cut short.
  Q_INVOKABLE void settled();

 signals:
  void moved();
  void inputsChanged();
  void stateChanged();
  // A drag closed the page; the shell takes it off its stack.
  void closeRequested();

 private:
  enum class Spring { none, close, settle };
  template <typename T>
  void set(T& field, T value);
  void startSpring(Spring kind, DampedSpring spring, double distance, double speed);
  void closeByDrag(double velocity);

  double value_ = 0;
  bool reduced_ = false;
  double pageHeight_ = 0;
  bool hasCard_ = false;
  QRectF originCover_;
  bool current_ = false;
  bool closing_ = false;
  bool closedByDrag_ = false;
  bool dragging_ = false;
  double drag_ = 0;
  Spring spring_ = Spring::none;
  DampedSpring curve_;
  double springDuration_ = 0;
  double springClock_ = 0;
};

}  // namespace pylo
