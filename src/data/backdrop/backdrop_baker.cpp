#include "data/backdrop/backdrop_baker.h"

#include <QBuffer>
#include <cstring>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>

#include <boost/json/parse.hpp>

#include "core/async/workers.h"
#include "core/json/json_writer.h"
#include "core/storage/file_ops.h"

namespace pylo {

namespace json = boost::json;
using namespace Qt::StringLiterals;

namespace {

const QString bakedPrefix = u"background-baked-"_s;

BackdropPictureError failure(BackdropPictureProblem problem, QString detail) { return {problem, std::move(detail)}; }

std::optional<BackdropPictureError> checkPicture(const QString& path, QImageReader& reader) {
  const QFileInfo info(path);
  if (!info.isFile() || !info.isReadable()) return failure(BackdropPictureProblem::unreadable, u"not readable"_s);
  if (info.size() > backdropFileLimit) return failure(BackdropPictureProblem::tooLarge, u"file too large"_s);
  const QSize size = reader.size();
  if (!reader.canRead() || !size.isValid() || size.isEmpty())
    return failure(BackdropPictureProblem::notAPicture, reader.errorString());
  if (qint64(size.width()) * size.height() > backdropPixelLimit)
    return failure(BackdropPictureProblem::tooLarge, u"picture too large"_s);
  return std::nullopt;
}

}  // namespace

QString BakedBackdrop::toJsonText() const {
  json::object o;
  o["path"] = toJsonString(path);
  o["key"] = toJsonString(key);
  o["tone"] = tone.toJson();
  return QString::fromStdString(writeJson(o));
}

std::optional<BakedBackdrop> BakedBackdrop::fromJsonText(const QString& text) {
  boost::system::error_code error;
  const json::value root = json::parse(text.toStdString(), error);
  if (error || !root.is_object()) return std::nullopt;
  const json::object& o = root.get_object();
  const json::value* path = o.if_contains("path");
  const json::value* key = o.if_contains("key");
  const json::value* toneValue = o.if_contains("tone");
  if (!path || !path->is_string() || !key || !key->is_string() || !toneValue) return std::nullopt;
  const std::optional<BackdropTone> tone = BackdropTone::fromJson(*toneValue);
  if (!tone) return std::nullopt;
  return BakedBackdrop{fromJsonString(path->get_string()), fromJsonString(key->get_string()), *tone};
}

Expected<RgbaPicture, BackdropPictureError> decodeForBake(const QString& path, int limit) {
  QImageReader reader(path);
  reader.setAutoTransform(true);
  if (const std::optional<BackdropPictureError> refused = checkPicture(path, reader)) return Unexpected{*refused};
  const QSize size = reader.size();
  const PixelSize target = boundedSize(size.width(), size.height(), limit);
  if (target.width != size.width() || target.height != size.height())
    reader.setScaledSize(QSize(target.width, target.height));
  QImage image = reader.read();
  if (image.isNull()) return Unexpected{failure(BackdropPictureProblem::notAPicture, reader.errorString())};
  image.convertTo(QImage::Format_RGBA8888);
  RgbaPicture picture{image.width(), image.height(), QByteArray(qsizetype(image.width()) * image.height() * 4, 0)};
  const qsizetype row = qsizetype(image.width()) * 4;
  for (int y = 0; y < image.height(); ++y)
    std::memcpy(picture.rgba.data() + y * row, image.constScanLine(y), size_t(row));
  return picture;
}

Expected<BakeResult, QString> bakePhoto(const QString& photoPath, const PhotoEffects& effects, Argb accent, int limit) {
  Expected<RgbaPicture, BackdropPictureError> decoded = decodeForBake(photoPath, limit);
  if (!decoded) return Unexpected{decoded.error().detail};
  const RgbaPicture baked = bakePixels(*decoded, effects, accent);
  BakeResult result{{}, baked.width, baked.height, measureTone(baked)};
  const QImage image(reinterpret_cast<const uchar*>(baked.rgba.constData()), baked.width, baked.height,
                     qsizetype(baked.width) * 4, QImage::Format_RGBA8888);
  QBuffer buffer(&result.jpeg);
  buffer.open(QIODevice::WriteOnly);
  if (!image.convertToFormat(QImage::Format_RGB888).save(&buffer, "JPEG", 90)) return Unexpected{u"JPEG encoding"_s};
  return result;
}

namespace backdrop_baker {

QString keyFor(const QString& photoPath, const PhotoEffects& effects, Argb accent) {
  return photoPath + u'|' + effects.bakeKey(accent);
}

bool keyBelongsTo(const QString& key, const QString& photoPath) { return key.startsWith(photoPath + u'|'); }

QCoro::Task<Expected<BakedBackdrop, QString>> bake(Argb accent, QString folder, PhotoEffects effects, QString photoPath) {
  // The time and a random part, so the name is never one another program could foresee.
  const QString path = folder + u'/' + bakedPrefix + QString::number(QDateTime::currentMSecsSinceEpoch() * 1000) +
                       u'-' + QString::number(QRandomGenerator::system()->generate64(), 16) + u".jpg"_s;
  auto done = co_await runWorker(
      [photoPath, effects, accent, path]() -> Expected<BakeResult, QString> {
        Expected<BakeResult, QString> result = bakePhoto(photoPath, effects, accent, bakeLimit);
        if (!result) return result;
        if (const StorageResult<> written = fileops::writeFileAtomically(path, result->jpeg); !written)
          return Unexpected{u"write failed"_s};
        return result;
      },
      u"backdrop-bake"_s);
  if (!done) co_return Unexpected{done.error().message};
  if (!*done) co_return Unexpected{done->error()};
  clearOld(folder, path);
  co_return BakedBackdrop{path, keyFor(photoPath, effects, accent), (*done)->tone};
}

QCoro::Task<Expected<RgbaPicture, QString>> decodePreview(QString photoPath) {
  auto done = co_await runWorker(
      [photoPath]() -> Expected<RgbaPicture, QString> {
        Expected<RgbaPicture, BackdropPictureError> decoded = decodeForBake(photoPath, previewLimit);
        if (!decoded) return Unexpected{decoded.error().detail};
        return std::move(*decoded);
      },
      u"backdrop-bake"_s);
  if (!done) co_return Unexpected{done.error().message};
  co_return std::move(*done);
}

QCoro::Task<Expected<PreviewBake, QString>> bakePreview(RgbaPicture decoded, PhotoEffects effects, Argb accent) {
  auto done = co_await runWorker(
      [decoded = std::move(decoded), effects, accent]() {
        RgbaPicture baked = bakePixels(decoded, effects, accent);
        const BackdropTone tone = measureTone(baked);
        return PreviewBake{std::move(baked), tone};
      },
      u"backdrop-bake"_s);
  if (!done) co_return Unexpected{done.error().message};
  co_return std::move(*done);
}

void clearOld(const QString& folder, const std::optional<QString>& keep) {
  const QDir dir(folder);
  if (!dir.exists()) return;
  for (const QFileInfo& entry : dir.entryInfoList({bakedPrefix + u'*'}, QDir::Files)) {
    if (keep && QFileInfo(*keep) == entry) continue;
    QFile::remove(entry.absoluteFilePath());
  }
}

Expected<QString, BackdropPictureError> importPicture(const QString& picked, const QString& folder, qint64 nowMs) {
  QImageReader reader(picked);
  if (const std::optional<BackdropPictureError> refused = checkPicture(picked, reader)) return Unexpected{*refused};
  const QString name = QFileInfo(picked).fileName();
  const qsizetype dot = name.lastIndexOf(u'.');
  const QString extension = dot < 0 ? u".img"_s : name.mid(dot);
  const QString target = folder + u"/background-"_s + QString::number(nowMs) + extension;
  const StorageResult<std::optional<QByteArray>> bytes = fileops::readFile(picked);
  if (!bytes || !*bytes) return Unexpected{failure(BackdropPictureProblem::unreadable, u"read failed"_s)};
  if (!fileops::writeFileAtomically(target, **bytes))
    return Unexpected{failure(BackdropPictureProblem::unreadable, u"copy failed"_s)};
  return target;
}

}  // namespace backdrop_baker
}  // namespace pylo
