#include "ui/podcasts/podcast_views.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QQmlEngine>

#include "core/system/portal_filter.h"
#include "core/system/portal_folder_chooser.h"
#include "core/text/file_types.h"
#include "data/podcasts/podcast_cache.h"
#include "data/podcasts/podcast_source.h"
#include "l10n/messages.h"

#include "core/startup/app_locale.h"
#include "core/stores/settings_store.h"
#include "playback/player_controller.h"
#include "state/library/favorites_controller.h"
#include "state/library/library_controller.h"
#include "state/nav/nav_controller.h"
#include "state/wiring/listener_stores.h"
#include "state/podcasts/podcasts_controller.h"
#include "state/playlists/playlist_resolver.h"
#include "state/radio/radio_controller.h"
#include "state/radio/radio_saves.h"
#include "state/wiring/app_services.h"
#include "state/wiring/podcasts_wiring.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_dialogs.h"
#include "ui/kit/refresh.h"
#include "ui/kit/toast_queue.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

PodcastsController& podcastsOf(AppServices& services) { return *PodcastsWiring::of(services.sources())->podcasts; }
RadioController& radioOf(AppServices& services) { return *PodcastsWiring::of(services.sources())->radio; }

// The toast of a song saved from the radio; a found or kept song's toast opens the playlist.
void toastHeard(ToastQueue& toasts, NavController& nav, const HeardSave& save) {
  const L& app = L::of();
  switch (save.outcome) {
    case HeardOutcome::noTitle: toasts.show(app.raNoTitle()); return;
    case HeardOutcome::nothingBefore: toasts.show(app.raNothingBefore()); return;
    case HeardOutcome::notFound: toasts.show(app.raNotFound(save.line)); return;
    case HeardOutcome::gone: return;
    case HeardOutcome::saved:
    case HeardOutcome::alreadySaved: break;
  }
  const QString message = save.outcome == HeardOutcome::saved ? app.raSaved(save.title, save.playlist)
                                                              : app.raAlreadySaved(save.playlist);
  const QPointer<NavController> opener(&nav);
  toasts.show(message, [opener, id = save.playlistId] { if (opener) opener->openPlaylist(id); }, app.raOpen());
}

PodcastPagesInputs pagesInputs(AppServices& services) {
  PodcastPagesInputs inputs;
  inputs.play = [&services](TrackList tracks, int index) { services.player().playFromTracks(std::move(tracks), index); };
  inputs.openShow = [&services](const QString& feed) { services.nav().openPodcastShow(feed); };
  inputs.openNow = [&services] { services.nav().openNow(); };
  inputs.showClosed = [&services] {
    if (services.nav().canPop()) services.nav().pop();
  };
  PlayerController* player = &services.player();
  inputs.playingId = [player] {
    const TrackPtr current = player->currentTrack();
    return current ? current->id : QString();
  };
  inputs.songPlaying = [player] { return player->songPlaying(); };
  MarksController* marks = services.stores().marks.get();
  inputs.resumeMs = [marks](const QString& trackId) { return marks ? marks->forTrack(trackId).resumeMs : 0; };
  inputs.locale = [&services] { return uiLocaleOf(services.language().locale()); };
  return inputs;
}

PortalFilter portalFilterOf(const FileTypeGroup& group) {
  PortalFilter filter{group.label, {}};
  for (const QString& extension : group.extensions) filter.patterns.append({0u, u"*."_s + extension});
  for (const QString& mime : group.mimeTypes) filter.patterns.append({1u, mime});
  return filter;
}

QCoro::Task<QString> pickOpmlFile() {
  static int requests = 0;
  registerPortalFilterTypes();
  const PortalFilter filter = portalFilterOf(PyloFileTypes::opml());
  const QVariantMap options = openOneFileOptions(filter);
  const std::optional<QString> chosen = co_await askPortalFileChooser(
      QDBusConnection::sessionBus(), u"OpenFile"_s, L::of().pcImportOpml(), u"pylo_opml_%1"_s.arg(++requests),
      options, u"opml"_s);
  if (chosen) co_return *chosen;
  if (!opmlPickDialog()) co_return QString();
  co_return co_await opmlPickDialog()();
}

