#include "ui/details/details_view.h"

#include <QClipboard>
#include <QGuiApplication>

#include "data/listening/listen_log.h"
#include "data/media/media_ops.h"
#include "state/listening/stats_controller.h"
#include "state/wiring/app_services.h"
#include "state/wiring/listener_stores.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_texts.h"
#include "ui/kit/toast_queue.h"

namespace pylo {

QCoro::Task<std::optional<QString>> filePathFrom(const MediaOps& ops, TrackPtr track) {
  const MediaOpsResult<QString> path = co_await ops.filePathOf(std::move(track));
  if (!path) co_return std::nullopt;
  co_return *path;
}

DetailsView::DetailsView(QQuickItem* parent) : ServicesItem(parent) {}

DetailsView::~DetailsView() = default;

void DetailsView::bind(AppServices& services, QQmlEngine& engine) {
  ListenerStores& stores = services.stores();
  DetailsInputs inputs;
  inputs.trackFor = [&services](const QString& id) { return services.trackFor(id); };
  inputs.tagsOf = [&stores](const QString& id) { return stores.tags->tagsOf(id); };
  inputs.starsFor = [&stores](const QString& id) { return stores.songMarks->starsFor(id); };
  inputs.noteFor = [&stores](const QString& id) { return stores.songMarks->noteFor(id); };
  inputs.liked = [&services](const Track& track) { return services.trackLiked(track); };
  inputs.playsOf = [&services](const QString& id) {
    const qint64* plays = services.stats().playCounts().find(id);
    return plays ? *plays : 0;
  };
  inputs.heardOf = [&services](const QString& id) {
    return listen_queries::songListening(services.listenLog().data(), id);
  };
  inputs.actionsFor = [&services](const Track& track) { return services.mediaOps().actionsFor(track); };
  inputs.pathOf = [&ops = services.mediaOps()](TrackPtr track) { return filePathFrom(ops, std::move(track)); };
  inputs.locale = [&services] { return uiLocaleOf(services.language().locale()); };
  inputs.copyText = [](const QString& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
  };
  if (ToastQueue* toasts = EngineObjects::find<ToastQueue>(&engine))
    inputs.toast = [toasts](const QString& message) { toasts->show(message); };
  state_ = std::make_unique<DetailsScreenState>(std::move(inputs));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  followCatalogue(engine, state_.get());
  emit detailsChanged();
}

}  // namespace pylo
