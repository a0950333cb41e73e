#include "ui/folders/folders_screen_state.h"

#include <algorithm>

#include "core/system/folder_chooser.h"
#include "l10n/messages.h"
#include "state/library/library_controller.h"
#include "state/library/music_folders_controller.h"
#include "state/settings/settings_controller.h"
#include "ui/kit/kit_measures.h"

namespace pylo {

using namespace Qt::StringLiterals;

FoldersScreenState::FoldersScreenState(MusicFoldersController& folders, SettingsController& settings,
                                       LibraryController& library, FolderChooser* chooser, Toast toast,
                                       QObject* parent)
    : QObject(parent),
      folders_(folders),
      settings_(settings),
      library_(library),
      chooser_(chooser),
      toast_(std::move(toast)) {
  connect(&folders_, &MusicFoldersController::changed, this, &FoldersScreenState::foldersChanged);
  connect(&settings_, &SettingsController::changed, this, &FoldersScreenState::settingsChanged);
  connect(&library_, &LibraryController::changed, this, &FoldersScreenState::libraryChanged);
  readGroups();
}

QStringList FoldersScreenState::folders() const { return folders_.musicFolders(); }

bool FoldersScreenState::hideNonMusic() const { return settings_.hideNonMusic().value_or(false); }

bool FoldersScreenState::scanning() const { return library_.status() == LibraryStatus::scanning; }

qreal FoldersScreenState::scanFraction() const {
  return busyFractionOf(library_.progressDone(), library_.progressTotal()).value_or(-1);
}

QString FoldersScreenState::scanLabel() const { return library_.scanStatusLabel(); }

QVariantList FoldersScreenState::hiddenAreas() const {
  const L& l = L::of();
  QVariantList rows;
  rows.reserve(groups_.size());
  for (const NonMusicGroup& group : groups_) {
    const bool expandable = group.folders.size() >= 2;
    const QString name = group.area.name();
    QVariantList folderRows;
    if (expandable) {
      for (const QString& folder : group.folders)
        folderRows.append(QVariantMap{{u"name"_s, group.nameOf(folder)},
                                      {u"count"_s, l.countSongs(group.songsByFolder.value(folder))}});
    }
    rows.append(QVariantMap{
        {u"name"_s, name},
        {u"detail"_s, expandable ? l.fdFolderCount(group.folders.size()) + u" · "_s + group.area.path : group.area.path},
        {u"count"_s, l.countSongs(group.songs)},
        {u"expandable"_s, expandable},
        {u"expanded"_s, expandable && expanded_.contains(group.area)},
        {u"eachFolderLabel"_s, l.fdEachFolderIn(name)},
        {u"folders"_s, folderRows},
    });
  }
  return rows;
}

QCoro::Task<> FoldersScreenState::add() {
  // The page may close while the chooser is up; only what outlives it is used after the wait.
  FolderChooser* chooser = chooser_;
  MusicFoldersController& folders = folders_;
  if (!chooser) co_return;
  const QString chosen = co_await chooser->chooseFolder();
  if (chosen.isEmpty()) co_return;
  co_await folders.addChosen(chosen);
}

QCoro::Task<> FoldersScreenState::remove(QString path) { return folders_.removeMusicFolder(std::move(path)); }

QCoro::Task<> FoldersScreenState::toggleHideNonMusic() {
  LibraryController& library = library_;
  auto stored = settings_.setHideNonMusic(!hideNonMusic());
  library.refreshFolderFilter();
  co_await std::move(stored);
}

QCoro::Task<> FoldersScreenState::bringBackArea(int area) {
  if (area < 0 || area >= groups_.size()) return []() -> QCoro::Task<> { co_return; }();
  const NonMusicGroup& group = groups_.at(area);
  return bringBack(group.area.path, group.area.name(), false);
}

QCoro::Task<> FoldersScreenState::bringBackFolder(int area, int folder) {
  if (area < 0 || area >= groups_.size() || folder < 0 || folder >= groups_.at(area).folders.size())
    return []() -> QCoro::Task<> { co_return; }();
  const NonMusicGroup& group = groups_.at(area);
  const QString path = group.folders.at(folder);
  return bringBack(path, group.nameOf(path), true);
}

QCoro::Task<> FoldersScreenState::bringBack(QString path, QString name, bool alone) {
  LibraryController& library = library_;
  const Toast toast = toast_;
  auto stored = alone ? settings_.showNonMusicFolder(path) : settings_.showNonMusic(path);
  library.refreshFolderFilter();
  if (toast) toast(L::of().fdShownAgain(name));
  co_await std::move(stored);
}

void FoldersScreenState::addFolder() { QCoro::Task<> adding = add(); }

void FoldersScreenState::removeFolder(const QString& path) { QCoro::Task<> removing = remove(path); }

void FoldersScreenState::switchHideNonMusic() { QCoro::Task<> switching = toggleHideNonMusic(); }

void FoldersScreenState::showArea(int area) { QCoro::Task<> showing = bringBackArea(area); }

void FoldersScreenState::showFolder(int area, int folder) { QCoro::Task<> showing = bringBackFolder(area, folder); }

void FoldersScreenState::toggleExpanded(int area) {
  if (area < 0 || area >= groups_.size()) return;
  const NonMusicArea& key = groups_.at(area).area;
  if (!expanded_.removeOne(key)) expanded_.append(key);
  emit hiddenAreasChanged();
}

void FoldersScreenState::catalogueReplaced() {
  emit scanChanged();
  emit hiddenAreasChanged();
}

void FoldersScreenState::libraryChanged() {
  emit scanChanged();
  // Progress ticks leave the songs as they were: the groups are only read again when they moved.
  if (library_.revision() != groupsRevision_) readGroups();
}

void FoldersScreenState::settingsChanged() {
  emit foldersChanged();
  readGroups();
}

void FoldersScreenState::readGroups() {
  groupsRevision_ = library_.revision();
  QList<NonMusicGroup> groups = library_.nonMusic().hideOn() ? library_.nonMusicGroups() : QList<NonMusicGroup>{};
  expanded_.removeIf([&groups](const NonMusicArea& area) {
    return std::none_of(groups.begin(), groups.end(), [&area](const NonMusicGroup& group) { return group.area == area; });
  });
  groups_ = std::move(groups);
  emit hiddenAreasChanged();
}

}  // namespace pylo
