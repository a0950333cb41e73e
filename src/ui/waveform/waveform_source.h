#pragma once

#include <QByteArray>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "ui/queue/services_item.h"

namespace pylo {

class AppServices;

// The shape of one song for whoever draws it: what memory holds at once (so a new song clears
// the old one's bars), then what a load brings, unless the song changed meanwhile.
class WaveformSource : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString trackId READ trackId WRITE setTrackId NOTIFY trackIdChanged)
  Q_PROPERTY(QByteArray shape READ shape NOTIFY shapeChanged)
  Q_PROPERTY(bool hasShape READ hasShape NOTIFY shapeChanged)
 public:
  explicit WaveformSource(QQuickItem* parent = nullptr);

  QString trackId() const { return trackId_; }
  void setTrackId(const QString& id);
  QByteArray shape() const { return shape_; }
  bool hasShape() const { return !shape_.isEmpty(); }

 signals:
  void trackIdChanged();
  void shapeChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  void fetch();
  void show(const QByteArray& shape);

  AppServices* services_ = nullptr;
  QString trackId_;
  QByteArray shape_;
  quint64 asked_ = 0;
};

}  // namespace pylo
