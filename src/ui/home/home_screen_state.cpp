#include "ui/home/home_screen_state.h"

#include <QColor>
#include <QDateTime>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include "core/async/workers.h"
#include "core/text/formatting.h"
#include "core/text/word_joiners.h"
#include "data/catalogue/deezer_preview.h"
#include "data/listening/listen_log.h"
#include "data/radio/radio_records.h"
#include "data/radio/radio_source.h"
#include "l10n/messages.h"
#include "playback/player_controller.h"
#include "data/catalogue/suggestions.h"
#include "state/discover/discover_controller.h"
#include "state/discover/recommendations_controller.h"
#include "state/library/favorites_controller.h"
#include "state/library/library_controller.h"
#include "state/library/library_tabs.h"
#include "state/library/pins_controller.h"
#include "state/listening/stats_controller.h"
#include "state/nav/nav_controller.h"
#include "state/playlists/playlists_controller.h"
#include "state/radio/radio_controller.h"
#include "state/settings/settings_controller.h"
#include "ui/discover/deezer_previews.h"
#include "ui/home/home_tiles.h"
#include "ui/kit/toast_queue.h"
#include "ui/library/library_screen_state.h"
#include "ui/shell/shell_pages.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr int recentShown = 6;
constexpr int stationsShown = 8;
constexpr int chartTilesShown = 8;
const QString kTasteScope = QStringLiteral("taste");
constexpr std::chrono::milliseconds popularDelay{3000};

bool surelyShows(HomeSection section, const HomeRails& rails) {
  switch (section) {
    case HomeSection::pinned: return rails.pinsStored;
    case HomeSection::recent: return !rails.recent.isEmpty();
    case HomeSection::rotation: return !rails.rotationAlbums.isEmpty() || !rails.rotationArtists.isEmpty();
    case HomeSection::mostPlayed: return !rails.mostPlayed.isEmpty();
    case HomeSection::dayParts: return !rails.dayParts.isEmpty();
    case HomeSection::recentlyAdded: return true;
    case HomeSection::playlists: return !rails.playlists.isEmpty() || !rails.liked.isEmpty();
    default: return false;
  }
}

QVariantMap pinOptions(PinKind kind, const QString& id, const QString& artist = {}) {
  QVariantMap options{{u"pinKind"_s, pinKindName(kind)}, {u"pinId"_s, id}};
  if (!artist.isEmpty()) options.insert(u"artist"_s, artist);
  return options;
}

QString partKind(DayPart part) { return dayPartName(part); }

QString partName(const L& l, DayPart part) {
  switch (part) {
    case DayPart::morning: return l.hlMorningMix();
    case DayPart::afternoon: return l.hlAfternoonRotation();
    case DayPart::evening: return l.hlEveningWindDown();
    case DayPart::night: break;
  }
  return l.hlLateNight();
}

void play(PlayerController& player, TrackList tracks, int index) {
  if (index < 0 || index >= tracks.size()) return;
  QCoro::Task<> playing = player.playFromTracks(std::move(tracks), index);
}

void shuffleIfAny(PlayerController& player, TrackList tracks) {
  if (!tracks.isEmpty()) QCoro::Task<> playing = player.shuffleTracks(std::move(tracks));
}

}  // namespace

HomeScreenState::HomeScreenState(Ports ports, QObject* parent) : QObject(parent), ports_(std::move(ports)) {
  connect(&ports_.library, &LibraryController::changed, this, &HomeScreenState::sourcesChanged);
  connect(&ports_.stats, &StatsController::changed, this, &HomeScreenState::sourcesChanged);
  connect(&ports_.favorites, &FavoritesController::changed, this, &HomeScreenState::sourcesChanged);
  connect(&ports_.playlists, &PlaylistsController::changed, this, &HomeScreenState::sourcesChanged);
  if (ports_.pins) connect(ports_.pins, &PinsController::changed, this, &HomeScreenState::sourcesChanged);
  if (ports_.listenLog) connect(ports_.listenLog, &ListenLog::changed, this, &HomeScreenState::sourcesChanged);
  if (ports_.radio) connect(ports_.radio, &RadioController::changed, this, &HomeScreenState::rebuildSections);
  if (ports_.discover)
    connect(ports_.discover, &DiscoverController::changed, this, &HomeScreenState::rebuildSections);
  if (ports_.recommendations)
    connect(ports_.recommendations, &RecommendationsController::changed, this, &HomeScreenState::rebuildSections);
  connect(&ports_.settings, &SettingsController::changed, this, [this] {
    rebuildSections();
    emit bodyChanged();
  });
  readGreeting();
  QCoro::Task<> first = refresh();
}

