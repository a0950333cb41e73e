#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

#include "domain/library/track.h"

namespace pylo {

struct ServicesFile;

// The services where a catalogue preview's whole song can be heard, in the sheet's order.
enum class MusicService { spotify, youTubeMusic, appleMusic, deezer };

// The web hosts the find-elsewhere addresses go to; the services file may name others.
struct FindHosts {
  QString spotify = QStringLiteral("open.spotify.com");
  QString youTubeMusic = QStringLiteral("music.youtube.com");
  QString appleMusic = QStringLiteral("music.apple.com");
  QString deezer = QStringLiteral("www.deezer.com");
};

// The hosts of the services file's "findSpotify", "findYouTubeMusic", "findAppleMusic" and
// "findDeezer" entries, each over its default.
FindHosts findHostsOf(const ServicesFile& services);

// Apple Music first on Apple's own systems.
QList<MusicService> findServices(bool applePlatform);
QString musicServiceLabel(MusicService service);
// The service's picture among the kit's icons.
QString musicServiceIcon(MusicService service);

// The artist and the title, trimmed, with a blank between; either alone when the other is empty.
QString findQuery(const Track& track);
// The catalogue id of a preview track ("deezer|" and a positive number); none otherwise.
std::optional<qint64> deezerTrackId(const Track& track);
// Always https: the search text percent-encoded as a path segment (a blank is "%20") or as a
// query value (a blank is "+").
QUrl findUrl(MusicService service, const Track& track, const FindHosts& hosts);

}  // namespace pylo
