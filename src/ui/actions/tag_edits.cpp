#include <QDebug>
#include <QQmlEngine>

#include "core/async/completion.h"
#include "core/async/workers.h"
#include "core/system/image_chooser.h"
#include "l10n/messages.h"
#include "playback/player_controller.h"
#include "state/library/library_controller.h"
#include "state/wiring/app_services.h"
#include "ui/actions/cover_picture.h"
#include "ui/actions/edit_sheets.h"
#include "ui/actions/tag_edit_flow.h"
#include "ui/actions/track_actions.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_dialogs.h"
#include "ui/kit/toast_queue.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr int storedTagsDeadlineMs = 2000;

KitDialogs* dialogsOf(QQmlEngine* engine) {
  if (!engine) return nullptr;
  return engine->singletonInstance<KitDialogs*>(qmlTypeId("Pylo.Ui", 1, 0, "KitDialogs"));
}

QCoro::Task<std::optional<QByteArray>> pickPicture(QPointer<QQmlEngine> engine) {
  ImageChooser* chooser = EngineObjects::find<ImageChooser>(engine);
  if (!chooser) co_return std::nullopt;
  const QString path = co_await chooser->chooseImage();
  if (path.isEmpty()) co_return std::nullopt;
  WorkerResult<std::optional<QByteArray>> read =
      co_await runOffUi([path] { return coverPictureFrom(path); }, u"cover picture"_s);
  if (!read || !*read) {
    qDebug().noquote() << u"Pylo: chosen picture not read (not an image)"_s;
    co_return std::nullopt;
  }
  co_return **read;
}

QCoro::Task<bool> writeAllowed(AppServices* services, QPointer<QQmlEngine> engine, TrackList tracks) {
  const qsizetype count = tracks.size();
  if (co_await services->mediaOps().ensureWriteAccess(std::move(tracks))) co_return true;
  if (ToastQueue* toasts = EngineObjects::find<ToastQueue>(engine)) toasts->show(L::of().taWriteRefused(count));
  co_return false;
}

// The library reads the files again even where they look unchanged; the queue then takes the
// songs as the library now has them.
QCoro::Task<> reread(AppServices* services, TrackList tracks) {
  QSet<QString> refs;
  for (const TrackPtr& track : tracks) refs.insert(track->ref);
  co_await services->library().rescan(refs);
  QHash<QString, TrackPtr> shown;
  for (const TrackPtr& track : services->library().tracks())
    for (const TrackPtr& edited : tracks)
      if (track->id == edited->id) shown.insert(track->id, track);
  PlayerController& player = services->player();
  if (!player.model().refreshTracks(shown).isEmpty()) emit player.changed();
}

void showError(QPointer<QQmlEngine> engine, const QString& title, const QString& message, const TrackList& songs) {
  KitDialogs* dialogs = dialogsOf(engine);
  if (!dialogs) return;
  std::optional<Failure> failure;
  std::optional<FailureReport> report;
  if (!songs.isEmpty()) {
    if (message.isEmpty()) failure = Failure{u"MediaOpsFailure"_s, {}, {}};
    report = FailureReport{u"bug"_s, u"trackActions"_s, title, errorCode(failure), message};
  }
  const QVariant song = songs.size() == 1 ? QVariant(songs.first()->id) : QVariant();
  dialogs->error(title, message, failure, report, song, {}, {}, {});
}

TagEditPorts portsOf(const ActionScope& scope) {
  AppServices* services = scope.services;
  QPointer<QQmlEngine> engine = scope.engine;
  TagEditPorts ports;
  ports.shown = [scope] { return scope.shown(); };
  ports.canEdit = [](const Track& track) { return MediaOps::canEditTags(track); };
  ports.fieldSupported = [](const Track& track, TagField field) { return MediaOps::fieldSupported(track, field); };
  ports.readStoredTags = [services](TrackPtr track) {
    return services->mediaOps().readStoredTags(std::move(track), storedTagsDeadlineMs);
  };
  ports.showEditSheet = [engine](EditForm form) { return showEditSheet(engine, std::move(form)); };
  ports.writeAllowed = [services, engine](TrackList tracks) { return writeAllowed(services, engine, std::move(tracks)); };
  ports.writeTags = [services](TrackPtr track, TagEdit edit) {
    return services->mediaOps().writeTags(std::move(track), std::move(edit));
  };
  ports.reread = [services](TrackList tracks) { return reread(services, std::move(tracks)); };
  ports.showError = [engine](QString title, QString message, TrackList songs) {
    showError(engine, title, message, songs);
  };
  ports.pickPicture = [engine] { return pickPicture(engine); };
  ports.cropSquare = [engine](QByteArray picture) { return showImageCropSheet(engine, std::move(picture)); };
  return ports;
}

}  // namespace

QCoro::Task<> TrackActions::editInfo(ActionScope scope, TrackPtr track) {
  if (!scope.shown() || !track) co_return;
  co_await editSongInfo(portsOf(scope), std::move(track));
}

QCoro::Task<bool> TrackActions::editInfoBulk(ActionScope scope, TrackList tracks) {
  if (!scope.shown()) co_return false;
  co_return co_await editSongsInfo(portsOf(scope), std::move(tracks));
}

QCoro::Task<> TrackActions::changeArtwork(ActionScope scope, TrackPtr track) {
  if (!scope.shown() || !track) co_return;
  co_await changeSongArtwork(portsOf(scope), std::move(track));
}

}  // namespace pylo