QString HomeScreenState::body() const {
  if (libraryHasAnySongs(ports_.library) || ports_.favorites.count() > 0) return u"sections"_s;
  const LibraryStatus status = ports_.library.status();
  if (loadingOrScanning(status)) return u"busy"_s;
  if (status == LibraryStatus::permissionDenied) return u"noAccess"_s;
  return u"start"_s;
}

QString HomeScreenState::startLine() const {
  return ports_.pickedFolders ? L::of().libPickFolders() : L::of().hmAddMusic();
}

int HomeScreenState::songsFound() const { return int(ports_.library.songsFound()); }

bool HomeScreenState::continueOn() const { return ports_.settings.homeSectionOn(HomeSection::continueListening); }

double HomeScreenState::progressOf(qint64 positionMs, qint64 durationMs) {
  return LibraryScreenState::progressOf(positionMs, durationMs);
}

bool HomeScreenState::setupTip() const { return ports_.settings.setupTipPending(); }

bool HomeScreenState::setupTipOnStart() const { return setupTip() && body() == u"start"_s; }

QList<HomeSection> HomeScreenState::shownSections() const {
  QList<HomeSection> shown;
  const QList<HomeSection> hidden = ports_.settings.homeHidden();
  for (HomeSection section : ports_.settings.homeMovable())
    if (!hidden.contains(section) && homeSectionBuilt(section)) shown.append(section);
  return shown;
}

HomeRailInputs HomeScreenState::railInputs() const {
  HomeRailInputs inputs;
  inputs.tracks = ports_.library.tracks();
  inputs.byId = ports_.library.byId();
  inputs.recents = ports_.stats.recents();
  inputs.playCounts = ports_.stats.playCounts();
  inputs.dayPartPlays = ports_.stats.playTimes();
  inputs.likedNewestFirst = ports_.favorites.idsNewestFirst();
  inputs.playlists = ports_.playlists.playlists();
  if (ports_.pins) inputs.pins = ports_.pins->pins();
  if (ports_.listenLog) inputs.listening = ports_.listenLog->data();
  inputs.today = today();
  return inputs;
}

QCoro::Task<> HomeScreenState::refresh() {
  if (running_) {
    again_ = true;
    co_return;
  }
  running_ = true;
  const QPointer<HomeScreenState> alive(this);
  do {
    again_ = false;
    auto computed = co_await runWorker([inputs = railInputs()] { return computeHomeRails(inputs); },
                                       u"home-rails"_s);
    if (!alive) co_return;
    if (computed) rails_ = std::move(*computed);
  } while (again_);
  running_ = false;
  ++computed_;
  rebuildSections();
  emit bodyChanged();
}

void HomeScreenState::sourcesChanged() {
  emit bodyChanged();
  if (!shown_) {
    stale_ = true;
    return;
  }
  QCoro::Task<> computing = refresh();
}

void HomeScreenState::setShown(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  if (!shown_) return;
  readGreeting();
  if (std::exchange(stale_, false)) QCoro::Task<> computing = refresh();
}

void HomeScreenState::readGreeting() {
  const int hour = ports_.hour ? ports_.hour() : QTime::currentTime().hour();
  QString greeting = greetingForHour(hour);
  if (greeting == greeting_) return;
  greeting_ = std::move(greeting);
  emit greetingChanged();
}

void HomeScreenState::catalogueReplaced() {
  greeting_.clear();
  readGreeting();
  rebuildSections();
  emit bodyChanged();
}

