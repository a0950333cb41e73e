#include "ui/rows/never_play_view.h"

#include <QQmlEngine>

#include "state/wiring/app_services.h"

namespace pylo {

NeverPlayView::NeverPlayView(QQuickItem* parent) : ServicesItem(parent) {}

NeverPlayView::~NeverPlayView() = default;

void NeverPlayView::bind(AppServices& services, QQmlEngine&) {
  songs_ = std::make_unique<NeverPlayModel>(*services.stores().songMarks,
                                            [&services](const QString& id) { return services.trackFor(id); });
  QQmlEngine::setObjectOwnership(songs_.get(), QQmlEngine::CppOwnership);
  emit songsChanged();
}

}  // namespace pylo