QCoro::Task<std::optional<QString>> pickOpmlSavePath(QString suggestedName) {
  static int requests = 0;
  registerPortalFilterTypes();
  const PortalFilter filter = portalFilterOf(PyloFileTypes::opmlSave());
  const QVariantMap options{{u"current_name"_s, suggestedName},
                            {u"modal"_s, true},
                            {u"filters"_s, QVariant::fromValue(QList<PortalFilter>{filter})},
                            {u"current_filter"_s, QVariant::fromValue(filter)}};
  co_return co_await askPortalFileChooser(QDBusConnection::sessionBus(), u"SaveFile"_s, L::of().pcExportOpml(),
                                          u"pylo_opml_save_%1"_s.arg(++requests), options, u"save"_s);
}

// The menu's reach: the portal's dialogs, an export folder of our own where no dialog answers,
// and the kit's toasts and error panel while the page stands.
PodcastMenuPorts menuPorts(AppServices& services, QQmlEngine& engine, QQuickItem* page) {
  PodcastMenuPorts ports;
  ports.pickOpml = [] { return pickOpmlFile(); };
  ports.pickSavePath = [](QString name) { return pickOpmlSavePath(std::move(name)); };
  const QString exports = QFileInfo(PodcastsWiring::of(services.sources())->cache->audioDir()).dir().filePath(u"exports"_s);
  ports.exportFolder = [exports] {
    if (!QDir().mkpath(exports)) return QString();
    QFile::setPermissions(exports, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return exports;
  };
  const QPointer<ToastQueue> toasts = EngineObjects::find<ToastQueue>(&engine);
  const QPointer<KitDialogs> dialogs = engine.singletonInstance<KitDialogs*>(qmlTypeId("Pylo.Ui", 1, 0, "KitDialogs"));
  ports.toast = [toasts](const QString& message) {
    if (toasts) toasts->show(message);
  };
  ports.error = [dialogs](const QString& title, const QString& message) {
    if (dialogs) dialogs->showPyloError(title, {{u"message"_s, message}});
  };
  const QPointer<QQuickItem> shown(page);
  ports.shown = [shown] { return !shown.isNull() && shown->isVisible(); };
  return ports;
}

}  // namespace

PodcastsView::PodcastsView(QQuickItem* parent) : ServicesItem(parent) {}
PodcastsView::~PodcastsView() = default;

void PodcastsView::bind(AppServices& services, QQmlEngine& engine) {
  PodcastPagesInputs inputs = pagesInputs(services);
  inputs.menu = menuPorts(services, engine, this);
  FavoritesController* liked = services.stores().episodeFavorites.get();
  PlayerController* player = &services.player();
  inputs.likedEpisodes = [liked] { return liked ? liked->resolve({}) : TrackList{}; };
  const QPointer<PodcastsView> self(this);
  inputs.openStorage = [self] {
    if (self) emit self->storageAsked();
  };
  if (PullRunner* runner = EngineObjects::find<PullRunner>(&engine)) {
    inputs.runPull = [runner, self](RefreshStart start, std::function<void()> over) {
      runner->run(std::move(start), [self] { return !self.isNull() && self->window(); }, std::move(over));
    };
  }
  state_ = std::make_unique<PodcastsScreenState>(podcastsOf(services), std::move(inputs));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  if (liked) connect(liked, &FavoritesController::changed, state_.get(), &PodcastsScreenState::rebuild);
  connect(player, &PlayerController::changed, state_.get(), &PodcastsScreenState::rebuild);
  emit podcastsChanged();
}

PodcastShowView::PodcastShowView(QQuickItem* parent) : ServicesItem(parent) {}
PodcastShowView::~PodcastShowView() = default;

void PodcastShowView::bind(AppServices& services, QQmlEngine&) {
  state_ = std::make_unique<PodcastShowState>(podcastsOf(services), feed_, pagesInputs(services));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  // The playing mark and how far an episode was heard follow the player.
  connect(&services.player(), &PlayerController::changed, state_.get(), &PodcastShowState::rebuild);
  emit showChanged();
}

EpisodeSheetView::EpisodeSheetView(QQuickItem* parent) : ServicesItem(parent) {}
EpisodeSheetView::~EpisodeSheetView() = default;

