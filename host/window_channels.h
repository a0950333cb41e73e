#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "core/channels/method_channel.h"
#include "host/first_show.h"

namespace pylo {

// The caption the application module asked for. Colours are kept in the system's
// 0x00BBGGRR form. This desktop has no caption colours or window materials, so the state is
// kept and answered but changes nothing on screen.
struct CaptionState {
  bool dark = true;
  quint32 caption = 0x00141010;
  quint32 text = 0x00F6F2F4;
  bool glassApplied = false;
};

// 0xAARRGGBB (only the low 32 bits count) to 0x00BBGGRR.
quint32 captionColour(qint64 argb);

struct GlassAnswer {
  QString material;
  QString hold;
};

// The backdrop material for a glass request: none on this desktop.
GlassAnswer applyGlass(CaptionState& state, bool hasWindow, bool on, bool dark);

// Whether the toolkit took a window geometry option ("-geometry", "-qwindowgeometry") from
// the command line: it was among the arguments before the application object read them and
// is gone after. The toolkit then places the first window itself.
bool geometryTakenFromArguments(const QStringList& before, const QStringList& after);

// "pylo/window" ("setCaption", "openMaximized", "session", "placedByArguments") and
// "pylo/glass" ("setGlass").
class WindowChannels {
 public:
  WindowChannels(ChannelEnd& host, FirstShow& firstShow, std::function<bool()> hasWindow,
                 bool placedByArguments = false);
  const CaptionState& caption() const { return state_; }

 private:
  void onWindowCall(const MethodCall& call, const MethodResult& result);
  void onGlassCall(const MethodCall& call, const MethodResult& result);

  FirstShow& firstShow_;
  std::function<bool()> hasWindow_;
  bool placedByArguments_;
  CaptionState state_;
  MethodChannel window_;
  MethodChannel glass_;
};

}  // namespace pylo
