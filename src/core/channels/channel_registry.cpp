#include "core/channels/channel_registry.h"

#include <QMetaObject>
#include <QObject>

namespace pylo {

struct ChannelRegistry::Context {
  QObject object;  // lives on the registry's thread; queued work runs through it
};

ChannelRegistry::ChannelRegistry()
    : context_(std::make_shared<Context>()), host_(*this), app_(*this) {
  host_.peer_ = &app_;
  app_.peer_ = &host_;
}

ChannelRegistry::~ChannelRegistry() = default;

namespace {

void postTo(const std::shared_ptr<ChannelRegistry::Context>& context, std::function<void()> work) {
  std::weak_ptr<ChannelRegistry::Context> alive = context;
  QMetaObject::invokeMethod(
      &context->object,
      [alive, work = std::move(work)] {
        if (alive.lock()) work();
      },
      Qt::QueuedConnection);
}

}  // namespace

void ChannelRegistry::post(std::function<void()> work) { postTo(context_, std::move(work)); }

// An answer may be given after the registry is gone (a late worker); it is then dropped.
BinaryReply ChannelRegistry::guarded(BinaryReply onReply) {
  if (!onReply) return [](const QByteArray&) {};
  std::weak_ptr<Context> alive = context_;
  return [alive, onReply = std::move(onReply)](const QByteArray& reply) {
    const auto context = alive.lock();
    if (!context) return;
    postTo(context, [onReply, reply = QByteArray(reply.constData(), reply.size())] { onReply(reply); });
  };
}

void ChannelEnd::setHandler(const QString& channel, BinaryHandler handler) {
  if (handler) {
    handlers_.insert(channel, std::move(handler));
  } else {
    handlers_.remove(channel);
  }
}

void ChannelEnd::send(const QString& channel, const QByteArray& message, BinaryReply onReply) {
  ChannelEnd* target = peer_;
  registry_.post([target, channel, message = QByteArray(message.constData(), message.size()),
                  onReply = registry_.guarded(std::move(onReply))] { target->deliver(channel, message, onReply); });
}

void ChannelEnd::deliver(const QString& channel, const QByteArray& message, BinaryReply onReply) {
  const auto it = handlers_.constFind(channel);
  if (it == handlers_.constEnd()) {
    onReply({});
    return;
  }
  const BinaryHandler handler = *it;  // the handler may replace itself while it runs
  handler(message, std::move(onReply));
}

}  // namespace pylo
