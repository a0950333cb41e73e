#include "desktop/window_glass.h"

#include <QDebug>
#include <QPointer>
#include <array>

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr std::array<const char16_t*, 5> materialNames = {u"none", u"mica", u"acrylic", u"alpha", u"vibrancy"};
constexpr std::array<const char16_t*, 7> holdNames = {u"none",    u"off",          u"highContrast", u"restart",
                                                      u"noCompositor", u"reduceEffects", u"unsupported"};

std::optional<GlassHold> holdNamed(const QString& name) {
  for (size_t i = 0; i < holdNames.size(); ++i)
    if (name == QStringView(holdNames[i])) return GlassHold(i);
  return std::nullopt;
}

}  // namespace

WindowMaterial windowMaterialNamed(const QString& name) {
  for (size_t i = 0; i < materialNames.size(); ++i)
    if (name == QStringView(materialNames[i])) return WindowMaterial(i);
  return WindowMaterial::none;
}

QString nameOf(WindowMaterial material) { return QString::fromUtf16(materialNames[size_t(material)]); }
QString nameOf(GlassHold hold) { return QString::fromUtf16(holdNames[size_t(hold)]); }

QString GlassStatus::text() const { return u"GlassStatus("_s + nameOf(material) + u", "_s + nameOf(hold) + u")"_s; }

std::optional<GlassStatus> GlassStatus::fromAnswer(const ChannelValue& answer) {
  const auto* map = answer.as<ChannelMap>();
  if (!map) return GlassStatus{WindowMaterial::none, GlassHold::unsupported};
  const ChannelValue* material = map->value(u"material");
  const ChannelValue* hold = map->value(u"hold");
  if ((material && !material->isNull() && !material->as<QString>()) || (hold && !hold->isNull() && !hold->as<QString>()))
    return std::nullopt;
  GlassStatus status;
  status.material = material && material->as<QString>() ? windowMaterialNamed(*material->as<QString>())
                                                         : WindowMaterial::none;
  const std::optional<GlassHold> named = hold && hold->as<QString>() ? holdNamed(*hold->as<QString>()) : std::nullopt;
  status.hold = named ? *named : (status.material == WindowMaterial::none ? GlassHold::unsupported : GlassHold::none);
  return status;
}

WindowGlass::WindowGlass(ChannelSender send) : send_(std::move(send)) {}

void WindowGlass::sync(bool dark, bool highContrast, bool reduceEffects, bool transparentWindow,
                       std::function<void()> done) {
  ChannelMap request;
  request.insert(ChannelValue("on"), ChannelValue(transparentWindow && !highContrast));
  request.insert(ChannelValue("remember"), ChannelValue(transparentWindow));
  request.insert(ChannelValue("reduceEffects"), ChannelValue(reduceEffects));
  request.insert(ChannelValue("dark"), ChannelValue(dark));
  if (last_ && *last_ == request) {
    publish(highContrast, transparentWindow);
    if (done) done();
    return;
  }
  // Kept before the answer, so that a sync meanwhile does not send it again.
  last_ = request;
  const QPointer<WindowGlass> self(this);
  send_(u"setGlass"_s, ChannelValue(request), [self, highContrast, transparentWindow, done](const MethodReply& reply) {
    if (!self) return;
    self->take(reply);
    self->publish(highContrast, transparentWindow);
    if (done) done();
  });
}

void WindowGlass::take(const MethodReply& reply) {
  const std::optional<GlassStatus> status =
      reply.kind == MethodReply::Kind::success ? GlassStatus::fromAnswer(reply.value) : std::nullopt;
  if (status) {
    answered_ = *status;
    return;
  }
  // A host without the glass channel is not asked again until the request changes.
  if (reply.kind != MethodReply::Kind::notImplemented) {
    last_.reset();
    qDebug().noquote() << u"Pylo: could not set the window's material ("_s +
                              (reply.message.isEmpty() ? u"bad answer"_s : reply.message) + u")"_s;
  }
  answered_ = {WindowMaterial::none, GlassHold::unsupported};
}

void WindowGlass::publish(bool highContrast, bool transparentWindow) {
  GlassStatus status = answered_;
  if (!transparentWindow) {
    status = {WindowMaterial::none, GlassHold::off};
  } else if (highContrast) {
    status = {WindowMaterial::none, GlassHold::highContrast};
  }
  if (status == status_) return;
  status_ = status;
  emit statusChanged();
}

ChannelMap CaptionSync::messageFor(bool dark, bool glass, Argb text, Argb page) {
  ChannelMap message;
  message.insert(ChannelValue("dark"), ChannelValue(dark));
  message.insert(ChannelValue("caption"), ChannelValue(qint64(page)));
  message.insert(ChannelValue("text"), ChannelValue(qint64(text)));
  if (glass) message.insert(ChannelValue("glass"), ChannelValue(true));
  return message;
}

void CaptionSync::sync(bool dark, bool glass, Argb text, Argb page) {
  const ChannelMap message = messageFor(dark, glass, text, page);
  if (*last_ && **last_ == message) return;
  *last_ = message;
  const std::weak_ptr<std::optional<ChannelMap>> last = last_;
  send_(u"setCaption"_s, ChannelValue(message), [last](const MethodReply& reply) {
    if (reply.kind == MethodReply::Kind::success) return;
    if (const auto held = last.lock()) held->reset();
    qDebug().noquote() << u"Pylo: could not set the caption's appearance ("_s +
                              (reply.message.isEmpty() ? u"no answer"_s : reply.message) + u")"_s;
  });
}

}  // namespace pylo
