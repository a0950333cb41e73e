// The document database on its real engine, as the signed-in features use it: one batch of 500
// writes, one query of 100 documents, and how long a change takes to reach a listener. Starts
// the engine itself on a free port, without rules, so that the anonymous caller may do anything.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <chrono>
#include <cstdio>
#include <memory>

#include <qcoro/qcorotask.h>

#include "data/cloud/cloud_options.h"
#include "data/cloud/firestore_rest.h"

namespace {

using namespace Qt::StringLiterals;
using pylo::CloudDoc;
using pylo::CloudQuery;
using pylo::CloudWrite;

const QString kJar = u"/usr/lib/google-cloud-sdk/platform/cloud-firestore-emulator/cloud-firestore-emulator.jar"_s;

pylo::CloudOptions gOptions;

bool answers(quint16 port) {
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, port);
  if (!socket.waitForConnected(500)) return false;
  socket.write("GET / HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n");
  if (!socket.waitForReadyRead(2000)) return false;
  const QByteArray status = socket.readLine();
  return status.startsWith("HTTP/") && status.contains(" 200");
}

std::unique_ptr<QProcess> startEngine() {
  QTcpServer probe;
  if (!probe.listen(QHostAddress::LocalHost, 0)) return nullptr;
  const quint16 port = probe.serverPort();
  probe.close();
  auto engine = std::make_unique<QProcess>();
  // Its log would drown the figures.
  engine->setProcessChannelMode(QProcess::MergedChannels);
  engine->setStandardOutputFile(QProcess::nullDevice());
  engine->start(u"/usr/bin/java"_s, {u"-Xmx512m"_s, u"-cp"_s, kJar, u"com.google.cloud.datastore.emulator.firestore.CloudFirestore"_s,
                                     u"start"_s, u"--host=127.0.0.1"_s, u"--port=%1"_s.arg(port)});
  if (!engine->waitForStarted(30000)) return nullptr;
  for (int i = 0; i < 300 && engine->state() == QProcess::Running; ++i) {
    if (answers(port)) {
      gOptions.projectId = u"demo-bench"_s;
      gOptions.firestore = QUrl(u"http://127.0.0.1:%1"_s.arg(port));
      gOptions.callLimit = std::chrono::seconds(30);
      return engine;
    }
    QThread::msleep(200);
  }
  return nullptr;
}

QList<CloudWrite> songs(int count, int round) {
  QList<CloudWrite> writes;
  for (int i = 0; i < count; ++i)
    writes.append(CloudWrite::set(u"users/u1/songs/s%1"_s.arg(i),
                                  {{u"title"_s, u"Song %1"_s.arg(i)}, {u"plays"_s, qint64(i + round)}}));
  return writes;
}

void BM_BatchOf500Writes(benchmark::State& state) {
  pylo::FirestoreRest db(gOptions, nullptr);
  int round = 0;
  for (auto _ : state) {
    const auto done = QCoro::waitFor(db.commit(songs(500, ++round)));
    if (!done) state.SkipWithError(done.error().message.toStdString().c_str());
  }
}
BENCHMARK(BM_BatchOf500Writes)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_QueryOf100Documents(benchmark::State& state) {
  pylo::FirestoreRest db(gOptions, nullptr);
  if (!QCoro::waitFor(db.commit(songs(100, 0)))) state.SkipWithError("no songs written");
  const CloudQuery query = CloudQuery::of(u"users/u1/songs"_s).orderBy(u"plays"_s, true).limitTo(100);
  for (auto _ : state) {
    const auto found = QCoro::waitFor(db.query(query));
    if (!found || found->size() != 100) state.SkipWithError("the query did not give 100 songs");
  }
}
BENCHMARK(BM_QueryOf100Documents)->Unit(benchmark::kMillisecond)->UseRealTime();

// From the write's start to the listener's callback with the new value.
void BM_ListenerChangeToCallback(benchmark::State& state) {
  pylo::FirestoreRest reader(gOptions, nullptr);
  pylo::FirestoreRest writer(gOptions, nullptr);
  const QString path = u"users/u1/presence/now"_s;
  qint64 heard = -1;
  auto listener = reader.listenDocument(path);
  QObject::connect(listener.get(), &pylo::CloudListener::snapshot, [&heard](const QList<CloudDoc>& docs) {
    if (!docs.isEmpty()) heard = docs.first().data.value(u"n"_s).toLongLong();
  });
  const auto waitFor = [&heard](qint64 value) {
    QElapsedTimer limit;
    limit.start();
    while (heard != value && limit.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return heard == value;
  };
  if (!QCoro::waitFor(writer.set(path, {{u"n"_s, 0LL}})) || !waitFor(0)) state.SkipWithError("the listener heard nothing");
  qint64 n = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    const auto done = QCoro::waitFor(writer.set(path, {{u"n"_s, ++n}}));
    if (!done || !waitFor(n)) {
      state.SkipWithError("a change did not reach the listener");
      break;
    }
    state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
  }
}
BENCHMARK(BM_ListenerChangeToCallback)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  const std::unique_ptr<QProcess> engine = startEngine();
  if (!engine) {
    std::fprintf(stderr, "bench_cloud: the document database emulator (google-cloud-cli-firestore-emulator) did not start\n");
    return 1;
  }
  {
    // The engine compiles its paths on first use: warmed, the figures are the engine's own.
    pylo::FirestoreRest db(gOptions, nullptr);
    for (int round = 0; round < 5; ++round) {
      QCoro::waitFor(db.commit(songs(500, round)));
      QCoro::waitFor(db.query(CloudQuery::of(u"users/u1/songs"_s).orderBy(u"plays"_s, true).limitTo(100)));
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  engine->kill();
  engine->waitForFinished();
  return 0;
}
