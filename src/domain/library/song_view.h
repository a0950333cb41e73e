#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "domain/library/track.h"

namespace pylo {


enum class SortKey { title, artist, album, duration, added, year, rating, skips };
QString sortKeyName(SortKey key);
std::optional<SortKey> sortKeyByName(const QString& name);

enum class FilterMode { keep, hide };
QString filterModeName(FilterMode mode);
std::optional<FilterMode> filterModeByName(const QString& name);

// Filter entries in the order they were made (the order shows in the view stamp).
class FilterMap {
 public:
  using Entry = std::pair<QString, FilterMode>;

  std::optional<FilterMode> value(const QString& key) const;
  void set(const QString& key, FilterMode mode);
  bool remove(const QString& key);
  void clear() { entries_.clear(); }
  bool isEmpty() const { return entries_.isEmpty(); }
  qsizetype size() const { return entries_.size(); }
  bool hasKeep() const { return hasKeep_; }
  const QList<Entry>& entries() const { return entries_; }
  // key=mode entries joined by ",".
  QString stamp() const;
  bool operator==(const FilterMap& other) const { return entries_ == other.entries_; }

 private:
  void recount();

  QList<Entry> entries_;
  bool hasKeep_ = false;
};

// The order of a view's songs.
struct SongSort {
  SortKey key = SortKey::title;
  bool desc = false;
};

// The choices that turn the visible songs into one displayed list. The caller gives it the
// saved sort and saves the changes it makes.
class SongView {
 public:
  SongView() = default;
  explicit SongView(SongSort sort) : sort_(sort) {}

  FilterMap album, artist, tag, source, storage;

  SortKey sortKey() const { return sort_.key; }
  bool sortDesc() const { return sort_.desc; }
  void setSortKey(SortKey key) { sort_.key = key; }
  void setSortDesc(bool desc) { sort_.desc = desc; }
  bool filterActive() const;
  bool sourceShown(const QString& key) const;
  bool sourcesSeparated() const;
  void resetFilters();

 private:
  SongSort sort_;
};

// Lower-cased texts of one song, computed once per scan.
struct SongKeys {
  QString title, artist, album;
  static SongKeys of(const Track& track);
};

// The keys of a library's songs by track object.
class SongKeyIndex {
 public:
  static SongKeyIndex of(const TrackList& tracks);
  // The stored keys, or keys made now for a song the index has not seen.
  SongKeys keysOf(const Track& track) const;
  // The stored keys; none for a song the index has not seen.
  const SongKeys* find(const Track& track) const;
  // The same, read by the song's place in the list the index was made of while the song is
  // still there; a look-up otherwise.
  const SongKeys* findAt(qsizetype position, const Track& track) const;

 private:
  QHash<const Track*, SongKeys> keys_;
  // The list's songs in order with their keys, so a pass over that list looks nothing up.
  std::vector<std::pair<const Track*, const SongKeys*>> inOrder_;
};

// What the views need to know of a song beyond its record; absent hooks answer nothing.
struct SongFacts {
  std::function<QStringList(const QString& id)> tagsOf;
  std::function<bool(const Track&)> inCloud;
  std::function<std::optional<int>(const QString& id)> starsFor;
  std::function<int(const QString& id)> skipsFor;
  const SongKeyIndex* keys = nullptr;
};

bool passesFilters(const SongView& view, const Track& track, const SongFacts& facts);
TrackList filterSort(const TrackList& songs, const SongView& view, const SongFacts& facts);
// A list sorted by `key` in one direction, turned to the other: the songs the key sorts and,
// after them, those that lack its field are each read backwards, as a sort the other way puts them.
TrackList reverseSorted(const TrackList& sorted, SortKey key);
// The same list as positions in `songs`.
std::vector<qsizetype> filterSortPositions(const TrackList& songs, const SongView& view, const SongFacts& facts);
// Everything a view's sorted list depends on, as one text.
QString viewStamp(const SongView& view, qsizetype count, qint64 revision, qint64 externalChanges);

struct SongGroup {
  QString header;
  TrackList songs;
};

// True for the keys whose sorted list is shown under headers.
bool isGroupedSort(SortKey key);
QString songGroupHeader(const Track& track, SortKey key, qint64 nowMs);
QList<SongGroup> groupSongs(const TrackList& sorted, SortKey key, const QDateTime& now);

// A named set of filter entries, stored as one JSON text.
struct SavedFilter {
  QString name;
  FilterMap album, artist, tag, source, storage;

  qsizetype size() const;
  static std::optional<SavedFilter> fromJson(const QString& text);
  QString toJson() const;
  static SavedFilter fromView(const QString& name, const SongView& view);
  // The filter's entries replace the view's; the built-in hip-hop tag takes the current word.
  void applyTo(SongView& view) const;
};

// The saved filters in stored order, the first of each name only.
QList<SavedFilter> readSavedFilters(const QStringList& texts);

// The first not excluded song that `playable` accepts, else the first not excluded one.
TrackPtr autoplayCandidateOf(const TrackList& sorted, const QSet<QString>& excluded,
                             const std::function<bool(const QString& id)>& playable);
TrackList newestFirst(TrackList tracks, std::optional<qsizetype> limit = std::nullopt);

}  // namespace pylo
