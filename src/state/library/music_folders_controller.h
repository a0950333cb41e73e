#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/util/ordered_map.h"
#include "data/library/audio_file_discovery.h"
#include "data/library/folder_access.h"

namespace pylo {

class ChannelEnd;
class SettingsStore;

enum class AddFolderOutcome {
  cancelled,
  added,
  alreadyAdded,
  noMusic,
  notOnDevice,
  noPath,
  needsAccess,
  stillReading,
  readingInBackground,
  pickerFailed,
};

struct AddFolderResult {
  AddFolderOutcome outcome = AddFolderOutcome::cancelled;
  QString name;
  int count = 0;

  bool operator==(const AddFolderResult&) const = default;
};

// The user's music folders: the folders this desktop scans ("musicFolders", chosen in the
// desktop's folder dialog), the picked folders of hosts with folder grants ("pickedMusicFolders",
// empty here unless a restore filled it) and the permission to read the music.
class MusicFoldersController : public QObject {
  Q_OBJECT

 public:
  // `channels`: the application's end of the host channels (none in tests).
  explicit MusicFoldersController(SettingsStore& settings, ChannelEnd* channels = nullptr,
                                  std::unique_ptr<OpenMediaAccess> media = nullptr, QObject* parent = nullptr);
  ~MusicFoldersController() override;

  // What it asks of the library; filled by the wiring, empty by default (then nothing is
  // rescanned and no song is counted).
  std::function<QCoro::Task<>()> rescan;
  std::function<void()> refreshFolderFilter;
  // The library was refused the permission to read the music.
  std::function<bool()> accessDenied;
  // Songs per folder path.
  std::function<OrderedMap<int>()> folderCounts;

  // The folders this desktop scans, in the order they were added.
  QStringList musicFolders() const;
  // What the folder dialog chose (a path or a "file:" URL; empty when it was cancelled): adds
  // the folder unless the same folder is listed already, then rescans and counts its songs.
  QCoro::Task<AddFolderResult> addChosen(QString chosen);
  // Takes every entry equal to the path off the list and starts a rescan.
  QCoro::Task<> removeMusicFolder(QString path);

  // Picked folders
  const QList<PickedFolder>& folders();
  // Folders are chosen in the desktop's folder dialog (addChosen), never picked here.
  QCoro::Task<AddFolderResult> add();
  QCoro::Task<> remove(PickedFolder folder);
  QCoro::Task<bool> grantAccess();
  int songsIn(const PickedFolder& folder) const;
  std::optional<PickedFolder> rootAt(const QString& path);
  bool fromPicked(const QString& path);

 signals:
  void changed();

 private:
  int songsUnder(const QString& path) const;
  QCoro::Task<> write(QList<PickedFolder> list);
  QCoro::Task<> release(PickedFolder folder);
  QCoro::Task<> releaseGrant(QString uri);
  QCoro::Task<MediaAccessState> requestAccess();
  void startRescan();

  SettingsStore& settings_;
  std::optional<QList<PickedFolder>> folders_;
  ChannelFolderTrees trees_;
  std::unique_ptr<OpenMediaAccess> media_;
};

}  // namespace pylo
