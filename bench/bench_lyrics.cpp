// Reading a 2,000-line TTML document, and the lyrics panel's line lookup on one position
// update over 2,000 timed lines.
#include <benchmark/benchmark.h>

#include "domain/lyrics/lyrics_follow.h"
#include "domain/lyrics/lyrics_parse.h"

namespace {

constexpr int kLines = 2000;

const QString& ttmlDocument() {
  static const QString document = [] {
    QString text = QStringLiteral("<tt xmlns=\"http://www.w3.org/ns/ttml\" ttp:frameRate=\"24\"><body><div>");
    for (int i = 0; i < kLines; ++i) {
      text += QStringLiteral("<p begin=\"%1.%2s\" end=\"%3s\"><span begin=\"%1s\">Line</span> <span>number</span> "
                             "<span ttm:role=\"x-bg\">(%4 &amp; more)</span></p>\n")
                  .arg(i * 3)
                  .arg(i % 10)
                  .arg(i * 3 + 2)
                  .arg(i);
    }
    return text + QStringLiteral("</div></body></tt>");
  }();
  return document;
}

void TtmlDocument(benchmark::State& state) {
  const QString& document = ttmlDocument();
  for (auto _ : state) {
    std::optional<pylo::LyricLines> lines = pylo::lyrics_text::parseTtml(document);
    benchmark::DoNotOptimize(lines);
  }
}
BENCHMARK(TtmlDocument)->Unit(benchmark::kMillisecond);

void PanelLineLookup(benchmark::State& state) {
  pylo::LyricLines lines;
  for (int i = 0; i < kLines; ++i) lines.append(pylo::LyricLine{QStringLiteral("line"), qint64(i) * 3000});
  qint64 position = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(pylo::activeLyricLine(lines, -200, 6000000, position));
    position = (position + 250) % 6000000;
  }
}
BENCHMARK(PanelLineLookup);

}  // namespace
