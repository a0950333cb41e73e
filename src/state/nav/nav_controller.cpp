#include "state/nav/nav_controller.h"

#include <algorithm>

namespace pylo {

NavController::NavController(QObject* parent) : QObject(parent) {
  stacks_.push_back({NavTab::home, Stack{std::make_shared<NavEntry>(AppScreen::home)}});
  seen_ = seen();
}

NavController::Stack* NavController::stackFor(NavTab tab) {
  for (auto& [at, entries] : stacks_)
    if (at == tab) return &entries;
  return nullptr;
}

const NavController::Stack* NavController::stackFor(NavTab tab) const {
  for (const auto& [at, entries] : stacks_)
    if (at == tab) return &entries;
  return nullptr;
}

NavController::Stack& NavController::stack() { return *stackFor(tab_); }
const NavController::Stack& NavController::stack() const { return *stackFor(tab_); }

QVariantList NavController::historyEntries() const {
  QVariantList entries;
  for (const NavEntryPtr& entry : stack()) entries << QVariant::fromValue(static_cast<QObject*>(entry.get()));
  return entries;
}

std::optional<NavController::Stack> NavController::stackOf(NavTab tab) const {
  const Stack* entries = stackFor(tab);
  return entries ? std::optional<Stack>(*entries) : std::nullopt;
}

QList<NavTab> NavController::visitedTabs() const {
  QList<NavTab> tabs;
  for (const auto& [tab, entries] : stacks_) tabs.append(tab);
  return tabs;
}

std::optional<qint64> NavController::selectedPlaylistId() const {
  return screen() == AppScreen::playlist ? current()->args().playlistId : std::nullopt;
}

AppScreen NavController::chromeScreen() const {
  const Stack& entries = stack();
  const auto now = std::find_if(entries.begin(), entries.end(),
                                [](const NavEntryPtr& entry) { return entry->screen() == AppScreen::now; });
  if (now == entries.end()) return entries.back()->screen();
  // The root is never the now-playing page, so there is a page beneath it.
  return now == entries.begin() ? (*now)->screen() : (*(now - 1))->screen();
}

bool NavController::miniVisible() const {
  const AppScreen chrome = chromeScreen();
  return isBarScreen(chrome) && chrome != AppScreen::home && chrome != AppScreen::library;
}

void NavController::append(AppScreen screen, NavEntryArgs args) {
  stack().push_back(std::make_shared<NavEntry>(screen, std::move(args)));
  tell();
}

void NavController::push(NavEntryPtr entry) {
  if (!entry) return;
  stack().push_back(std::move(entry));
  tell();
}

void NavController::openPlaylist(qint64 id) { append(AppScreen::playlist, {.playlistId = id}); }
void NavController::openSmartPlaylist(qint64 id) { append(AppScreen::smartPlaylist, {.smartPlaylistId = id}); }
void NavController::openPicker(qint64 playlistId) { append(AppScreen::picker, {.pickerPlaylistId = playlistId}); }
void NavController::openAlbum(const QString& album, const QString& albumArtist) {
  append(AppScreen::album, {.album = album,
                            .albumArtist = albumArtist.isEmpty() ? std::nullopt : std::optional<QString>(albumArtist)});
}
void NavController::openArtist(const QString& artist) { append(AppScreen::artist, {.artist = artist}); }
void NavController::openProfile(const QString& profile) { append(AppScreen::profile, {.profile = profile}); }

void NavController::openHomeList(const QString& kind) {
  append(AppScreen::homeList, {.homeList = kind.isEmpty() ? std::nullopt : std::optional<QString>(kind)});
}

void NavController::openPodcastShow(const QString& feed) { append(AppScreen::podcastShow, {.feed = feed}); }

void NavController::openHistory(const QString& day) {
  append(AppScreen::history, {.day = day.isEmpty() ? std::nullopt : std::optional<QString>(day)});
}

void NavController::openQueue() { append(AppScreen::queue); }
void NavController::openTags() { append(AppScreen::tags); }
void NavController::openDetails(const QString& trackId) { append(AppScreen::details, {.trackId = trackId}); }
void NavController::openKaraoke(const QString& trackId) { append(AppScreen::karaoke, {.trackId = trackId}); }
void NavController::openPoster(const QString& trackId) { append(AppScreen::poster, {.trackId = trackId}); }

void NavController::openLyricsEditor(const QString& trackId, bool startInSync) {
  append(AppScreen::lyricsEditor, {.trackId = trackId, .startInSync = startInSync});
}

void NavController::openRecap(const QString& month) {
  const QDate day = QDate::fromString(month, Qt::ISODate);
  append(AppScreen::recap, {.month = day.isValid() ? std::optional<QDate>(day) : std::nullopt});
}

void NavController::openThemeEditor(const QString& themeText) {
  append(AppScreen::themeEditor, {.themeText = themeText.isEmpty() ? std::nullopt : std::optional<QString>(themeText)});
}

void NavController::openServerSongs(const QString& server) { append(AppScreen::serverSongs, {.server = server}); }

void NavController::openCatalogueArtist(const QString& item) {
  append(AppScreen::catalogueArtist, {.catalogueItem = item});
}

void NavController::openCatalogueAlbum(const QString& item) { append(AppScreen::catalogueAlbum, {.catalogueItem = item}); }

void NavController::openUtil(AppScreen screen, bool fromRail) {
  if (this->screen() == screen) return;
  append(screen, {.fromRail = fromRail});
}

void NavController::openUtil(const QString& screen, bool fromRail) {
  if (const std::optional<AppScreen> named = appScreenNamed(screen)) openUtil(*named, fromRail);
}

void NavController::openNow() {
  Stack& entries = stack();
  const auto last = std::find_if(entries.rbegin(), entries.rend(),
                                 [](const NavEntryPtr& entry) { return entry->screen() == AppScreen::now; });
  if (last == entries.rend()) {
    append(AppScreen::now);
    return;
  }
  if (last == entries.rbegin()) return;
  entries.erase(last.base(), entries.end());
  tell();
}

void NavController::switchTo(NavTab tab) {
  if (tab == tab_) return;
  Stack& leaving = stack();
  const auto dropped = std::find_if(leaving.begin() + 1, leaving.end(), [](const NavEntryPtr& entry) {
    return entry->fromRail() || isUtilityScreen(entry->screen());
  });
  leaving.erase(dropped, leaving.end());
  tab_ = tab;
  if (!stackFor(tab)) stacks_.push_back({tab, Stack{std::make_shared<NavEntry>(rootScreenOf(tab))}});
}

bool NavController::cutToRoot() {
  Stack& entries = stack();
  if (entries.size() <= 1) return false;
  entries.erase(entries.begin() + 1, entries.end());
  return true;
}

void NavController::chooseTab(NavTab tab) {
  if (tab != tab_) {
    switchTo(tab);
    tell();
  } else if (canPop()) {
    popToRoot();
  } else {
    emit scrollToTop();
  }
}

void NavController::chooseTab(const QString& tab) {
  if (const std::optional<NavTab> named = navTabNamed(tab)) chooseTab(*named);
}

void NavController::selectTab(NavTab tab) {
  switchTo(tab);
  cutToRoot();
  tell();
}

void NavController::goSocial() { selectTab(NavTab::social); }

void NavController::goSearch() {
  selectTab(NavTab::search);
  emit focusSearch();
}

void NavController::goLibrary(std::optional<LibraryTab> tab) {
  if (tab) libraryTab_ = *tab;
  selectTab(NavTab::library);
}

void NavController::goLibrary(const QString& tab) { goLibrary(libraryTabNamed(tab)); }

void NavController::setTab(LibraryTab tab) {
  libraryTab_ = tab;
  tell();
}

void NavController::setTab(const QString& tab) {
  if (const std::optional<LibraryTab> named = libraryTabNamed(tab)) setTab(*named);
}

void NavController::pop() {
  if (!canPop()) return;
  stack().pop_back();
  tell();
}

void NavController::popToRoot() {
  if (cutToRoot()) tell();
}

void NavController::leave(AppScreen screen) {
  if (this->screen() == screen) pop();
}

void NavController::leave(const QString& screen) {
  if (const std::optional<AppScreen> named = appScreenNamed(screen)) leave(*named);
}

void NavController::closeQueue(bool queueHasEntries) {
  Stack& entries = stack();
  if (entries.size() <= 1) return;
  entries.pop_back();
  if (!queueHasEntries)
    while (entries.size() > 1 && entries.back()->screen() == AppScreen::now) entries.pop_back();
  tell();
}

void NavController::closed(const NavEntry* entry) {
  for (auto& [tab, entries] : stacks_) {
    const auto at = std::find_if(entries.begin() + 1, entries.end(),
                                 [entry](const NavEntryPtr& held) { return held.get() == entry; });
    if (at == entries.end()) continue;
    entries.erase(at, entries.end());
    tell();
    return;
  }
}

void NavController::forget(const std::function<bool(const NavEntry&)>& test) {
  bool removed = false;
  for (auto& [tab, entries] : stacks_) {
    if (tab == tab_) {
      if (entries.size() > 1 && test(*entries.back())) {
        entries.pop_back();
        removed = true;
      }
      continue;
    }
    const auto at =
        std::find_if(entries.begin() + 1, entries.end(), [&test](const NavEntryPtr& entry) { return test(*entry); });
    if (at == entries.end()) continue;
    entries.erase(at, entries.end());
    removed = true;
  }
  if (removed) tell();
}

bool NavController::handleSystemBack(bool queueHasEntries) {
  if (screen() == AppScreen::queue) {
    closeQueue(queueHasEntries);
    return true;
  }
  const auto steps = backSteps_;
  for (auto step = steps.rbegin(); step != steps.rend(); ++step)
    if (step->second()) return true;
  if (canPop()) {
    pop();
    return true;
  }
  if (tab_ == NavTab::home) return false;
  chooseTab(NavTab::home);
  return true;
}

int NavController::addBackStep(BackStep step) {
  backSteps_.push_back({++nextBackStep_, std::move(step)});
  return nextBackStep_;
}

void NavController::removeBackStep(int handle) {
  const auto at = std::find_if(backSteps_.begin(), backSteps_.end(),
                               [handle](const auto& step) { return step.first == handle; });
  if (at != backSteps_.end()) backSteps_.erase(at);
}

NavController::Seen NavController::seen() const {
  return {tab_, current()->id(), screen(), canPop(), chromeScreen(), navVisible(), miniVisible(), libraryTab_};
}

void NavController::tell() {
  const Seen was = seen_;
  seen_ = seen();
  emit changed();
  if (was.tab != seen_.tab) emit tabChanged();
  if (was.current != seen_.current) emit currentChanged();
  if (was.screen != seen_.screen) emit screenChanged();
  if (was.canPop != seen_.canPop) emit canPopChanged();
  if (was.chromeScreen != seen_.chromeScreen || was.navVisible != seen_.navVisible ||
      was.miniVisible != seen_.miniVisible)
    emit chromeChanged();
  if (was.libraryTab != seen_.libraryTab) emit libraryTabChanged();
}

}  // namespace pylo
