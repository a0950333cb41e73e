#pragma once

#include <QImage>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "core/expected.h"
#include "ui/queue/services_item.h"

namespace pylo {

// A share picture's file: the stem, "_", the time in milliseconds and ".png", in `folder`.
QString sharePicturePath(const QString& folder, const QString& stem, qint64 nowMs);
// Writes the picture as a PNG through an atomic write; the path written, or why not.
Expected<QString, QString> writeSharePicture(const QImage& picture, const QString& folder, const QString& stem,
                                             qint64 nowMs);

// The share-card sheet's export: the card's grab is written into the run's private folder and
// handed with the text to sharing. While one runs, further presses are ignored.
class ShareCardView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString stem MEMBER stem_ NOTIFY cardChanged)
  Q_PROPERTY(QString shareText MEMBER shareText_ NOTIFY cardChanged)
  Q_PROPERTY(bool exporting READ exporting NOTIFY exportingChanged)
  Q_PROPERTY(qreal pixelRatio READ pixelRatio CONSTANT)

 public:
  explicit ShareCardView(QQuickItem* parent = nullptr);

  bool exporting() const { return exporting_; }
  static qreal pixelRatio() { return 3.5; }
  // `grab` is the card's grab result (an ItemGrabResult); none or an empty picture fails.
  Q_INVOKABLE void share(QObject* grab);
  void shareImage(const QImage& picture);

 signals:
  void cardChanged();
  void exportingChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  void setExporting(bool value);

  AppServices* services_ = nullptr;
  QQmlEngine* engine_ = nullptr;
  QString stem_;
  QString shareText_;
  bool exporting_ = false;
};

}  // namespace pylo
