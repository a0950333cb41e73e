// One search keystroke over a generated 100,000-song library: the query is parsed once,
// the rows' keys were prepared when the library was scanned, and every row is matched.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/text/fuzzy_match.h"
#include "generated_library.h"

namespace {

constexpr int kTitles = 100000;

QString generatedTitle(QRandomGenerator& random) {
  QString title = pylo::bench::generatedWords(random, 5);
  if (random.bounded(4) == 0) title += u" (Live)"_qs;
  return title;
}

const std::vector<QString>& titles() {
  static const std::vector<QString> all = [] {
    QRandomGenerator random(42);
    std::vector<QString> result;
    result.reserve(kTitles);
    for (int i = 0; i < kTitles; ++i) result.push_back(generatedTitle(random));
    return result;
  }();
  return all;
}

const std::vector<pylo::FuzzyText>& keys() {
  static const std::vector<pylo::FuzzyText> all = [] {
    std::vector<pylo::FuzzyText> result;
    result.reserve(kTitles);
    for (const QString& title : titles()) result.emplace_back(title);
    return result;
  }();
  return all;
}

const char16_t* const kQueries[] = {
    u"m",             // one letter: nearly every row is a substring hit
    u"velamor",       // a substring of some rows, typos tolerated for the rest
    u"tinkavse",      // a typo of an existing word: the edit distance runs
    u"dentro shi",    // two words
    u"xyzzyq plugh",  // matches nothing: every row pays the full price
};

void BM_FuzzyKeystroke(benchmark::State& state) {
  const auto& rows = keys();
  const QString text = QString::fromUtf16(kQueries[state.range(0)]);
  state.SetLabel(text.toStdString());
  for (auto _ : state) {
    const pylo::FuzzyQuery query(text);
    int hits = 0;
    for (const pylo::FuzzyText& row : rows) hits += query.matches(row);
    benchmark::DoNotOptimize(hits);
  }
  state.SetItemsProcessed(state.iterations() * kTitles);
}
BENCHMARK(BM_FuzzyKeystroke)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The once-per-scan cost: joiners removed and lower-cased keys for every row.
void BM_FuzzyPrepareKeys(benchmark::State& state) {
  const auto& source = titles();
  for (auto _ : state) {
    std::vector<pylo::FuzzyText> prepared;
    prepared.reserve(source.size());
    for (const QString& title : source) prepared.emplace_back(title);
    benchmark::DoNotOptimize(prepared.data());
  }
}
BENCHMARK(BM_FuzzyPrepareKeys)->Unit(benchmark::kMillisecond);

// The one-call form, which prepares both sides each time (for callers outside a list).
void BM_FuzzyMatchUnprepared(benchmark::State& state) {
  const auto& source = titles();
  for (auto _ : state) {
    int hits = 0;
    for (const QString& title : source) hits += pylo::fuzzyMatch(title, u"tinkavse");
    benchmark::DoNotOptimize(hits);
  }
}
BENCHMARK(BM_FuzzyMatchUnprepared)->Unit(benchmark::kMillisecond);

}  // namespace
