#pragma once

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "domain/library/track.h"
#include "ui/queue/services_item.h"

namespace pylo {

class ToastQueue;

// What a song row needs of the services for its own song: where the song comes from (its
// badge), whether its source lets it be queued and the queueing itself, and its like.
class TrackRowReach : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString trackId READ trackId WRITE setTrackId NOTIFY trackIdChanged)
  Q_PROPERTY(QString badgeKey READ badgeKey NOTIFY trackChanged)
  Q_PROPERTY(bool canQueue READ canQueue NOTIFY trackChanged)
  Q_PROPERTY(bool liked READ liked NOTIFY likedChanged)
  Q_PROPERTY(bool known READ known NOTIFY trackChanged)

 public:
  explicit TrackRowReach(QQuickItem* parent = nullptr);

  QString trackId() const { return trackId_; }
  void setTrackId(const QString& id);
  QString badgeKey() const;
  bool canQueue() const { return canQueue_; }
  bool liked() const;
  bool known() const { return bool(track_); }

  // Adds the song to the queue and says so once it is there.
  Q_INVOKABLE void addToQueue();
  Q_INVOKABLE void toggleLike();

 signals:
  void trackIdChanged();
  void trackChanged();
  void likedChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  void lookUp();

  QString trackId_;
  AppServices* services_ = nullptr;
  QPointer<ToastQueue> toasts_;
  TrackPtr track_;
  bool canQueue_ = false;
};

}  // namespace pylo
