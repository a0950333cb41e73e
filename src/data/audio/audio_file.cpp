#include "data/audio/audio_file.h"

#include <QDir>
#include <QFile>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
}

namespace pylo {

void AvFormatClose::operator()(AVFormatContext* context) const { avformat_close_input(&context); }
void AvCodecFree::operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
void AvPacketFree::operator()(AVPacket* packet) const { av_packet_free(&packet); }
void AvFrameFree::operator()(AVFrame* frame) const { av_frame_free(&frame); }
void AvResamplerFree::operator()(SwrContext* resampler) const { swr_free(&resampler); }

namespace {

Unexpected<QString> failed(const char* why) { return Unexpected(QString::fromLatin1(why)); }

}  // namespace

Expected<OpenAudioFile, QString> openAudioFile(const QString& path) {
  static std::once_flag quiet;
  std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });
  if (!QDir::isAbsolutePath(path) || path.contains(QChar(0))) return failed("not an absolute path");

  AVFormatContext* opened = nullptr;
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  const QByteArray url = "file:" + QFile::encodeName(path);
  const int openResult = avformat_open_input(&opened, url.constData(), nullptr, &options);
  av_dict_free(&options);
  if (openResult < 0) return failed("the file could not be opened");
  OpenAudioFile file;
  file.format.reset(opened);
  if (avformat_find_stream_info(file.format.get(), nullptr) < 0) return failed("the file could not be read");

  file.stream = av_find_best_stream(file.format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
  if (file.stream < 0) return failed("the file has no audio");
  for (unsigned i = 0; i < file.format->nb_streams; ++i)
    file.format->streams[i]->discard = int(i) == file.stream ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
  const AVCodecParameters* parameters = file.format->streams[file.stream]->codecpar;
  const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
  if (!codec) return failed("no decoder reads the file");
  file.decoder.reset(avcodec_alloc_context3(codec));
  if (!file.decoder || avcodec_parameters_to_context(file.decoder.get(), parameters) < 0 ||
      avcodec_open2(file.decoder.get(), codec, nullptr) < 0)
    return failed("no decoder reads the file");
  return file;
}

}  // namespace pylo