void HomeScreenState::askPopularSoon() {
  // The directory is asked once the page has been in sight a moment, not in the burst of start-up.
  if (popularAsked_ || !ports_.radio) return;
  popularAsked_ = true;
  QTimer::singleShot(popularDelay, this, [this] {
    popularAsked_ = false;
    if (shown_ && ports_.radio->favourites().isEmpty()) ports_.radio->ensurePopular();
  });
}

QDate HomeScreenState::today() const { return ports_.today ? ports_.today() : QDate::currentDate(); }

QList<Station> HomeScreenState::stations() const {
  if (!ports_.radio) return {};
  const QList<Station> favourites = ports_.radio->favourites();
  return (favourites.isEmpty() ? ports_.radio->popular() : favourites).mid(0, stationsShown);
}

QList<DeezerTrack> HomeScreenState::chartTiles() const {
  return ports_.discover ? ports_.discover->chartTracks().mid(0, chartTilesShown) : QList<DeezerTrack>{};
}

QList<DeezerTrack> HomeScreenState::suggestedTracks() const {
  QList<DeezerTrack> tracks;
  if (ports_.recommendations)
    for (const Suggestion& suggestion : ports_.recommendations->forScope(kTasteScope)) tracks.append(suggestion.track);
  return tracks;
}

// The taste rail grows from the songs played most; the library's own songs are never suggested.
void HomeScreenState::ensureSuggestions() {
  if (!ports_.recommendations || !shown_ || !shownSections().contains(HomeSection::taste)) return;
  LibraryController* library = &ports_.library;
  ports_.recommendations->ensure(
      kTasteScope,
      [library] {
        QSet<QString> owned;
        for (const TrackPtr& track : library->tracks()) owned.insert(suggestionKey(track->artist, track->title));
        return owned;
      },
      rails_.mostPlayed);
}

void HomeScreenState::rebuildSections() {
  if (ports_.discover && shown_ && shownSections().contains(HomeSection::discover)) ports_.discover->ensureLoaded();
  ensureSuggestions();
  if (ports_.radio && ports_.radio->favourites().isEmpty() && shownSections().contains(HomeSection::radio))
    askPopularSoon();
  QVariantList sections;
  if (body() == u"start"_s) {
    // An empty library shows the start card; of the sections only the radio stays.
    const QList<HomeSection> shown = shownSections();
    if (shown.contains(HomeSection::radio))
      if (QVariantMap radio = sectionOf(HomeSection::radio); !radio.isEmpty()) sections.append(radio);
    sections_ = std::move(sections);
    emit sectionsChanged();
    return;
  }
  bool tipPlaced = false;
  for (HomeSection section : shownSections()) {
    QVariantMap shown = sectionOf(section);
    const bool tipHere = !tipPlaced && surelyShows(section, rails_);
    tipPlaced = tipPlaced || tipHere;
    if (shown.isEmpty() && !tipHere) continue;
    shown.insert(u"setupTipAfter"_s, tipHere);
    sections.append(shown);
  }
  sections_ = std::move(sections);
  emit sectionsChanged();
}

