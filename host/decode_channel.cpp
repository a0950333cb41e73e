#include "host/decode_channel.h"

#include <QMutexLocker>

#include "host/pcm_decoder.h"

namespace pylo {
namespace {

constexpr qint64 defaultMaxMs = 121000;

void reply(const MethodResult& result, const Decoded& decoded) {
  if (!decoded.ok) {
    result.error(QStringLiteral("decode_failed"), decoded.message);
    return;
  }
  ChannelMap map;
  map.insert(ChannelValue("rate"), ChannelValue(decoded.rate));
  map.insert(ChannelValue("channels"), ChannelValue(decoded.channels));
  map.insert(ChannelValue("pcm"), ChannelValue(decoded.pcm));
  map.insert(ChannelValue("ended"), ChannelValue(decoded.ended));
  map.insert(ChannelValue("durationMs"), ChannelValue(decoded.durationMs));
  result.success(ChannelValue(std::move(map)));
}

}  // namespace

DecodeChannel::DecodeChannel(ChannelEnd& host, int maxWorkers)
    : channel_(host, QStringLiteral("pylo/decode")), answers_(std::make_shared<Answers>()) {
  answers_->wake = this;
  pool_.setMaxThreadCount(maxWorkers);
  channel_.setMethodCallHandler([this](const MethodCall& call, MethodResult result) { onCall(call, result); });
}

DecodeChannel::~DecodeChannel() {
  channel_.setMethodCallHandler({});
  {
    const QMutexLocker lock(&answers_->mutex);
    answers_->open = false;
    answers_->wake = nullptr;
    answers_->pending.clear();
  }
  answers_->closed = true;
  pool_.clear();
  pool_.waitForDone();
}

void DecodeChannel::onCall(const MethodCall& call, const MethodResult& result) {
  if (call.method != QLatin1String("pcm")) {
    result.notImplemented();
    return;
  }
  QString path;
  qint64 maxMs = defaultMaxMs;
  if (const auto* args = call.arguments.as<ChannelMap>()) {
    if (const auto* p = args->value(u"path"); p && p->as<QString>()) path = *p->as<QString>();
    if (const auto* m = args->value(u"maxMs"); m && m->integer()) maxMs = *m->integer();
  }
  if (path.isEmpty() || maxMs <= 0) {
    result.error(QStringLiteral("bad_args"), QStringLiteral("A path and a length are needed"));
    return;
  }
  pool_.start([answers = answers_, path, maxMs, result] {
    auto decoded = std::make_shared<Decoded>(decodeToPcm16(path, maxMs, answers->closed));
    const QMutexLocker lock(&answers->mutex);
    if (!answers->open) return;
    answers->pending.push_back([result, decoded] { reply(result, *decoded); });
    QMetaObject::invokeMethod(answers->wake, [answers] { drain(answers); }, Qt::QueuedConnection);
  });
}

void DecodeChannel::drain(const std::shared_ptr<Answers>& answers) {
  std::vector<std::function<void()>> ready;
  {
    const QMutexLocker lock(&answers->mutex);
    ready.swap(answers->pending);
  }
  for (const auto& send : ready) send();
}

}  // namespace pylo
