#include "domain/library/group_sort.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "core/text/app_words.h"
#include "core/text/letter_case.h"
#include "core/text/word_joiners.h"

namespace pylo {
namespace {

constexpr std::array<std::pair<AlbumSortKey, const char16_t*>, 5> albumKeyNames{{
    {AlbumSortKey::name, u"name"},
    {AlbumSortKey::artist, u"artist"},
    {AlbumSortKey::songs, u"songs"},
    {AlbumSortKey::year, u"year"},
    {AlbumSortKey::added, u"added"},
}};
constexpr std::array<std::pair<ArtistSortKey, const char16_t*>, 4> artistKeyNames{{
    {ArtistSortKey::name, u"name"},
    {ArtistSortKey::songs, u"songs"},
    {ArtistSortKey::albums, u"albums"},
    {ArtistSortKey::added, u"added"},
}};

template <typename Key, size_t N>
QString nameOf(const std::array<std::pair<Key, const char16_t*>, N>& names, Key key) {
  for (const auto& [value, name] : names)
    if (value == key) return QString::fromUtf16(name);
  return {};
}

template <typename Key, size_t N>
std::optional<Key> byName(const std::array<std::pair<Key, const char16_t*>, N>& names, const QString& text) {
  for (const auto& [value, name] : names)
    if (text == QStringView(name)) return value;
  return std::nullopt;
}

const QSet<QString>& genericFolders() {
  static const QSet<QString> names{
      QStringLiteral("music"),          QStringLiteral("musics"),         QStringLiteral("songs"),
      QStringLiteral("song"),           QStringLiteral("audio"),          QStringLiteral("media"),
      QStringLiteral("mp3"),            QStringLiteral("download"),       QStringLiteral("downloads"),
      QStringLiteral("sdcard"),         QStringLiteral("storage"),        QStringLiteral("emulated"),
      QStringLiteral("telegram"),       QStringLiteral("telegram audio"), QStringLiteral("whatsapp audio"),
      QStringLiteral("bluetooth"),      QStringLiteral("ringtones"),      QStringLiteral("notifications")};
  return names;
}

QString unknownAlbumWord() { return withoutWordJoiners(appWords()->awUnknownAlbum); }
QString unknownArtistWord() { return withoutWordJoiners(appWords()->awUnknownArtist); }

QString albumArtistOr(const Track& track, const QString& unknownArtist) {
  if (!track.albumArtist.isEmpty()) return track.albumArtist;
  return track.artist.isEmpty() ? unknownArtist : track.artist;
}

// Between album and artist in a filter entry; tags never hold it.
constexpr char16_t filterKeySeparator = u'\u001f';

int compareLower(const QString& a, const QString& b) {
  const int c = a.compare(b, Qt::CaseSensitive);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

template <typename T>
int compareNumber(T a, T b) {
  return a < b ? -1 : (a > b ? 1 : 0);
}

qint64 newest(const TrackList& tracks) {
  qint64 latest = std::numeric_limits<qint64>::min();
  for (const TrackPtr& track : tracks) latest = std::max(latest, track->added);
  return latest;
}

// What a group is sorted by, worked out once per group rather than once per comparison: the
// key's text (lower-cased) or number, and the lower-cased name that breaks ties.
struct SortFacts {
  QString text;
  qint64 number = 0;
  QString lowerName;
  qsizetype index = 0;
};

// Known groups sorted, then unknown ones sorted; `factsOf` fills the key's text or number.
template <typename Group, typename FactsOf>
QList<Group> sortGroups(const QList<Group>& groups, bool desc, bool byText, FactsOf factsOf) {
  const int d = desc ? -1 : 1;
  std::vector<SortFacts> facts;
  facts.reserve(groups.size());
  for (qsizetype i = 0; i < groups.size(); ++i) {
    SortFacts f = factsOf(groups.at(i));
    f.lowerName = standardLower(groups.at(i).name);
    f.index = i;
    facts.push_back(std::move(f));
  }
  const auto unknownFrom = std::stable_partition(facts.begin(), facts.end(),
                                                 [&](const SortFacts& f) { return !groups.at(f.index).unknown; });
  const auto less = [&](const SortFacts& g, const SortFacts& h) {
    const int c = byText ? compareLower(g.text, h.text) : compareNumber(g.number, h.number);
    return (c != 0 ? c * d : compareLower(g.lowerName, h.lowerName)) < 0;
  };
  // Stable, so that groups equal in every step (albums of one name by different artists) keep
  // the library's order and the tabs keep their rows in place over a rescan.
  std::stable_sort(facts.begin(), unknownFrom, less);
  std::stable_sort(unknownFrom, facts.end(), less);
  QList<Group> sorted;
  sorted.reserve(groups.size());
  for (const SortFacts& f : facts) sorted.append(groups.at(f.index));
  return sorted;
}

template <typename Group>
QList<Group> knownFirst(QList<Group> groups) {
  std::stable_partition(groups.begin(), groups.end(), [](const Group& g) { return !g.unknown; });
  return groups;
}

}  // namespace

qint64 AlbumGroup::totalMs() const {
  qint64 total = 0;
  for (const TrackPtr& track : tracks) total += track->durationMs;
  return total;
}

QString albumArtistOf(const Track& track) { return albumArtistOr(track, unknownArtistWord()); }

bool isAlbum(const AlbumGroup& group, const QString& name, const QString& albumArtist) {
  if (group.name != name) return false;
  const QString own = group.keyArtist();
  return albumArtist.isEmpty() || own.isEmpty() || own == albumArtist;
}

QString albumFilterKey(const AlbumGroup& group) {
  const QString artist = group.keyArtist();
  return artist.isEmpty() ? group.name : group.name + filterKeySeparator + artist;
}

QString albumFilterKeyOf(const Track& track) {
  if (track.album.isEmpty()) return track.displayAlbum();
  return track.album + filterKeySeparator + albumArtistOf(track);
}

QString albumSortKeyName(AlbumSortKey key) { return nameOf(albumKeyNames, key); }
std::optional<AlbumSortKey> albumSortKeyByName(const QString& name) { return byName(albumKeyNames, name); }
QString artistSortKeyName(ArtistSortKey key) { return nameOf(artistKeyNames, key); }
std::optional<ArtistSortKey> artistSortKeyByName(const QString& name) { return byName(artistKeyNames, name); }

std::optional<QString> folderAlbumOf(const Track& track) {
  if (!track.album.isEmpty() || track.sourceId != u"local" || track.ref.isEmpty()) return std::nullopt;
  static const QRegularExpression separators(QStringLiteral(R"([/\\]+)"));
  const QStringList pieces = track.ref.split(separators, Qt::SkipEmptyParts);
  if (pieces.size() < 2) return std::nullopt;
  const QString folder = pieces.at(pieces.size() - 2);
  if (genericFolders().contains(standardLower(folder))) return std::nullopt;
  return folder;
}

QList<AlbumGroup> groupAlbums(const TrackList& tracks, bool folderAsAlbum) {
  const QString unknownAlbum = unknownAlbumWord();
  const QString unknownArtist = unknownArtistWord();
  QList<AlbumGroup> groups;
  // The groups of each name: a few at most, told apart by their album artist.
  QHash<QString, QList<qsizetype>> byName;
  for (const TrackPtr& track : tracks) {
    const std::optional<QString> folder = folderAsAlbum ? folderAlbumOf(*track) : std::nullopt;
    const bool tagged = !track->album.isEmpty();
    const QString& name = folder ? *folder : (tagged ? track->album : unknownAlbum);
    const QString artist = albumArtistOr(*track, unknownArtist);
    QList<qsizetype>& named = byName[name];
    const auto sameAlbum = [&](qsizetype i) {
      const AlbumGroup& group = groups.at(i);
      if (folder) return group.byFolder;
      if (!tagged) return group.unknown;
      return !group.unknown && !group.byFolder && group.artist == artist;
    };
    const auto found = std::find_if(named.cbegin(), named.cend(), sameAlbum);
    qsizetype at = 0;
    if (found != named.cend()) {
      at = *found;
    } else {
      groups.append(AlbumGroup{name, artist, {}, !tagged && !folder, bool(folder)});
      at = groups.size() - 1;
      named.append(at);
    }
    groups[at].tracks.append(track);
  }
  static constexpr int unnumbered = 1048576;
  for (AlbumGroup& group : groups) {
    std::sort(group.tracks.begin(), group.tracks.end(), [](const TrackPtr& a, const TrackPtr& b) {
      const int na = a->trackNumber.value_or(unnumbered);
      const int nb = b->trackNumber.value_or(unnumbered);
      if (na != nb) return na < nb;
      return a->title.compare(b->title, Qt::CaseSensitive) < 0;
    });
  }
  return knownFirst(std::move(groups));
}

QList<ArtistGroup> groupArtists(const TrackList& tracks) {
  const QString unknownAlbum = unknownAlbumWord();
  const QString unknownArtist = unknownArtistWord();
  QList<ArtistGroup> groups;
  QHash<QString, qsizetype> indexOf;
  QList<QSet<QString>> albumsOf;
  for (const TrackPtr& track : tracks) {
    const QString key = track->artist.isEmpty() ? unknownArtist : track->artist;
    auto it = indexOf.find(key);
    if (it == indexOf.end()) {
      groups.append(ArtistGroup{key, {}, 0, track->artist.isEmpty()});
      albumsOf.append(QSet<QString>());
      it = indexOf.insert(key, groups.size() - 1);
    }
    groups[*it].tracks.append(track);
    albumsOf[*it].insert(track->album.isEmpty() ? unknownAlbum : track->album);
  }
  for (qsizetype i = 0; i < groups.size(); ++i) groups[i].albumCount = int(albumsOf[i].size());
  return knownFirst(std::move(groups));
}

std::optional<int> albumYear(const AlbumGroup& group) {
  std::optional<int> earliest;
  for (const TrackPtr& track : group.tracks)
    if (track->year && (!earliest || *track->year < *earliest)) earliest = track->year;
  return earliest;
}

QList<AlbumGroup> sortAlbums(QList<AlbumGroup> groups, AlbumSortKey key, bool desc) {
  const bool byText = key == AlbumSortKey::name || key == AlbumSortKey::artist;
  return sortGroups(groups, desc, byText, [key](const AlbumGroup& g) {
    SortFacts f;
    switch (key) {
      case AlbumSortKey::name: f.text = standardLower(g.name); break;
      case AlbumSortKey::artist: f.text = standardLower(g.artist); break;
      case AlbumSortKey::songs: f.number = g.tracks.size(); break;
      case AlbumSortKey::year: f.number = albumYear(g).value_or(-1); break;
      case AlbumSortKey::added: f.number = newest(g.tracks); break;
    }
    return f;
  });
}

QList<ArtistGroup> sortArtists(QList<ArtistGroup> groups, ArtistSortKey key, bool desc) {
  return sortGroups(groups, desc, key == ArtistSortKey::name, [key](const ArtistGroup& g) {
    SortFacts f;
    switch (key) {
      case ArtistSortKey::name: f.text = standardLower(g.name); break;
      case ArtistSortKey::songs: f.number = g.tracks.size(); break;
      case ArtistSortKey::albums: f.number = g.albumCount; break;
      case ArtistSortKey::added: f.number = newest(g.tracks); break;
    }
    return f;
  });
}

}  // namespace pylo
