// Feeds arbitrary bytes through the font reader: every answer is allowed, no read may leave
// the buffer. Seed it with real fonts: build-fuzz/fuzz_font_file CORPUS /usr/share/fonts
#include <cstddef>
#include <cstdint>

#include "core/theme/font_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  if (const std::optional<pylo::FontFile> font = pylo::FontFile::read(bytes)) {
    (void)font->familyName();
    (void)font->fsType();
  }
  return 0;
}
