#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>

namespace pylo {

// What the window gets before it first shows.
struct WindowOptions {
  std::optional<QSizeF> size;
  bool centre = false;
  QSizeF minimumSize{360, 600};
  QColor background;
  QString title = QStringLiteral("Pylo");
};

// A display as the system lists it: its visible area in logical pixels and its scale.
struct DisplayArea {
  QRectF visible;
  double scale = 1;
};

// The main window as the desktop shell drives it. Events are reported by name: "show",
// "hide", "close" (while the close button is intercepted), "move", "resize", "maximize",
// "unmaximize", "minimize", "restore", "enter-full-screen", "leave-full-screen".
class WindowControl : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  virtual void prepare(const WindowOptions& options) = 0;
  virtual QList<DisplayArea> displays() const = 0;
  virtual void setTitle(const QString& title) = 0;
  virtual void show() = 0;
  virtual void focus() = 0;
  virtual void hide() = 0;
  virtual bool isMinimized() const = 0;
  virtual bool isMaximized() const = 0;
  virtual bool isFullScreen() const = 0;
  virtual void setFullScreen(bool on) = 0;
  // Brings a minimised window back.
  virtual void restore() = 0;
  virtual void maximize() = 0;
  virtual QRectF bounds() const = 0;
  virtual void setBounds(const QRectF& bounds) = 0;
  virtual double devicePixelRatio() const = 0;
  // False when the close button cannot be held back.
  virtual bool interceptClose() = 0;
  virtual void destroy() = 0;

 signals:
  void reported(const QString& name);
};

}  // namespace pylo
