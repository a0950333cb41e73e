#include "ui/shell/music_drop.h"

#include <QPointer>

#include "core/startup/host.h"
#include "l10n/messages.h"
#include "playback/player_controller.h"
#include "state/library/library_controller.h"
#include "state/library/music_folders_controller.h"
#include "state/wiring/app_services.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/toast_queue.h"
#include "ui/queue/queue_drop.h"
#include "ui/shell/drop_zone.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

QString withSkipped(QString text, int skipped) {
  if (skipped > 0) text += u" \u00b7 "_s + L::of().dropSkipped(skipped);
  return text;
}

QList<OpenedAudio> openedOf(const QStringList& files) {
  QList<OpenedAudio> opened;
  for (const QString& file : files)
    opened.append({QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded), basenameOf(file), file});
  return opened;
}

}  // namespace

QString MusicDrop::hint() const { return L::of().dropHere(); }
QString MusicDrop::playNowLabel() const { return L::of().dropPlayNow(); }
QString MusicDrop::addToQueueLabel() const { return L::of().commonAddToQueue(); }

QString addFoldersLabelFor(const DroppedMusic& drop) {
  return drop.parents.isEmpty() ? QString() : L::of().dropAddFolders(drop.parents.size());
}

QString MusicDrop::addFoldersLabel() const { return addFoldersLabelFor(waiting_); }

void MusicDrop::bind(AppServices& services, QQmlEngine& engine) {
  ToastQueue* toasts = EngineObjects::find<ToastQueue>(&engine);
  if (!toasts) return;
  bindTo(services.musicFolders(), services.player(), services.library(), *toasts);
}

void MusicDrop::bindTo(MusicFoldersController& folders, PlayerController& player, LibraryController& library,
                       ToastQueue& toasts) {
  folders_ = &folders;
  player_ = &player;
  library_ = &library;
  toasts_ = &toasts;
}

void MusicDrop::setHintShown(bool shown) {
  if (shown == hintShown_) return;
  hintShown_ = shown;
  emit hintShownChanged();
}

void MusicDrop::hover(qreal x, qreal y) { setHintShown(DropZone::hover(window(), QPointF(x, y)) == nullptr); }

void MusicDrop::leave() {
  DropZone::hover(window(), std::nullopt);
  setHintShown(false);
}

void MusicDrop::take(const QList<QUrl>& urls, qreal x, qreal y) {
  // The zone is taken before the hints go.
  const QPointer<DropZone> zone = x >= 0 && y >= 0 ? DropZone::zoneAt(window(), QPointF(x, y)) : nullptr;
  leave();
  QStringList paths;
  int outside = 0;
  for (const QUrl& url : urls) {
    if (url.isLocalFile()) {
      paths.append(url.toLocalFile());
    } else {
      ++outside;
    }
  }
  DroppedMusic drop = resolveDrop(paths);
  drop.skipped += outside;
  QCoro::Task<> taking = takeDrop(std::move(drop), zone);
}

QCoro::Task<> MusicDrop::takeDrop(DroppedMusic drop, QPointer<DropZone> zone) {
  const bool toZone = !zone.isNull();
  if (!folders_ || !toasts_) co_return;
  if (drop.isEmpty()) {
    toasts_->show(L::of().dropNothing());
    co_return;
  }
  const QPointer<MusicDrop> self(this);
  if (!drop.folders.isEmpty()) {
    co_await addDroppedFolders(drop.folders, drop.skipped);
    if (!self) co_return;
  }
  if (drop.files.isEmpty()) co_return;
  if (toZone) {
    if (zone) emit zone->dropped(drop.files, drop.skipped);
    co_return;
  }
  waiting_ = std::move(drop);
  emit choiceChanged();
  emit askAboutFiles();
}

TrackList MusicDrop::waitingTracks() const {
  return tracksForDroppedFiles(openedOf(waiting_.files), library_->sortedSongs(), processHost().pathKeys);
}

void MusicDrop::playNow() {
  if (!player_ || waiting_.files.isEmpty()) return;
  QCoro::Task<> playing = player_->playFromTracks(waitingTracks(), 0);
  reportSkipped();
}

void MusicDrop::addToQueue() {
  if (!player_ || waiting_.files.isEmpty() || !toasts_) return;
  QCoro::Task<> queueing = queueDroppedFiles(*player_, *toasts_, waitingTracks(), waiting_.skipped);
  waiting_ = {};
}

void MusicDrop::addFolders() {
  if (waiting_.parents.isEmpty()) return;
  const DroppedMusic drop = std::exchange(waiting_, {});
  QCoro::Task<> adding = addDroppedFolders(drop.parents, drop.skipped);
}

void MusicDrop::dismissed() { reportSkipped(); }

void MusicDrop::reportSkipped() {
  const DroppedMusic drop = std::exchange(waiting_, {});
  // The folders' toast carried the count already.
  if (drop.folders.isEmpty() && drop.skipped > 0 && toasts_) toasts_->show(L::of().dropSkipped(drop.skipped));
}

QCoro::Task<> MusicDrop::addDroppedFolders(QStringList folders, int skipped) {
  MusicFoldersController* controller = folders_;
  QStringList added;
  for (const QString& folder : folders) {
    const AddFolderResult result = co_await controller->addChosen(folder);
    if (result.outcome == AddFolderOutcome::added) added.append(folder);
  }
  if (added.isEmpty()) {
    QCoro::Task<> rescanning = library_->rescan();
  }
  if (!toasts_) co_return;
  const QString text = withSkipped(L::of().dropAdded(added.size()), skipped);
  if (added.isEmpty()) {
    toasts_->show(text);
    co_return;
  }
  toasts_->show(
      text,
      [controller, added] {
        for (const QString& folder : added) QCoro::Task<> removing = controller->removeMusicFolder(folder);
      },
      L::of().commonUndo());
}

}  // namespace pylo
