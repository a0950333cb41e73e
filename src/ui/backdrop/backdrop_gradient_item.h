#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QQuickPaintedItem>
#include <QSet>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "core/theme/backdrop_gradient.h"

class QPainter;

namespace pylo {

// The one clock of every moving gradient: it ticks four times a second while someone listens
// and the application is in the foreground, and keeps its phase while stopped, so a drift
// goes on where it stopped. One cycle takes 90 seconds.
class BackdropClock : public QObject {
  Q_OBJECT
 public:
  static BackdropClock& instance();

  double phase() const;
  void listen(const QObject* listener);
  void leave(const QObject* listener);
  // The application came to the foreground or left it.
  void noteForeground(bool foreground);
  bool running() const { return ticker_.isActive(); }

 signals:
  void ticked();

 private:
  BackdropClock();
  void start();
  void stop();

  QSet<const QObject*> listeners_;
  QTimer ticker_;
  QElapsedTimer watch_;
  qint64 heldMs_ = 0;
  bool paused_ = false;
};

// Paints a backdrop gradient into `size` at a drift phase (0 for a still one).
void paintBackdropGradient(QPainter& painter, const QSizeF& size, const BackdropGradient& gradient, double phase);

// A backdrop gradient on its own layer; a moving one repaints on the clock's ticks.
class BackdropGradientItem : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QVariantList colours READ colours WRITE setColours NOTIFY looksChanged)
  Q_PROPERTY(int kind READ kind WRITE setKind NOTIFY looksChanged)
  Q_PROPERTY(double angle READ angle WRITE setAngle NOTIFY looksChanged)
  Q_PROPERTY(bool moving READ moving WRITE setMoving NOTIFY looksChanged)
 public:
  explicit BackdropGradientItem(QQuickItem* parent = nullptr);
  ~BackdropGradientItem() override;

  QVariantList colours() const;
  void setColours(const QVariantList& colours);
  int kind() const { return int(gradient_.kind); }
  void setKind(int kind);
  double angle() const { return gradient_.angle; }
  void setAngle(double angle);
  bool moving() const { return moving_; }
  void setMoving(bool moving);
  void paint(QPainter* painter) override;

 signals:
  void looksChanged();

 protected:
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  void followClock();
  void changed();

  BackdropGradient gradient_;
  bool moving_ = false;
  bool listening_ = false;
};

}  // namespace pylo
