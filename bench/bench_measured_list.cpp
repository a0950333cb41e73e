#include <benchmark/benchmark.h>

#include "ui/lists/measured_rows.h"

namespace {

std::vector<pylo::RowDescriptor> library(int count) {
  std::vector<pylo::RowDescriptor> rows;
  rows.reserve(size_t(count));
  for (int i = 0; i < count; ++i) {
    rows.push_back({QStringLiteral("song-%1").arg(i), i % 40 == 0 ? QStringLiteral("header") : QStringLiteral("song")});
  }
  return rows;
}

void offsetToRow(benchmark::State& state) {
  std::vector<double> extents;
  for (int i = 0; i < 100000; ++i) extents.push_back(i % 40 == 0 ? 36 : 56 + i % 3);
  const pylo::ExtentSums sums(extents);
  double offset = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(sums.rowAt(offset));
    offset += 7919;
    if (offset > sums.total()) offset -= sums.total();
  }
}
BENCHMARK(offsetToRow);

void fullRelayout(benchmark::State& state) {
  pylo::MeasuredHeights heights;
  const auto rows = library(100000);
  auto first = heights.listOf(rows);
  heights.learn(*first, 0, 36);
  heights.learn(*first, 1, 56);
  for (auto _ : state) {
    auto list = heights.listOf(rows);
    benchmark::DoNotOptimize(list->total());
  }
}
BENCHMARK(fullRelayout)->Unit(benchmark::kMillisecond);

}  // namespace
