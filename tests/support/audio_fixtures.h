#pragma once

#include <QString>
#include <QStringList>

namespace pylo::test {

// Audio fixtures made at set-up time with sox or ffmpeg, never stored in the tree.
struct ToneSpec {
  double seconds = 1.0;
  int frequency = 440;
  int sampleRate = 44100;
  int channels = 2;
};

// Writes a sine tone to `path`; the format follows the extension (wav, flac, mp3, ogg, m4a,
// opus). Returns false when the tool failed.
bool makeTone(const QString& path, const ToneSpec& spec = {});

// Runs a program with arguments, without a shell; returns its exit code (-1 if it did not run).
int runTool(const QString& program, const QStringList& args, QByteArray* output = nullptr);

}  // namespace pylo::test
