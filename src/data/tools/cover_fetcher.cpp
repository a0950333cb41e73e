#include "data/tools/cover_fetcher.h"

#include "domain/library/tag_agreement.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype cacheLimit = 64;

std::optional<QString> albumKeyOf(const Track& track) {
  const QString album = TagText::normalize(track.album);
  if (album.isEmpty()) return std::nullopt;
  const QString artist = TagText::normalize(track.albumArtist.trimmed().isEmpty() ? track.artist : track.albumArtist);
  if (artist.isEmpty()) return std::nullopt;
  return album + u'|' + artist;
}

std::optional<QString> songKeyOf(const Track& track) {
  const QString title = TagText::normalize(track.title);
  const QString artist = TagText::normalize(track.artist);
  if (title.isEmpty() || artist.isEmpty()) return std::nullopt;
  return u"song|"_s + title + u'|' + artist;
}

QString unquoted(QString text) { return text.remove(u'"'); }

QStringList queriesFor(const TitleArtist& pair) {
  return {u"artist:\""_s + unquoted(pair.artist) + u"\" track:\""_s + unquoted(pair.title) + u'"',
          pair.artist + u' ' + pair.title};
}

bool sameAlbum(const CoverHit& hit, const Track& track) { return TagText::agree(hit.album, track.album); }

// Same-album hits first when the song has an album; each part in the catalogue's order.
QList<CoverHit> ordered(const QList<CoverHit>& hits, const Track& track) {
  if (track.album.trimmed().isEmpty()) return hits;
  QList<CoverHit> first, rest;
  for (const CoverHit& hit : hits) (sameAlbum(hit, track) ? first : rest).append(hit);
  return first + rest;
}

bool accepted(const CoverHit& hit, const TitleArtist& pair, const Track& track) {
  const bool hasAlbum = !track.album.trimmed().isEmpty();
  const bool title = TagText::agree(hit.title, pair.title) ||
                     (hasAlbum && TagText::appendsQualifier(hit.title, pair.title) && sameAlbum(hit, track));
  const bool artist = TagText::credited(hit.artist, pair.artist) || TagText::credited(pair.artist, hit.artist);
  return title && artist;
}

QList<TitleArtist> pairsOf(const Track& track) { return TagText::queryPairs(track.title, track.artist, track.albumArtist); }

}  // namespace

QString coverMimeOf(const QByteArray& bytes) {
  if (bytes.size() >= 4 && bytes.startsWith("\xFF\xD8\xFF")) return u"image/jpeg"_s;
  if (bytes.size() >= 8 && bytes.startsWith("\x89PNG")) return u"image/png"_s;
  return {};
}

template <typename V>
void CoverFetcher::Recent<V>::put(const QString& key, V value) {
  if (!values.contains(key)) {
    if (order.size() >= cacheLimit) values.remove(order.takeFirst());
    order.append(key);
  }
  values.insert(key, std::move(value));
}

CoverFetcher::CoverFetcher(DeezerApiOptions options) : options_(std::move(options)) {}
CoverFetcher::~CoverFetcher() = default;

DeezerApi& CoverFetcher::api() {
  if (!api_) api_ = std::make_unique<DeezerApi>(options_);
  return *api_;
}

QCoro::Task<std::optional<FoundCover>> CoverFetcher::findFor(TrackPtr track) {
  const std::optional<QString> albumKey = albumKeyOf(*track);
  if (albumKey && covers_.values.contains(*albumKey)) co_return covers_.values.value(*albumKey);
  int searches = 4;
  int downloads = 2;
  for (const TitleArtist& pair : pairsOf(*track)) {
    for (const QString& query : queriesFor(pair)) {
      if (searches-- <= 0) co_return std::nullopt;
      const std::optional<QList<CoverHit>> hits = co_await api().searchCovers(query);
      if (!hits) continue;
      for (const CoverHit& hit : ordered(*hits, *track)) {
        if (hit.cover.isEmpty() || !accepted(hit, pair, *track)) continue;
        if (downloads-- <= 0) co_return std::nullopt;
        const std::optional<QByteArray> bytes = co_await api().imageBytes(QUrl(hit.cover));
        if (!bytes) continue;
        const QString mime = coverMimeOf(*bytes);
        if (mime.isEmpty()) continue;
        FoundCover found{*bytes, mime};
        if (albumKey) covers_.put(*albumKey, found);
        co_return found;
      }
    }
  }
  co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> CoverFetcher::publicUrlFor(TrackPtr track) {
  const std::optional<QString> key = albumKeyOf(*track) ? albumKeyOf(*track) : songKeyOf(*track);
  if (!key) co_return std::nullopt;
  if (addresses_.values.contains(*key)) co_return addresses_.values.value(*key);
  int searches = 3;
  bool trustworthy = true;
  for (const TitleArtist& pair : pairsOf(*track)) {
    for (const QString& query : queriesFor(pair)) {
      if (searches-- <= 0) break;
      const std::optional<QList<CoverHit>> hits = co_await api().searchCovers(query);
      if (!hits) {
        trustworthy = false;
        continue;
      }
      for (const CoverHit& hit : ordered(*hits, *track)) {
        if (!hit.cover.startsWith(u"https://"_s) || !accepted(hit, pair, *track)) continue;
        addresses_.put(*key, hit.cover);
        co_return hit.cover;
      }
    }
  }
  if (trustworthy) addresses_.put(*key, std::nullopt);
  co_return std::nullopt;
}

}  // namespace pylo
