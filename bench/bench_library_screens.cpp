// The library's screens drawn in a real window over a generated 100,000-song library, as a user
// waits for them: the songs tab from the library just read to its first rows on screen, a sort
// change (another key, or the direction turned) to the rows drawn again, the albums grid's first screen, and every song selected and
// added to the queue. Times are from the change to the window's next drawn frame.
#include <benchmark/benchmark.h>

#include <qcoro/qcorotask.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include "core/storage/preferences.h"
#include "generated_library.h"
#include "generated_source.h"
#include "playback/player_controller.h"
#include "state/library/library_controller.h"
#include "state/library/recent_search_store.h"
#include "state/library/selection_controller.h"
#include "state/wiring/app_services.h"
#include "state/wiring/library_wiring.h"
#include "state/wiring/music_folders_wiring.h"
#include "ui/shell/pylo_app.h"
#include "ui/shell/screen_objects.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)
Q_IMPORT_QML_PLUGIN(PyloPlugin)

namespace pylo {
namespace {

constexpr int kSongs = 100000;
// Nothing here should take near this long; a wait that does is reported as an error.
constexpr qint64 kLimitMs = 60000;

bool spinUntil(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > kLimitMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

template <typename T>
T awaited(QCoro::Task<T> task) {
  std::optional<T> out;
  auto waiting = [&]() -> QCoro::Task<> { out = co_await std::move(task); }();
  spinUntil([&] { return out.has_value(); });
  return std::move(*out);
}

void awaited(QCoro::Task<> task) {
  bool done = false;
  auto waiting = [&]() -> QCoro::Task<> {
    co_await std::move(task);
    done = true;
  }();
  spinUntil([&] { return done; });
}

// The library step of the container over the generated songs in place of the music folders.
QCoro::Task<> wireGeneratedLibrary(ServicesBuild& build, bench::GeneratedSource& source) {
  auto wiring = std::make_unique<LibraryWiring>();
  wiring->library = std::make_unique<LibraryController>(*build.settingsStore, source, false);
  wiring->recentSearches = std::make_unique<RecentSearchStore>(*build.inputs.preferences);
  wiring->library->loadRecentSearches(wiring->recentSearches.get());
  wireListenerAnswers(*wiring->library, *build.stores);
  if (build.musicFolders) wireMusicFolders(*build.musicFolders, *wiring->library);
  build.library = std::move(wiring);
  co_return;
}

// One container, engine and window for every benchmark of the run.
struct Screens {
  Screens() {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // A library with a folder is read at start; the generated source stands for its songs.
    awaited(preferences.setStringList(u"musicFolders"_qs, {dir.path()}));
    awaited(preferences.setBool(u"onboardingDone"_qs, true));
    ServicesInputs inputs{Completion<bool>(), &preferences, std::nullopt};
    inputs.audioOutput = u"null"_qs;
    inputs.supportFolder = dir.filePath(u"support"_qs);
    QList<WiringStep> steps = AppServices::wiringSteps();
    for (WiringStep& step : steps)
      if (step.name == u"library"_qs)
        step.body = [this](ServicesBuild& build) { return wireGeneratedLibrary(build, source); };
    services = awaited(AppServices::build(std::move(inputs), std::move(steps), {}));
    if (!services) return;
    spinUntil([this] { return services->libraryLoaded().isComplete(); });
    app = std::make_unique<PyloApp>(*services);
    engine.addImportPath(u"qrc:/qt/qml"_qs);
    objects.provideTo(engine);
  }

  // A window of the desktop size showing `body` below the app's scope, drawn once.
  std::unique_ptr<QQuickWindow> show(const QByteArray& body) {
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Pylo\nimport Pylo.Ui\n"
                      "Window { id: w; required property PyloApp app; width: 1280; height: 800; visible: true\n"
                      "  AppScope { anchors.fill: parent; app: w.app\n" +
                          body + " } }",
                      QUrl(u"qrc:/bench/library.qml"_qs));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(
        component.createWithInitialProperties({{u"app"_qs, QVariant::fromValue(app.get())}})));
    if (!window) qWarning("Pylo: the bench's window failed (%s)", qPrintable(component.errorString()));
    return window;
  }

