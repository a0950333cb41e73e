#include "ui/podcasts/podcast_views.h"

#include <QQmlEngine>

#include "playback/player_controller.h"
#include "state/nav/nav_controller.h"
#include "state/podcasts/podcasts_controller.h"
#include "state/radio/radio_controller.h"
#include "state/wiring/app_services.h"
#include "state/wiring/podcasts_wiring.h"

namespace pylo {

namespace {

PodcastsController& podcastsOf(AppServices& services) { return *PodcastsWiring::of(services.sources())->podcasts; }
RadioController& radioOf(AppServices& services) { return *PodcastsWiring::of(services.sources())->radio; }

PodcastPagesInputs pagesInputs(AppServices& services) {
  PodcastPagesInputs inputs;
  inputs.play = [&services](TrackList tracks, int index) { services.player().playFromTracks(std::move(tracks), index); };
  inputs.openShow = [&services](const QString& feed) { services.nav().openPodcastShow(feed); };
  inputs.showClosed = [&services] {
    if (services.nav().canPop()) services.nav().pop();
  };
  return inputs;
}

}  // namespace

PodcastsView::PodcastsView(QQuickItem* parent) : ServicesItem(parent) {}
PodcastsView::~PodcastsView() = default;

void PodcastsView::bind(AppServices& services, QQmlEngine&) {
  state_ = std::make_unique<PodcastsScreenState>(podcastsOf(services), pagesInputs(services));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  emit podcastsChanged();
}

PodcastShowView::PodcastShowView(QQuickItem* parent) : ServicesItem(parent) {}
PodcastShowView::~PodcastShowView() = default;

void PodcastShowView::bind(AppServices& services, QQmlEngine&) {
  state_ = std::make_unique<PodcastShowState>(podcastsOf(services), feed_, pagesInputs(services));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  emit showChanged();
}

RadioPageView::RadioPageView(QQuickItem* parent) : ServicesItem(parent) {}
RadioPageView::~RadioPageView() = default;

void RadioPageView::bind(AppServices& services, QQmlEngine&) {
  RadioScreenInputs inputs;
  inputs.play = [&services](TrackPtr track) { services.player().playFromTracks({std::move(track)}, 0); };
  inputs.playingId = [&services] {
    const TrackPtr current = services.player().currentTrack();
    return current ? current->id : QString();
  };
  state_ = std::make_unique<RadioScreenState>(radioOf(services), std::move(inputs));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  connect(&services.player(), &PlayerController::changed, state_.get(), &RadioScreenState::rebuild);
  emit radioChanged();
}

}  // namespace pylo