QVariantMap HomeScreenState::sectionOf(HomeSection section) const {
  const L& l = L::of();
  QVariantList tiles;
  QString title;
  QString layout = u"rail"_s;
  bool more = true;
  bool shuffle = true;
  switch (section) {
    case HomeSection::pinned:
      if (rails_.pinned.isEmpty()) return {};
      title = l.hmPinned();
      more = false;
      shuffle = false;
      for (const HomePinTile& pin : rails_.pinned) {
        switch (pin.pin.kind) {
          case PinKind::song: tiles.append(trackTile(*pin.cover)); break;
          case PinKind::artist: tiles.append(groupTile(pin.cover.get(), pin.name, l.searchArtist(), 59, true)); break;
          case PinKind::album: tiles.append(groupTile(pin.cover.get(), pin.name, l.libAlbum(), 16, true)); break;
          case PinKind::playlist:
            tiles.append(groupTile(pin.cover.get(), pin.name, l.countSongs(pin.tracks.size()), 16, false));
            break;
        }
      }
      break;
    case HomeSection::recent:
      if (rails_.recent.isEmpty()) return {};
      title = l.homeRecentlyListened();
      for (const TrackPtr& track : rails_.recent.mid(0, recentShown)) tiles.append(trackTile(*track));
      break;
    case HomeSection::rotation:
      if (rails_.rotationAlbums.isEmpty() && rails_.rotationArtists.isEmpty()) return {};
      title = l.homeBackInRotation();
      shuffle = false;
      for (const HomeAlbumTile& album : rails_.rotationAlbums)
        tiles.append(groupTile(album.tracks.first().get(), album.name, album.artist, 16, false));
      for (const HomeArtistTile& artist : rails_.rotationArtists)
        tiles.append(groupTile(artist.tracks.first().get(), artist.name, l.searchArtist(), 59, true));
      break;
    case HomeSection::mostPlayed:
      if (rails_.mostPlayed.isEmpty()) return {};
      title = l.homeMostPlayed();
      layout = u"rows"_s;
      for (qsizetype i = 0; i < std::min<qsizetype>(4, rails_.mostPlayed.size()); ++i) {
        QVariantMap row = trackTile(*rails_.mostPlayed.at(i));
        row.insert(u"subtitle"_s, rails_.mostPlayed.at(i)->displayArtist());
        row.insert(u"trailing"_s, l.countPlays(rails_.mostPlayedCounts.at(i)));
        tiles.append(row);
      }
      break;
    case HomeSection::dayParts:
      if (rails_.dayParts.isEmpty()) return {};
      title = l.homeYourDay();
      layout = u"badges"_s;
      more = false;
      for (const HomeDayPart& part : rails_.dayParts) {
        QVariantMap tile = groupTile(part.tracks.first().get(), QString(),
                                     l.countTracks(part.tracks.size()) + u" · "_s + l.hmAuto(), 16, false);
        tile.insert(u"badge"_s, partName(l, part.part));
        tiles.append(tile);
      }
      break;
    case HomeSection::recentlyAdded:
      title = l.homeRecentlyAdded();
      for (const TrackPtr& track : rails_.added) tiles.append(trackTile(*track));
      break;
    case HomeSection::playlists:
      if (rails_.playlists.isEmpty() && rails_.liked.isEmpty()) return {};
      title = l.hlYourPlaylists();
      if (!rails_.liked.isEmpty())
        tiles.append(groupTile(rails_.liked.first().get(), l.homeLikedSongs(), l.countTracks(rails_.liked.size()), 16,
                               false));
      for (const HomePlaylistTile& playlist : rails_.playlists) {
        QVariantMap tile = groupTile(playlist.firstTrack.get(), playlist.name,
                                     playlist.entries == 0 ? l.libEmpty() : l.countTracks(playlist.tracks.size()), 16,
                                     false);
        tile.insert(u"coverPath"_s, playlist.cover.value_or(QString()));
        tiles.append(tile);
      }
      break;
    case HomeSection::onThisDay: {
      if (!rails_.onThisDay || ports_.settings.onThisDayHidden(listen_days::dayKey(today()))) return {};
      title = rails_.onThisDayYears == 1 ? l.hmYearAgo() : l.countYearsAgoToday(rails_.onThisDayYears);
      layout = u"card"_s;
      more = false;
      shuffle = false;
      QVariantMap tile = trackTile(*rails_.onThisDay);
      tile.insert(u"subtitle"_s, rails_.onThisDay->displayArtist());
      tile.insert(u"closeLabel"_s, l.commonClose());
      tiles.append(tile);
      break;
    }
    case HomeSection::radio: {
      if (!ports_.radio) return {};
      const bool favourites = !ports_.radio->favourites().isEmpty();
      const QList<Station> shown = stations();
      if (shown.isEmpty()) return {};
      title = favourites ? l.hmYourStations() : l.commonRadioAlt();
      shuffle = false;
      for (const Station& station : shown) {
        const QString subtitle = stationSubtitle(station);
        QVariantMap tile = groupTile(nullptr, station.name, subtitle.isEmpty() ? l.commonRadioAlt() : subtitle, 16, false);
        tile.insert(u"hasTrack"_s, true);
        tile.insert(u"trackCoverUrl"_s, station.favicon);
        tiles.append(tile);
      }
      break;
    }
    case HomeSection::taste: {
      const QList<Suggestion> suggested =
          ports_.recommendations ? ports_.recommendations->forScope(kTasteScope) : QList<Suggestion>{};
      if (suggested.isEmpty()) return {};
      title = l.hlForYourTaste();
      more = false;
      shuffle = false;
      for (const Suggestion& suggestion : suggested) {
        QVariantMap tile = trackTile(deezerPreviewTrack(suggestion.track));
        tile.insert(u"reason"_s, l.alBecauseYouListenTo(suggestion.seed));
        tiles.append(tile);
      }
      break;
    }
    case HomeSection::discover: {
      const QList<DeezerTrack> charts = chartTiles();
      if (charts.isEmpty()) return {};
      title = l.homeDiscover();
      shuffle = false;
      for (const DeezerTrack& track : charts) tiles.append(trackTile(deezerPreviewTrack(track)));
      break;
    }
    default: return {};
  }
  return {{u"key"_s, nameOf(section)}, {u"title"_s, title},      {u"layout"_s, layout},
          {u"shuffle"_s, shuffle},     {u"more"_s, more},        {u"tiles"_s, tiles},
          {u"shuffleLabel"_s, l.a11yShuffleWhat(title)}, {u"unpins"_s, section == HomeSection::pinned},
          {u"dismisses"_s, section == HomeSection::taste},
          {u"note"_s, section == HomeSection::taste ? l.hmPreviewNote() : QString()}};
}

