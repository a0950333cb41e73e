// Feeds arbitrary text through the loudness value parsers and the named-entry reading.
#include <cstddef>
#include <cstdint>

#include "domain/audio/loudness_tags.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  (void)pylo::parseGainDb(text);
  (void)pylo::parsePeak(text);
  (void)pylo::parseR128Gain(text);
  const qsizetype split = text.indexOf(u'=');
  (void)pylo::loudnessOfNamed({{text.left(split), text.mid(split + 1)}});
  return 0;
}
