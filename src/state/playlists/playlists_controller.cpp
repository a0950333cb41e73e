#include "state/playlists/playlists_controller.h"

#include "core/stores/library_settings.h"
#include "core/util/timer_source.h"
#include "state/playlists/playlist_store.h"

namespace pylo {

PlaylistsController::PlaylistsController(PlaylistStore& store, LibrarySettings& settings, TimerSource* timers,
                                         QObject* parent)
    : QObject(parent), store_(store), settings_(settings), timers_(timers ? *timers : TimerSource::system()) {}

PlaylistsController::~PlaylistsController() = default;

std::optional<Playlist> PlaylistsController::byId(qint64) const { return std::nullopt; }
QSet<QString> PlaylistsController::allEntryIds() const { return {}; }
Playlist PlaylistsController::create(const QString&) { return {}; }
Playlist PlaylistsController::createWithTracks(const QString&, const QStringList&, const MissingSongMap&) { return {}; }
Playlist PlaylistsController::createFromQueue(const TrackList&) { return {}; }
Playlist PlaylistsController::restore(qint64, const QString&, const QStringList&) { return {}; }
void PlaylistsController::rename(qint64, const QString&) {}
void PlaylistsController::remove(qint64) {}
void PlaylistsController::addTrack(qint64, const QString&) {}
void PlaylistsController::appendTracks(qint64, const QStringList&) {}
void PlaylistsController::toggleTrack(qint64, const QString&) {}
void PlaylistsController::removeTracks(qint64, const QSet<QString>&) {}
void PlaylistsController::removeTrackAt(qint64, int) {}
void PlaylistsController::insertTrackAt(qint64, int, const QString&) {}
void PlaylistsController::insertTracksAt(qint64, const QList<std::pair<int, QString>>&) {}
int PlaylistsController::removeDuplicates(qint64) { return 0; }
void PlaylistsController::setTracks(qint64, const QStringList&) {}
void PlaylistsController::setDescription(qint64, const QString&) {}
void PlaylistsController::setFolder(qint64, const std::optional<QString>&) {}
void PlaylistsController::setCover(qint64, const std::optional<QString>&) {}
QStringList PlaylistsController::folders() const { return {}; }
PlaylistList PlaylistsController::inFolder(const std::optional<QString>&) const { return {}; }
QStringList PlaylistsController::collapsedFolders() const { return {}; }
bool PlaylistsController::isCollapsed(const QString&) const { return false; }
void PlaylistsController::toggleFolder(const QString&) {}
void PlaylistsController::renameFolder(const QString&, const QString&) {}
void PlaylistsController::deleteFolder(const QString&) {}
std::optional<MissingSong> PlaylistsController::missingFor(const QString&) const { return std::nullopt; }
MissingSongMap PlaylistsController::placeholders() const { return {}; }
QStringList PlaylistsController::placeholdersIn(qint64) const { return {}; }
QStringList PlaylistsController::toCheckIn(qint64, const std::function<bool(const QString&)>&) const { return {}; }
QHash<qint64, int> PlaylistsController::fillPlaceholders(const PlaceholderFills&) { return {}; }
ChosenFills PlaylistsController::fillChosen(const PlaceholderFills&) { return {}; }
void PlaylistsController::leaveMissing(const QString&) {}
void PlaylistsController::attachDeezer(const QString&, const CatalogueMatch&) {}
int PlaylistsController::updateMissing(const MissingSongMap&) { return 0; }
void PlaylistsController::flush() {}
void PlaylistsController::dispose() {}

}  // namespace pylo