TrackList HomeScreenState::tracksOf(HomeSection section) const {
  switch (section) {
    case HomeSection::recent: return rails_.recent;
    case HomeSection::mostPlayed: return rails_.mostPlayed.mid(0, 4);
    case HomeSection::recentlyAdded: return rails_.added;
    default: return {};
  }
}

TrackList HomeScreenState::queueOf(HomeSection section) const {
  switch (section) {
    case HomeSection::recent: return rails_.recent;
    case HomeSection::mostPlayed: return rails_.mostPlayed;
    case HomeSection::recentlyAdded: return ports_.library.recentlyAdded();
    case HomeSection::dayParts: {
      TrackList all;
      for (const HomeDayPart& part : rails_.dayParts) all += part.tracks;
      return all;
    }
    case HomeSection::playlists: {
      TrackList all;
      QSet<QString> seen;
      auto add = [&all, &seen](const TrackList& tracks) {
        for (const TrackPtr& track : tracks)
          if (!seen.contains(track->id)) {
            seen.insert(track->id);
            all.append(track);
          }
      };
      add(rails_.liked);
      for (const HomePlaylistTile& playlist : rails_.playlists) add(playlist.tracks);
      return all;
    }
    default: return {};
  }
}

void HomeScreenState::tapTile(const QString& name, int index) {
  const std::optional<HomeSection> section = homeSectionNamed(name);
  if (!section || index < 0) return;
  switch (*section) {
    case HomeSection::pinned: {
      if (index >= rails_.pinned.size()) return;
      const HomePinTile& pin = rails_.pinned.at(index);
      switch (pin.pin.kind) {
        case PinKind::song: play(ports_.player, {pin.cover}, 0); return;
        case PinKind::artist: ports_.nav.openArtist(pin.name); return;
        case PinKind::album: ports_.nav.openAlbum(pin.name); return;
        case PinKind::playlist: ports_.nav.openPlaylist(pin.pin.id.toLongLong()); return;
      }
      return;
    }
    case HomeSection::recent:
    case HomeSection::mostPlayed:
    case HomeSection::recentlyAdded: play(ports_.player, tracksOf(*section), index); return;
    case HomeSection::rotation: {
      const qsizetype albums = rails_.rotationAlbums.size();
      if (index < albums) {
        const HomeAlbumTile& album = rails_.rotationAlbums.at(index);
        ports_.nav.openAlbum(album.name, album.tracks.first()->albumArtist);
      } else if (index - albums < rails_.rotationArtists.size()) {
        ports_.nav.openArtist(rails_.rotationArtists.at(index - albums).name);
      }
      return;
    }
    case HomeSection::dayParts:
      if (index < rails_.dayParts.size()) ports_.nav.openHomeList(partKind(rails_.dayParts.at(index).part));
      return;
    case HomeSection::onThisDay:
      if (rails_.onThisDay) play(ports_.player, {rails_.onThisDay}, 0);
      return;
    case HomeSection::radio: {
      const QList<Station> shown = stations();
      if (index >= shown.size()) return;
      const Station& station = shown.at(index);
      play(ports_.player, {std::make_shared<const Track>(RadioSource::trackFor(station))}, 0);
      ports_.nav.openNow();
      if (!isCustomStation(station)) QCoro::Task<> noting = ports_.radio->browser().noteClick(station.key);
      return;
    }
    case HomeSection::discover:
      playDeezerPreviews(ports_.player, ports_.nav, ports_.toasts, chartTiles(), index);
      return;
    case HomeSection::taste:
      playDeezerPreviews(ports_.player, ports_.nav, ports_.toasts, suggestedTracks(), index);
      return;
    case HomeSection::playlists: {
      const int liked = rails_.liked.isEmpty() ? 0 : 1;
      if (index < liked) ports_.nav.openPlaylist(Playlist::likedId);
      else if (index - liked < rails_.playlists.size()) ports_.nav.openPlaylist(rails_.playlists.at(index - liked).id);
      return;
    }
    default: return;
  }
}

