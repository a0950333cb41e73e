#include "data/catalogue/suggestions.h"

#include <QHash>
#include <algorithm>

#include "domain/library/tag_agreement.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {
QString artistKey(const QString& artist) { return TagText::normalize(TagText::cleanArtist(artist)); }
}  // namespace

QString suggestionKey(const QString& artist, const QString& title) {
  return artistKey(artist) + u'|' + TagText::normalize(TagText::cleanTitle(title));
}

QString keyOfDeezer(const DeezerTrack& track) { return suggestionKey(track.artist, track.title); }

QStringList seedArtists(const TrackList& songs) {
  QHash<QString, int> counts;
  QHash<QString, QString> firstForm;
  for (const TrackPtr& song : songs) {
    const QString artist = song->artist.trimmed();
    if (artist.isEmpty()) continue;
    const QString key = artistKey(artist);
    if (key.isEmpty()) continue;
    if (!counts.contains(key)) firstForm.insert(key, artist);
    ++counts[key];
  }
  QStringList keys = counts.keys();
  std::sort(keys.begin(), keys.end(), [&](const QString& a, const QString& b) {
    if (counts[a] != counts[b]) return counts[a] > counts[b];
    return firstForm[a] < firstForm[b];
  });
  QStringList seeds;
  for (const QString& key : keys.mid(0, 3)) seeds.append(firstForm[key]);
  return seeds;
}

QList<Suggestion> rankSuggestions(const QSet<QString>& turnedDown, const QSet<QString>& owned,
                                  const QList<SuggestionGroup>& groups) {
  qsizetype depth = 0;
  for (const SuggestionGroup& group : groups) depth = std::max(depth, group.tracks.size());
  QList<Suggestion> result;
  QSet<QString> taken;
  for (qsizetype i = 0; i < depth && result.size() < kMaxSuggestions; ++i) {
    for (const SuggestionGroup& group : groups) {
      if (result.size() >= kMaxSuggestions) break;
      if (i >= group.tracks.size()) continue;
      const DeezerTrack& track = group.tracks[i];
      if (track.preview.isEmpty() || track.title.trimmed().isEmpty() || track.artist.trimmed().isEmpty()) continue;
      const QString key = keyOfDeezer(track);
      if (key == u"|"_s || owned.contains(key) || turnedDown.contains(key) || taken.contains(key)) continue;
      taken.insert(key);
      result.append(Suggestion{track, group.seed});
    }
  }
  return result;
}

}  // namespace pylo
