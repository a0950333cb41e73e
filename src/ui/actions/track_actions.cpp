#include "ui/actions/track_actions.h"

#include <QDebug>
#include <QMimeDatabase>

#include "core/startup/host.h"
#include "core/system/folder_chooser.h"
#include "data/library/local_media_source.h"
#include "data/podcasts/podcast_source.h"
#include "l10n/messages.h"
#include "playback/player_controller.h"
#include "state/library/library_controller.h"
#include "state/podcasts/podcasts_controller.h"
#include "state/wiring/app_services.h"
#include "state/wiring/podcasts_wiring.h"
#include "ui/actions/action_prompts.h"
#include "ui/actions/share_out.h"
#include "ui/actions/track_files.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_dialogs.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

// The subject of a question about songs: one song's title in curly quotes, else the count.
QString subjectOf(const TrackList& tracks) {
  if (tracks.size() == 1) return u"\u201C"_s + tracks.first()->title + u"\u201D"_s;
  return L::of().countSongs(tracks.size());
}

QSet<QString> idsOf(const TrackList& tracks) {
  QSet<QString> ids;
  for (const TrackPtr& track : tracks) ids.insert(track->id);
  return ids;
}

// The web address a song's reference carries: all of it, or what follows its first "|http".
QString webLinkOf(const QString& ref) {
  if (ref.startsWith(u"http"_s)) return ref;
  const qsizetype at = ref.indexOf(u"|http"_s);
  return at < 0 ? QString() : ref.mid(at + 1);
}

QString titleAndArtist(const Track& track) { return track.title + u" \u2014 "_s + track.displayArtist(); }

// What sharing a song that is not a file here hands on: its link on a line of its own, or the
// shared-from line.
QString sharedText(const Track& track) {
  const QString link = webLinkOf(track.ref);
  if (!link.isEmpty()) return titleAndArtist(track) + u'\n' + link;
  return L::of().icuSharedFromPylo(track.title, track.displayArtist());
}

// An episode hands on its own link, else its show's, on a line under its title.
QCoro::Task<QString> episodeText(AppServices& services, TrackPtr track) {
  PodcastsWiring* podcasts = PodcastsWiring::of(services.sources());
  QString link;
  if (podcasts && podcasts->podcasts) link = co_await podcasts->podcasts->shareLinkFor(track->ref);
  if (link.isEmpty()) co_return titleAndArtist(*track);
  co_return track->title + u'\n' + link;
}

Failure failureOf(const MediaOpsFailure& failure) { return Failure{u"MediaOpsFailure"_s, QString(), failure.message}; }

// The songs whose source lets their files be deleted, in order.
TrackList deletableOf(const MediaSourceRegistry& sources, const TrackList& tracks) {
  TrackList deletable;
  for (const TrackPtr& track : tracks)
    if (sources.actionsFor(*track).contains(TrackAction::deleteFile)) deletable.append(track);
  return deletable;
}

// Trash or delete for good: true for the trash, none when the user backed out.
QCoro::Task<std::optional<bool>> askDelete(ActionScope scope, bool canTrash, int count, QString subject) {
  const L& l = L::of();
  const QString title = l.cmnDeleteWhat(subject);
  if (canTrash) {
    // The desktop trash keeps files until it is emptied, as the Mac's does.
    const QVariantList actions{
        QVariantMap{{u"icon"_s, u"\u267B"_s}, {u"label"_s, l.cmnMoveToTrash()}, {u"value"_s, u"trash"_s},
                    {u"detail"_s, l.taRecoverableMac()}},
        QVariantMap{{u"icon"_s, u"\u2297"_s}, {u"label"_s, l.cmnDeletePermanently()}, {u"value"_s, u"permanent"_s},
                    {u"detail"_s, l.cmnGoneStraightAway()}, {u"destructive"_s, true}}};
    const std::optional<QVariant> kind =
        co_await askActionSheet(kitDialogsOf(scope), actions, title, l.taLeaveLibrary(count));
    if (!kind) co_return std::nullopt;
    co_return kind->toString() == u"trash"_s;
  }
  const std::optional<QVariant> confirmed =
      co_await askChoice(kitDialogsOf(scope), l.commonDelete(), l.taRemovesFiles(count), title, true);
  if (!confirmed || !confirmed->toBool()) co_return std::nullopt;
  co_return false;
}

