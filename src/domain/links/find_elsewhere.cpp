#include "domain/links/find_elsewhere.h"

#include "core/config/services_file.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

void hostOf(const ServicesFile& services, const char* name, QString& host) {
  const QString named = services.entry(name).base.host();
  if (!named.isEmpty()) host = named;
}

QByteArray pathSegment(const QString& text) { return QUrl::toPercentEncoding(text); }

QByteArray queryValue(const QString& text) { return QUrl::toPercentEncoding(text, " ").replace(' ', '+'); }

QUrl https(const QString& host, const QByteArray& pathAndQuery) {
  return QUrl::fromEncoded("https://" + QUrl::toAce(host) + pathAndQuery, QUrl::StrictMode);
}

}  // namespace

FindHosts findHostsOf(const ServicesFile& services) {
  FindHosts hosts;
  hostOf(services, "findSpotify", hosts.spotify);
  hostOf(services, "findYouTubeMusic", hosts.youTubeMusic);
  hostOf(services, "findAppleMusic", hosts.appleMusic);
  hostOf(services, "findDeezer", hosts.deezer);
  return hosts;
}

QList<MusicService> findServices(bool applePlatform) {
  if (applePlatform)
    return {MusicService::appleMusic, MusicService::spotify, MusicService::youTubeMusic, MusicService::deezer};
  return {MusicService::spotify, MusicService::youTubeMusic, MusicService::appleMusic, MusicService::deezer};
}

QString musicServiceLabel(MusicService service) {
  switch (service) {
    case MusicService::spotify: return u"Spotify"_s;
    case MusicService::youTubeMusic: return u"YouTube Music"_s;
    case MusicService::appleMusic: return u"Apple Music"_s;
    case MusicService::deezer: return u"Deezer"_s;
  }
  return {};
}

QString musicServiceIcon(MusicService service) {
  switch (service) {
    case MusicService::spotify: return u"assets/icons/link_spotify.svg"_s;
    case MusicService::youTubeMusic: return u"assets/icons/link_youtubemusic.svg"_s;
    case MusicService::appleMusic: return u"assets/icons/link_applemusic.svg"_s;
    case MusicService::deezer: return u"assets/icons/link_deezer.svg"_s;
  }
  return {};
}

QString findQuery(const Track& track) {
  const QString artist = track.artist.trimmed();
  const QString title = track.title.trimmed();
  if (artist.isEmpty()) return title;
  if (title.isEmpty()) return artist;
  return artist + u' ' + title;
}

std::optional<qint64> deezerTrackId(const Track& track) {
  static const QString prefix = u"deezer|"_s;
  if (!track.id.startsWith(prefix)) return std::nullopt;
  bool ok = false;
  const qint64 id = QStringView(track.id).mid(prefix.size()).toLongLong(&ok);
  if (!ok || id <= 0) return std::nullopt;
  return id;
}

QUrl findUrl(MusicService service, const Track& track, const FindHosts& hosts) {
  const QString query = findQuery(track);
  switch (service) {
    case MusicService::spotify: return https(hosts.spotify, "/search/" + pathSegment(query));
    case MusicService::youTubeMusic: return https(hosts.youTubeMusic, "/search?q=" + queryValue(query));
    case MusicService::appleMusic: return https(hosts.appleMusic, "/search?term=" + queryValue(query));
    case MusicService::deezer:
      if (const std::optional<qint64> id = deezerTrackId(track))
        return https(hosts.deezer, "/track/" + QByteArray::number(*id));
      return https(hosts.deezer, "/search/" + pathSegment(query));
  }
  return {};
}

}  // namespace pylo
