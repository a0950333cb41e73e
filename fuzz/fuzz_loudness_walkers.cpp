// Feeds arbitrary bytes as a song file through every loudness header walker: each may answer
// anything, none may read outside the file. Seed it with real songs:
//   build-fuzz/fuzz_loudness_walkers CORPUS SEEDS
#include <QBuffer>
#include <cstddef>
#include <cstdint>

#include "data/audio/loudness_walkers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  QBuffer file(&bytes);
  file.open(QIODevice::ReadOnly);
  (void)pylo::chunkId3(file);
  (void)pylo::mp4FreeformText(file);
  (void)pylo::mp4OpusOutputGainDb(file);
  (void)pylo::opusHeaderGainDb(file);
  return 0;
}
