#include "data/tools/audio_facts.h"

#include <taglib/audioproperties.h>

#include "data/library/taglib_text.h"

namespace pylo {

std::optional<int> kbpsOf(std::optional<int> readerKbps, const QString& path) {
  if (!readerKbps || *readerKbps <= 0) return std::nullopt;
  if (path.endsWith(QStringLiteral(".opus"), Qt::CaseInsensitive)) return std::nullopt;
  return readerKbps;
}

AudioFacts readAudioFacts(const QString& path) {
  const TagFile file = openTagFileReadOnly(path, true);
  if (!file) return {};
  const TagLib::AudioProperties* audio = file->audioProperties();
  if (!audio) return {};
  AudioFacts facts;
  facts.kbps = kbpsOf(audio->bitrate(), path);
  if (audio->sampleRate() > 0) facts.sampleRate = audio->sampleRate();
  return facts;
}

}  // namespace pylo
