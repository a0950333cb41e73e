// Feeds arbitrary text through the lyrics readers (LRC, TTML, plain, free text) and the
// karaoke timing of whatever they read, as a sidecar, a tag or an imported file would.
#include <cstddef>
#include <cstdint>

#include "domain/lyrics/karaoke_timing.h"
#include "domain/lyrics/lyrics_parse.h"

namespace {

void timeKaraoke(const std::optional<pylo::LyricLines>& lines, qint64 offset) {
  if (!lines || !pylo::KaraokeTiming::usable(&*lines)) return;
  const pylo::KaraokeTiming timing(*lines, offset);
  for (int i = 0; i < timing.starts().size(); ++i) {
    (void)timing.sweepEnd(i);
    (void)timing.sweepAt(i, timing.starts()[i] + 1);
  }
  (void)timing.countdownAt(offset);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace text = pylo::lyrics_text;
  const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  const qint64 offset = size >= 8 ? qint64(data[0]) << 56 | qint64(data[size - 1]) : 0;
  timeKaraoke(text::parseLrc(input), offset);
  timeKaraoke(text::parseTtml(input), -offset);
  (void)text::parsePlain(input);
  (void)text::fromRawText(input);
  (void)text::parseTtmlTime(input, text::ttmlRates(input));
  return 0;
}
