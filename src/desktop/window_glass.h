#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include <memory>

#include "core/channels/channel_value.h"
#include "core/channels/standard_codec.h"
#include "core/theme/colour.h"

namespace pylo {

// The material the window got, and why there is none.
enum class WindowMaterial { none, mica, acrylic, alpha, vibrancy };
enum class GlassHold { none, off, highContrast, restart, noCompositor, reduceEffects, unsupported };

WindowMaterial windowMaterialNamed(const QString& name);
QString nameOf(WindowMaterial material);
QString nameOf(GlassHold hold);

struct GlassStatus {
  WindowMaterial material = WindowMaterial::none;
  GlassHold hold = GlassHold::off;

  bool operator==(const GlassStatus&) const = default;
  QString text() const;

  // The status an answer of "setGlass" means; none when a present "material" or "hold" is
  // not a text (a failed answer).
  static std::optional<GlassStatus> fromAnswer(const ChannelValue& answer);
};

// Sends a channel call and hands the host's reply to `answered`.
using ChannelSender = std::function<void(const QString& method, ChannelValue arguments,
                                         std::function<void(const MethodReply& reply)> answered)>;

// Asks the host for a see-through window material and publishes what it granted. A request
// goes out only when it differs from the last one sent.
class WindowGlass : public QObject {
  Q_OBJECT
 public:
  explicit WindowGlass(ChannelSender send);

  const GlassStatus& status() const { return status_; }
  // `done` runs once the status is published (after the host's answer when one was asked).
  void sync(bool dark, bool highContrast, bool reduceEffects, bool transparentWindow,
            std::function<void()> done = {});

 signals:
  void statusChanged();

 private:
  void take(const MethodReply& reply);
  void publish(bool highContrast, bool transparentWindow);

  ChannelSender send_;
  std::optional<ChannelMap> last_;
  GlassStatus answered_;
  GlassStatus status_;
};

// Tells the host the caption's colours, so that the title bar matches the page; only when the
// message differs from the last one sent.
class CaptionSync {
 public:
  explicit CaptionSync(ChannelSender send) : send_(std::move(send)) {}

  static ChannelMap messageFor(bool dark, bool glass, Argb text, Argb page);
  void sync(bool dark, bool glass, Argb text, Argb page);

 private:
  ChannelSender send_;
  // Shared with the replies still on their way, which forget the message when it failed.
  std::shared_ptr<std::optional<ChannelMap>> last_ = std::make_shared<std::optional<ChannelMap>>();
};

}  // namespace pylo
