#include <QDebug>

#include "core/async/workers.h"
#include "core/system/image_chooser.h"
#include "l10n/messages.h"
#include "state/wiring/app_services.h"
#include "ui/actions/action_prompts.h"
#include "ui/actions/cover_picture.h"
#include "ui/actions/edit_sheets.h"
#include "ui/actions/tag_edit_flow.h"
#include "ui/actions/track_actions.h"
#include "ui/actions/track_files.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_dialogs.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr int storedTagsDeadlineMs = 2000;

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

QCoro::Task<std::optional<StoredTags>> noStoredTags() { co_return std::nullopt; }

QCoro::Task<MediaOpsResult<QSet<TagField>>> noFiles() {
  co_return Unexpected(MediaOpsFailure{});
}

TagEditPorts portsOf(const ActionScope& scope) {
  std::shared_ptr<TrackFiles> files = trackFilesOf(scope);
  QPointer<QQmlEngine> engine = scope.engine;
  TagEditPorts ports;
  ports.shown = [scope] { return scope.shown(); };
  ports.canEdit = [](const Track& track) { return MediaOps::canEditTags(track); };
  ports.fieldSupported = [](const Track& track, TagField field) { return MediaOps::fieldSupported(track, field); };
  ports.readStoredTags = [files](TrackPtr track) {
    return files ? files->readStoredTags(std::move(track), storedTagsDeadlineMs) : noStoredTags();
  };
  ports.showEditSheet = [engine](EditForm form) { return showEditSheet(engine, std::move(form)); };
  ports.writeAllowed = [scope](TrackList tracks) { return TrackActions::writeAllowed(scope, std::move(tracks)); };
  ports.writeTags = [files](TrackPtr track, TagEdit edit) {
    return files ? files->writeTags(std::move(track), std::move(edit)) : noFiles();
  };
  AppServices* services = scope.services;
  ports.reread = [services](TrackList tracks) { return TrackActions::reread(*services, std::move(tracks)); };
  ports.runOk = [scope](QString title, TrackList songs, TagEditPorts::Operation write) {
    return TrackActions::runOk(scope, std::move(write), std::move(title), std::move(songs));
  };
  ports.showError = [scope](QString title, QString message) {
    if (KitDialogs* dialogs = kitDialogsOf(scope)) dialogs->error(title, message, std::nullopt, std::nullopt, {}, {}, {}, {});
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