QStringList HomeScreenState::menuTracks(const QString& name, int index) const {
  const std::optional<HomeSection> section = homeSectionNamed(name);
  if (!section || index < 0) return {};
  TrackList tracks;
  auto pick = [&tracks, index](const auto& list, auto songsOf) {
    if (index < list.size()) tracks = songsOf(list.at(index));
  };
  switch (*section) {
    case HomeSection::recent:
    case HomeSection::mostPlayed:
    case HomeSection::recentlyAdded: {
      const TrackList shown = tracksOf(*section);
      if (index < shown.size()) tracks = {shown.at(index)};
      break;
    }
    case HomeSection::onThisDay:
      if (rails_.onThisDay) tracks = {rails_.onThisDay};
      break;
    case HomeSection::pinned:
      pick(rails_.pinned, [](const HomePinTile& pin) { return pin.pin.kind == PinKind::song ? TrackList{pin.cover} : pin.tracks; });
      break;
    case HomeSection::rotation:
      if (index < rails_.rotationAlbums.size()) tracks = rails_.rotationAlbums.at(index).tracks;
      else if (index - rails_.rotationAlbums.size() < rails_.rotationArtists.size())
        tracks = rails_.rotationArtists.at(index - rails_.rotationAlbums.size()).tracks;
      break;
    case HomeSection::dayParts: pick(rails_.dayParts, [](const HomeDayPart& part) { return part.tracks; }); break;
    case HomeSection::playlists:
      if (!rails_.liked.isEmpty() && index == 0) tracks = rails_.liked;
      else if (const int at = index - (rails_.liked.isEmpty() ? 0 : 1); at < rails_.playlists.size())
        tracks = rails_.playlists.at(at).tracks;
      break;
    default: break;
  }
  QStringList ids;
  for (const TrackPtr& track : tracks) ids.append(track->id);
  return ids;
}

