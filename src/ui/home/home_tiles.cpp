#include "ui/home/home_tiles.h"

#include <QColor>

#include "core/text/app_words.h"
#include "core/text/word_joiners.h"

namespace pylo {

using namespace Qt::StringLiterals;

QVariantMap groupTile(const Track* cover, const QString& title, const QString& subtitle, int radius, bool centred) {
  const ArtGradient gradient = cover ? cover->gradient() : ArtGradient{};
  return {{u"title"_s, title},
          {u"subtitle"_s, subtitle},
          {u"trailing"_s, QString()},
          {u"badge"_s, QString()},
          {u"radius"_s, radius},
          {u"song"_s, false},
          {u"centred"_s, centred},
          {u"coverPath"_s, QString()},
          {u"hasTrack"_s, cover != nullptr},
          {u"trackCoverPath"_s, cover ? cover->artPath.value_or(QString()) : QString()},
          {u"trackCoverUrl"_s, cover ? cover->artUrl.value_or(QString()) : QString()},
          {u"gradientStart"_s, QColor::fromRgba(gradient.first)},
          {u"gradientEnd"_s, QColor::fromRgba(gradient.second)}};
}

QVariantMap trackTile(const Track& track) {
  const QString artist = track.artist.isEmpty() ? withoutWordJoiners(appWords()->awUnknownArtist) : track.artist;
  QVariantMap tile = groupTile(&track, track.title, artist, 16, false);
  tile.insert(u"song"_s, true);
  return tile;
}

bool homeSectionBuilt(HomeSection section) {
  switch (section) {
    case HomeSection::pinned:
    case HomeSection::recent:
    case HomeSection::rotation:
    case HomeSection::mostPlayed:
    case HomeSection::dayParts:
    case HomeSection::recentlyAdded:
    case HomeSection::playlists:
    case HomeSection::onThisDay:
    case HomeSection::radio:
    case HomeSection::discover:
    case HomeSection::taste: return true;
    default: return false;
  }
}

}  // namespace pylo
