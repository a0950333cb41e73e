#include "ui/rows/track_row_reach.h"

#include "state/library/favorites_controller.h"
#include "state/wiring/app_services.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/toast_queue.h"
#include "ui/rows/queue_swipe.h"
#include "ui/rows/source_badge.h"

namespace pylo {

TrackRowReach::TrackRowReach(QQuickItem* parent) : ServicesItem(parent) {}

void TrackRowReach::setTrackId(const QString& id) {
  if (id == trackId_) return;
  trackId_ = id;
  emit trackIdChanged();
  lookUp();
}

void TrackRowReach::bind(AppServices& services, QQmlEngine& engine) {
  services_ = &services;
  toasts_ = EngineObjects::find<ToastQueue>(&engine);
  for (FavoritesController* likes : {services.stores().favorites.get(), services.stores().episodeFavorites.get()}) {
    if (likes) connect(likes, &FavoritesController::changed, this, &TrackRowReach::likedChanged);
  }
  lookUp();
}

void TrackRowReach::lookUp() {
  if (!services_) return;
  track_ = trackId_.isEmpty() ? nullptr : services_->trackFor(trackId_);
  canQueue_ = track_ && queueAllowed(services_->sources(), *track_);
  emit trackChanged();
  emit likedChanged();
}

QString TrackRowReach::badgeKey() const { return track_ ? SourceBadge::keyFor(*track_) : QString(); }

bool TrackRowReach::liked() const { return services_ && track_ && services_->trackLiked(*track_); }

void TrackRowReach::addToQueue() {
  if (!services_ || !toasts_ || !track_ || !canQueue_) return;
  QCoro::Task<> adding = addToQueueThenTell(services_->player(), *toasts_, track_);
}

void TrackRowReach::toggleLike() {
  if (services_ && track_) services_->toggleTrackLike(*track_);
}

}  // namespace pylo
