#include "state/library/song_views.h"

#include <QDateTime>

#include "core/stores/settings_store.h"
#include "state/library/library_hooks.h"
#include "state/library/library_scan.h"

namespace pylo {
namespace {

// The library's own view keeps its sort in "sortKey" and "sortDesc".
SongSort savedSort(const SettingsStore& store) {
  return {sortKeyByName(store.sortKey()).value_or(SortKey::title), store.sortDesc()};
}

}  // namespace

SongViews::SongViews(SettingsStore& store, const LibraryScan& scan, const LibraryHooks& hooks,
                     std::function<void()> notify)
    : store_(store), scan_(scan), hooks_(hooks), notify_(std::move(notify)), libraryView_(savedSort(store)) {}

SongFacts SongViews::facts() const { return hooks_.facts(&scan_.keys()); }

const TrackList& SongViews::sortedSongs() {
  const QString stamp = viewStamp(libraryView_, scan_.tracks().size(), scan_.revision(), scan_.externalChanges());
  if (sortedStamp_ != stamp) {
    // Only the direction turned: the held order read backwards is the new one.
    SongView turned = libraryView_;
    turned.setSortDesc(!libraryView_.sortDesc());
    const bool onlyTurned =
        sortedStamp_ == viewStamp(turned, scan_.tracks().size(), scan_.revision(), scan_.externalChanges());
    sorted_ = onlyTurned ? reverseSorted(sorted_, libraryView_.sortKey())
                         : filterSort(scan_.tracks(), libraryView_, facts());
    sortedStamp_ = stamp;
  }
  return sorted_;
}

void SongViews::dropSorted() {
  sortedStamp_.reset();
  sorted_.clear();
}

TrackList SongViews::songsFor(const SongView& view) const { return filterSort(scan_.tracks(), view, facts()); }

void SongViews::setSortKey(SortKey key, SongView* view) {
  SongView& changed = orLibrary(view);
  changed.setSortKey(key);
  if (&changed == &libraryView_) store_.setSortKey(sortKeyName(key));
  notify_();
}

void SongViews::setSortDesc(bool desc, SongView* view) {
  SongView& changed = orLibrary(view);
  changed.setSortDesc(desc);
  if (&changed == &libraryView_) store_.setSortDesc(desc);
  notify_();
}

void SongViews::cycleFilter(FilterMap& map, const QString& key) {
  const auto mode = map.value(key);
  if (!mode)
    map.set(key, FilterMode::keep);
  else if (*mode == FilterMode::keep)
    map.set(key, FilterMode::hide);
  else
    map.remove(key);
  notify_();
}

void SongViews::resetFilters(SongView* view) {
  orLibrary(view).resetFilters();
  notify_();
}

void SongViews::clearTagFilter(const QString& tag) {
  bool held = false;
  for (SongView* view : {&libraryView_, &searchView_, &pickerView_}) held = view->tag.remove(tag) || held;
  if (held) notify_();
}

QList<SavedFilter> SongViews::savedFilters() const { return readSavedFilters(store_.savedFilters()); }

void SongViews::saveCurrentFilter(const QString& name, SongView* view) {
  const QString trimmed = name.trimmed();
  const SavedFilter filter = SavedFilter::fromView(trimmed, orLibrary(view));
  if (trimmed.isEmpty() || filter.size() == 0) return;
  QStringList texts;
  for (const SavedFilter& saved : savedFilters())
    if (saved.name != trimmed) texts.append(saved.toJson());
  texts.append(filter.toJson());
  store_.setSavedFilters(texts);
  notify_();
}

void SongViews::deleteSavedFilter(const QString& name) {
  QStringList texts;
  for (const SavedFilter& saved : savedFilters())
    if (saved.name != name) texts.append(saved.toJson());
  store_.setSavedFilters(texts);
  notify_();
}

void SongViews::applySavedFilter(const SavedFilter& filter, SongView* view) {
  filter.applyTo(orLibrary(view));
  notify_();
}

QList<SongGroup> SongViews::songGroups() {
  return groupSongs(sortedSongs(), libraryView_.sortKey(), QDateTime::fromMSecsSinceEpoch(hooks_.now()));
}

void SongViews::toggleGroupCollapsed(const QString& header) {
  if (!collapsedGroups_.remove(header)) collapsedGroups_.insert(header);
  notify_();
}

TrackPtr SongViews::autoplayCandidate(const QSet<QString>& excluded) {
  return autoplayCandidateOf(sortedSongs(), excluded, hooks_.playable);
}

TrackList SongViews::recentlyAdded(std::optional<qsizetype> limit) const { return newestFirst(scan_.tracks(), limit); }

}  // namespace pylo
