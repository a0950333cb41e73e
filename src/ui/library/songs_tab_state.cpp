#include "ui/library/songs_tab_state.h"

#include "l10n/messages.h"
#include "state/library/library_controller.h"
#include "state/library/selection_controller.h"
#include "ui/library/sort_labels.h"

namespace pylo {

namespace {
const QString kLibraryScope = QStringLiteral("library");
}

SongsTabState::SongsTabState(LibraryController& library, SelectionController& selection,
                             LibrarySongsModel::PlayerLook player, Hooks hooks, bool pickedFolders, QObject* parent)
    : QObject(parent),
      library_(library),
      selection_(selection),
      hooks_(std::move(hooks)),
      pickedFolders_(pickedFolders),
      rows_(library, selection, std::move(player)) {
  panel_ = panel();
  connect(&library_, &LibraryController::changed, this, &SongsTabState::libraryChanged);
  connect(&selection_, &SelectionController::changed, &rows_, &LibrarySongsModel::selectionChanged);
  connect(&rows_, &LibrarySongsModel::selectingChanged, this, &SongsTabState::selectingChanged);
}

void SongsTabState::libraryChanged() {
  rows_.libraryChanged();
  const QString now = panel();
  if (now != panel_) {
    panel_ = now;
    emit panelChanged();
  }
  emit progressChanged();
  emit toolbarChanged();
}

void SongsTabState::catalogueReplaced() {
  emit toolbarChanged();
}

QString SongsTabState::panel() const {
  switch (library_.status()) {
    case LibraryStatus::loading:
      return QStringLiteral("loading");
    case LibraryStatus::noFolders:
      return QStringLiteral("noFolders");
    case LibraryStatus::permissionDenied:
      return QStringLiteral("permissionDenied");
    case LibraryStatus::scanning:
      return library_.tracks().isEmpty() ? QStringLiteral("loading") : QStringLiteral("list");
    case LibraryStatus::ready:
      return library_.tracks().isEmpty() ? QStringLiteral("noMusic") : QStringLiteral("list");
  }
  return QStringLiteral("loading");
}

bool SongsTabState::onlyNonMusic() const {
  return library_.tracks().isEmpty() && library_.nonMusic().hideOn() && !library_.nonMusicGroups().isEmpty();
}

bool SongsTabState::hasScanCount() const { return library_.hasScanCount(); }
int SongsTabState::songsFound() const { return int(library_.songsFound()); }
int SongsTabState::scanDone() const { return library_.progressDone(); }
int SongsTabState::scanTotal() const { return library_.progressTotal(); }

QString SongsTabState::countLabel() const {
  const L& words = L::of();
  const QString total = words.countSongs(library_.tracks().size());
  if (!library_.filterActive()) return total;
  return words.libShownOfTotal(rows_.songs().size(), total);
}

bool SongsTabState::filterActive() const { return library_.filterActive(); }

QString SongsTabState::sortLabel() const {
  return sortLinkText(songSortName(library_.sortKey(), L::of()), library_.sortDesc());
}

void SongsTabState::setDesktop(bool desktop) {
  if (desktop == rows_.desktop()) return;
  rows_.setDesktop(desktop);
  emit desktopChanged();
}

void SongsTabState::setPlace(double place) {
  if (qFuzzyCompare(place + 1, place_ + 1)) return;
  place_ = place;
  emit placeChanged();
}

void SongsTabState::tap(int row, int modifiers) {
  const int at = rows_.songIndexAt(row);
  if (at < 0) return;
  const TrackList songs = rows_.songs();
  const QString id = songs.at(at)->id;
  ClickKeys keys;
  keys.control = (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) != 0;
  keys.shift = (modifiers & Qt::ShiftModifier) != 0;
  // Only a range needs the visible ids; a plain tap on a long list stays one lookup.
  QStringList visible;
  if (keys.shift && !keys.control) {
    visible.reserve(songs.size());
    for (const TrackPtr& song : songs) visible.append(song->id);
  }
  const auto open = [this, songs, at] {
    if (hooks_.play) hooks_.play(songs, at);
  };
  selection_.click(id, open, visible, kLibraryScope, keys);
}

void SongsTabState::longPress(int row) {
  const TrackPtr track = rows_.trackAt(row);
  if (!track || selection_.ownedBy(kLibraryScope)) return;
  selection_.enter(track->id, kLibraryScope);
}

void SongsTabState::toggleGroup(int row) {
  const QString title = rows_.groupTitleAt(row);
  if (rows_.data(rows_.index(row), LibrarySongsModel::KindRole).toString() != QStringLiteral("group")) return;
  library_.toggleGroupCollapsed(title);
}

QString SongsTabState::songCount(int count) const { return L::of().countSongs(count); }

void SongsTabState::resetFilters() { library_.resetFilters(); }

void SongsTabState::openFolders() {
  if (hooks_.openFolders) hooks_.openFolders();
}

void SongsTabState::grantAccess() {
  if (hooks_.grantAccess) hooks_.grantAccess();
}

void SongsTabState::rescan() {
  if (hooks_.rescan) hooks_.rescan();
}

void SongsTabState::noMusicAction() {
  if (onlyNonMusic())
    openFolders();
  else
    rescan();
}

}  // namespace pylo
