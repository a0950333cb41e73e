#include "ui/actions/find_elsewhere_sheet.h"

#include <QDesktopServices>
#include <QPointer>

#include "core/startup/host.h"
#include "state/discover/discover_controller.h"
#include "state/wiring/app_services.h"
#include "ui/actions/action_prompts.h"
#include "ui/actions/edit_sheets.h"
#include "ui/actions/track_actions.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/sheet_stack.h"

namespace pylo {

using namespace Qt::StringLiterals;

FindElsewhereState::FindElsewhereState(Track track, FindHosts hosts, bool applePlatform, QObject* parent)
    : QObject(parent), track_(std::move(track)), hosts_(std::move(hosts)), services_(findServices(applePlatform)) {}

QVariantList FindElsewhereState::rows() const {
  QVariantList rows;
  for (MusicService service : services_)
    rows.append(QVariantMap{{u"label"_s, musicServiceLabel(service)}, {u"icon"_s, musicServiceIcon(service)}});
  return rows;
}

void FindElsewhereState::open(int index) {
  if (index < 0 || index >= services_.size()) return;
  const QUrl address = findUrl(services_[index], track_, hosts_);
  if (closeSheets) closeSheets();
  if (openUrl) openUrl(address);
}

void showFindElsewhereSheet(const ActionScope& scope, const Track& track) {
  SheetStack* sheets = EngineObjects::find<SheetStack>(scope.engine.data());
  if (!scope.shown() || !sheets) return;
  const HostPlatform platform = hostOf(scope).platform;
  auto* state = new FindElsewhereState(track, scope.services->discover().findHosts,
                                       platform == HostPlatform::macos || platform == HostPlatform::ios, sheets);
  QQmlEngine::setObjectOwnership(state, QQmlEngine::CppOwnership);
  SheetStack::Options options;
  options.properties = {{u"finder"_s, QVariant::fromValue(state)}};
  const int id = sheets->showSubSheet(sheetComponent(*scope.engine, u"FindElsewhereSheet.qml"_s), {}, std::move(options));
  QPointer<SheetStack> stack(sheets);
  state->closeSheets = [stack, id] {
    if (stack) stack->closeChain(id);
  };
  state->openUrl = [](const QUrl& address) { QDesktopServices::openUrl(address); };
  releaseWithSheet(*sheets, id, state);
}

}  // namespace pylo
