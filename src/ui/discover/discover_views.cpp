#include "ui/discover/discover_views.h"

#include <QQmlEngine>

#include "state/discover/discover_controller.h"
#include "state/library/track_memory.h"
#include "state/wiring/listener_stores.h"
#include "state/wiring/app_services.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_texts.h"
#include "ui/kit/toast_queue.h"

namespace pylo {

DiscoverView::DiscoverView(QQuickItem* parent) : ServicesItem(parent) {}

DiscoverView::~DiscoverView() = default;

void DiscoverView::bind(AppServices& services, QQmlEngine& engine) {
  state_ = std::make_unique<DiscoverScreenState>(DiscoverScreenState::Ports{
      services.discover(), services.player(), services.nav(), EngineObjects::find<ToastQueue>(&engine)});
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  if (KitTexts* texts = EngineObjects::find<KitTexts>(&engine))
    connect(texts, &KitTexts::catalogueChanged, state_.get(), &DiscoverScreenState::sync);
  emit discoverChanged();
}

CataloguePageView::CataloguePageView(QQuickItem* parent) : ServicesItem(parent) {}

CataloguePageView::~CataloguePageView() = default;

void CataloguePageView::setItem(const QString& item) {
  if (item == item_) return;
  item_ = item;
  make();
}

void CataloguePageView::setAlbum(bool album) {
  if (album == album_) return;
  album_ = album;
  make();
}

void CataloguePageView::bind(AppServices& services, QQmlEngine& engine) {
  services_ = &services;
  engine_ = &engine;
  make();
}

void CataloguePageView::make() {
  if (!services_ || item_.isEmpty()) return;
  CataloguePageState::Ports ports{services_->discover().catalogue(), services_->player(), services_->nav(),
                                  EngineObjects::find<ToastQueue>(engine_)};
  state_ = album_ ? CataloguePageState::forAlbum(ports, item_) : CataloguePageState::forArtist(ports, item_);
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  if (KitTexts* texts = EngineObjects::find<KitTexts>(engine_))
    connect(texts, &KitTexts::catalogueChanged, state_.get(), &CataloguePageState::syncRows);
  emit pageChanged();
}

SuggestionListView::SuggestionListView(QQuickItem* parent) : ServicesItem(parent) {}

SuggestionListView::~SuggestionListView() = default;

void SuggestionListView::setPlaylistId(qint64 id) {
  if (id == playlistId_) return;
  playlistId_ = id;
  make();
}

void SuggestionListView::bind(AppServices& services, QQmlEngine& engine) {
  services_ = &services;
  engine_ = &engine;
  make();
}

void SuggestionListView::make() {
  state_.reset();
  if (services_ && playlistId_ > 0) {
    TrackMemory* memory = services_->stores().trackMemory.get();
    SuggestionListState::Ports ports{services_->recommendations(), services_->playlists(), services_->library(),
                                     services_->player(),          services_->nav(),       EngineObjects::find<ToastQueue>(engine_),
                                     [memory](const TrackPtr& track) { memory->remember(track); }};
    state_ = std::make_unique<SuggestionListState>(std::move(ports), playlistId_);
    QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
    if (KitTexts* texts = EngineObjects::find<KitTexts>(engine_))
      connect(texts, &KitTexts::catalogueChanged, state_.get(), &SuggestionListState::syncRows);
  }
  emit listChanged();
}

}  // namespace pylo
