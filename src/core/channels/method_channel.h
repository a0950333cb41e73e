#pragma once

#include <QString>
#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

#include "core/channels/channel_registry.h"
#include "core/channels/standard_codec.h"

namespace pylo {

// The answer handle of one method call. Copies share it; only the first answer is sent.
// A handle that is never answered leaves the caller waiting, so callers bound their waits.
class MethodResult {
 public:
  explicit MethodResult(BinaryReply reply);

  void success(const ChannelValue& value = {}) const;
  void error(const QString& code, const QString& message, const ChannelValue& details = {}) const;
  void notImplemented() const;

 private:
  struct State {
    BinaryReply reply;
    bool answered = false;
  };
  void send(const QByteArray& bytes) const;
  std::shared_ptr<State> state_;
};

using MethodHandler = std::function<void(const MethodCall& call, MethodResult result)>;
using ReplyHandler = std::function<void(const MethodReply& reply)>;

// A named channel carrying method calls in the standard encoding, on one side of the
// registry. It must not outlive the registry.
class MethodChannel {
 public:
  MethodChannel(ChannelEnd& end, QString name);
  ~MethodChannel();
  MethodChannel(const MethodChannel&) = delete;
  MethodChannel& operator=(const MethodChannel&) = delete;

  const QString& name() const { return name_; }

  // Sets, or with an empty handler removes, this side's handler; a call that cannot be read
  // is answered as not implemented. The handler is removed when the channel goes.
  void setMethodCallHandler(MethodHandler handler);

  // Calls the other side; `onReply` (may be empty) gets the answer on the registry's thread.
  void invokeMethod(const QString& method, const ChannelValue& arguments = {}, ReplyHandler onReply = {}) const;
  QCoro::Task<MethodReply> call(const QString& method, const ChannelValue& arguments = {}) const;

 private:
  ChannelEnd& end_;
  QString name_;
  bool handlerSet_ = false;
};

}  // namespace pylo
