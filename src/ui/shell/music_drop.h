#pragma once

#include <QPointer>
#include <QUrl>
#include <qqmlintegration.h>

#include <qcoro/qcorotask.h>

#include "data/library/dropped_music.h"
#include "domain/library/track.h"
#include "ui/queue/services_item.h"

namespace pylo {

class DropZone;
class MusicFoldersController;
class PlayerController;
class LibraryController;
class ToastQueue;

// The drop menu's entry that adds the files' folders ("Add the folder to your music"); empty
// when the files have no folder to add, so that no "0 folders" is ever offered.
QString addFoldersLabelFor(const DroppedMusic& drop);

// The window as one drop target for files and folders from the file manager: folders join
// the music folders (with an Undo), audio files wait for the user's choice in the drop menu:
// play now, add to the queue, or add their folders (offered only when there are some).
class MusicDrop : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString hint READ hint CONSTANT)
  Q_PROPERTY(QString playNowLabel READ playNowLabel NOTIFY choiceChanged)
  Q_PROPERTY(QString addToQueueLabel READ addToQueueLabel NOTIFY choiceChanged)
  // Empty when the files have no folder to add.
  Q_PROPERTY(QString addFoldersLabel READ addFoldersLabel NOTIFY choiceChanged)
  // The window-wide hint shows: something is dragged over the window and no zone is under it.
  Q_PROPERTY(bool hintShown READ hintShown NOTIFY hintShownChanged)
 public:
  explicit MusicDrop(QQuickItem* parent = nullptr) : ServicesItem(parent) {}

  QString hint() const;
  QString playNowLabel() const;
  QString addToQueueLabel() const;
  QString addFoldersLabel() const;
  bool hintShown() const { return hintShown_; }

  // A drag over the window at this point of it (scene coordinates), or off it.
  Q_INVOKABLE void hover(qreal x, qreal y);
  Q_INVOKABLE void leave();
  // The dropped items, in order, at this point of the window: a drop zone there takes the
  // audio files once the folders are added; elsewhere `askAboutFiles` asks about them.
  Q_INVOKABLE void take(const QList<QUrl>& urls, qreal x = -1, qreal y = -1);
  Q_INVOKABLE void playNow();
  Q_INVOKABLE void addToQueue();
  Q_INVOKABLE void addFolders();
  // The menu closed without a choice.
  Q_INVOKABLE void dismissed();

  // The parts, for the tests.
  void bindTo(MusicFoldersController& folders, PlayerController& player, LibraryController& library,
              ToastQueue& toasts);
  QCoro::Task<> takeDrop(DroppedMusic drop, QPointer<DropZone> zone = {});

 signals:
  void choiceChanged();
  void hintShownChanged();
  void askAboutFiles();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  QCoro::Task<> addDroppedFolders(QStringList folders, int skipped);
  TrackList waitingTracks() const;
  void reportSkipped();
  void setHintShown(bool shown);

  MusicFoldersController* folders_ = nullptr;
  PlayerController* player_ = nullptr;
  LibraryController* library_ = nullptr;
  QPointer<ToastQueue> toasts_;
  DroppedMusic waiting_;
  bool hintShown_ = false;
};

}  // namespace pylo
