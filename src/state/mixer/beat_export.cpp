#include "state/mixer/beat_export.h"

#include <QDir>
#include <QFile>

#include "core/storage/file_ops.h"
#include "domain/beats/beat_render.h"
#include "playback/mixer/sound_decoder.h"

namespace pylo {

std::optional<std::vector<float>> padSamples(const Pad& pad) {
  if (!pad.asset.isEmpty()) {
    QFile file(QStringLiteral(":/") + pad.asset);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    std::optional<Pcm> pcm = decodeWav(file.readAll());
    if (!pcm) return std::nullopt;
    return resample(*pcm);
  }
  if (pad.file.isEmpty()) return std::nullopt;
  const Expected<SoundBuffer, QString> decoded = decodeSoundFile(pad.file, beatRate);
  if (!decoded) return std::nullopt;
  std::vector<float> mono(std::size_t(decoded->frames()));
  for (std::size_t i = 0; i < mono.size(); ++i)
    mono[i] = (float(decoded->samples[2 * i]) + float(decoded->samples[2 * i + 1])) / 2.0f / 32768.0f;
  return mono;
}

Expected<BeatRendered, QString> renderBeatFile(const BeatRenderInput& input) {
  if (input.folder.isEmpty()) return Unexpected(QStringLiteral("no private folder for the file"));
  BeatRendered rendered;
  QHash<QString, std::vector<float>> samples;
  for (const Pad& pad : input.pads) {
    if (!input.pattern.rowLive(pad.id)) continue;
    if (std::optional<std::vector<float>> sound = padSamples(pad))
      samples.insert(pad.id, std::move(*sound));
    else
      rendered.skipped.append(input.labels.value(pad.id, pad.label));
  }
  std::vector<float> mix = renderPattern(input.bpm, input.pattern, samples);
  normalize(mix);
  rendered.path = QDir(input.folder).filePath(input.fileName);
  if (const StorageResult<> written = fileops::writeFileAtomically(rendered.path, encodeWav(mix)); !written)
    return Unexpected(written.error().message);
  return rendered;
}

}  // namespace pylo
