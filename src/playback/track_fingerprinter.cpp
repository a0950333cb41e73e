#include "playback/track_fingerprinter.h"

#include <cmath>
#include <vector>

#include "core/async/workers.h"
#include "data/chromaprint/chromaprint.h"
#include "data/media/media_ops.h"
#include "playback/audio_decoder.h"

namespace pylo {

using namespace Qt::StringLiterals;

TrackFingerprinter::TrackFingerprinter(const MediaOps& media, const AudioDecoder& decoder)
    : media_(media), decoder_(decoder) {}

int TrackFingerprinter::secondsOf(const Track& track, const DecodedAudio& audio) {
  if (track.durationMs > 0) return int(std::llround(double(track.durationMs) / 1000.0));
  if (audio.durationMs() > 0) return int(std::llround(double(audio.durationMs()) / 1000.0));
  if (!audio.ended() || audio.rate() <= 0) return 0;
  return int(audio.frames() / audio.rate());
}

QCoro::Task<Expected<std::optional<TrackFingerprint>, QString>> TrackFingerprinter::fingerprint(TrackPtr track) const {
  const MediaOpsResult<QString> path = co_await media_.filePathOf(track);
  if (!path) co_return Unexpected{path.error().message};
  const auto decoded = co_await decoder_.decode(*path);
  if (!decoded) co_return Unexpected{decoded.error().message};
  if (!*decoded) co_return std::optional<TrackFingerprint>();
  const DecodedAudio& audio = **decoded;
  const std::span<const qint16> samples = audio.samples();
  auto compute = [pcm = std::vector<std::int16_t>(samples.begin(), samples.end()), channels = audio.channels(),
                  ended = audio.ended(), rate = audio.rate()] {
    return chromaprint::fromPcm(pcm, channels, ended, rate);
  };
  const auto computed = co_await runOffUi(std::move(compute), u"fingerprint"_s);
  if (!computed) co_return Unexpected{computed.error().message};
  if (!*computed) co_return std::optional<TrackFingerprint>();
  co_return std::optional<TrackFingerprint>(TrackFingerprint{secondsOf(*track, audio), (*computed)->fingerprint});
}

}  // namespace pylo
