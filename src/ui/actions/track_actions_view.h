#pragma once

#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "ui/queue/services_item.h"

namespace pylo {

// The track actions as screens start them: songs named by id, the item itself the screen
// that asked (an action stops quietly once its item is gone). `finished` tells the outcome.
class TrackActionsView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
 public:
  explicit TrackActionsView(QQuickItem* parent = nullptr);
  bool ready() const { return services_ != nullptr; }

  Q_INVOKABLE void shareTrack(const QString& id);
  // The sheet of the services where the whole song can be heard.
  Q_INVOKABLE void findElsewhere(const QString& id);
  Q_INVOKABLE void deleteTracks(const QStringList& ids);
  Q_INVOKABLE void moveToFolder(const QStringList& ids);
  Q_INVOKABLE void revealFile(const QString& id);
  Q_INVOKABLE void editInfo(const QString& id);
  Q_INVOKABLE void editInfoBulk(const QStringList& ids);
  Q_INVOKABLE void changeArtwork(const QString& id);
  Q_INVOKABLE void fillDetails(const QString& id);
  Q_INVOKABLE void editTags(const QString& id);
  // `playlistId` undefined: the chooser sheet; -1: a new playlist; else that playlist.
  Q_INVOKABLE void addToPlaylist(const QStringList& ids, const QVariant& playlistId = QVariant());

 signals:
  void readyChanged();
  void finished(const QString& action, bool result);

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  AppServices* services_ = nullptr;
  QQmlEngine* engine_ = nullptr;
};

}  // namespace pylo
