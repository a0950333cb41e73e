#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include "core/async/workers.h"
#include "core/stores/settings_store.h"
#include "core/theme/pylo_colors.h"
#include "core/theme/theme_studio.h"
#include "state/settings/settings_controller.h"

// The backdrop members of the settings controller: the choice, the copied picture and the
// bakes that keep the screens drawing a finished picture.
namespace pylo {

using namespace Qt::StringLiterals;

namespace {

// A copied picture of ours: straight inside the folder, under our name. Only such a file is
// ever deleted, whatever the stored path says.
bool ownPicture(const QString& path, const QString& folder) {
  if (folder.isEmpty()) return false;
  const QFileInfo info(path);
  const QString name = info.fileName();
  return QDir(info.absolutePath()).canonicalPath() == QDir(folder).canonicalPath() &&
         name.startsWith(u"background-"_s) && !name.startsWith(u"background-baked-"_s);
}

}  // namespace

BackdropSpec SettingsController::backdrop() const {
  if (const std::optional<QString> raw = store_.backdropRaw()) return BackdropSpec::decode(*raw);
  return store_.backgroundImagePath() ? BackdropSpec::asBeforeSpec() : BackdropSpec();
}

void SettingsController::setBackdrop(const BackdropSpec& spec) {
  if (store_.backdropRaw() && spec == backdrop()) return;
  store_.setBackdropRaw(spec.encode());
}

std::optional<QString> SettingsController::backgroundImagePath() const {
  const std::optional<QString> path = store_.backgroundImagePath();
  if (!path || !QFileInfo(*path).isFile()) return std::nullopt;
  return path;
}

QCoro::Task<std::optional<BackdropPictureProblem>> SettingsController::setBackgroundImage(QString picked) {
  QPointer<SettingsController> self(this);
  const QString folder = supportFolder_;
  const qint64 now = nowMs ? nowMs() : QDateTime::currentMSecsSinceEpoch();
  auto copied = co_await runWorker(
      [picked, folder, now]() -> Expected<QString, BackdropPictureError> {
        // A full (bounded) decode before the copy, so a damaged picture is refused here.
        if (auto decoded = decodeForBake(picked, backdrop_baker::previewLimit); !decoded)
          return Unexpected{decoded.error()};
        return backdrop_baker::importPicture(picked, folder, now);
      },
      u"backdrop-import"_s);
  if (!copied) co_return BackdropPictureProblem::unreadable;
  if (!*copied) {
    qWarning().noquote() << u"Pylo: could not take the background picture ("_s + copied->error().detail + u')';
    co_return copied->error().problem;
  }
  if (!self) co_return std::nullopt;
  const QString target = **copied;
  if (const std::optional<QString> old = store_.backgroundImagePath(); old && *old != target && ownPicture(*old, folder))
    QFile::remove(*old);
  store_.setBackgroundImagePath(target);
  BackdropSpec spec = backdrop();
  const bool wasAsBefore = spec.asBefore;
  spec.source = BackdropSource::photo;
  spec.asBefore = false;
  if (wasAsBefore) {
    spec.photo = PhotoEffects();
  } else {
    spec.photo.focalX = 0;
    spec.photo.focalY = 0;
  }
  store_.setBackdropRaw(spec.encode());
  co_return std::nullopt;
}

QCoro::Task<> SettingsController::clearBackgroundImage() {
  const std::optional<QString> old = store_.backgroundImagePath();
  store_.setBackgroundImagePath(std::nullopt);
  BackdropSpec spec = backdrop();
  if (spec.source == BackdropSource::photo) {
    spec.source = BackdropSource::none;
    store_.setBackdropRaw(spec.encode());
  }
  store_.setBakedBackdropRaw(std::nullopt);
  failedBakeKey_.reset();
  if (old && ownPicture(*old, supportFolder_)) QFile::remove(*old);
  if (!supportFolder_.isEmpty()) backdrop_baker::clearOld(supportFolder_);
  co_return;
}

QString SettingsController::bakeKeyFor(const QString& photo, const BackdropSpec& spec) const {
  return backdrop_baker::keyFor(photo, spec.photo, pickedAccentColor());
}

std::optional<BakedBackdrop> SettingsController::baked() const {
  const std::optional<QString> raw = store_.bakedBackdropRaw();
  return raw ? BakedBackdrop::fromJsonText(*raw) : std::nullopt;
}

std::optional<BackdropLook> SettingsController::backdropLook() {
  const BackdropSpec spec = backdrop();
  switch (spec.source) {
    case BackdropSource::gradient: return BackdropLook::ofGradient(spec.gradient);
    case BackdropSource::none: {
      const std::optional<BackdropGradient> own = ThemeStudio::gradientOf(PyloColors::theme());
      if (!own) return std::nullopt;
      return BackdropLook::ofGradient(*own);
    }
    case BackdropSource::photo: break;
  }
  const std::optional<QString> photo = backgroundImagePath();
  if (!photo) return std::nullopt;
  if (spec.asBefore) return BackdropLook::ofPicture(*photo, spec.photo, std::nullopt);
  const QString key = bakeKeyFor(*photo, spec);
  std::optional<BakedBackdrop> record = baked();
  const bool usable = record && QFileInfo(record->path).isFile();
  if (!usable || record->key != key) {
    if (key != failedBakeKey_) scheduleBake();
    if (!usable || !backdrop_baker::keyBelongsTo(record->key, *photo))
      return BackdropLook::ofPicture(*photo, spec.photo, std::nullopt);
  }
  return BackdropLook::ofPicture(record->path, spec.photo, record->tone);
}

BackdropSource SettingsController::shownBackdropSource() const {
  const BackdropSource source = backdrop().source;
  if (source == BackdropSource::photo && !backgroundImagePath()) return BackdropSource::none;
  return source;
}

void SettingsController::scheduleBake() {
  if (bakeRunning_) {
    bakeDirty_ = true;
    return;
  }
  bakeRunning_ = true;
  QTimer::singleShot(0, this, [this] { bakeLoop(); });
}

QCoro::Task<> SettingsController::bakeLoop() {
  QPointer<SettingsController> self(this);
  do {
    bakeDirty_ = false;
    const BackdropSpec spec = backdrop();
    const std::optional<QString> photo = backgroundImagePath();
    if (spec.source != BackdropSource::photo || !photo || spec.asBefore || supportFolder_.isEmpty()) break;
    const QString key = bakeKeyFor(*photo, spec);
    if (const std::optional<BakedBackdrop> record = baked(); record && record->key == key && QFileInfo(record->path).isFile())
      break;
    const QString folder = supportFolder_;
    Expected<BakedBackdrop, QString> result =
        co_await backdrop_baker::bake(pickedAccentColor(), folder, spec.photo, *photo);
    if (!self) co_return;
    if (!result) {
      qDebug().noquote() << u"Pylo: could not bake the background ("_s + result.error() + u')';
      failedBakeKey_ = key;
      break;
    }
    if (backgroundImagePath() == photo) {
      failedBakeKey_.reset();
      store_.setBakedBackdropRaw(result->toJsonText());
    } else {
      backdrop_baker::clearOld(folder);
    }
  } while (bakeDirty_);
  bakeRunning_ = false;
}

}  // namespace pylo
