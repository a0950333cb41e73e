#include "desktop/window_look.h"

#include <QQuickWindow>

#include "core/startup/host.h"
#include "core/stores/settings_store.h"
#include "core/theme/pylo_colors.h"
#include "state/settings/settings_controller.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

ChannelSender senderOn(const MethodChannel& channel) {
  return [&channel](const QString& method, ChannelValue arguments, std::function<void(const MethodReply&)> answered) {
    channel.invokeMethod(method, arguments, std::move(answered));
  };
}

// Where the host draws no caption, the window's background takes the caption colour.
ChannelSender answeredHere(QPointer<QQuickWindow> window) {
  return [window](const QString&, ChannelValue message, std::function<void(const MethodReply&)> answered) {
    const auto* map = message.as<ChannelMap>();
    const ChannelValue* glass = map ? map->value(u"glass") : nullptr;
    const ChannelValue* caption = map ? map->value(u"caption") : nullptr;
    if (window && !glass && caption && caption->integer()) window->setColor(QColor::fromRgba(Argb(*caption->integer())));
    answered(MethodReply{MethodReply::Kind::success});
  };
}

}  // namespace

WindowLook::WindowLook(ChannelEnd& channels, const Host& host, SettingsController& settings, QQuickWindow* window)
    : settings_(settings),
      window_(window),
      windowChannel_(channels, u"pylo/window"_s),
      glassChannel_(channels, u"pylo/glass"_s),
      glass_(senderOn(glassChannel_)),
      caption_(host.runnerWindow ? senderOn(windowChannel_) : answeredHere(window_)) {
  connect(&settings_, &SettingsController::changed, this, &WindowLook::sync);
}

WindowLook::~WindowLook() = default;

void WindowLook::sync() {
  const SettingsStore& store = settings_.store();
  const bool dark = !PyloColors::isLight();
  const QPointer<WindowLook> self(this);
  glass_.sync(dark, PyloColors::highContrast(), store.reduceEffects(), store.transparentWindow(), [self, dark] {
    if (!self) return;
    self->caption_.sync(dark, self->glass_.status().material != WindowMaterial::none, PyloColors::text(),
                        PyloColors::bg());
  });
}

}  // namespace pylo
