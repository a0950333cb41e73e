#include "data/audio/amplitudes.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <memory>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
}

namespace pylo {
namespace {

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

Unexpected<QString> failed(const char* why) { return Unexpected{QString::fromLatin1(why)}; }

// Mean magnitudes of 10 ms blocks, the file's channels mixed to one.
class BlockMeans {
 public:
  bool take(const AVFrame& frame) {
    if (frame.sample_rate <= 0 || frame.ch_layout.nb_channels <= 0) return false;
    if (!resampler_ || frame.format != format_ || frame.sample_rate != rate_ ||
        frame.ch_layout.nb_channels != channels_) {
      if (!configure(frame)) return false;
    }
    mixed_.resize(std::size_t(frame.nb_samples));
    auto* out = reinterpret_cast<uint8_t*>(mixed_.data());
    const int count = swr_convert(resampler_.get(), &out, frame.nb_samples,
                                  const_cast<const uint8_t**>(frame.extended_data), frame.nb_samples);
    if (count < 0) return false;
    for (int i = 0; i < count; ++i) {
      sum_ += std::abs(double(mixed_[std::size_t(i)]));
      if (++inBlock_ == blockFrames_) close();
    }
    return true;
  }
  std::vector<float> finish() {
    if (inBlock_ > 0) close();
    return std::move(blocks_);
  }

 private:
  bool configure(const AVFrame& frame) {
    SwrContext* raw = nullptr;
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    auto* layout = const_cast<AVChannelLayout*>(&frame.ch_layout);
    if (swr_alloc_set_opts2(&raw, &mono, AV_SAMPLE_FMT_FLT, frame.sample_rate, layout, AVSampleFormat(frame.format),
                            frame.sample_rate, 0, nullptr) < 0)
      return false;
    resampler_.reset(raw);
    if (swr_init(raw) < 0) {
      resampler_.reset();
      return false;
    }
    format_ = frame.format;
    rate_ = frame.sample_rate;
    channels_ = frame.ch_layout.nb_channels;
    blockFrames_ = std::max(1, rate_ / 100);
    return true;
  }
  void close() {
    blocks_.push_back(float(sum_ / double(inBlock_)));
    sum_ = 0;
    inBlock_ = 0;
  }

  std::unique_ptr<SwrContext, ResamplerFree> resampler_;
  int format_ = -1;
  int rate_ = 0;
  int channels_ = 0;
  int blockFrames_ = 441;
  int inBlock_ = 0;
  double sum_ = 0;
  std::vector<float> mixed_;
  std::vector<float> blocks_;
};

}  // namespace

std::vector<float> shareReadings(const std::vector<float>& blocks, int count) {
  std::vector<float> readings;
  if (blocks.empty() || count <= 0) return readings;
  const std::size_t n = blocks.size();
  readings.reserve(std::size_t(count));
  for (int i = 0; i < count; ++i) {
    std::size_t from = n * std::size_t(i) / std::size_t(count);
    std::size_t to = n * std::size_t(i + 1) / std::size_t(count);
    if (from >= n) from = n - 1;
    to = std::max(to, from + 1);
    double sum = 0;
    for (std::size_t b = from; b < to; ++b) sum += blocks[b];
    readings.push_back(float(sum / double(to - from)));
  }
  return readings;
}

Expected<std::vector<float>, QString> readAmplitudes(const QString& path, int count) {
  static std::once_flag quiet;
  std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });
  if (!QDir::isAbsolutePath(path) || path.contains(QChar(0))) return failed("not a local file");
  AVFormatContext* opened = nullptr;
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  const QByteArray url = "file:" + QFile::encodeName(path);
  const int openResult = avformat_open_input(&opened, url.constData(), nullptr, &options);
  av_dict_free(&options);
  if (openResult < 0) return failed("cannot open");
  const std::unique_ptr<AVFormatContext, FormatClose> format(opened);
  if (avformat_find_stream_info(format.get(), nullptr) < 0) return failed("no stream info");
  const int stream = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
  if (stream < 0) return failed("no audio");
  for (unsigned i = 0; i < format->nb_streams; ++i)
    format->streams[i]->discard = int(i) == stream ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
  const AVCodecParameters* parameters = format->streams[stream]->codecpar;
  const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
  if (!codec) return failed("no decoder");
  const std::unique_ptr<AVCodecContext, CodecFree> decoder(avcodec_alloc_context3(codec));
  if (!decoder || avcodec_parameters_to_context(decoder.get(), parameters) < 0 ||
      avcodec_open2(decoder.get(), codec, nullptr) < 0)
    return failed("no decoder");
  const std::unique_ptr<AVPacket, PacketFree> packet(av_packet_alloc());
  const std::unique_ptr<AVFrame, FrameFree> frame(av_frame_alloc());
  if (!packet || !frame) return failed("out of memory");

  BlockMeans means;
  bool broken = false;
  const auto drain = [&] {
    while (avcodec_receive_frame(decoder.get(), frame.get()) >= 0) {
      if (!means.take(*frame)) broken = true;
      av_frame_unref(frame.get());
    }
  };
  while (!broken && av_read_frame(format.get(), packet.get()) >= 0) {
    if (packet->stream_index == stream) avcodec_send_packet(decoder.get(), packet.get());
    av_packet_unref(packet.get());
    drain();
  }
  avcodec_send_packet(decoder.get(), nullptr);
  drain();
  if (broken) return failed("unexpected sample format");
  std::vector<float> blocks = means.finish();
  if (blocks.empty()) return failed("no sound");
  return shareReadings(blocks, count);
}

}  // namespace pylo
