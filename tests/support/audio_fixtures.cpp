#include "support/audio_fixtures.h"

#include <QFileInfo>
#include <QProcess>

namespace pylo::test {

int runTool(const QString& program, const QStringList& args, QByteArray* output) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, args);
  if (!process.waitForStarted(10000)) return -1;
  if (!process.waitForFinished(120000)) {
    process.kill();
    process.waitForFinished();
    return -1;
  }
  if (output) *output = process.readAll();
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool makeTone(const QString& path, const ToneSpec& spec) {
  const QString source = QStringLiteral("sine=frequency=%1:sample_rate=%2:duration=%3")
                             .arg(spec.frequency)
                             .arg(spec.sampleRate)
                             .arg(spec.seconds);
  return runTool(QStringLiteral("ffmpeg"),
                 {"-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i", source, "-ac",
                  QString::number(spec.channels), path}) == 0 &&
         QFileInfo(path).size() > 0;
}

}  // namespace pylo::test
