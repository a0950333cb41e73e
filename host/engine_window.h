#pragma once

#include <QPointer>
#include <QQuickWindow>
#include <memory>

#include "core/channels/channel_registry.h"
#include "host/decode_channel.h"
#include "host/first_show.h"
#include "host/open_channel.h"
#include "host/system_channel.h"
#include "host/window_channels.h"

namespace pylo {

// The host's side of the main window: its placement and first show, and the native
// channels, which exist before the application module starts so that none of its calls
// is missed.
class EngineWindow {
 public:
  // Placed by arguments: the command line gave the window's geometry, which the toolkit
  // applies at the first show and the application module keeps.
  EngineWindow(ChannelRegistry& registry, bool placedByArguments);
  ~EngineWindow();

  // Takes the application module's window, titles and places it, and waits for its first
  // frame. False when there is no window.
  bool attach(QQuickWindow* window);
  // Brings the window to the front for a later start: shown at once even while waiting for
  // the first frame, restored from the task bar, a maximised window staying maximised.
  void bringToFront();
  OpenChannel& opened() { return *open_; }
  // Stops answering: the decode channel first, then the others.
  void closeChannels();

 private:
  QPointer<QQuickWindow> window_;
  FirstShow firstShow_;
  std::unique_ptr<DecodeChannel> decode_;
  std::unique_ptr<WindowChannels> windowChannels_;
  std::unique_ptr<SystemChannel> system_;
  std::unique_ptr<OpenChannel> open_;
};

}  // namespace pylo
