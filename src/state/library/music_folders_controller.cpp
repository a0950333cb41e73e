#include "state/library/music_folders_controller.h"

#include <QDebug>
#include <QFileInfo>
#include <chrono>

#include "core/async/workers.h"
#include "core/stores/settings_store.h"
#include "data/library/music_folder_paths.h"

namespace pylo {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// How long the host gets to give up a folder grant.
constexpr auto kReleaseLimit = 5s;

QString folderName(const QString& path) {
  const QString last = path.mid(path.lastIndexOf(u'/') + 1);
  return last.isEmpty() ? path : last;
}

}  // namespace

MusicFoldersController::MusicFoldersController(SettingsStore& settings, ChannelEnd* channels,
                                               std::unique_ptr<OpenMediaAccess> media, QObject* parent)
    : QObject(parent),
      settings_(settings),
      trees_(channels),
      media_(media ? std::move(media) : std::make_unique<OpenMediaAccess>()) {}

MusicFoldersController::~MusicFoldersController() = default;

QStringList MusicFoldersController::musicFolders() const { return settings_.musicFolders(); }

QCoro::Task<AddFolderResult> MusicFoldersController::addChosen(QString chosen) {
  if (chosen.isEmpty()) co_return AddFolderResult{};
  const std::optional<QString> path = cleanFolderPath(chosen);
  if (!path) co_return AddFolderResult{AddFolderOutcome::noPath, chosen, 0};
  if (!QFileInfo(*path).isDir()) co_return AddFolderResult{AddFolderOutcome::notOnDevice, folderName(*path), 0};
  QStringList list = settings_.musicFolders();
  std::optional<QString> listed;
  for (const QString& folder : list) {
    const std::optional<QString> clean = cleanFolderPath(folder);
    if (clean && sameFolder(*clean, *path)) listed = clean;
  }
  if (!listed) {
    list.append(*path);
    auto stored = settings_.setMusicFolders(list);
    co_await std::move(stored);
    emit changed();
  }
  if (rescan) {
    auto scan = rescan();
    co_await std::move(scan);
  }
  // The songs are counted under the path the library walked.
  const QString walked = listed.value_or(*path);
  co_return AddFolderResult{listed ? AddFolderOutcome::alreadyAdded : AddFolderOutcome::added, folderName(walked),
                            songsUnder(walked)};
}

QCoro::Task<> MusicFoldersController::removeMusicFolder(QString path) {
  QStringList list = settings_.musicFolders();
  list.removeAll(path);
  auto stored = settings_.setMusicFolders(list);
  co_await std::move(stored);
  emit changed();
  startRescan();
}

const QList<PickedFolder>& MusicFoldersController::folders() {
  if (!folders_) {
    QList<PickedFolder> list;
    for (const QString& text : settings_.pickedMusicFolders()) {
      if (std::optional<PickedFolder> folder = PickedFolder::fromJson(text)) list.append(*folder);
    }
    folders_ = std::move(list);
  }
  return *folders_;
}

QCoro::Task<AddFolderResult> MusicFoldersController::add() { co_return AddFolderResult{}; }

QCoro::Task<> MusicFoldersController::remove(PickedFolder folder) {
  auto released = release(std::move(folder));
  co_await std::move(released);
  if (refreshFolderFilter) refreshFolderFilter();
  if (!accessDenied || !accessDenied()) startRescan();
}

QCoro::Task<bool> MusicFoldersController::grantAccess() {
  auto asked = requestAccess();
  const MediaAccessState state = co_await std::move(asked);
  switch (state) {
    case MediaAccessState::granted:
      startRescan();
      co_return true;
    case MediaAccessState::blocked:  // this host has no settings page of the app to open
    case MediaAccessState::denied: break;
  }
  co_return false;
}

int MusicFoldersController::songsIn(const PickedFolder& folder) const { return songsUnder(folder.path); }

std::optional<PickedFolder> MusicFoldersController::rootAt(const QString& path) {
  for (const PickedFolder& folder : folders()) {
    if (folder.path == path) return folder;
  }
  return std::nullopt;
}

bool MusicFoldersController::fromPicked(const QString& path) {
  for (const PickedFolder& folder : folders()) {
    if (folder.covers(path)) return true;
  }
  return false;
}

int MusicFoldersController::songsUnder(const QString& path) const {
  if (!folderCounts) return 0;
  const QString prefix = path.endsWith(u'/') ? path : path + u'/';
  int count = 0;
  const OrderedMap<int> counts = folderCounts();
  for (const QString& folder : counts.keys()) {
    if (folder == path || folder.startsWith(prefix)) count += counts.at(folder);
  }
  return count;
}

QCoro::Task<> MusicFoldersController::write(QList<PickedFolder> list) {
  QStringList texts;
  for (const PickedFolder& folder : list) texts.append(folder.toJson());
  folders_ = std::move(list);
  auto stored = settings_.setPickedMusicFolders(texts);
  co_await std::move(stored);
}

QCoro::Task<> MusicFoldersController::release(PickedFolder folder) {
  QList<PickedFolder> kept;
  for (const PickedFolder& picked : folders()) {
    if (picked.uri != folder.uri) kept.append(picked);
  }
  auto stored = write(std::move(kept));
  co_await std::move(stored);
  emit changed();
  auto released = releaseGrant(folder.uri);
  co_await std::move(released);
}

QCoro::Task<> MusicFoldersController::releaseGrant(QString uri) {
  auto release = trees_.release(uri);
  auto bounded = orGiveUp(std::move(release), std::chrono::milliseconds(kReleaseLimit));
  const std::optional<Expected<void, QString>> outcome = co_await std::move(bounded);
  if (!outcome) {
    qDebug().noquote() << u"Pylo: folder grant not released (timed out)"_s;
  } else if (!*outcome) {
    qDebug().noquote() << u"Pylo: folder grant not released (%1)"_s.arg(outcome->error());
  }
}

QCoro::Task<MediaAccessState> MusicFoldersController::requestAccess() {
  auto request = media_->request();
  const Expected<MediaAccessState, QString> state = co_await std::move(request);
  if (state) co_return MediaAccessState(*state);
  qDebug().noquote() << u"Pylo: permission request failed (%1)"_s.arg(state.error());
  co_return MediaAccessState::denied;
}

void MusicFoldersController::startRescan() {
  if (rescan) rescan();
}

}  // namespace pylo
