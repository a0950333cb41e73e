#include <benchmark/benchmark.h>

#include <QGuiApplication>

// The shared entry of the benchmarks that need nothing of their own before timing: a GUI
// application (image decoding needs one) on the offscreen platform unless one is chosen.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
