#include "ui/library/sort_choices.h"

#include <QSignalBlocker>

#include "l10n/messages.h"
#include "state/library/library_controller.h"
#include "ui/library/sort_labels.h"

namespace pylo {

SortChoices::SortChoices(LibraryController& library, Kind kind, const QString& view, QObject* parent)
    : QObject(parent), library_(library), kind_(kind), view_(view) {
  connect(&library_, &LibraryController::changed, this, &SortChoices::changed);
}

SortChoices::Kind SortChoices::kindOf(const QString& name) {
  if (name == QStringLiteral("albums")) return Kind::albums;
  if (name == QStringLiteral("artists")) return Kind::artists;
  return Kind::songs;
}

SongView* SortChoices::songView() const {
  if (view_ == QStringLiteral("search")) return &library_.searchView();
  if (view_ == QStringLiteral("picker")) return &library_.pickerView();
  return &library_.libraryView();
}

QString SortChoices::title() const {
  const L& words = L::of();
  switch (kind_) {
    case Kind::songs:
      return words.soSortSongs();
    case Kind::albums:
      return words.soSortAlbums();
    case Kind::artists:
      return words.soSortArtists();
  }
  return {};
}

QStringList SortChoices::keys() const {
  QStringList out;
  switch (kind_) {
    case Kind::songs:
      for (SortKey key : songSortKeys()) out.append(sortKeyName(key));
      break;
    case Kind::albums:
      for (AlbumSortKey key : albumSortKeys()) out.append(albumSortKeyName(key));
      break;
    case Kind::artists:
      for (ArtistSortKey key : artistSortKeys()) out.append(artistSortKeyName(key));
      break;
  }
  return out;
}

QStringList SortChoices::labels() const {
  QStringList out;
  for (const QString& key : keys()) out.append(labelOf(key));
  return out;
}

QString SortChoices::labelOf(const QString& key) const {
  const L& words = L::of();
  switch (kind_) {
    case Kind::songs:
      return songSortName(sortKeyByName(key).value_or(SortKey::title), words);
    case Kind::albums:
      return albumSortName(albumSortKeyByName(key).value_or(AlbumSortKey::name), words);
    case Kind::artists:
      return artistSortName(artistSortKeyByName(key).value_or(ArtistSortKey::name), words);
  }
  return {};
}

QString SortChoices::currentKey() const {
  switch (kind_) {
    case Kind::songs:
      return sortKeyName(songView()->sortKey());
    case Kind::albums:
      return albumSortKeyName(library_.albumSortKey());
    case Kind::artists:
      return artistSortKeyName(library_.artistSortKey());
  }
  return {};
}

int SortChoices::currentIndex() const { return int(keys().indexOf(currentKey())); }

bool SortChoices::descending() const {
  switch (kind_) {
    case Kind::songs:
      return songView()->sortDesc();
    case Kind::albums:
      return library_.albumSortDesc();
    case Kind::artists:
      return library_.artistSortDesc();
  }
  return false;
}

QString SortChoices::linkText() const {
  const L& words = L::of();
  switch (kind_) {
    case Kind::songs:
      return sortLinkText(songSortName(songView()->sortKey(), words), descending());
    case Kind::albums:
      return sortLinkText(albumSortShortName(library_.albumSortKey(), words), descending());
    case Kind::artists:
      return sortLinkText(artistSortShortName(library_.artistSortKey(), words), descending());
  }
  return {};
}

QString SortChoices::barText() const {
  if (kind_ != Kind::songs) return linkText();
  return sortLinkText(songSortBarName(songView()->sortKey(), L::of()), descending());
}

bool SortChoices::filterActive() const { return kind_ == Kind::songs && songView()->filterActive(); }

void SortChoices::pick(int index) {
  const QStringList all = keys();
  if (index < 0 || index >= all.size()) return;
  const QString& key = all.at(index);
  switch (kind_) {
    case Kind::songs:
      library_.setSortKey(*sortKeyByName(key), songView());
      break;
    case Kind::albums:
      library_.setAlbumSort(*albumSortKeyByName(key));
      break;
    case Kind::artists:
      library_.setArtistSort(*artistSortKeyByName(key));
      break;
  }
}

void SortChoices::setDescending(bool desc) {
  switch (kind_) {
    case Kind::songs:
      library_.setSortDesc(desc, songView());
      break;
    case Kind::albums:
      library_.setAlbumSort(library_.albumSortKey(), desc);
      break;
    case Kind::artists:
      library_.setArtistSort(library_.artistSortKey(), desc);
      break;
  }
}

void SortChoices::headClicked(const QString& key) {
  const std::optional<SortKey> picked = sortKeyByName(key);
  if (kind_ != Kind::songs || !picked) return;
  SongView* view = songView();
  if (*picked == view->sortKey()) {
    library_.setSortDesc(!view->sortDesc(), view);
    return;
  }
  // A newly chosen column always starts ascending; the listeners hear both changes as one, so
  // the list sorts once.
  if (view->sortDesc()) {
    const QSignalBlocker quiet(&library_);
    library_.setSortDesc(false, view);
  }
  library_.setSortKey(*picked, view);
}

}  // namespace pylo
