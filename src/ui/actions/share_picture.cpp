#include "ui/actions/share_picture.h"

#include "core/storage/private_folder.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <chrono>

#include "core/async/completion.h"
#include "core/async/in_background.h"
#include "core/storage/file_ops.h"
#include "core/util/timer_source.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

// A hidden or stopped window never delivers its grab.
constexpr std::chrono::milliseconds kGrabWait{5000};

using Rendered = Expected<QImage, QString>;

}  // namespace

QString pictureFileName(const QString& stem, qint64 nowMs) { return stem + QString::number(nowMs) + u".png"_s; }

QCoro::Task<Expected<QImage, QString>> renderItem(QPointer<QQuickItem> item, double pixelRatio) {
  if (!item || !item->window()) co_return Unexpected(u"no window to draw in"_s);
  const QSize size = (item->size() * pixelRatio).toSize();
  if (size.isEmpty()) co_return Unexpected(u"nothing to draw"_s);
  const QSharedPointer<QQuickItemGrabResult> grab = item->grabToImage(size);
  if (!grab) co_return Unexpected(u"the picture could not be drawn"_s);
  Completion<Rendered> drawn;
  // The grab stays alive in this frame; the connection ends with it.
  QQuickItemGrabResult* result = grab.data();
  QObject::connect(result, &QQuickItemGrabResult::ready, result, [drawn, result]() mutable {
    QImage image = result->image();
    if (image.isNull())
      drawn.complete(Unexpected(u"empty picture"_s));
    else
      drawn.complete(std::move(image));
  });
  const std::unique_ptr<PendingTimer> wait = TimerSource::system().start(
      kGrabWait, [drawn]() mutable { drawn.complete(Unexpected(u"the picture was not drawn in time"_s)); });
  co_return co_await drawn;
}

Expected<QString, QString> writePicture(const QImage& image, const QString& folder, const QString& fileName) {
  if (folder.isEmpty()) return Unexpected(u"no folder for the picture"_s);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
    return Unexpected(u"the picture could not be encoded"_s);
  const QString path = QDir(folder).filePath(fileName);
  const StorageResult<> written = fileops::writeFileAtomically(path, bytes);
  if (!written) return Unexpected(written.error().message);
  return path;
}

QCoro::Task<Expected<void, Failure>> sharePicture(ActionScope scope, QPointer<QQuickItem> card, PictureShare picture) {
  const auto failure = [](const QString& words) { return Unexpected(Failure{u"ExportFailure"_s, QString(), words}); };
  const Rendered image = co_await renderItem(card, picture.pixelRatio);
  if (!image) co_return failure(image.error());
  auto writing = [image = *image, name = pictureFileName(picture.stem, QDateTime::currentMSecsSinceEpoch())] {
    return writePicture(image, privateTempFolder(), name);
  };
  const Expected<QString, QString> path = co_await inBackground(std::move(writing));
  if (!path) co_return failure(path.error());
  if (!scope.shown()) co_return {};
  const Expected<ShareResult, Failure> shared =
      co_await shareOut(scope, ShareRequest{picture.text, {ShareFile{*path, u"image/png"_s}}});
  if (!shared) co_return Unexpected(shared.error());
  co_return {};
}

}  // namespace pylo
