#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace pylo {

// The answer to one binary message; an empty answer means that no handler took it.
using BinaryReply = std::function<void(const QByteArray& reply)>;
using BinaryHandler = std::function<void(const QByteArray& message, BinaryReply reply)>;

class ChannelRegistry;

// One side's messenger: it sets the handlers of its own side and sends to the other side.
// Messages and answers are delivered on the registry's thread from the event loop, never
// inside the sender's call, and are copied on the way. Handlers run, and answers are given,
// on the registry's thread.
class ChannelEnd {
 public:
  ChannelEnd(const ChannelEnd&) = delete;
  ChannelEnd& operator=(const ChannelEnd&) = delete;

  // An empty handler removes the channel's handler.
  void setHandler(const QString& channel, BinaryHandler handler);
  bool hasHandler(const QString& channel) const { return handlers_.contains(channel); }
  // Sends to the other side's handler of `channel`; `onReply` may be empty.
  void send(const QString& channel, const QByteArray& message, BinaryReply onReply = {});

 private:
  friend class ChannelRegistry;
  ChannelEnd(ChannelRegistry& registry) : registry_(registry) {}
  void deliver(const QString& channel, const QByteArray& message, BinaryReply onReply);

  ChannelRegistry& registry_;
  ChannelEnd* peer_ = nullptr;
  QHash<QString, BinaryHandler> handlers_;
};

// A platform service that the host offers the application module in place of a plug-in.
struct PlatformPlugin {
  QString kind;
  QString service;  // empty when this host has none
  bool available() const { return !service.isEmpty(); }
};

// The named channels between the host and the application module. The host owns it for
// the whole run; the application module receives it at its entry point.
class ChannelRegistry {
 public:
  struct Context;

  ChannelRegistry();
  ~ChannelRegistry();
  ChannelRegistry(const ChannelRegistry&) = delete;
  ChannelRegistry& operator=(const ChannelRegistry&) = delete;

  ChannelEnd& host() { return host_; }
  ChannelEnd& app() { return app_; }

  void registerPlugin(PlatformPlugin plugin) { plugins_.push_back(std::move(plugin)); }
  const std::vector<PlatformPlugin>& plugins() const { return plugins_; }

 private:
  friend class ChannelEnd;
  // Runs `work` later on the registry's thread, unless the registry is gone by then.
  void post(std::function<void()> work);
  BinaryReply guarded(BinaryReply onReply);

  std::shared_ptr<Context> context_;
  ChannelEnd host_;
  ChannelEnd app_;
  std::vector<PlatformPlugin> plugins_;
};

}  // namespace pylo
