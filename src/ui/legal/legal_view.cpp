#include "ui/legal/legal_view.h"

#include <QDesktopServices>
#include <QQmlEngine>

#include "core/startup/app_locale.h"
#include "data/product/product_site.h"
#include "state/nav/nav_controller.h"
#include "state/wiring/app_services.h"
#include "ui/kit/kit_texts.h"

namespace pylo {

LegalView::LegalView(QQuickItem* parent) : ServicesItem(parent) {}

LegalView::~LegalView() {
  if (nav_ && backStep_ != 0) nav_->removeBackStep(backStep_);
}

void LegalView::bind(AppServices& services, QQmlEngine& engine) {
  LegalInputs inputs;
  inputs.language = [&services] { return services.language().locale().language; };
  inputs.site = productSite();
  inputs.contact = makerContact();
  inputs.collect = [] { return collectLicenses(); };
  inputs.openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
  state_ = std::make_unique<LegalScreenState>(std::move(inputs));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  LegalScreenState* state = state_.get();
  NavController& nav = services.nav();
  nav_ = &nav;
  backStep_ = nav.addBackStep([state, &nav] { return nav.screen() == AppScreen::legal && state->back(); });
  followCatalogue(engine, state);
  emit legalChanged();
}

}  // namespace pylo
