#include "data/media/media_ops.h"

namespace pylo {

MediaOps::MediaOps(const MediaSourceRegistry& registry, QString supportFolder)
    : registry_(registry), supportFolder_(std::move(supportFolder)) {}

QCoro::Task<MediaOpsResult<QString>> MediaOps::filePathOf(TrackPtr) const {
  co_return Unexpected(MediaOpsFailure{});
}

QCoro::Task<MediaOpsResult<QUrl>> MediaOps::playableUriOf(TrackPtr) const { co_return Unexpected(MediaOpsFailure{}); }

TrackActionSet MediaOps::actionsFor(const Track& track) const { return registry_.actionsFor(track); }

bool MediaOps::canEditTags(const Track&) { return false; }

bool MediaOps::fieldSupported(const Track&, TagField) { return false; }

QCoro::Task<MediaOpsResult<void>> MediaOps::moveToDirectory(TrackList, QString) {
  co_return Unexpected(MediaOpsFailure{});
}

QCoro::Task<MediaOpsResult<bool>> MediaOps::deleteTracks(TrackList) { co_return Unexpected(MediaOpsFailure{}); }

QCoro::Task<bool> MediaOps::canTrash() const { co_return false; }

QCoro::Task<TrashResult> MediaOps::trashTracks(TrackList tracks) { co_return TrashResult{false, tracks}; }

QCoro::Task<bool> MediaOps::ensureWriteAccess(TrackList) const { co_return false; }

QCoro::Task<MediaOpsResult<QSet<TagField>>> MediaOps::writeTags(TrackPtr, TagEdit) {
  co_return Unexpected(MediaOpsFailure{});
}

QCoro::Task<std::optional<StoredTags>> MediaOps::readStoredTags(TrackPtr, int) const { co_return std::nullopt; }

}  // namespace pylo
