#include "playback/mixer/sound_decoder.h"

#include "data/audio/audio_file.h"

#include <memory>

#include "domain/beats/beat_render.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

namespace pylo {
namespace {

Unexpected<QString> failed(const char* why) { return Unexpected(QString::fromLatin1(why)); }

// Converts every decoded frame to interleaved stereo 16-bit at the mixer's rate.
class StereoSink {
 public:
  StereoSink(int rate, qint64 maxFrames) : rate_(rate), maxFrames_(maxFrames) {}
  ~StereoSink() { av_channel_layout_uninit(&inLayout_); }
  StereoSink(const StereoSink&) = delete;
  StereoSink& operator=(const StereoSink&) = delete;

  bool full() const { return qint64(out_.size() / 2) >= maxFrames_; }

  bool take(const AVFrame& frame) {
    if (!resampler_ || frame.format != inFormat_ || frame.sample_rate != inRate_ ||
        av_channel_layout_compare(&frame.ch_layout, &inLayout_) != 0) {
      if (!configure(frame)) return false;
    }
    return convert(frame.extended_data, frame.nb_samples);
  }

  bool flush() { return !resampler_ || convert(nullptr, 0); }

  std::vector<qint16> take() && { return std::move(out_); }

 private:
  bool configure(const AVFrame& frame) {
    if (!flush()) return false;
    // Mono stays one channel and is copied to both sides here: a remix to stereo would lower it by 3 dB.
    mono_ = frame.ch_layout.nb_channels == 1;
    AVChannelLayout out = mono_ ? AVChannelLayout(AV_CHANNEL_LAYOUT_MONO) : AVChannelLayout(AV_CHANNEL_LAYOUT_STEREO);
    SwrContext* raw = nullptr;
    auto* layout = const_cast<AVChannelLayout*>(&frame.ch_layout);
    if (swr_alloc_set_opts2(&raw, &out, AV_SAMPLE_FMT_S16, rate_, layout, AVSampleFormat(frame.format),
                            frame.sample_rate, 0, nullptr) < 0)
      return false;
    resampler_.reset(raw);
    if (swr_init(raw) < 0) return false;
    inFormat_ = frame.format;
    inRate_ = frame.sample_rate;
    av_channel_layout_uninit(&inLayout_);
    return av_channel_layout_copy(&inLayout_, &frame.ch_layout) == 0;
  }

  bool convert(uint8_t** in, int count) {
    const int room = swr_get_out_samples(resampler_.get(), count);
    if (room < 0) return false;
    if (room == 0) return true;
    const std::size_t at = out_.size();
    out_.resize(at + std::size_t(room) * 2);
    auto* target = reinterpret_cast<uint8_t*>(out_.data() + at);
    const int made = swr_convert(resampler_.get(), &target, room, const_cast<const uint8_t**>(in), count);
    if (made < 0) return false;
    if (mono_) {
      // The frames came in as one channel at the front: spread them to both, from the end.
      for (int i = made - 1; i >= 0; --i) out_[at + 2 * std::size_t(i)] = out_[at + 2 * std::size_t(i) + 1] = out_[at + std::size_t(i)];
    }
    out_.resize(at + std::size_t(made) * 2);
    if (full()) out_.resize(std::size_t(maxFrames_) * 2);
    return true;
  }

  int rate_;
  qint64 maxFrames_;
  int inFormat_ = -1;
  int inRate_ = 0;
  bool mono_ = false;
  AVChannelLayout inLayout_{};
  std::unique_ptr<SwrContext, AvResamplerFree> resampler_;
  std::vector<qint16> out_;
};

}  // namespace

Expected<SoundBuffer, QString> decodeSoundFile(const QString& path, int rate) {
  Expected<OpenAudioFile, QString> file = openAudioFile(path);
  if (!file) return Unexpected(file.error());
  AVFormatContext* format = file->format.get();
  AVCodecContext* decoder = file->decoder.get();
  const int stream = file->stream;

  const std::unique_ptr<AVPacket, AvPacketFree> packet(av_packet_alloc());
  const std::unique_ptr<AVFrame, AvFrameFree> frame(av_frame_alloc());
  if (!packet || !frame) return failed("out of memory");

  StereoSink sink(rate, longestSoundSeconds * rate);
  auto drain = [&]() -> bool {
    while (!sink.full()) {
      const int rc = avcodec_receive_frame(decoder, frame.get());
      if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
      if (rc < 0) return false;
      const bool taken = sink.take(*frame);
      av_frame_unref(frame.get());
      if (!taken) return false;
    }
    return true;
  };
  while (!sink.full()) {
    const int read = av_read_frame(format, packet.get());
    if (read < 0) {
      avcodec_send_packet(decoder, nullptr);
      if (!drain()) return failed("the file could not be decoded");
      break;
    }
    const bool ours = packet->stream_index == stream;
    const int sent = ours ? avcodec_send_packet(decoder, packet.get()) : 0;
    av_packet_unref(packet.get());
    if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_INVALIDDATA) return failed("the file could not be decoded");
    if (ours && !drain()) return failed("the file could not be decoded");
  }
  if (!sink.full() && !sink.flush()) return failed("the file could not be decoded");
  SoundBuffer buffer{std::move(sink).take(), rate};
  if (buffer.frames() == 0) return failed("the file holds no sound");
  return buffer;
}

Expected<SoundBuffer, QString> decodeWavSound(const QByteArray& bytes, int rate) {
  std::optional<Pcm> pcm = decodeWav(bytes);
  if (!pcm) return failed("not a WAV file this mixer reads");
  if (pcm->rate != rate) {
    // Assets are made at the beat rate; any other rate goes through the same interpolation.
    Pcm atRate{resample(*pcm), beatRate};
    if (rate != beatRate) return failed("the mixer runs at another rate");
    pcm = std::move(atRate);
  }
  SoundBuffer buffer;
  buffer.rate = rate;
  buffer.samples.reserve(pcm->samples.size() * 2);
  for (float v : pcm->samples) {
    const auto s = qint16(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    buffer.samples.push_back(s);
    buffer.samples.push_back(s);
  }
  if (buffer.frames() == 0) return failed("the file holds no sound");
  return buffer;
}

}  // namespace pylo
