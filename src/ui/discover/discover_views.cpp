#include "ui/discover/discover_views.h"

#include <QQmlEngine>

#include "state/discover/discover_controller.h"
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

}  // namespace pylo