void EpisodeSheetView::bind(AppServices& services, QQmlEngine& engine) {
  EpisodeSheetInputs inputs;
  PlayerController* player = &services.player();
  NavController* nav = &services.nav();
  inputs.play = [player](TrackList tracks, int index) { QCoro::Task<> playing = player->playFromTracks(std::move(tracks), index); };
  inputs.playNext = [player](TrackPtr track) { QCoro::Task<> adding = player->playNext(std::move(track)); };
  inputs.addToQueue = [player](TrackPtr track) { QCoro::Task<> adding = player->addToQueue(std::move(track)); };
  inputs.openNow = [nav] { nav->openNow(); };
  inputs.openShow = [nav](const QString& feed) { nav->openPodcastShow(feed); };
  const QPointer<ToastQueue> toasts = EngineObjects::find<ToastQueue>(&engine);
  inputs.toast = [toasts](const QString& message) {
    if (toasts) toasts->show(message);
  };
  inputs.share = [toasts](const QString& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
    if (toasts) toasts->show(L::of().shCopied());
  };
  inputs.locale = [&services] { return uiLocaleOf(services.language().locale()); };
  state_ = std::make_unique<EpisodeSheetState>(podcastsOf(services), reference_, std::move(inputs));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  emit episodeChanged();
}

ShowSettingsView::ShowSettingsView(QQuickItem* parent) : ServicesItem(parent) {}
ShowSettingsView::~ShowSettingsView() = default;

void ShowSettingsView::bind(AppServices& services, QQmlEngine&) {
  PodcastsController& podcasts = podcastsOf(services);
  const std::optional<Subscription> sub = podcasts.subFor(feed_);
  if (!sub) return;
  ShowSettingsInputs inputs;
  SettingsStore* settings = services.settingsStore();
  PlayerController* player = &services.player();
  NavController* nav = &services.nav();
  inputs.wifiOnly = [settings] { return settings->podcastWifiOnly(); };
  inputs.reapplySpeed = [player] { QCoro::Task<> applying = player->reapplyTrackSpeed(); };
  inputs.openOutside = [](const QUrl& link) { return QDesktopServices::openUrl(link); };
  inputs.copyText = [](const QString& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
  };
  inputs.forgetPages = [nav](const QString& feed) {
    nav->forget([feed](const NavEntry& entry) {
      return entry.screen() == AppScreen::podcastShow && entry.args().feed == feed;
    });
  };
  state_ = std::make_unique<ShowSettingsState>(podcasts, *sub, std::move(inputs));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  emit settingsChanged();
}

ChaptersSheetView::ChaptersSheetView(QQuickItem* parent) : ServicesItem(parent) {}
ChaptersSheetView::~ChaptersSheetView() = default;

void ChaptersSheetView::bind(AppServices& services, QQmlEngine&) {
  PlayerController* player = &services.player();
  const TrackPtr current = player->currentTrack();
  ChaptersSheetInputs inputs;
  inputs.positionMs = [player] { return player->position(); };
  inputs.seek = [player](qint64 ms) { QCoro::Task<> seeking = player->seek(ms); };
  const QString reference = current && PodcastSource::isPodcast(current.get()) ? current->ref : QString();
  state_ = std::make_unique<ChaptersSheetState>(podcastsOf(services), reference, std::move(inputs));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  emit chaptersChanged();
}

ShowPreviewView::ShowPreviewView(QQuickItem* parent) : ServicesItem(parent) {}
ShowPreviewView::~ShowPreviewView() = default;

void ShowPreviewView::bind(AppServices& services, QQmlEngine&) {
  ShowResult result;
  result.feedUrl = result_.value(u"feedUrl"_s).toString();
  result.title = result_.value(u"title"_s).toString();
  result.author = result_.value(u"author"_s).toString();
  result.artwork = result_.value(u"artwork"_s).toString();
  result.description = result_.value(u"description"_s).toString();
  result.episodeCount = result_.value(u"episodeCount"_s).toInt();
  result.genre = result_.value(u"genre"_s).toString();
  ShowPreviewInputs inputs;
  PlayerController* player = &services.player();
  NavController* nav = &services.nav();
  inputs.play = [player](TrackList tracks, int index) { QCoro::Task<> playing = player->playFromTracks(std::move(tracks), index); };
  inputs.openNow = [nav] { nav->openNow(); };
  inputs.openShow = [nav](const QString& feed) { nav->openPodcastShow(feed); };
  inputs.locale = [&services] { return uiLocaleOf(services.language().locale()); };
  state_ = std::make_unique<ShowPreviewState>(podcastsOf(services), std::move(result), std::move(inputs));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  emit previewChanged();
}

PodcastStorageView::PodcastStorageView(QQuickItem* parent) : ServicesItem(parent) {}
PodcastStorageView::~PodcastStorageView() = default;

