#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QVector>
#include <memory>
#include <vector>

namespace pylo::test {

// A private sound server with one null output, for tests that listen to what really plays:
// its folder, home and socket are its own, and it stops when destroyed.
class PulseSink {
 public:
  // One null output per name.
  explicit PulseSink(const QStringList& sinks = {"out"});
  ~PulseSink();

  // Whether the server runs and takes clients.
  bool ready() const { return ready_; }
  // The address for PULSE_SERVER.
  QString server() const;
  // Records a null output's monitor into a WAV file until `stopRecording`; several outputs
  // can be recorded at once.
  bool startRecording(const QString& wavPath, const QString& sink = "out");
  void stopRecording();

 private:
  QTemporaryDir dir_;
  QProcess server_;
  std::vector<std::unique_ptr<QProcess>> recorders_;
  bool ready_ = false;
};

// The level of each `windowMs` slice of a recording's band: sox mixes it to one channel and
// keeps only what passes `filter` (sox effect arguments, e.g. {"sinc", "-800"}).
QVector<double> bandLevels(const QString& wavPath, const QStringList& filter, int windowMs);

}  // namespace pylo::test
