// Feeds arbitrary text through the OPML reader, as an imported subscription list reaches it.
#include <cstddef>
#include <cstdint>

#include <memory>

#include "core/text/app_words.h"
#include "data/podcasts/opml.h"

// The OPML writer beside the reader titles its document from the catalogue, which this target
// does not build; the reader never words anything, so empty words stand in.
std::shared_ptr<const pylo::AppWords> pylo::appWords() {
  static const auto words = std::make_shared<const AppWords>();
  return words;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)pylo::parseOpml(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
  return 0;
}
