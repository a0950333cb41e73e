#include "data/audio/amplitudes.h"

#include "data/audio/audio_file.h"

#include <cmath>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

namespace pylo {
namespace {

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
  std::size_t size() const { return blocks_.size(); }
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

  std::unique_ptr<SwrContext, AvResamplerFree> resampler_;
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

namespace {

// Decodes the file into 10 ms block means until `enough` blocks are there (0: the whole file).
Expected<std::vector<float>, QString> readBlocks(const QString& path, std::size_t enough) {
  Expected<OpenAudioFile, QString> file = openAudioFile(path);
  if (!file) return Unexpected(file.error());
  AVFormatContext* format = file->format.get();
  AVCodecContext* decoder = file->decoder.get();
  const int stream = file->stream;
  const std::unique_ptr<AVPacket, AvPacketFree> packet(av_packet_alloc());
  const std::unique_ptr<AVFrame, AvFrameFree> frame(av_frame_alloc());
  if (!packet || !frame) return failed("out of memory");

  BlockMeans means;
  bool broken = false;
  const auto drain = [&] {
    while (avcodec_receive_frame(decoder, frame.get()) >= 0) {
      if (!means.take(*frame)) broken = true;
      av_frame_unref(frame.get());
    }
  };
  const auto done = [&] { return enough > 0 && means.size() >= enough; };
  while (!broken && !done() && av_read_frame(format, packet.get()) >= 0) {
    if (packet->stream_index == stream) avcodec_send_packet(decoder, packet.get());
    av_packet_unref(packet.get());
    drain();
  }
  if (!done()) {
    avcodec_send_packet(decoder, nullptr);
    drain();
  }
  if (broken) return failed("unexpected sample format");
  std::vector<float> blocks = means.finish();
  if (blocks.empty()) return failed("no sound");
  return blocks;
}

}  // namespace

Expected<std::vector<float>, QString> readAmplitudes(const QString& path, int count) {
  Expected<std::vector<float>, QString> blocks = readBlocks(path, 0);
  if (!blocks) return Unexpected(blocks.error());
  return shareReadings(*blocks, count);
}

Expected<std::vector<float>, QString> readLevels(const QString& path, qint64 startMs, int count) {
  if (startMs < 0 || count <= 0) return std::vector<float>{};
  const auto first = std::size_t(startMs / 10);
  Expected<std::vector<float>, QString> blocks = readBlocks(path, first + std::size_t(count));
  if (!blocks) return Unexpected(blocks.error());
  if (blocks->size() <= first) return std::vector<float>{};
  const std::size_t last = std::min(blocks->size(), first + std::size_t(count));
  return std::vector<float>(blocks->begin() + std::ptrdiff_t(first), blocks->begin() + std::ptrdiff_t(last));
}

}  // namespace pylo
