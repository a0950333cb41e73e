#include "ui/tagfill/tags_view.h"

#include "state/library/library_controller.h"
#include "state/library/tags_controller.h"
#include "state/nav/nav_controller.h"
#include "state/wiring/app_services.h"
#include "state/wiring/listener_stores.h"
#include "ui/actions/action_prompts.h"
#include "ui/actions/track_actions.h"
#include "ui/kit/kit_dialogs.h"

namespace pylo {

TagsView::TagsView(QQuickItem* parent) : ServicesItem(parent) {}

TagsView::~TagsView() = default;

void TagsView::bind(AppServices& services, QQmlEngine& engine) {
  const ActionScope scope{&services, &engine, this};
  AppServices* held = &services;
  TagsScreenPorts ports;
  ports.ask = [scope](QString title, QString body, QString confirm, bool danger) -> QCoro::Task<bool> {
    const std::optional<QVariant> answer = co_await askChoice(kitDialogsOf(scope), confirm, body, title, danger);
    co_return answer && answer->toBool();
  };
  ports.clearTagFilter = [held](const QString& label) { held->library().clearTagFilter(label); };
  ports.goToSongs = [held] { held->nav().goLibrary(QStringLiteral("songs")); };
  state_ = std::make_unique<TagsScreenState>(*services.stores().tags, std::move(ports));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  emit tagsChanged();
}

}  // namespace pylo
