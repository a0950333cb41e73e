#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

#include "core/channels/method_channel.h"
#include "desktop/window_glass.h"

class QQuickWindow;

namespace pylo {

struct Host;
class SettingsController;

// The window's look as the settings want it, told to the host once at start and after every
// change of the settings: first the glass material, then the caption's colours. Where the host
// draws no caption itself, the window takes the page colour unless glass was granted.
class WindowLook : public QObject {
  Q_OBJECT
 public:
  WindowLook(ChannelEnd& channels, const Host& host, SettingsController& settings, QQuickWindow* window);
  ~WindowLook() override;

  WindowGlass& glass() { return glass_; }
  void sync();

 private:
  SettingsController& settings_;
  QPointer<QQuickWindow> window_;
  MethodChannel windowChannel_;
  MethodChannel glassChannel_;
  WindowGlass glass_;
  CaptionSync caption_;
};

}  // namespace pylo
