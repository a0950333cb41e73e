#include "ui/actions/track_files.h"

#include "core/system/file_reveal.h"
#include "state/wiring/app_services.h"
#include "ui/actions/track_actions.h"
#include "ui/kit/engine_objects.h"

namespace pylo {

QCoro::Task<MediaOpsResult<QString>> MediaOpsFiles::filePathOf(TrackPtr track) {
  return ops_.filePathOf(std::move(track));
}

QCoro::Task<bool> MediaOpsFiles::canTrash() { return ops_.canTrash(); }

QCoro::Task<TrashResult> MediaOpsFiles::trashTracks(TrackList tracks) { return ops_.trashTracks(std::move(tracks)); }

QCoro::Task<MediaOpsResult<bool>> MediaOpsFiles::deleteTracks(TrackList tracks) {
  return ops_.deleteTracks(std::move(tracks));
}

QCoro::Task<MediaOpsResult<void>> MediaOpsFiles::moveToDirectory(TrackList tracks, QString folder) {
  return ops_.moveToDirectory(std::move(tracks), std::move(folder));
}

QCoro::Task<bool> MediaOpsFiles::ensureWriteAccess(TrackList tracks) {
  return ops_.ensureWriteAccess(std::move(tracks));
}

QCoro::Task<MediaOpsResult<QSet<TagField>>> MediaOpsFiles::writeTags(TrackPtr track, TagEdit edit) {
  return ops_.writeTags(std::move(track), std::move(edit));
}

QCoro::Task<std::optional<StoredTags>> MediaOpsFiles::readStoredTags(TrackPtr track, int deadlineMs) {
  return ops_.readStoredTags(std::move(track), deadlineMs);
}

QCoro::Task<> MediaOpsFiles::reveal(QString path, bool preferPortal) {
  co_await revealOnLinux(std::move(path), preferPortal);
}

namespace {

// A file service the engine was given lives longer than the engine; this one does not own it.
struct Borrowed {
  void operator()(TrackFiles*) const {}
};

}  // namespace

std::shared_ptr<TrackFiles> trackFilesOf(const ActionScope& scope) {
  if (TrackFiles* given = EngineObjects::find<TrackFiles>(scope.engine.data()))
    return std::shared_ptr<TrackFiles>(given, Borrowed{});
  if (!scope.services) return nullptr;
  return std::make_shared<MediaOpsFiles>(scope.services->mediaOps());
}

}  // namespace pylo
