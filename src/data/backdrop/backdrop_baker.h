#pragma once

#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/expected.h"
#include "domain/backdrop/backdrop_pixels.h"

namespace pylo {

// The last successful bake, the preference "bgBaked".
struct BakedBackdrop {
  QString path;
  QString key;
  BackdropTone tone;

  QString toJsonText() const;
  // None unless "path" and "key" are texts and "tone" reads as a tone.
  static std::optional<BakedBackdrop> fromJsonText(const QString& text);

  bool operator==(const BakedBackdrop&) const = default;
};

// Pictures larger than this many pixels, or files larger than this many bytes, are refused
// before decoding: the picture is not worth the memory a full decode would take.
inline constexpr qint64 backdropPixelLimit = 80'000'000;
inline constexpr qint64 backdropFileLimit = 64LL * 1024 * 1024;

enum class BackdropPictureProblem { unreadable, tooLarge, notAPicture };

struct BackdropPictureError {
  BackdropPictureProblem problem = BackdropPictureProblem::unreadable;
  QString detail;  // for the log
};

// Decodes the picture's first frame with its shorter side at most `limit`; never enlarged.
Expected<RgbaPicture, BackdropPictureError> decodeForBake(const QString& path, int limit);

// The bake's whole pipeline on one thread: decode, effects, tone and the JPEG at quality 90.
struct BakeResult {
  QByteArray jpeg;
  int width = 0;
  int height = 0;
  BackdropTone tone;
};
Expected<BakeResult, QString> bakePhoto(const QString& photoPath, const PhotoEffects& effects, Argb accent, int limit);

// A preview's bake: the effects on decoded pixels, raw RGBA out with its tone, no JPEG.
struct PreviewBake {
  RgbaPicture picture;
  BackdropTone tone;
};

namespace backdrop_baker {

inline constexpr int bakeLimit = 2160;
inline constexpr int previewLimit = 480;

QString keyFor(const QString& photoPath, const PhotoEffects& effects, Argb accent);
// True when the key was baked from that photo.
bool keyBelongsTo(const QString& key, const QString& photoPath);

// Decodes and bakes in a "backdrop-bake" worker and writes the JPEG atomically into the
// folder under a fresh name, then deletes the older bakes.
QCoro::Task<Expected<BakedBackdrop, QString>> bake(Argb accent, QString folder, PhotoEffects effects, QString photoPath);

// Decodes a photo for previews (shorter side at most `previewLimit`) in a worker.
QCoro::Task<Expected<RgbaPicture, QString>> decodePreview(QString photoPath);
// Bakes decoded pixels in a "backdrop-bake" worker; the input is shared, never changed.
QCoro::Task<Expected<PreviewBake, QString>> bakePreview(RgbaPicture decoded, PhotoEffects effects, Argb accent);

// Deletes the folder's "background-baked-" files except `keep`; failures are skipped.
void clearOld(const QString& folder, const std::optional<QString>& keep = std::nullopt);

// Copies a picked picture into the folder as "background-<ms><ext>" once it decodes within
// the limits; the path of the copy, or why it was refused.
Expected<QString, BackdropPictureError> importPicture(const QString& picked, const QString& folder, qint64 nowMs);

}  // namespace backdrop_baker
}  // namespace pylo