// The files that would not go to the trash: delete them for good instead?
QCoro::Task<bool> askDeleteUntrashed(ActionScope scope, int count) {
  const L& l = L::of();
  const QString body = hostOf(scope).os == HostOs::macos ? l.taNoTrashBodyMac(count) : l.taNoTrashBodyDesktop(count);
  const std::optional<QVariant> confirmed =
      co_await askChoice(kitDialogsOf(scope), l.cmnDeletePermanently(), body, l.taNoTrashTitle(count), true);
  co_return confirmed && confirmed->toBool();
}

// Deletes or trashes the files; the songs whose files went leave the queue and the library,
// and the library is read again.
QCoro::Task<MediaOpsResult<bool>> removeFiles(ActionScope scope, std::shared_ptr<TrackFiles> files, TrackList deletable,
                                              bool trash) {
  TrackList removed;
  if (trash) {
    const TrashResult trashed = co_await files->trashTracks(deletable);
    const QSet<QString> kept = idsOf(trashed.notTrashed);
    for (const TrackPtr& track : deletable)
      if (!kept.contains(track->id)) removed.append(track);
    if (!trashed.notTrashed.isEmpty() && scope.shown() && co_await askDeleteUntrashed(scope, trashed.notTrashed.size())) {
      const MediaOpsResult<bool> deleted = co_await files->deleteTracks(trashed.notTrashed);
      if (!deleted) co_return Unexpected(deleted.error());
      if (*deleted) removed.append(trashed.notTrashed);
    }
  } else {
    const MediaOpsResult<bool> deleted = co_await files->deleteTracks(deletable);
    if (!deleted) co_return Unexpected(deleted.error());
    if (*deleted) removed = deletable;
  }
  if (removed.isEmpty() || !scope.services) co_return false;
  AppServices& services = *scope.services;
  co_await services.player().removeTracksByIds(idsOf(removed));
  services.library().forget(removed);
  co_await services.library().rescan();
  co_return true;
}

QCoro::Task<MediaOpsResult<bool>> moveFiles(AppServices* services, std::shared_ptr<TrackFiles> files, TrackList tracks,
                                            QString folder) {
  const MediaOpsResult<void> moved = co_await files->moveToDirectory(tracks, folder);
  if (!moved) co_return Unexpected(moved.error());
  if (!services) co_return true;
  co_await services->player().removeTracksByIds(idsOf(tracks));
  co_await services->library().rescan();
  co_return true;
}

}  // namespace

QCoro::Task<bool> TrackActions::shareTrack(ActionScope scope, TrackPtr track) {
  std::shared_ptr<TrackFiles> files = trackFilesOf(scope);
  if (!track || !files) co_return false;
  ShareRequest request;
  if (LocalMediaSource::isDeviceFile(*track)) {
    const MediaOpsResult<QString> path = co_await files->filePathOf(track);
    if (!path) {
      if (!scope.shown()) co_return false;
      if (KitDialogs* dialogs = kitDialogsOf(scope))
        dialogs->failure(L::of().errShareSong(), failureOf(path.error()), std::nullopt, QVariant(track->id), QString(),
                         [scope, track] { shareTrack(scope, track); });
      co_return false;
    }
    request.files.append(ShareFile{*path, QMimeDatabase().mimeTypeForFile(*path).name()});
    request.text = titleAndArtist(*track);
  } else if (PodcastSource::isPodcast(track.get())) {
    request.text = co_await episodeText(*scope.services, track);
    if (!scope.shown()) co_return false;
  } else {
    request.text = sharedText(*track);
  }
  const Expected<ShareResult, Failure> shared = co_await shareOut(scope, request);
  if (!shared) {
    if (!scope.shown()) co_return false;
    if (KitDialogs* dialogs = kitDialogsOf(scope))
      dialogs->failure(L::of().errShareSong(), shared.error(), std::nullopt, QVariant(track->id), QString(),
                       [scope, track] { shareTrack(scope, track); });
    co_return false;
  }
  co_return shared->status == ShareStatus::success && scope.shown();
}