void PodcastStorageView::bind(AppServices& services, QQmlEngine&) {
  PodcastStorageInputs inputs;
  SettingsStore* settings = services.settingsStore();
  inputs.wifiOnly = [settings] { return settings->podcastWifiOnly(); };
  inputs.setWifiOnly = [settings](bool on) { QCoro::Task<> saving = settings->setPodcastWifiOnly(on); };
  state_ = std::make_unique<PodcastStorageState>(podcastsOf(services), std::move(inputs));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  emit storageChanged();
}

namespace {

// Saves the station's line in the background and toasts how it went.
void startSavingHeard(AppServices& services, QPointer<ToastQueue> toasts, std::function<bool()> stillShown,
                      bool previous) {
  RadioSavesInputs in;
  in.radio = &radioOf(services);
  in.playlists = &services.playlists();
  in.resolver = &services.playlistResolver();
  in.settings = services.settingsStore();
  in.memory = services.stores().trackMemory.get();
  in.libraryTracks = [&services] { return services.library().tracks(); };
  in.trackFor = [&services](const QString& id) { return services.trackFor(id); };
  in.playlistName = L::of().raHeardOnRadio();
  in.looking = [toasts](const QString& line) { if (toasts) toasts->show(L::of().raLooking(line)); };
  in.stillShown = std::move(stillShown);
  QCoro::Task<> saving = [](RadioSavesInputs in, bool previous, QPointer<ToastQueue> toasts, NavController* nav) -> QCoro::Task<> {
    const HeardSave save = co_await saveHeard(std::move(in), previous);
    if (toasts) toastHeard(*toasts, *nav, save);
  }(std::move(in), previous, toasts, &services.nav());
}

}  // namespace

RadioPageView::RadioPageView(QQuickItem* parent) : ServicesItem(parent) {}
RadioPageView::~RadioPageView() = default;

void RadioPageView::bind(AppServices& services, QQmlEngine& engine) {
  RadioScreenInputs inputs;
  inputs.play = [&services](TrackList tracks, int index) { services.player().playFromTracks(std::move(tracks), index); };
  inputs.openNow = [&services] { services.nav().openNow(); };
  inputs.playingId = [&services] {
    const TrackPtr current = services.player().currentTrack();
    return current ? current->id : QString();
  };
  inputs.remember = [&services](TrackPtr track) { services.stores().trackMemory->remember(track); };
  inputs.saving = [&services] { return services.playlistResolver().savingKey().has_value(); };
  const QPointer<ToastQueue> toasts = EngineObjects::find<ToastQueue>(&engine);
  const QPointer<RadioPageView> page(this);
  inputs.saveHeard = [&services, toasts, page](bool previous) {
    startSavingHeard(services, toasts, [page] { return !page.isNull(); }, previous);
  };
  state_ = std::make_unique<RadioScreenState>(radioOf(services), std::move(inputs));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  connect(&services.player(), &PlayerController::changed, state_.get(), &RadioScreenState::rebuild);
  connect(&services.playlistResolver(), &PlaylistResolver::changed, state_.get(), &RadioScreenState::rebuild);
  emit radioChanged();
}

HeardSaveView::HeardSaveView(QQuickItem* parent) : ServicesItem(parent) {}
HeardSaveView::~HeardSaveView() = default;

bool HeardSaveView::saving() const { return services_ && services_->playlistResolver().savingKey().has_value(); }

bool HeardSaveView::hasLine() const { return radio_ && !radio_->icyTitle().isEmpty(); }

void HeardSaveView::save(bool previous) {
  if (!services_ || !radio_) return;
  const QPointer<HeardSaveView> view(this);
  startSavingHeard(*services_, toasts_, [view] { return !view.isNull(); }, previous);
}

void HeardSaveView::bind(AppServices& services, QQmlEngine& engine) {
  services_ = &services;
  toasts_ = EngineObjects::find<ToastQueue>(&engine);
  // A container without the podcasts and radio wiring has no station to save from.
  const PodcastsWiring* wiring = PodcastsWiring::of(services.sources());
  radio_ = wiring ? wiring->radio.get() : nullptr;
  if (radio_) connect(radio_, &RadioController::changed, this, &HeardSaveView::changed);
  connect(&services.playlistResolver(), &PlaylistResolver::changed, this, &HeardSaveView::changed);
  emit changed();
}

RadioFilterView::RadioFilterView(QQuickItem* parent) : ServicesItem(parent) {}
RadioFilterView::~RadioFilterView() = default;

void RadioFilterView::bind(AppServices& services, QQmlEngine&) {
  state_ = std::make_unique<RadioFilterState>(radioOf(services));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  emit filterChanged();
}

}  // namespace pylo
