#pragma once

#include <QPointer>
#include <QQuickWindow>

#include "desktop/window_control.h"

namespace pylo {

// The window control over the program's Qt Quick window; with the window gone, every call
// does nothing.
class QuickWindowControl : public WindowControl {
  Q_OBJECT
 public:
  explicit QuickWindowControl(QQuickWindow* window, QObject* parent = nullptr);

  void prepare(const WindowOptions& options) override;
  QList<DisplayArea> displays() const override;
  void setTitle(const QString& title) override;
  void show() override;
  void focus() override;
  void hide() override;
  bool isMinimized() const override;
  bool isMaximized() const override;
  bool isFullScreen() const override;
  void setFullScreen(bool on) override;
  void restore() override;
  void maximize() override;
  QRectF bounds() const override;
  void setBounds(const QRectF& bounds) override;
  double devicePixelRatio() const override;
  bool interceptClose() override;
  void destroy() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void stateChanged(Qt::WindowStates before, Qt::WindowStates now);

  QPointer<QQuickWindow> window_;
  bool intercepting_ = false;
  // Full screen and maximised are left through the normal state, which this remembers.
  Qt::WindowStates beforeFullScreen_ = Qt::WindowNoState;
};

}  // namespace pylo
