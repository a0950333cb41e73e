// The song now playing while it plays: how many notifications the view model sends per
// second of playback (position ticks must notify the position alone, never the song), and
// opening the now-playing page with 10,000 songs queued.
#include <benchmark/benchmark.h>

#include <qcoro/qcorotask.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include "core/storage/preferences.h"
#include "core/stores/playback_state_store.h"
#include "playback/pending_audio.h"
#include "playback/player_controller.h"
#include "instant_player.h"
#include "state/wiring/app_services.h"
#include "ui/nowplaying/now_playing_model.h"
#include "ui/shell/pylo_app.h"
#include "ui/shell/screen_objects.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)
Q_IMPORT_QML_PLUGIN(PyloPlugin)

namespace pylo {
namespace {

constexpr int queued = 10000;
// The engine reports the position about this often while a song plays.
constexpr qint64 tickMs = 50;

TrackList songsAt(const QString& path, int count) {
  TrackList tracks;
  tracks.reserve(count);
  for (int i = 0; i < count; ++i) {
    Track track;
    track.id = QString("local|%1#%2").arg(path).arg(i);
    track.sourceId = "local";
    track.ref = path;
    track.title = QString("Song %1").arg(i);
    track.artist = QString("Artist %1").arg(i % 97);
    track.album = QString("Album %1").arg(i % 31);
    track.durationMs = 3600000;
    tracks.append(makeTrack(track));
  }
  return tracks;
}

template <typename T>
T awaited(QCoro::Task<T> task) {
  std::optional<T> out;
  auto waiting = [&]() -> QCoro::Task<> { out = co_await std::move(task); }();
  while (!out) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return std::move(*out);
}

void awaited(QCoro::Task<> task) {
  bool done = false;
  auto waiting = [&]() -> QCoro::Task<> {
    co_await std::move(task);
    done = true;
  }();
  while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void BM_NowPlayingPositionTicks(benchmark::State& state) {
  QTemporaryDir dir;
  bench::InstantPlaybackHandler handler;
  handler.playing = true;
  handler.duration = 3600000;
  MediaSourceRegistry registry;
  registry.registerSource(std::make_shared<bench::InstantFiles>());
  Preferences preferences;
  PlaybackStateStore store(preferences);
  PendingAudio pending(dir.filePath("support"));
  PlayerController player(handler, registry, store, SpeedStore{}, pending);
  awaited(player.playFromTracks(songsAt(dir.filePath("song.wav"), queued), 0));
  NowPlayingModel model(player, {});
  int position = 0;
  int other = 0;
  using M = NowPlayingModel;
  for (auto signal : {&M::songChanged, &M::playingChanged, &M::durationChanged, &M::modesChanged,
                      &M::neighboursChanged, &M::likedChanged, &M::speedChanged, &M::sleepChanged, &M::paneChanged,
                      &M::privateChanged, &M::artTintChanged, &M::queueChanged, &M::volumeChanged}) {
    QObject::connect(&model, signal, [&other] { ++other; });
  }
  QObject::connect(&model, &NowPlayingModel::positionChanged, [&position] { ++position; });
  qint64 played = 0;
  for (auto _ : state) {
    handler.position = (handler.position + tickMs) % 3600000;
    played += tickMs;
    emit handler.positionChanged();
  }
  const double seconds = double(played) / 1000;
  state.counters["positionPerPlayedSecond"] = position / seconds;
  state.counters["otherPerPlayedSecond"] = other / seconds;
  if (other > 0) state.SkipWithError("a position tick notified more than the position");
}
BENCHMARK(BM_NowPlayingPositionTicks);

// A short silent song for the real player to open.
QString writeSilence(const QString& path) {
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  QDataStream out(&file);
  out.setByteOrder(QDataStream::LittleEndian);
  const quint32 rate = 8000;
  const quint32 bytes = rate * 2;
  out.writeRawData("RIFF", 4);
  out << quint32(36 + bytes);
  out.writeRawData("WAVEfmt ", 8);
  out << quint32(16) << quint16(1) << quint16(1) << rate << quint32(rate * 2) << quint16(2) << quint16(16);
  out.writeRawData("data", 4);
  out << bytes;
  file.write(QByteArray(int(bytes), '\0'));
  return path;
}

void BM_OpenNowPlayingWith10000Queued(benchmark::State& state) {
  QTemporaryDir dir;
  Preferences preferences;
  ServicesInputs inputs{Completion<bool>(), &preferences, std::nullopt};
  inputs.audioOutput = "null";
  inputs.supportFolder = dir.filePath("support");
  std::unique_ptr<AppServices> services = awaited(AppServices::bootstrap(std::move(inputs)));
  if (!services) {
    state.SkipWithError("the service container did not start");
    return;
  }
  awaited(services->player().playFromTracks(songsAt(writeSilence(dir.filePath("song.wav")), queued), 0));
  PyloApp app(*services);
  ScreenObjects screens;
  QQmlEngine engine;
  engine.addImportPath("qrc:/qt/qml");
  screens.provideTo(engine);
  QQmlComponent component(&engine);
  component.setData(R"(
import QtQuick
import Pylo
import Pylo.Ui
AppScope {
    width: 1280
    height: 800
    NowPlayingScreen { anchors.fill: parent }
}
)", QUrl("qrc:/bench/now.qml"));
  for (auto _ : state) {
    std::unique_ptr<QObject> root(component.createWithInitialProperties({{"app", QVariant::fromValue(&app)}}));
    // Opened once the page has built its arrangement.
    while (!root->findChild<QQuickItem*>("npHeader")) QCoreApplication::processEvents();
    benchmark::DoNotOptimize(root.get());
  }
  state.counters["queued"] = services->player().model().entries().size();
}
BENCHMARK(BM_OpenNowPlayingWith10000Queued)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pylo
