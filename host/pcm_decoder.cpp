#include "host/pcm_decoder.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <limits>
#include <mutex>
#include <memory>
#include <optional>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

namespace pylo {
namespace {

const char* const couldNotOpen = "The file could not be opened";
const char* const noAudio = "The file has no audio";
const char* const noDecoder = "No decoder on this PC reads the file";
const char* const unexpectedFormat = "The decoder gave an unexpected format";
const char* const couldNotDecode = "The file could not be decoded";
const char* const noSound = "The file holds no sound";

struct FormatClose {
  void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct CodecFree {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct PacketFree {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct FrameFree {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct ResamplerFree {
  void operator()(SwrContext* s) const { swr_free(&s); }
};

int interrupted(void* flag) { return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0; }

Decoded failure(const char* message) {
  Decoded d;
  d.message = QString::fromLatin1(message);
  return d;
}

// Frames collected so far, in the format in use. A change of rate or channel count starts
// the collection again, so that the answer describes all of its audio.
class Collector {
 public:
  explicit Collector(qint64 maxMs) : maxMs_(maxMs) {}
  ~Collector() { av_channel_layout_uninit(&inLayout_); }
  Collector(const Collector&) = delete;
  Collector& operator=(const Collector&) = delete;

  bool full() const { return target_ >= 0 && frames() >= target_; }
  qint64 frames() const { return outChannels_ ? qint64(values_.size()) / outChannels_ : 0; }
  int rate() const { return rate_; }
  int outChannels() const { return outChannels_; }
  const std::vector<qint16>& values() const { return values_; }

  // False when the frame's format cannot be converted.
  bool take(const AVFrame& frame) {
    const int channels = frame.ch_layout.nb_channels;
    if (frame.sample_rate <= 0 || channels <= 0) return false;
    if (frame.sample_rate != rate_ || channels != inChannels_) restart(frame.sample_rate, channels);
    if (!resampler_ || frame.format != inFormat_ || av_channel_layout_compare(&frame.ch_layout, &inLayout_) != 0) {
      if (!configure(frame)) return false;
    }
    if (target_ < 1) return true;
    converted_.resize(size_t(frame.nb_samples) * size_t(channels));
    auto* out = reinterpret_cast<uint8_t*>(converted_.data());
    const int count = swr_convert(resampler_.get(), &out, frame.nb_samples,
                                  const_cast<const uint8_t**>(frame.extended_data), frame.nb_samples);
    if (count < 0) return false;
    if (channels <= 2) {
      values_.insert(values_.end(), converted_.begin(), converted_.begin() + qsizetype(count) * channels);
    } else {
      for (int i = 0; i < count; ++i) {
        qint32 sum = 0;
        for (int c = 0; c < channels; ++c) sum += converted_[size_t(i) * channels + c];
        values_.push_back(qint16(sum / channels));
      }
    }
    return true;
  }

 private:
  void restart(int rate, int channels) {
    rate_ = rate;
    inChannels_ = channels;
    outChannels_ = channels <= 2 ? channels : 1;
    values_.clear();
    resampler_.reset();
    qint64 product = 0;
    target_ = __builtin_mul_overflow(qint64(rate), maxMs_, &product) ? std::numeric_limits<qint64>::max() / 1000
                                                                      : product / 1000;
  }

  bool configure(const AVFrame& frame) {
    SwrContext* raw = nullptr;
    auto* layout = const_cast<AVChannelLayout*>(&frame.ch_layout);  // only read; FFmpeg 5.1 lacks the const
    if (swr_alloc_set_opts2(&raw, layout, AV_SAMPLE_FMT_S16, frame.sample_rate, layout,
                            AVSampleFormat(frame.format), frame.sample_rate, 0, nullptr) < 0) {
      return false;
    }
    resampler_.reset(raw);
    if (swr_init(raw) < 0) {
      resampler_.reset();
      return false;
    }
    inFormat_ = frame.format;
    av_channel_layout_uninit(&inLayout_);
    return av_channel_layout_copy(&inLayout_, &frame.ch_layout) == 0;
  }

  qint64 maxMs_;
  qint64 target_ = -1;
  int rate_ = 0;
  int inChannels_ = 0;
  int outChannels_ = 0;
  int inFormat_ = -1;
  AVChannelLayout inLayout_{};
  std::unique_ptr<SwrContext, ResamplerFree> resampler_;
  std::vector<qint16> converted_;
  std::vector<qint16> values_;
};

}  // namespace

Decoded decodeToPcm16(const QString& path, qint64 maxMs, const std::atomic<bool>& cancelled) {
  // The decoder's own messages would only reach the terminal; failures are answered instead.
  static std::once_flag quiet;
  std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });
  if (!QDir::isAbsolutePath(path) || path.contains(QChar(0))) return failure(couldNotOpen);

  AVFormatContext* opened = avformat_alloc_context();
  if (!opened) return failure(couldNotOpen);
  opened->interrupt_callback = {interrupted, const_cast<std::atomic<bool>*>(&cancelled)};
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  const QByteArray url = "file:" + QFile::encodeName(path);
  const int openResult = avformat_open_input(&opened, url.constData(), nullptr, &options);
  av_dict_free(&options);
  if (openResult < 0) return failure(couldNotOpen);  // the context is freed on failure
  const std::unique_ptr<AVFormatContext, FormatClose> format(opened);
  if (avformat_find_stream_info(format.get(), nullptr) < 0) return failure(couldNotOpen);

  int streamIndex = -1;
  for (unsigned i = 0; i < format->nb_streams; ++i) {
    if (format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) {
      streamIndex = int(i);
      break;
    }
  }
  if (streamIndex < 0) return failure(noAudio);
  for (unsigned i = 0; i < format->nb_streams; ++i) {
    format->streams[i]->discard = int(i) == streamIndex ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
  }

  const AVCodecParameters* parameters = format->streams[streamIndex]->codecpar;
  const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
  if (!codec) return failure(noDecoder);
  const std::unique_ptr<AVCodecContext, CodecFree> decoder(avcodec_alloc_context3(codec));
  if (!decoder || avcodec_parameters_to_context(decoder.get(), parameters) < 0 ||
      avcodec_open2(decoder.get(), codec, nullptr) < 0) {
    return failure(noDecoder);
  }

  const std::unique_ptr<AVPacket, PacketFree> packet(av_packet_alloc());
  const std::unique_ptr<AVFrame, FrameFree> frame(av_frame_alloc());
  if (!packet || !frame) return failure(couldNotDecode);

  Collector collector(maxMs);
  // Takes every frame the decoder has ready, until the limit is reached.
  auto drain = [&]() -> std::optional<const char*> {
    while (!collector.full()) {
      const int rc = avcodec_receive_frame(decoder.get(), frame.get());
      if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return std::nullopt;
      if (rc < 0) return couldNotDecode;
      const bool taken = collector.take(*frame);
      av_frame_unref(frame.get());
      if (!taken) return unexpectedFormat;
    }
    return std::nullopt;
  };

  bool ended = false;
  while (!collector.full()) {
    if (cancelled.load()) return failure(couldNotDecode);
    const int read = av_read_frame(format.get(), packet.get());
    if (read == AVERROR_EOF) {
      avcodec_send_packet(decoder.get(), nullptr);
      if (const auto error = drain()) return failure(*error);
      ended = !collector.full();
      break;
    }
    if (read < 0) return failure(couldNotDecode);
    if (packet->stream_index != streamIndex) {
      av_packet_unref(packet.get());
      continue;
    }
    const int sent = avcodec_send_packet(decoder.get(), packet.get());
    av_packet_unref(packet.get());
    // A damaged packet is skipped, as a player would.
    if (sent < 0 && sent != AVERROR_INVALIDDATA && sent != AVERROR(EAGAIN)) return failure(couldNotDecode);
    if (const auto error = drain()) return failure(*error);
  }

  if (collector.frames() < 1) return failure(noSound);
  Decoded out;
  out.ok = true;
  out.rate = collector.rate();
  out.channels = collector.outChannels();
  out.ended = ended;
  out.durationMs = format->duration != AV_NOPTS_VALUE && format->duration > 0 ? format->duration / 1000 : 0;
  const auto& values = collector.values();
  out.pcm.resize(qsizetype(values.size()) * 2);
  qToLittleEndian<qint16>(values.data(), qsizetype(values.size()), out.pcm.data());
  return out;
}

}  // namespace pylo
