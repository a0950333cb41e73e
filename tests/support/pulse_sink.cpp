#include "support/pulse_sink.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cmath>

#include "support/audio_fixtures.h"

namespace pylo::test {

namespace {

constexpr int sampleRate = 44100;

QProcessEnvironment privateEnvironment(const QString& folder) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_RUNTIME_DIR", folder);
  environment.insert("HOME", folder);
  environment.insert("PULSE_SERVER", "unix:" + folder + "/pulse.sock");
  return environment;
}

}  // namespace

PulseSink::PulseSink(const QStringList& sinks) {
  if (!dir_.isValid()) return;
  const QString socket = dir_.filePath("pulse.sock");
  server_.setProcessEnvironment(privateEnvironment(dir_.path()));
  server_.setProcessChannelMode(QProcess::MergedChannels);
  server_.setStandardOutputFile(dir_.filePath("server.log"));
  QStringList args{"-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit", "--disable-shm"};
  for (const QString& sink : sinks) args << "-L" << "module-null-sink sink_name=" + sink;
  args << "-L" << "module-native-protocol-unix auth-anonymous=1 socket=" + socket;
  server_.start("pulseaudio", args);
  if (!server_.waitForStarted(10000)) return;
  const QDeadlineTimer deadline(10000);
  while (!QFileInfo::exists(socket) && !deadline.hasExpired() && server_.state() == QProcess::Running)
    QThread::msleep(20);
  ready_ = QFileInfo::exists(socket) && server_.state() == QProcess::Running;
}

PulseSink::~PulseSink() {
  stopRecording();
  if (server_.state() == QProcess::NotRunning) return;
  server_.terminate();
  if (!server_.waitForFinished(5000)) {
    server_.kill();
    server_.waitForFinished(5000);
  }
}

QString PulseSink::server() const { return "unix:" + dir_.filePath("pulse.sock"); }

bool PulseSink::startRecording(const QString& wavPath, const QString& sink) {
  auto recorder = std::make_unique<QProcess>();
  recorder->setProcessEnvironment(privateEnvironment(dir_.path()));
  recorder->start("parec", {"-d", sink + ".monitor", "--rate=" + QString::number(sampleRate), "--channels=2",
                            "--file-format=wav", "--latency-msec=20", wavPath});
  const bool started = recorder->waitForStarted(10000);
  recorders_.push_back(std::move(recorder));
  return started;
}

void PulseSink::stopRecording() {
  for (const std::unique_ptr<QProcess>& recorder : recorders_) {
    if (recorder->state() == QProcess::NotRunning) continue;
    recorder->terminate();
    if (!recorder->waitForFinished(5000)) {
      recorder->kill();
      recorder->waitForFinished(5000);
    }
  }
  recorders_.clear();
}

QVector<double> bandLevels(const QString& wavPath, const QStringList& filter, int windowMs) {
  const QString raw = wavPath + ".band.f32";
  QStringList args{wavPath, "-t", "raw", "-e", "floating-point", "-b", "32", "-c", "1", raw};
  args += filter;
  if (runTool("sox", args) != 0) return {};
  QFile file(raw);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  const auto* samples = reinterpret_cast<const float*>(bytes.constData());
  const qsizetype count = bytes.size() / qsizetype(sizeof(float));
  const qsizetype window = qsizetype(sampleRate) * windowMs / 1000;
  QVector<double> levels;
  for (qsizetype from = 0; from + window <= count; from += window) {
    double sum = 0;
    for (qsizetype i = from; i < from + window; ++i) sum += double(samples[i]) * samples[i];
    levels.append(std::sqrt(sum / double(window)));
  }
  return levels;
}

}  // namespace pylo::test
