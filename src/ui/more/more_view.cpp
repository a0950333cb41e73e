#include "ui/more/more_view.h"

#include <QDesktopServices>
#include <QPointer>
#include <QQmlEngine>

#include "core/startup/app_locale.h"
#include "core/text/dates.h"
#include "data/listening/listen_log.h"
#include "data/product/product_site.h"
#include "data/update/app_version.h"
#include "playback/player_controller.h"
#include "state/audio/equalizer_controller.h"
#include "state/library/library_controller.h"
#include "state/library/library_status.h"
#include "state/nav/nav_controller.h"
#include "state/podcasts/podcasts_controller.h"
#include "state/wiring/app_services.h"
#include "state/wiring/podcasts_wiring.h"
#include "ui/kit/kit_texts.h"
#include "ui/shell/shell_pages.h"

namespace pylo {
namespace {

QCoro::Task<> loadVersion(QPointer<MoreScreenState> state, std::shared_ptr<QString> version) {
  const AppVersion loaded = co_await AppVersion::load();
  if (!state) co_return;
  *version = loaded.version;
  state->refresh();
}

}  // namespace

MoreView::MoreView(QQuickItem* parent) : ServicesItem(parent) {}

MoreView::~MoreView() = default;

void MoreView::bind(AppServices& services, QQmlEngine& engine) {
  PodcastsWiring* podcasts = PodcastsWiring::of(services.sources());
  auto version = std::make_shared<QString>();
  MoreScreenInputs inputs;
  inputs.facts = [&services, podcasts, version] {
    MoreFacts facts;
    const LibraryController& library = services.library();
    facts.libraryBusy = loadingOrScanning(library.status());
    facts.localSongs = library.tracks().size();
    const EqualizerController& eq = services.equalizer();
    facts.eqEnabled = eq.enabled();
    facts.eqPreset = eqPresetLabel(eq.songEq() ? eq.songEq()->preset : eq.preset());
    facts.sleepRemainSec = services.player().sleepRemainSec();
    facts.sleepTracksLeft = services.player().sleepTracksLeft();
    facts.shows = podcasts ? podcasts->podcasts->subs().size() : 0;
    const UiLocale locale = uiLocaleOf(services.language().locale());
    facts.weekMs = weekListenedMs(services.listenLog().data(), QDateTime::currentDateTime(), firstWeekdayOf(locale));
    facts.version = *version;
    return facts;
  };
  inputs.built = [](AppScreen screen) { return ShellPages::built(screen); };
  inputs.open = [&services](AppScreen screen) { services.nav().openUtil(screen); };
  inputs.openFeedback = [] {
    if (!QDesktopServices::openUrl(productPage(QStringLiteral("/feedback"))))
      qWarning().noquote() << QStringLiteral("Pylo: could not open the feedback page (no opener)");
  };
  state_ = std::make_unique<MoreScreenState>(std::move(inputs));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  MoreScreenState* state = state_.get();
  const auto refresh = [state] { state->refresh(); };
  connect(&services.library(), &LibraryController::changed, state, refresh);
  connect(&services.player(), &PlayerController::changed, state, refresh);
  connect(&services.player(), &PlayerController::sleepSecondsChanged, state, refresh);
  connect(&services.equalizer(), &EqualizerController::changed, state, refresh);
  connect(&services.listenLog(), &ListenLog::changed, state, refresh);
  if (podcasts) connect(podcasts->podcasts.get(), &PodcastsController::changed, state, refresh);
  followCatalogue(engine, state);
  emit moreChanged();
  QCoro::Task<> loading = loadVersion(state, version);
}

}  // namespace pylo
