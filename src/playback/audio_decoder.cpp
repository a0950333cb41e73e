#include "playback/audio_decoder.h"

#include <cmath>
#include <limits>

#include "core/async/completion.h"
#include "core/channels/method_channel.h"
#include "core/startup/host.h"
#include "core/util/timer_source.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

using DecodeResult = Expected<std::optional<DecodedAudio>, DecodeError>;

std::optional<qint64> integerAt(const ChannelMap& map, QStringView key) {
  const ChannelValue* value = map.value(key);
  return value ? value->integer() : std::nullopt;
}

// A duration the host may send as a real number; out-of-range values count as unknown.
qint64 millisecondsAt(const ChannelMap& map, QStringView key) {
  const ChannelValue* value = map.value(key);
  if (!value) return 0;
  if (const auto whole = value->integer()) return *whole;
  const double* real = value->as<double>();
  if (!real || !std::isfinite(*real)) return 0;
  const double truncated = std::trunc(*real);
  constexpr double firstOutOfRange = 0x1p63;
  return std::abs(truncated) < firstOutOfRange ? qint64(truncated) : 0;
}

}  // namespace

std::optional<DecodedAudio> DecodedAudio::fromMap(const ChannelValue& reply) {
  const ChannelMap* map = reply.as<ChannelMap>();
  if (!map) return std::nullopt;
  const std::optional<qint64> rate = integerAt(*map, u"rate");
  const std::optional<qint64> channels = integerAt(*map, u"channels");
  const ChannelValue* pcm = map->value(u"pcm");
  if (!rate || *rate <= 0 || *rate > std::numeric_limits<int>::max()) return std::nullopt;
  if (!channels || (*channels != 1 && *channels != 2)) return std::nullopt;
  if (!pcm || !pcm->as<QByteArray>()) return std::nullopt;

  DecodedAudio audio;
  audio.bytes_ = *pcm->as<QByteArray>();
  // Samples are read in place, which needs them aligned; a fresh buffer always is.
  if (reinterpret_cast<quintptr>(audio.bytes_.constData()) % alignof(qint16) != 0) {
    audio.bytes_ = QByteArray(audio.bytes_.constData(), audio.bytes_.size());
  }
  audio.rate_ = int(*rate);
  audio.channels_ = int(*channels);
  audio.frames_ = audio.bytes_.size() / (qsizetype(sizeof(qint16)) * audio.channels_);
  const ChannelValue* ended = map->value(u"ended");
  audio.ended_ = ended && ended->as<bool>() && *ended->as<bool>();
  audio.durationMs_ = millisecondsAt(*map, u"durationMs");
  return audio;
}

std::span<const qint16> DecodedAudio::samples() const {
  const auto* first = reinterpret_cast<const qint16*>(bytes_.constData());
  return {first, size_t(frames_ * channels_)};
}

AudioDecoder::AudioDecoder(const Host& host, ChannelEnd& channels, TimerSource& timers)
    : channels_(channels), timers_(timers), enabled_(host.nativeDecoder) {}

QCoro::Task<DecodeResult> AudioDecoder::decode(QString path, std::chrono::microseconds length) const {
  if (!enabled_) co_return DecodeResult(std::nullopt);
  ChannelMap arguments;
  arguments.insert(u"path"_s, path);
  arguments.insert(u"maxMs"_s, qint64(length.count() / 1000));

  // None when the time limit came first; a late answer then changes nothing.
  Completion<std::optional<MethodReply>> answer;
  const std::unique_ptr<PendingTimer> limit =
      timers_.start(timeLimit, [answer]() mutable { answer.complete(std::nullopt); });
  const MethodChannel channel(channels_, u"pylo/decode"_s);
  channel.invokeMethod(u"pcm"_s, ChannelValue(std::move(arguments)),
                       [answer](const MethodReply& reply) mutable { answer.complete(reply); });
  const std::optional<MethodReply> reply = co_await answer;

  if (!reply) co_return DecodeResult(Unexpected{DecodeError{DecodeFailure::timedOut, u"no answer in 60 s"_s}});
  switch (reply->kind) {
    case MethodReply::Kind::success: co_return DecodeResult(DecodedAudio::fromMap(reply->value));
    case MethodReply::Kind::error:
      co_return DecodeResult(Unexpected{DecodeError{DecodeFailure::errorReply, reply->code + u": "_s + reply->message}});
    case MethodReply::Kind::notImplemented: break;
  }
  co_return DecodeResult(Unexpected{DecodeError{DecodeFailure::notAnswered, u"no decoder on this host"_s}});
}

}  // namespace pylo