  QTemporaryDir dir;
  Preferences preferences;
  bench::GeneratedSource source{bench::withAlbumArtists(bench::generatedLibrary(kSongs))};
  std::unique_ptr<AppServices> services;
  std::unique_ptr<PyloApp> app;
  ScreenObjects objects;
  QQmlEngine engine;
};

Screens& screens() {
  static Screens held;
  return held;
}

// The visible items whose name starts with `name` under `root`.
int shown(QQuickItem* root, const QString& name) {
  int count = 0;
  for (QQuickItem* child : root->childItems()) {
    if (!child->isVisible()) continue;
    if (child->objectName().startsWith(name)) ++count;
    count += shown(child, name);
  }
  return count;
}

// A window with `body` in a loader that is not active yet; the time to show a screen is from
// the loader's activation, in a window that is up already.
struct LoadedScreen {
  explicit LoadedScreen(const QByteArray& body)
      : window(screens().show("Loader { objectName: 'body'; anchors.fill: parent; active: false\n"
                              "  sourceComponent: Component { " +
                              body + " } }")),
        loader(window ? window->findChild<QQuickItem*>(u"body"_qs) : nullptr) {}
  std::unique_ptr<QQuickWindow> window;
  QQuickItem* loader;
};

// Waits for `rows` items named `name` on screen and a frame drawn after they came.
bool drawnWith(QQuickWindow& window, const QString& name, int rows) {
  if (!spinUntil([&] { return shown(window.contentItem(), name) >= rows; })) return false;
  bool swapped = false;
  auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, [&swapped] { swapped = true; });
  window.update();
  const bool drawn = spinUntil([&swapped] { return swapped; });
  QObject::disconnect(connection);
  return drawn;
}

bool ready(benchmark::State& state) {
  if (screens().services && screens().services->library().tracks().size() == kSongs) return true;
  state.SkipWithError("the container did not read the generated library");
  return false;
}

// A tab's first screen: from its loader's activation to `count` items named `name` drawn.
void timeFirstScreen(benchmark::State& state, const QByteArray& body, const QString& name, int count) {
  if (!ready(state)) return;
  LoadedScreen tab(body);
  if (!tab.loader) {
    state.SkipWithError("the window did not come up");
    return;
  }
  // Once untimed: the program has its screens' types loaded by the time a tab opens.
  tab.loader->setProperty("active", true);
  drawnWith(*tab.window, name, count);
  tab.loader->setProperty("active", false);
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    tab.loader->setProperty("active", true);
    if (!drawnWith(*tab.window, name, count)) {
      state.SkipWithError("the tab showed nothing");
      return;
    }
    state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    tab.loader->setProperty("active", false);
  }
}

void BM_SongsTabFirstRowsOnScreen(benchmark::State& state) {
  timeFirstScreen(state, "SongsTab { anchors.fill: parent }", u"trackRow"_qs, 10);
}
BENCHMARK(BM_SongsTabFirstRowsOnScreen)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SongsTabSortChangeOnScreen(benchmark::State& state) {
  if (!ready(state)) return;
  LibraryController& library = screens().services->library();
  LoadedScreen tab("SongsTab { anchors.fill: parent }");
  if (!tab.loader) {
    state.SkipWithError("the window did not come up");
    return;
  }
  tab.loader->setProperty("active", true);
  QQuickWindow& window = *tab.window;
  if (!drawnWith(window, u"trackRow"_qs, 10)) {
    state.SkipWithError("the songs tab showed no rows");
    return;
  }
  int turn = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    const bool odd = turn++ % 2;
    if (state.range(0) == 0) library.setSortKey(odd ? SortKey::title : SortKey::duration);
    else library.setSortDesc(!odd);
    if (!drawnWith(window, u"trackRow"_qs, 10)) {
      state.SkipWithError("the rows did not come back");
      return;
    }
    state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
  }
  library.setSortKey(SortKey::title);
  library.setSortDesc(false);
  state.SetLabel(state.range(0) == 0 ? "title and duration in turn" : "title, turned each time");
}
BENCHMARK(BM_SongsTabSortChangeOnScreen)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_AlbumsGridFirstScreen(benchmark::State& state) {
  timeFirstScreen(state, "AlbumsTab { anchors.fill: parent }", u"albumTile"_qs, 12);
}
BENCHMARK(BM_AlbumsGridFirstScreen)->UseManualTime()->Unit(benchmark::kMillisecond);

// Every song selected, then the selection added to the queue in one transaction.
void BM_SelectAllAndAddToQueue(benchmark::State& state) {
  if (!ready(state)) return;
  AppServices& services = *screens().services;
  const TrackList& songs = services.library().sortedSongs();
  QStringList ids;
  ids.reserve(songs.size());
  for (const TrackPtr& song : songs) ids.append(song->id);
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    services.selection().enter(std::nullopt);
    services.selection().selectAll(ids);
    awaited(services.player().addAllToQueue(songs));
    state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    state.PauseTiming();
    services.selection().clear();
    awaited(services.player().clearQueue());
    state.ResumeTiming();
  }
  state.counters["songs"] = double(songs.size());
}
BENCHMARK(BM_SelectAllAndAddToQueue)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace pylo
