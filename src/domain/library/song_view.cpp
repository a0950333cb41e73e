#include "domain/library/song_view.h"

#include <QSet>
#include <QThread>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <array>
#include <bit>
#include <deque>

#include <boost/json.hpp>

#include "core/json/json_writer.h"
#include "core/text/app_words.h"
#include "domain/library/group_sort.h"
#include "domain/library/shared_texts.h"
#include "core/text/formatting.h"
#include "core/text/letter_case.h"
#include "core/text/word_joiners.h"

namespace pylo {
namespace {

constexpr std::array<std::pair<SortKey, const char16_t*>, 8> sortKeyNames{{
    {SortKey::title, u"title"},
    {SortKey::artist, u"artist"},
    {SortKey::album, u"album"},
    {SortKey::duration, u"duration"},
    {SortKey::added, u"added"},
    {SortKey::year, u"year"},
    {SortKey::rating, u"rating"},
    {SortKey::skips, u"skips"},
}};

int compareText(const QString& a, const QString& b) {
  const int c = a.compare(b, Qt::CaseSensitive);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

template <typename T>
int compareNumber(T a, T b) {
  return a < b ? -1 : (a > b ? 1 : 0);
}

// The first eight UTF-16 code units, highest first: their order is the order of the texts'
// starts, and equal prefixes leave the rest to the full comparison.
struct TextPrefix {
  quint64 high = 0;
  quint64 low = 0;
  auto operator<=>(const TextPrefix&) const = default;
};

TextPrefix prefixOf(const QString& text) {
  TextPrefix packed;
  for (qsizetype i = 0; i < 8; ++i) {
    quint64& part = i < 4 ? packed.high : packed.low;
    part = (part << 16) | (i < text.size() ? text.at(i).unicode() : 0);
  }
  return packed;
}

// One song as the sort sees it: pointers to its keys (held by the key index, or by the sort's
// own list for a song the index has not seen) and the first code units of the key compared,
// packed so that most comparisons end on integers.
struct SortRow {
  qsizetype position = 0;
  const Track* track = nullptr;
  const QString* text = nullptr;
  const QString* title = nullptr;
  TextPrefix prefix;
  TextPrefix titlePrefix;
  qint64 number = 0;
  bool missing = false;
};


bool lacksField(const Track& track, SortKey key) {
  switch (key) {
    case SortKey::artist: return track.artist.isEmpty();
    case SortKey::album: return track.album.isEmpty();
    case SortKey::year: return !track.year.has_value();
    default: return false;
  }
}

// Texts shared between songs (an artist's, an album's) are one text: equal without a look.
int compareKeyText(const TextPrefix& prefixA, const QString& a, const TextPrefix& prefixB, const QString& b) {
  if (const int c = compareNumber(prefixA, prefixB); c != 0) return c;
  if (a.constData() == b.constData() && a.size() == b.size()) return 0;
  return compareText(a, b);
}

int compareRows(const SortRow& a, const SortRow& b) {
  const int c = a.text ? compareKeyText(a.prefix, *a.text, b.prefix, *b.text) : compareNumber(a.number, b.number);
  return c != 0 || a.text == a.title ? c : compareKeyText(a.titlePrefix, *a.title, b.titlePrefix, *b.title);
}

const QString* sortText(const SongKeys& keys, SortKey key) {
  switch (key) {
    case SortKey::title: return &keys.title;
    case SortKey::artist: return &keys.artist;
    case SortKey::album: return &keys.album;
    default: return nullptr;
  }
}

// Numeric keys; rating and skips sort highest first.
qint64 sortNumber(const Track& track, SortKey key, const SongFacts& facts) {
  switch (key) {
    case SortKey::duration: return track.durationMs;
    case SortKey::added: return track.added;
    case SortKey::year: return track.year.value_or(0);
    case SortKey::rating: return facts.starsFor ? -qint64(facts.starsFor(track.id).value_or(-1)) : 1;
    case SortKey::skips: return facts.skipsFor ? -qint64(facts.skipsFor(track.id)) : 0;
    default: return 0;
  }
}

// Sorts a long list in slices on the cores there are, then merges the slices pair by pair, so a
// re-sort of a large library waits on one slice rather than on the whole.
template <typename Less>
void sortInSlices(std::vector<SortRow>& rows, Less less) {
  constexpr size_t leastSlice = 16384;
  size_t slices = std::min(size_t(std::max(1, QThread::idealThreadCount())), rows.size() / leastSlice);
  if (slices < 2) {
    std::sort(rows.begin(), rows.end(), less);
    return;
  }
  slices = std::bit_floor(slices);
  QList<std::pair<size_t, size_t>> bounds;
  for (size_t i = 0; i < slices; ++i) bounds.append({rows.size() * i / slices, rows.size() * (i + 1) / slices});
  QtConcurrent::blockingMap(bounds, [&rows, &less](const std::pair<size_t, size_t>& slice) {
    std::sort(rows.begin() + qsizetype(slice.first), rows.begin() + qsizetype(slice.second), less);
  });
  for (size_t width = 1; width < slices; width *= 2) {
    QList<std::array<size_t, 3>> merges;
    for (size_t i = 0; i + width < slices; i += 2 * width)
      merges.append({bounds[qsizetype(i)].first, bounds[qsizetype(i + width)].first,
                     bounds[qsizetype(std::min(i + 2 * width, slices) - 1)].second});
    QtConcurrent::blockingMap(merges, [&rows, &less](const std::array<size_t, 3>& merge) {
      std::inplace_merge(rows.begin() + qsizetype(merge[0]), rows.begin() + qsizetype(merge[1]),
                         rows.begin() + qsizetype(merge[2]), less);
    });
  }
}

QStringList tagsOf(const SongFacts& facts, const Track& track) {
  return facts.tagsOf ? facts.tagsOf(track.id) : QStringList();
}

bool anyTagIs(const FilterMap& map, const QStringList& tags, FilterMode mode) {
  return std::any_of(tags.begin(), tags.end(), [&](const QString& tag) { return map.value(tag) == mode; });
}

constexpr std::array<const char*, 5> categoryNames{"album", "artist", "tag", "source", "storage"};

std::array<FilterMap*, 5> categoriesOf(SavedFilter& filter) {
  return {&filter.album, &filter.artist, &filter.tag, &filter.source, &filter.storage};
}
std::array<const FilterMap*, 5> categoriesOf(const SavedFilter& filter) {
  return {&filter.album, &filter.artist, &filter.tag, &filter.source, &filter.storage};
}
std::array<FilterMap*, 5> categoriesOf(SongView& view) {
  return {&view.album, &view.artist, &view.tag, &view.source, &view.storage};
}

QString keyText(boost::json::string_view key) { return fromJsonString(key); }

}  // namespace

QString sortKeyName(SortKey key) {
  for (const auto& [value, name] : sortKeyNames)
    if (value == key) return QString::fromUtf16(name);
  return {};
}

std::optional<SortKey> sortKeyByName(const QString& name) {
  for (const auto& [value, text] : sortKeyNames)
    if (name == QStringView(text)) return value;
  return std::nullopt;
}

QString filterModeName(FilterMode mode) {
  return mode == FilterMode::keep ? QStringLiteral("keep") : QStringLiteral("hide");
}

std::optional<FilterMode> filterModeByName(const QString& name) {
  if (name == u"keep") return FilterMode::keep;
  if (name == u"hide") return FilterMode::hide;
  return std::nullopt;
}

std::optional<FilterMode> FilterMap::value(const QString& key) const {
  for (const Entry& entry : entries_)
    if (entry.first == key) return entry.second;
  return std::nullopt;
}

void FilterMap::set(const QString& key, FilterMode mode) {
  for (Entry& entry : entries_) {
    if (entry.first == key) {
      entry.second = mode;
      recount();
      return;
    }
  }
  entries_.append({key, mode});
  recount();
}

bool FilterMap::remove(const QString& key) {
  const auto removed = entries_.removeIf([&](const Entry& entry) { return entry.first == key; });
  recount();
  return removed > 0;
}

QString FilterMap::stamp() const {
  QStringList parts;
  parts.reserve(entries_.size());
  for (const Entry& entry : entries_) parts.append(entry.first + u'=' + filterModeName(entry.second));
  return parts.join(u',');
}

void FilterMap::recount() {
  hasKeep_ = std::any_of(entries_.begin(), entries_.end(),
                         [](const Entry& entry) { return entry.second == FilterMode::keep; });
}

bool SongView::filterActive() const {
  return !album.isEmpty() || !artist.isEmpty() || !tag.isEmpty() || !source.isEmpty() || !storage.isEmpty();
}

bool SongView::sourceShown(const QString& key) const {
  const auto mode = source.value(key);
  if (mode) return *mode == FilterMode::keep;
  return !source.hasKeep();
}

bool SongView::sourcesSeparated() const {
  return source.value(QStringLiteral("pylo")) == FilterMode::keep &&
         source.value(QStringLiteral("spotify")) == FilterMode::keep;
}

void SongView::resetFilters() {
  for (FilterMap* map : categoriesOf(*this)) map->clear();
}

SongKeys SongKeys::of(const Track& track) {
  return {standardLower(track.title), standardLower(track.artist), standardLower(track.album)};
}

SongKeyIndex SongKeyIndex::of(const TrackList& tracks) {
  SongKeyIndex index;
  index.keys_.reserve(tracks.size());
  // Songs that share an artist or album text share its key too.
  SharedLowerCase lower;
  for (const TrackPtr& track : tracks)
    index.keys_.insert(track.get(), SongKeys{lower.of(track->title), lower.of(track->artist), lower.of(track->album)});
  // Made once every key is in, so no later insert moves them.
  index.inOrder_.reserve(size_t(tracks.size()));
  for (const TrackPtr& track : tracks) index.inOrder_.emplace_back(track.get(), index.find(*track));
  return index;
}

SongKeys SongKeyIndex::keysOf(const Track& track) const {
  const SongKeys* known = find(track);
  return known ? *known : SongKeys::of(track);
}

const SongKeys* SongKeyIndex::find(const Track& track) const {
  const auto it = keys_.constFind(&track);
  return it != keys_.cend() ? &*it : nullptr;
}

const SongKeys* SongKeyIndex::findAt(qsizetype position, const Track& track) const {
  if (position >= 0 && size_t(position) < inOrder_.size() && inOrder_[size_t(position)].first == &track)
    return inOrder_[size_t(position)].second;
  return find(track);
}

bool passesFilters(const SongView& view, const Track& track, const SongFacts& facts) {
  if (!view.storage.isEmpty()) {
    const bool cloud = facts.inCloud && facts.inCloud(track);
    const auto mode = view.storage.value(cloud ? QStringLiteral("cloud") : QStringLiteral("device"));
    if (mode == FilterMode::hide) return false;
    if (view.storage.hasKeep() && mode != FilterMode::keep) return false;
  }
  const bool byTags = !view.tag.isEmpty();
  const QStringList tags = byTags ? tagsOf(facts, track) : QStringList();
  if (view.album.isEmpty() && view.artist.isEmpty() && !byTags) return true;
  // A song's names are made only for the filters that name any.
  std::optional<FilterMode> albumMode;
  std::optional<FilterMode> artistMode;
  if (!view.album.isEmpty()) {
    // An entry of the album alone, as older saved filters hold, still names every album of that name.
    albumMode = view.album.value(albumFilterKeyOf(track));
    if (!albumMode && !track.album.isEmpty()) albumMode = view.album.value(track.album);
  }
  if (!view.artist.isEmpty()) artistMode = view.artist.value(track.displayArtist());
  if (albumMode == FilterMode::hide || artistMode == FilterMode::hide || anyTagIs(view.tag, tags, FilterMode::hide))
    return false;
  if (!view.album.hasKeep() && !view.artist.hasKeep() && !view.tag.hasKeep()) return true;
  return albumMode == FilterMode::keep || artistMode == FilterMode::keep || anyTagIs(view.tag, tags, FilterMode::keep);
}

std::vector<qsizetype> filterSortPositions(const TrackList& songs, const SongView& view, const SongFacts& facts) {
  const SortKey key = view.sortKey();
  const int direction = view.sortDesc() ? -1 : 1;
  const bool filtering = view.filterActive();
  // Keys of songs the index has not seen; a deque keeps their places.
  std::deque<SongKeys> unindexed;
  std::vector<SortRow> rows;
  rows.reserve(size_t(songs.size()));
  for (qsizetype i = 0; i < songs.size(); ++i) {
    const Track& track = *songs.at(i);
    if (filtering && !passesFilters(view, track, facts)) continue;
    const SongKeys* keys = facts.keys ? facts.keys->findAt(i, track) : nullptr;
    if (!keys) keys = &unindexed.emplace_back(SongKeys::of(track));
    SortRow row{i, &track, sortText(*keys, key), &keys->title};
    row.titlePrefix = prefixOf(keys->title);
    if (row.text) row.prefix = prefixOf(*row.text);
    else row.number = sortNumber(track, key, facts);
    row.missing = lacksField(track, key);
    rows.push_back(row);
  }
  sortInSlices(rows, [direction](const SortRow& a, const SortRow& b) {
    if (a.missing != b.missing) return b.missing;
    return compareRows(a, b) * direction < 0;
  });
  std::vector<qsizetype> out;
  out.reserve(rows.size());
  for (const SortRow& row : rows) out.push_back(row.position);
  return out;
}

TrackList reverseSorted(const TrackList& sorted, SortKey key) {
  qsizetype sortedEnd = sorted.size();
  while (sortedEnd > 0 && lacksField(*sorted.at(sortedEnd - 1), key)) --sortedEnd;
  TrackList out;
  out.reserve(sorted.size());
  for (qsizetype i = sortedEnd; i-- > 0;) out.append(sorted.at(i));
  for (qsizetype i = sorted.size(); i-- > sortedEnd;) out.append(sorted.at(i));
  return out;
}

TrackList filterSort(const TrackList& songs, const SongView& view, const SongFacts& facts) {
  const std::vector<qsizetype> positions = filterSortPositions(songs, view, facts);
  TrackList out;
  out.reserve(qsizetype(positions.size()));
  for (qsizetype position : positions) out.append(songs.at(position));
  return out;
}

QString viewStamp(const SongView& view, qsizetype count, qint64 revision, qint64 externalChanges) {
  return QStringList{QString::number(count),
                     QString::number(revision),
                     QString::number(externalChanges),
                     sortKeyName(view.sortKey()),
                     view.sortDesc() ? QStringLiteral("true") : QStringLiteral("false"),
                     view.album.stamp(),
                     view.artist.stamp(),
                     view.tag.stamp(),
                     view.source.stamp(),
                     view.storage.stamp()}
      .join(u'|');
}

bool isGroupedSort(SortKey key) {
  return key == SortKey::artist || key == SortKey::album || key == SortKey::year || key == SortKey::added;
}

QString songGroupHeader(const Track& track, SortKey key, qint64 nowMs) {
  switch (key) {
    case SortKey::artist: return track.displayArtist();
    case SortKey::album: return track.displayAlbum();
    case SortKey::year: return track.year ? QString::number(*track.year) : appWords()->libUnknownYear;
    case SortKey::added: return addedBucket(track.added, nowMs);
    default: return {};
  }
}

QList<SongGroup> groupSongs(const TrackList& sorted, SortKey key, const QDateTime& now) {
  QList<SongGroup> groups;
  // A local time is costly to make; the days between two moments need none.
  const qint64 nowMs = now.toMSecsSinceEpoch();
  for (const TrackPtr& track : sorted) {
    const QString header = songGroupHeader(*track, key, nowMs);
    if (groups.isEmpty() || groups.last().header != header) groups.append(SongGroup{header, {}});
    groups.last().songs.append(track);
  }
  return groups;
}

qsizetype SavedFilter::size() const {
  qsizetype total = 0;
  for (const FilterMap* map : categoriesOf(*this)) total += map->size();
  return total;
}

std::optional<SavedFilter> SavedFilter::fromJson(const QString& text) {
  boost::system::error_code error;
  const boost::json::value value = boost::json::parse(text.toStdString(), error);
  if (error || !value.is_object()) return std::nullopt;
  const boost::json::object& object = value.as_object();
  const auto* name = object.if_contains("n");
  if (!name || !name->is_string() || name->as_string().empty()) return std::nullopt;
  SavedFilter filter;
  filter.name = fromJsonString(name->as_string());
  const auto maps = categoriesOf(filter);
  for (size_t i = 0; i < categoryNames.size(); ++i) {
    const auto* member = object.if_contains(categoryNames[i]);
    if (!member || !member->is_object()) continue;
    for (const auto& entry : member->as_object()) {
      if (!entry.value().is_string()) continue;
      const auto mode = filterModeByName(fromJsonString(entry.value().as_string()));
      if (mode) maps[i]->set(keyText(entry.key()), *mode);
    }
  }
  if (filter.size() == 0) return std::nullopt;
  return filter;
}

QString SavedFilter::toJson() const {
  boost::json::object object;
  object["n"] = toJsonString(name);
  const auto maps = categoriesOf(*this);
  for (size_t i = 0; i < categoryNames.size(); ++i) {
    boost::json::object entries;
    for (const auto& [key, mode] : maps[i]->entries())
      entries[toJsonString(key)] = toJsonString(filterModeName(mode));
    object[categoryNames[i]] = std::move(entries);
  }
  return QString::fromStdString(writeJson(object));
}

SavedFilter SavedFilter::fromView(const QString& name, const SongView& view) {
  return SavedFilter{name, view.album, view.artist, view.tag, view.source, view.storage};
}

void SavedFilter::applyTo(SongView& view) const {
  const auto from = categoriesOf(*this);
  const auto to = categoriesOf(view);
  for (size_t i = 0; i < from.size(); ++i) *to[i] = *from[i];
  FilterMap tags;
  for (const auto& [key, mode] : tag.entries()) {
    const bool hipHop = key.compare(QStringLiteral("hip-hop"), Qt::CaseInsensitive) == 0;
    tags.set(hipHop ? withoutWordJoiners(appWords()->awGenreHipHop) : key, mode);
  }
  view.tag = tags;
}

QList<SavedFilter> readSavedFilters(const QStringList& texts) {
  QList<SavedFilter> filters;
  QSet<QString> names;
  for (const QString& text : texts) {
    auto filter = SavedFilter::fromJson(text);
    if (!filter || names.contains(filter->name)) continue;
    names.insert(filter->name);
    filters.append(std::move(*filter));
  }
  return filters;
}

TrackPtr autoplayCandidateOf(const TrackList& sorted, const QSet<QString>& excluded,
                             const std::function<bool(const QString& id)>& playable) {
  TrackPtr fallback;
  for (const TrackPtr& track : sorted) {
    if (excluded.contains(track->id)) continue;
    if (!playable || playable(track->id)) return track;
    if (!fallback) fallback = track;
  }
  return fallback;
}

TrackList newestFirst(TrackList tracks, std::optional<qsizetype> limit) {
  std::stable_sort(tracks.begin(), tracks.end(), [](const TrackPtr& a, const TrackPtr& b) { return a->added > b->added; });
  if (limit && *limit < tracks.size()) tracks.resize(std::max<qsizetype>(0, *limit));
  return tracks;
}

}  // namespace pylo