QVariantMap HomeScreenState::menuOptions(const QString& name, int index) const {
  const std::optional<HomeSection> section = homeSectionNamed(name);
  if (!section || index < 0) return {};
  switch (*section) {
    case HomeSection::pinned: {
      if (index >= rails_.pinned.size()) return {};
      const Pin& pin = rails_.pinned.at(index).pin;
      if (pin.kind == PinKind::song) return {};
      if (pin.kind != PinKind::album) return pinOptions(pin.kind, pin.id);
      const std::optional<AlbumGroup> album = ports_.library.albumByName(pin.id);
      return pinOptions(pin.kind, pin.id, album && !album->unknown ? album->artist : QString());
    }
    case HomeSection::rotation: {
      const qsizetype albums = rails_.rotationAlbums.size();
      if (index < albums) {
        const HomeAlbumTile& album = rails_.rotationAlbums.at(index);
        return pinOptions(PinKind::album, album.name, album.artist);
      }
      if (index - albums < rails_.rotationArtists.size())
        return pinOptions(PinKind::artist, rails_.rotationArtists.at(index - albums).name);
      return {};
    }
    case HomeSection::playlists: {
      // The liked-songs tile has no pin.
      const int at = index - (rails_.liked.isEmpty() ? 0 : 1);
      if (at < 0 || at >= rails_.playlists.size()) return {};
      return pinOptions(PinKind::playlist, QString::number(rails_.playlists.at(at).id));
    }
    default: return {};
  }
}

void HomeScreenState::unpinTile(int index) {
  if (!ports_.pins || index < 0 || index >= rails_.pinned.size()) return;
  const Pin pin = rails_.pinned.at(index).pin;
  const int at = ports_.pins->indexOf(pin.kind, pin.id);
  // Already gone while the rail waits to be computed again.
  if (at < 0) return;
  ports_.pins->toggle(pin.kind, pin.id);
  if (!ports_.toasts) return;
  const L& l = L::of();
  QPointer<PinsController> pins(ports_.pins);
  ports_.toasts->show(l.toastUnpinned(), [pins, at, pin] {
    if (pins) pins->pinAt(at, pin.kind, pin.id);
  }, l.commonUndo());
}

void HomeScreenState::shuffle(const QString& name) {
  if (const std::optional<HomeSection> section = homeSectionNamed(name)) shuffleIfAny(ports_.player, queueOf(*section));
}

void HomeScreenState::openMore(const QString& name) {
  const std::optional<HomeSection> section = homeSectionNamed(name);
  if (!section) return;
  switch (*section) {
    case HomeSection::recent: ports_.nav.openHomeList(u"recent"_s); return;
    case HomeSection::rotation: ports_.nav.openHomeList(u"rotation"_s); return;
    case HomeSection::mostPlayed: ports_.nav.openHomeList(u"most"_s); return;
    case HomeSection::recentlyAdded: ports_.nav.openHomeList(u"added"_s); return;
    case HomeSection::playlists: ports_.nav.goLibrary(LibraryTab::playlists); return;
    case HomeSection::radio: ports_.nav.openUtil(AppScreen::radio); return;
    case HomeSection::discover: ports_.nav.openUtil(AppScreen::discover); return;
    default: return;
  }
}

QString HomeScreenState::dismissQuestion(int index) const {
  const QList<DeezerTrack> suggested = suggestedTracks();
  return index >= 0 && index < suggested.size() ? L::of().icuStopSuggesting(suggested[index].title) : QString();
}

void HomeScreenState::dismissSuggestion(int index) {
  if (!ports_.recommendations) return;
  const QList<Suggestion> suggestions = ports_.recommendations->forScope(kTasteScope);
  if (index >= 0 && index < suggestions.size()) ports_.recommendations->dismiss(suggestions[index]);
}

void HomeScreenState::openLibrary() { ports_.nav.goLibrary(std::nullopt); }

void HomeScreenState::openSettings() { ports_.nav.openUtil(AppScreen::settings); }

bool HomeScreenState::inboxShown() { return ShellPages::built(AppScreen::inbox); }

void HomeScreenState::openInbox() {
  if (inboxShown()) ports_.nav.openUtil(AppScreen::inbox);
}

void HomeScreenState::allowAccess() { QCoro::Task<> scanning = ports_.library.rescan(); }

void HomeScreenState::finishSetup() { ports_.settings.showSetupAgain(); }

void HomeScreenState::closeSetupTip() { ports_.settings.dismissSetupTip(); }

void HomeScreenState::closeOnThisDay() { ports_.settings.hideOnThisDay(listen_days::dayKey(today())); }

}  // namespace pylo
