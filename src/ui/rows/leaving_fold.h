#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace pylo {

// A row that folds shut before the action that takes it away runs. `open` (1 open, 0 shut)
// scales the row's height and opacity; only a fully open row takes clicks.
class LeavingFold : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double open READ open WRITE setOpen NOTIFY openChanged)
  Q_PROPERTY(bool leaving READ leaving NOTIFY leavingChanged)
  Q_PROPERTY(bool folding READ folding NOTIFY openChanged)

 public:
  enum Start { Ignore, Now, Fold };
  Q_ENUM(Start)

  explicit LeavingFold(QQuickItem* parent = nullptr);

  double open() const { return open_; }
  void setOpen(double value);
  bool leaving() const { return leaving_; }
  // Partly open: the row is drawn clipped and faded.
  bool folding() const { return open_ > 0 && open_ < 1; }

  // How a leave asked for now goes: at once (the row is off screen or motion is reduced),
  // ignored (the row is already leaving), or folding first; a fold marks the row leaving.
  Q_INVOKABLE int start(bool onScreen, bool reducedMotion);
  // The action ran and kept the row: it opens again at once.
  Q_INVOKABLE void reopen();

  // The nearest leaving row around `item`; none when it stands in none.
  Q_INVOKABLE static pylo::LeavingFold* around(QQuickItem* item);

 signals:
  void openChanged();
  void leavingChanged();

 private:
  double open_ = 1;
  bool leaving_ = false;
};

}  // namespace pylo
