#pragma once

#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <QString>
#include <qcoro/qcorotask.h>

#include "core/expected.h"
#include "ui/actions/share_out.h"
#include "ui/actions/track_actions.h"

class QQuickItem;

namespace pylo {

// "pylo_recap_1712345678901.png": the stem, the moment in milliseconds, ".png".
QString pictureFileName(const QString& stem, qint64 nowMs);

// The item drawn at `pixelRatio` times its size; the words of what failed otherwise.
QCoro::Task<Expected<QImage, QString>> renderItem(QPointer<QQuickItem> item, double pixelRatio);

// Encodes the picture as PNG and writes it atomically into `folder`; the file's path.
Expected<QString, QString> writePicture(const QImage& image, const QString& folder, const QString& fileName);

// A card shared as a picture.
struct PictureShare {
  QString stem;
  double pixelRatio = 3;
  QString text;
};

// Renders the card, writes it into the private folder and hands it, typed "image/png", with
// the text to the share sheet. Stops quietly once the caller has left the screen.
QCoro::Task<Expected<void, Failure>> sharePicture(ActionScope scope, QPointer<QQuickItem> card, PictureShare picture);

}  // namespace pylo
