#include "core/channels/method_channel.h"

#include <QDebug>
#include <coroutine>

namespace pylo {
namespace {

const char* codecErrorName(CodecError e) {
  switch (e) {
    case CodecError::truncated: return "truncated";
    case CodecError::unknownType: return "unknown type";
    case CodecError::badText: return "bad text";
    case CodecError::tooDeep: return "too deep";
    case CodecError::trailingBytes: return "trailing bytes";
    case CodecError::notAMethodCall: return "not a method call";
    case CodecError::badEnvelope: return "bad envelope";
  }
  return "unknown";
}

MethodReply unreadableReply(CodecError e) {
  MethodReply reply;
  reply.kind = MethodReply::Kind::error;
  reply.code = QStringLiteral("bad-reply");
  reply.message = QStringLiteral("The answer could not be read (%1)").arg(QLatin1String(codecErrorName(e)));
  return reply;
}

// Kept as a named local of the coroutine: g++ 12 destroys awaiter temporaries twice.
class ReplyAwaiter {
 public:
  ReplyAwaiter(const MethodChannel& channel, QString method, ChannelValue arguments)
      : channel(channel), method(std::move(method)), arguments(std::move(arguments)),
        reply(std::make_shared<MethodReply>()) {}

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> waiting) {
    channel.invokeMethod(method, arguments, [reply = reply, waiting](const MethodReply& r) {
      *reply = r;
      waiting.resume();
    });
  }
  MethodReply await_resume() { return std::move(*reply); }

 private:
  const MethodChannel& channel;
  QString method;
  ChannelValue arguments;
  std::shared_ptr<MethodReply> reply;
};

}  // namespace

MethodResult::MethodResult(BinaryReply reply) : state_(std::make_shared<State>(State{std::move(reply)})) {}

void MethodResult::send(const QByteArray& bytes) const {
  if (state_->answered) return;
  state_->answered = true;
  if (state_->reply) state_->reply(bytes);
}

void MethodResult::success(const ChannelValue& value) const { send(encodeSuccess(value)); }

void MethodResult::error(const QString& code, const QString& message, const ChannelValue& details) const {
  send(encodeError(code, message, details));
}

void MethodResult::notImplemented() const { send({}); }

MethodChannel::MethodChannel(ChannelEnd& end, QString name) : end_(end), name_(std::move(name)) {}

MethodChannel::~MethodChannel() {
  if (handlerSet_) end_.setHandler(name_, {});
}

void MethodChannel::setMethodCallHandler(MethodHandler handler) {
  handlerSet_ = bool(handler);
  if (!handler) {
    end_.setHandler(name_, {});
    return;
  }
  end_.setHandler(name_, [name = name_, handler = std::move(handler)](const QByteArray& message, BinaryReply reply) {
    const auto call = decodeMethodCall(message);
    const MethodResult result(std::move(reply));
    if (!call.ok()) {
      qWarning().noquote() << QStringLiteral("Pylo: a call on %1 could not be read (%2)")
                                  .arg(name, QLatin1String(codecErrorName(call.error)));
      result.notImplemented();
      return;
    }
    handler(*call.value, result);
  });
}

void MethodChannel::invokeMethod(const QString& method, const ChannelValue& arguments, ReplyHandler onReply) const {
  BinaryReply binary;
  if (onReply) {
    binary = [onReply = std::move(onReply)](const QByteArray& bytes) {
      const auto reply = decodeReply(bytes);
      onReply(reply.ok() ? *reply.value : unreadableReply(reply.error));
    };
  }
  end_.send(name_, encodeMethodCall({method, arguments}), std::move(binary));
}

QCoro::Task<MethodReply> MethodChannel::call(const QString& method, const ChannelValue& arguments) const {
  ReplyAwaiter awaiter(*this, method, arguments);
  co_return co_await awaiter;
}

}  // namespace pylo
