#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <optional>
#include <span>

#include <qcoro/qcorotask.h>

#include "core/expected.h"

namespace pylo {

class ChannelEnd;
struct ChannelValue;
struct Host;
class TimerSource;

// The start of an audio file as interleaved 16-bit PCM, as the host decoded it.
class DecodedAudio {
 public:
  // None unless the reply carries a rate above 0, one or two channels and the PCM bytes.
  static std::optional<DecodedAudio> fromMap(const ChannelValue& reply);

  // Frame after frame, `channels()` samples per frame, in native byte order.
  std::span<const qint16> samples() const;
  qint64 frames() const { return frames_; }
  int rate() const { return rate_; }
  int channels() const { return channels_; }
  // The file ended before the length asked for.
  bool ended() const { return ended_; }
  // The whole file's duration as the host reports it; 0 when it did not.
  qint64 durationMs() const { return durationMs_; }

 private:
  DecodedAudio() = default;

  QByteArray bytes_;
  qint64 frames_ = 0;
  int rate_ = 0;
  int channels_ = 0;
  bool ended_ = false;
  qint64 durationMs_ = 0;
};

enum class DecodeFailure {
  notAnswered,  // this host has no decoder behind the channel
  errorReply,   // the host could not decode the file
  timedOut,     // no answer within the time limit
};

struct DecodeError {
  DecodeFailure kind = DecodeFailure::notAnswered;
  QString message;
};

// Asks the host program to decode the beginning of a local audio file, over "pylo/decode".
class AudioDecoder {
 public:
  static constexpr std::chrono::milliseconds timeLimit{60000};
  static constexpr std::chrono::microseconds defaultLength{121'000'000};

  AudioDecoder(const Host& host, ChannelEnd& channels, TimerSource& timers);

  // Whether the host decodes at all; users check it before offering their feature.
  bool enabled() const { return enabled_; }

  // None when disabled or when the reply cannot be read; the channel's own failures are errors.
  QCoro::Task<Expected<std::optional<DecodedAudio>, DecodeError>> decode(
      QString path, std::chrono::microseconds length = defaultLength) const;

 private:
  ChannelEnd& channels_;
  TimerSource& timers_;
  bool enabled_;
};

}  // namespace pylo
