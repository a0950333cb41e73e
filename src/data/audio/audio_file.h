#pragma once

#include <QString>
#include <memory>

#include "core/expected.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwrContext;

namespace pylo {

struct AvFormatClose {
  void operator()(AVFormatContext* context) const;
};
struct AvCodecFree {
  void operator()(AVCodecContext* context) const;
};
struct AvPacketFree {
  void operator()(AVPacket* packet) const;
};
struct AvFrameFree {
  void operator()(AVFrame* frame) const;
};
struct AvResamplerFree {
  void operator()(SwrContext* resampler) const;
};

// A local file's best audio stream, open for decoding; the other streams are skipped.
struct OpenAudioFile {
  std::unique_ptr<AVFormatContext, AvFormatClose> format;
  std::unique_ptr<AVCodecContext, AvCodecFree> decoder;
  int stream = -1;
};

// Opens an absolute path through the file protocol alone, so no address in a file can make
// FFmpeg reach anything else. The failure says in a few words what was wrong.
Expected<OpenAudioFile, QString> openAudioFile(const QString& path);

}  // namespace pylo
