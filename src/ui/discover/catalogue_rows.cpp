#include "ui/discover/catalogue_rows.h"

#include <cmath>

#include "core/text/formatting.h"
#include "data/catalogue/deezer_preview.h"
#include "l10n/messages.h"
#include "ui/home/home_tiles.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr int kArtistRadius = 59;
constexpr int kAlbumRadius = 16;

QVariantMap pictureTile(const QString& title, const QString& subtitle, const QString& picture, int radius,
                        bool centred) {
  QVariantMap tile = groupTile(nullptr, title, subtitle, radius, centred);
  tile.insert(u"hasTrack"_s, true);
  tile.insert(u"trackCoverUrl"_s, picture);
  return tile;
}

}  // namespace

QVariantList catalogueTrackRows(const QList<DeezerTrack>& tracks, const QString& currentId, bool ranked,
                                const QStringList& subtitles) {
  const L& l = L::of();
  QVariantList rows;
  for (qsizetype i = 0; i < tracks.size(); ++i) {
    const DeezerTrack& track = tracks[i];
    const QString subtitle = i < subtitles.size() ? subtitles[i] : track.artist;
    rows.append(QVariantMap{{u"title"_s, track.title},
                            {u"subtitle"_s, subtitle},
                            {u"coverUrl"_s, track.art},
                            {u"rank"_s, ranked ? int(i + 1) : 0},
                            {u"trailing"_s, track.durationMs > 0 ? fmtMs(track.durationMs) : l.dsPreview()},
                            {u"current"_s, currentId == u"deezer|"_s + QString::number(track.id)}});
  }
  return rows;
}

QVariantList catalogueArtistTiles(const QList<DeezerArtist>& artists) {
  QVariantList tiles;
  for (const DeezerArtist& artist : artists)
    tiles.append(pictureTile(artist.name, fansLine(artist.fans), artist.picture, kArtistRadius, true));
  return tiles;
}

QVariantList catalogueAlbumTiles(const QList<DeezerAlbum>& albums) {
  QVariantList tiles;
  for (const DeezerAlbum& album : albums) tiles.append(pictureTile(album.title, album.artist, album.cover, kAlbumRadius, false));
  return tiles;
}

QString fansLine(qint64 fans) {
  const L& l = L::of();
  if (fans < 1) return l.searchArtist();
  if (fans >= 1000000) return l.dcFansM(QString::number(double(fans) / 1000000.0, 'f', 1));
  if (fans < 1000) return l.dcFans(fans);
  return l.dcFansK(QString::number(std::llround(double(fans) / 1000.0)));
}

QString albumLine(const DeezerAlbum& album, std::optional<qsizetype> songs) {
  QStringList parts;
  if (!album.artist.isEmpty()) parts.append(album.artist);
  if (const QString year = album.year(); !year.isEmpty()) parts.append(year);
  if (songs) parts.append(L::of().countSongs(*songs));
  return parts.join(u" \u00B7 "_s);
}

}  // namespace pylo
