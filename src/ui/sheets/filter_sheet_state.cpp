#include "ui/sheets/filter_sheet_state.h"

#include <QPointer>

#include "l10n/messages.h"
#include "state/library/library_controller.h"
#include "state/library/tags_controller.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

// The app's own songs in the source filter.
const QString ownSource = u"pylo"_s;

QString titled(const QString& title, qsizetype count) { return title + u" ("_s + QString::number(count) + u')'; }

}  // namespace

FilterSheetState::FilterSheetState(LibraryController& library, TagsController& tags, SongView& view,
                                   bool includeStreaming, FilterSheetAsking asking, QObject* parent)
    : QObject(parent),
      library_(library),
      tags_(tags),
      view_(view),
      includeStreaming_(includeStreaming),
      asking_(std::move(asking)) {
  connect(&library_, &LibraryController::changed, this, &FilterSheetState::rebuild);
  connect(&tags_, &TagsController::changed, this, &FilterSheetState::rebuild);
  makeRows();
}

QString FilterSheetState::query() const { return search_.trimmed().toLower(); }

void FilterSheetState::setSearch(const QString& text) {
  if (text == search_) return;
  search_ = text;
  emit searchChanged();
  emit sectionsChanged();
  rebuild();
}

void FilterSheetState::rebuild() {
  if (library_.revision() != rowsRevision_ || query() != rowsQuery_) {
    makeRows();
  } else {
    albums_.setModes(view_.album);
    artists_.setModes(view_.artist);
  }
  emit filtersChanged();
}

void FilterSheetState::makeRows() {
  rowsRevision_ = library_.revision();
  rowsQuery_ = query();
  QList<FilterRowsModel::Row> albumRows, artistRows;
  for (const AlbumGroup& group : library_.albums())
    if (rowsQuery_.isEmpty() || group.name.toLower().contains(rowsQuery_))
      albumRows.append({group.name, group.tracks.isEmpty() ? nullptr : group.tracks.first(), albumFilterKey(group)});
  for (const ArtistGroup& group : library_.artists())
    if (rowsQuery_.isEmpty() || group.name.toLower().contains(rowsQuery_))
      artistRows.append({group.name, group.tracks.isEmpty() ? nullptr : group.tracks.first()});
  albums_.reset(std::move(albumRows), view_.album);
  artists_.reset(std::move(artistRows), view_.artist);
}

QVariantList FilterSheetState::tags() const {
  QVariantList rows;
  for (const QString& tag : tags_.allTags())
    rows.append(QVariantMap{{u"tag"_s, tag}, {u"mode"_s, filterModeOf(view_.tag, tag)}});
  return rows;
}

QString FilterSheetState::albumsTitle() const { return titled(L::of().secAlbums(), albums_.count()); }

QString FilterSheetState::artistsTitle() const { return titled(L::of().searchArtists(), artists_.count()); }

QString FilterSheetState::tagsTitle() const { return titled(L::of().fsTagsMenu(), tags_.allTags().size()); }

QString FilterSheetState::activeText(const FilterMap& map) const {
  return map.isEmpty() ? QString() : L::of().fsActiveCount(map.size());
}

QStringList FilterSheetState::savedFilters() const {
  QStringList names;
  for (const SavedFilter& saved : library_.savedFilters()) names.append(saved.name);
  return names;
}

QString FilterSheetState::noMatchLine() const {
  if (query().isEmpty() || albums_.count() > 0 || artists_.count() > 0) return {};
  return L::of().icuNoAlbumArtistMatch(search_.trimmed());
}

int FilterSheetState::songCount() const {
  // The streaming service's songs would count here with `includeStreaming`; this build has none.
  Q_UNUSED(includeStreaming_);
  const QString stamp =
      viewStamp(view_, library_.tracks().size(), library_.revision(), library_.externalChanges());
  if (stamp != countStamp_) {
    countStamp_ = stamp;
    count_ = view_.sourceShown(ownSource) ? int(library_.songsFor(view_).size()) : 0;
  }
  return count_;
}

QString FilterSheetState::showSongsLabel() const { return L::of().icuShowSongs(songCount()); }

void FilterSheetState::cycleAlbum(const QString& key) { library_.cycleFilter(view_.album, key); }

void FilterSheetState::cycleArtist(const QString& name) { library_.cycleFilter(view_.artist, name); }

void FilterSheetState::cycleTag(const QString& tag) { library_.cycleFilter(view_.tag, tag); }

void FilterSheetState::toggleSection(const QString& section) {
  if (section == u"albums") albumsOpen_ = !albumsOpen_;
  else if (section == u"artists") artistsOpen_ = !artistsOpen_;
  else if (section == u"tags") tagsOpen_ = !tagsOpen_;
  else return;
  emit sectionsChanged();
}

void FilterSheetState::applySaved(const QString& name) {
  for (const SavedFilter& saved : library_.savedFilters()) {
    if (saved.name != name) continue;
    library_.applySavedFilter(saved, &view_);
    if (asking_.toast) asking_.toast(L::of().icuAppliedName(name));
    return;
  }
}

void FilterSheetState::askDelete(const QString& name) {
  if (!asking_.confirmDelete) return;
  // A sheet closed while the question is up deletes nothing.
  const QPointer<FilterSheetState> open(this);
  asking_.confirmDelete(name, [open, name] {
    if (!open) return;
    open->library_.deleteSavedFilter(name);
    if (open->asking_.toast) open->asking_.toast(L::of().icuDeletedName(name));
  });
}

void FilterSheetState::askSave() {
  if (!asking_.askName) return;
  // The filter is saved even when the sheet closed meanwhile; only the toast needs it open.
  const QPointer<FilterSheetState> open(this);
  LibraryController* library = &library_;
  SongView* view = &view_;
  auto toast = asking_.toast;
  asking_.askName([open, library, view, toast](const QString& name) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) return;
    library->saveCurrentFilter(trimmed, view);
    if (open && toast) toast(L::of().icuSavedName(trimmed));
  });
}

void FilterSheetState::reset() { library_.resetFilters(&view_); }

}  // namespace pylo
