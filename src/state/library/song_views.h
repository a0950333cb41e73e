#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

#include "domain/library/song_view.h"

namespace pylo {

class SettingsStore;
class LibraryScan;
struct LibraryHooks;

// The library's three song views (the songs tab, search and the picker), the songs tab's held
// sorted list, its collapsed groups and the saved filters.
class SongViews {
 public:
  SongViews(SettingsStore& store, const LibraryScan& scan, const LibraryHooks& hooks, std::function<void()> notify);
  SongViews(const SongViews&) = delete;
  SongViews& operator=(const SongViews&) = delete;

  SongView& libraryView() { return libraryView_; }
  const SongView& libraryView() const { return libraryView_; }
  SongView& searchView() { return searchView_; }
  SongView& pickerView() { return pickerView_; }
  // The library view's list; held until its inputs change. Callers must not change it.
  const TrackList& sortedSongs();
  // Lets go of the held list; the revision moved.
  void dropSorted();
  TrackList songsFor(const SongView& view) const;
  SongFacts facts() const;
  void setSortKey(SortKey key, SongView* view);
  void setSortDesc(bool desc, SongView* view);
  void cycleFilter(FilterMap& map, const QString& key);
  void resetFilters(SongView* view);
  void clearTagFilter(const QString& tag);
  QList<SavedFilter> savedFilters() const;
  void saveCurrentFilter(const QString& name, SongView* view);
  void deleteSavedFilter(const QString& name);
  void applySavedFilter(const SavedFilter& filter, SongView* view);
  QList<SongGroup> songGroups();
  const QSet<QString>& collapsedGroups() const { return collapsedGroups_; }
  void toggleGroupCollapsed(const QString& header);
  TrackPtr autoplayCandidate(const QSet<QString>& excluded);
  TrackList recentlyAdded(std::optional<qsizetype> limit) const;

 private:
  SongView& orLibrary(SongView* view) { return view ? *view : libraryView_; }

  SettingsStore& store_;
  const LibraryScan& scan_;
  const LibraryHooks& hooks_;
  std::function<void()> notify_;

  SongView libraryView_;
  SongView searchView_;
  SongView pickerView_;
  QSet<QString> collapsedGroups_;
  std::optional<QString> sortedStamp_;
  TrackList sorted_;
};

}  // namespace pylo
