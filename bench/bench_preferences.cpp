// Loading and saving the preferences store with large values: a 1 MB text and a
// 10,000-entry list, the shapes the biggest stored preferences take.
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <qcoro/qcorotask.h>

#include "core/storage/preferences.h"

namespace {

struct LargeFile {
  QTemporaryDir temp;
  QString path = temp.path() + QStringLiteral("/preferences.json");

  LargeFile() {
    QStringList list;
    for (int i = 0; i < 10000; ++i) list << QStringLiteral("/music/Artist %1/Album/Track %1.flac").arg(i);
    pylo::Preferences prefs(path);
    QCoro::waitFor(prefs.load());
    prefs.setString("cache", QString(1 << 20, u'x'));
    prefs.setStringList("recent", list);
    prefs.setDouble("volume", 24.0);
    prefs.flush();
  }
};

void BM_PreferencesLoad(benchmark::State& state) {
  LargeFile file;
  for (auto _ : state) {
    pylo::Preferences prefs(file.path);
    benchmark::DoNotOptimize(QCoro::waitFor(prefs.load()));
  }
}
BENCHMARK(BM_PreferencesLoad)->Unit(benchmark::kMillisecond);

void BM_PreferencesSave(benchmark::State& state) {
  LargeFile file;
  pylo::Preferences prefs(file.path);
  QCoro::waitFor(prefs.load());
  qint64 n = 0;
  for (auto _ : state) {
    prefs.setInt("counter", ++n);
    prefs.flush();
  }
}
BENCHMARK(BM_PreferencesSave)->Unit(benchmark::kMillisecond);

}  // namespace
