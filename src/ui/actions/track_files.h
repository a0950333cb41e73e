#pragma once

#include <memory>
#include <qcoro/qcorotask.h>

#include "data/media/media_ops.h"

namespace pylo {

struct ActionScope;
class MediaOps;

// The song files as the track actions reach them: the container's MediaOps and the desktop's
// file manager in the program; a fake given to the engine in tests.
class TrackFiles {
 public:
  virtual ~TrackFiles() = default;

  virtual QCoro::Task<MediaOpsResult<QString>> filePathOf(TrackPtr track) = 0;
  virtual QCoro::Task<bool> canTrash() = 0;
  virtual QCoro::Task<TrashResult> trashTracks(TrackList tracks) = 0;
  virtual QCoro::Task<MediaOpsResult<bool>> deleteTracks(TrackList tracks) = 0;
  virtual QCoro::Task<MediaOpsResult<void>> moveToDirectory(TrackList tracks, QString folder) = 0;
  virtual QCoro::Task<bool> ensureWriteAccess(TrackList tracks) = 0;
  virtual QCoro::Task<MediaOpsResult<QSet<TagField>>> writeTags(TrackPtr track, TagEdit edit) = 0;
  virtual QCoro::Task<std::optional<StoredTags>> readStoredTags(TrackPtr track, int deadlineMs) = 0;
  // Shows the file in the desktop's file manager; never fails (failures are logged).
  virtual QCoro::Task<> reveal(QString path, bool preferPortal) = 0;
};

// The file service over MediaOps.
class MediaOpsFiles : public TrackFiles {
 public:
  explicit MediaOpsFiles(MediaOps& ops) : ops_(ops) {}

  QCoro::Task<MediaOpsResult<QString>> filePathOf(TrackPtr track) override;
  QCoro::Task<bool> canTrash() override;
  QCoro::Task<TrashResult> trashTracks(TrackList tracks) override;
  QCoro::Task<MediaOpsResult<bool>> deleteTracks(TrackList tracks) override;
  QCoro::Task<MediaOpsResult<void>> moveToDirectory(TrackList tracks, QString folder) override;
  QCoro::Task<bool> ensureWriteAccess(TrackList tracks) override;
  QCoro::Task<MediaOpsResult<QSet<TagField>>> writeTags(TrackPtr track, TagEdit edit) override;
  QCoro::Task<std::optional<StoredTags>> readStoredTags(TrackPtr track, int deadlineMs) override;
  QCoro::Task<> reveal(QString path, bool preferPortal) override;

 private:
  MediaOps& ops_;
};

// The files the scope's engine was given, else MediaOps of the scope's container; none
// without either.
std::shared_ptr<TrackFiles> trackFilesOf(const ActionScope& scope);

}  // namespace pylo