QCoro::Task<bool> TrackActions::deleteTracks(ActionScope scope, TrackList tracks) {
  if (!scope.shown()) co_return false;
  const TrackList deletable = deletableOf(scope.services->sources(), tracks);
  if (deletable.isEmpty()) {
    toastIn(scope, L::of().toastNothingToDelete());
    co_return false;
  }
  std::shared_ptr<TrackFiles> files = trackFilesOf(scope);
  const bool canTrash = co_await files->canTrash();
  if (!scope.shown()) co_return false;
  const std::optional<bool> trash = co_await askDelete(scope, canTrash, int(deletable.size()), subjectOf(deletable));
  if (!trash) co_return false;
  Operation removing = [scope, files, deletable, toTrash = *trash] {
    return removeFiles(scope, files, deletable, toTrash);
  };
  if (!scope.shown()) co_return co_await unattended(std::move(removing));
  co_return co_await runOk(scope, std::move(removing), L::of().errTitleDelete(), deletable);
}

QCoro::Task<bool> TrackActions::trashCopies(ActionScope scope, TrackList tracks) {
  if (!scope.shown()) co_return false;
  const TrackList deletable = deletableOf(scope.services->sources(), tracks);
  if (deletable.isEmpty()) {
    toastIn(scope, L::of().toastNothingToDelete());
    co_return false;
  }
  std::shared_ptr<TrackFiles> files = trackFilesOf(scope);
  if (!co_await files->canTrash()) co_return co_await deleteTracks(scope, deletable);
  if (!scope.shown()) co_return false;
  const L& l = L::of();
  const std::optional<QVariant> confirmed = co_await askChoice(
      kitDialogsOf(scope), l.cmnMoveToTrash(), l.taLeaveLibrary(int(deletable.size())),
      l.cmnDeleteWhat(subjectOf(deletable)), true);
  if (!confirmed || !confirmed->toBool()) co_return false;
  Operation removing = [scope, files, deletable] { return removeFiles(scope, files, deletable, true); };
  if (!scope.shown()) co_return co_await unattended(std::move(removing));
  co_return co_await runOk(scope, std::move(removing), L::of().errTitleDelete(), deletable);
}

QCoro::Task<bool> TrackActions::moveToFolder(ActionScope scope, TrackList tracks) {
  if (!scope.shown() || tracks.isEmpty()) co_return false;
  const L& l = L::of();
  if (!hostOf(scope).moveFiles) {
    if (KitDialogs* dialogs = kitDialogsOf(scope))
      dialogs->error(l.errTitleCantMove(), l.toastMovingAndroidOnly(), std::nullopt, std::nullopt, QVariant(),
                     QString(), {}, {});
    co_return false;
  }
  FolderChooser* chooser = EngineObjects::find<FolderChooser>(scope.engine.data());
  if (!chooser) {
    qDebug().noquote() << u"Pylo: could not move the files (no folder chooser)"_s;
    co_return false;
  }
  const QString folder = co_await chooser->chooseFolder();
  if (folder.isEmpty() || !scope.shown()) co_return false;
  Operation moving = [services = scope.services, files = trackFilesOf(scope), tracks, folder] {
    return moveFiles(services, files, tracks, folder);
  };
  co_return co_await runOk(scope, std::move(moving), l.errTitleMove(), tracks);
}

QCoro::Task<> TrackActions::revealFile(ActionScope scope, TrackPtr track) {
  const Host& host = hostOf(scope);
  std::shared_ptr<TrackFiles> files = trackFilesOf(scope);
  if (!track || !files || !host.revealFiles) co_return;
  const MediaOpsResult<QString> path = co_await files->filePathOf(track);
  if (!path) {
    qDebug().noquote() << u"Pylo: could not show the file (MediaOpsFailure)"_s;
    co_return;
  }
  co_await files->reveal(*path, host.installKind == InstallKind::flatpak);
}

}  // namespace pylo
