#include "ui/actions/track_actions_view.h"

#include <QQmlEngine>
#include <qcoro/qcorotask.h>

#include "state/wiring/app_services.h"
#include "ui/actions/find_elsewhere_sheet.h"
#include "ui/actions/track_actions.h"
#include "ui/tagfill/tag_fill_sheets.h"

namespace pylo {

namespace {

TrackList tracksOf(const AppServices& services, const QStringList& ids) {
  TrackList tracks;
  for (const QString& id : ids)
    if (TrackPtr track = services.trackFor(id)) tracks.append(std::move(track));
  return tracks;
}

}  // namespace

TrackActionsView::TrackActionsView(QQuickItem* parent) : ServicesItem(parent) {}

void TrackActionsView::bind(AppServices& services, QQmlEngine& engine) {
  services_ = &services;
  engine_ = &engine;
  emit readyChanged();
}

void TrackActionsView::shareTrack(const QString& id) {
  if (!services_) return;
  TrackPtr track = services_->trackFor(id);
  if (!track) return;
  QPointer<TrackActionsView> self(this);
  TrackActions::shareTrack({services_, engine_, this}, track).then([self](bool done) {
    if (self) emit self->finished(QStringLiteral("share"), done);
  });
}

void TrackActionsView::findElsewhere(const QString& id) {
  if (!services_) return;
  if (const TrackPtr track = services_->trackFor(id)) showFindElsewhereSheet({services_, engine_, this}, *track);
}

void TrackActionsView::deleteTracks(const QStringList& ids) {
  if (!services_) return;
  QPointer<TrackActionsView> self(this);
  TrackActions::deleteTracks({services_, engine_, this}, tracksOf(*services_, ids)).then([self](bool done) {
    if (self) emit self->finished(QStringLiteral("delete"), done);
  });
}

void TrackActionsView::moveToFolder(const QStringList& ids) {
  if (!services_) return;
  QPointer<TrackActionsView> self(this);
  TrackActions::moveToFolder({services_, engine_, this}, tracksOf(*services_, ids)).then([self](bool done) {
    if (self) emit self->finished(QStringLiteral("move"), done);
  });
}

void TrackActionsView::revealFile(const QString& id) {
  if (!services_) return;
  if (TrackPtr track = services_->trackFor(id)) TrackActions::revealFile({services_, engine_, this}, track);
}

void TrackActionsView::editInfo(const QString& id) {
  if (!services_) return;
  TrackPtr track = services_->trackFor(id);
  if (!track) return;
  QPointer<TrackActionsView> self(this);
  TrackActions::editInfo({services_, engine_, this}, track).then([self] {
    if (self) emit self->finished(QStringLiteral("editInfo"), true);
  });
}

void TrackActionsView::editInfoBulk(const QStringList& ids) {
  if (!services_) return;
  QPointer<TrackActionsView> self(this);
  TrackActions::editInfoBulk({services_, engine_, this}, tracksOf(*services_, ids)).then([self](bool done) {
    if (self) emit self->finished(QStringLiteral("editInfoBulk"), done);
  });
}

void TrackActionsView::fillDetails(const QString& id) {
  if (!services_) return;
  TrackPtr track = services_->trackFor(id);
  if (!track) return;
  QPointer<TrackActionsView> self(this);
  showTagFillSheet({services_, engine_, this}, track).then([self] {
    if (self) emit self->finished(QStringLiteral("fillDetails"), true);
  });
}

void TrackActionsView::editTags(const QString& id) {
  if (!services_) return;
  if (TrackPtr track = services_->trackFor(id)) showEditTagsSheet({services_, engine_, this}, track);
}

void TrackActionsView::changeArtwork(const QString& id) {
  if (!services_) return;
  TrackPtr track = services_->trackFor(id);
  if (!track) return;
  QPointer<TrackActionsView> self(this);
  TrackActions::changeArtwork({services_, engine_, this}, track).then([self] {
    if (self) emit self->finished(QStringLiteral("changeArtwork"), true);
  });
}

void TrackActionsView::addToPlaylist(const QStringList& ids, const QVariant& playlistId) {
  if (!services_) return;
  std::optional<qint64> chosen;
  bool ok = false;
  if (playlistId.isValid() && !playlistId.isNull()) {
    const qint64 id = playlistId.toLongLong(&ok);
    if (ok) chosen = id;
  }
  QPointer<TrackActionsView> self(this);
  TrackActions::addToPlaylist({services_, engine_, this}, tracksOf(*services_, ids), chosen).then([self](bool done) {
    if (self) emit self->finished(QStringLiteral("addToPlaylist"), done);
  });
}

}  // namespace pylo
