#include "ui/playlists/import_review_view.h"

#include "state/library/library_controller.h"
#include "state/wiring/app_services.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_texts.h"
#include "ui/playlists/placeholder_choice.h"

namespace pylo {

ImportReviewView::ImportReviewView(QQuickItem* parent) : ServicesItem(parent) {}

ImportReviewView::~ImportReviewView() = default;

void ImportReviewView::bind(AppServices& services, QQmlEngine& engine) {
  const ActionScope scope{&services, &engine, this};
  ImportReviewInputs inputs;
  inputs.playlists = &services.playlists();
  inputs.trackFor = [&services](const QString& id) { return services.trackFor(id); };
  inputs.accept = [scope](const PlaceholderFills& choices) { acceptChosen(scope, choices); };
  inputs.choose = [scope](MissingSong record, TrackList candidates) {
    return chooseCandidate(scope, std::move(record), std::move(candidates));
  };
  state_ = std::make_unique<ImportReviewState>(std::move(inputs));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  connect(&services.library(), &LibraryController::changed, state_.get(), &ImportReviewState::rebuild);
  if (KitTexts* texts = EngineObjects::find<KitTexts>(&engine))
    connect(texts, &KitTexts::catalogueChanged, state_.get(), &ImportReviewState::rebuild);
  emit reviewChanged();
}

}  // namespace pylo
