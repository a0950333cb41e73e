// Every reader of outside input on large hostile inputs (hostile_inputs.h), 1 MB each unless
// its reader caps it lower. Budget: each one parsed in under 200 ms on one core of an optimised
// build; the deep theme document (64 KiB, the theme cap) is refused in under 20 ms.
#include <benchmark/benchmark.h>

#include "core/theme/pylo_theme_codec.h"
#include "data/playlists/playlist_io.h"
#include "data/podcasts/feed_parser.h"
#include "data/podcasts/opml.h"
#include "domain/library/tag_text.h"
#include "domain/lyrics/lyrics_parse.h"
#include "hostile_inputs.h"

namespace {

namespace hostile = pylo::bench::hostile;
namespace lyrics = pylo::lyrics_text;

constexpr qsizetype kMegabyte = 1 << 20;

// Runs `read` over `input` and reports the bytes read per second.
template <typename Read>
void readEach(benchmark::State& state, const QString& input, Read read) {
  for (auto _ : state) {
    auto result = read(input);
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(state.iterations() * input.size() * qsizetype(sizeof(QChar)));
  state.SetLabel("budget 200 ms");
}

void LrcLineOfStamps(benchmark::State& state) {
  readEach(state, hostile::stampLine(kMegabyte), [](const QString& text) { return lyrics::parseLrc(text); });
}
BENCHMARK(LrcLineOfStamps)->Unit(benchmark::kMillisecond);

void TtmlUnclosedParagraphs(benchmark::State& state) {
  readEach(state, hostile::unclosedParagraphs(kMegabyte), [](const QString& text) { return lyrics::parseTtml(text); });
}
BENCHMARK(TtmlUnclosedParagraphs)->Unit(benchmark::kMillisecond);

void TtmlUnclosedRoot(benchmark::State& state) {
  readEach(state, hostile::unclosedRoot(kMegabyte), [](const QString& text) { return lyrics::ttmlRates(text).tickRate; });
}
BENCHMARK(TtmlUnclosedRoot)->Unit(benchmark::kMillisecond);

void TtmlManyPrefixes(benchmark::State& state) {
  readEach(state, hostile::manyPrefixes(kMegabyte), [](const QString& text) { return lyrics::parseTtml(text); });
}
BENCHMARK(TtmlManyPrefixes)->Unit(benchmark::kMillisecond);

void OpmlManyAttributes(benchmark::State& state) {
  const QString document = hostile::manyAttributes(kMegabyte, u"<opml><body>"_qs, u"</body></opml>"_qs);
  readEach(state, document, [](const QString& text) { return pylo::parseOpml(text); });
}
BENCHMARK(OpmlManyAttributes)->Unit(benchmark::kMillisecond);

void FeedManyAttributes(benchmark::State& state) {
  const QString document =
      hostile::manyAttributes(kMegabyte, u"<rss><channel><title>Show</title>"_qs, u"</channel></rss>"_qs);
  readEach(state, document, [](const QString& text) { return pylo::parseFeed(text, u"https://example.org/feed"_qs); });
}
BENCHMARK(FeedManyAttributes)->Unit(benchmark::kMillisecond);

void ManyCredits(benchmark::State& state) {
  readEach(state, hostile::manyCredits(kMegabyte), [](const QString& text) { return pylo::collapseRepeatedCredits(text); });
}
BENCHMARK(ManyCredits)->Unit(benchmark::kMillisecond);

void CsvHugeRow(benchmark::State& state) {
  readEach(state, hostile::hugeRow(kMegabyte), [](const QString& text) { return pylo::PlaylistIo::parseAll(u"row.csv"_qs, text); });
}
BENCHMARK(CsvHugeRow)->Unit(benchmark::kMillisecond);

void ThemeDeepNesting(benchmark::State& state) {
  const QString document = u"{\"format\":\"pylo.theme\",\"version\":1,\"x\":"_qs +
                           hostile::deepJson(pylo::PyloThemeCodec::maxBytes - 64) + u"}"_qs;
  for (auto _ : state) {
    auto decoded = pylo::PyloThemeCodec::decode(document);
    benchmark::DoNotOptimize(decoded);
  }
  state.SetLabel("budget 20 ms");
}
BENCHMARK(ThemeDeepNesting)->Unit(benchmark::kMillisecond);

}  // namespace
