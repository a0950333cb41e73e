#include "domain/playlists/playlist_link.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QUrlQuery>

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

bool isAsciiAlnum(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'); }

bool allOf(const QString& text, bool (*test)(QChar)) {
  for (QChar c : text)
    if (!test(c)) return false;
  return true;
}

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isListChar(QChar c) { return isAsciiAlnum(c) || c == u'_' || c == u'-'; }

// Characters that close a sentence or a bracket around a pasted address.
bool isTrailing(QChar c) {
  static const QString trailing = u".,;:!?)]>\u00BB\u201D\""_s;
  return trailing.contains(c);
}

QString candidateIn(const QString& pasted) {
  static const QRegularExpression pattern(uR"((https?://\S+)|(spotify:playlist:[A-Za-z0-9]+))"_s,
                                          QRegularExpression::CaseInsensitiveOption);
  const QString text = pasted.trimmed();
  const QRegularExpressionMatch match = pattern.match(text);
  QString found = match.hasMatch() ? match.captured(0) : text;
  while (!found.isEmpty() && isTrailing(found.back())) found.chop(1);
  return found;
}

const QStringList kCatalogueHosts = {u"deezer.com"_s, u"www.deezer.com"_s};
const QStringList kCatalogueShortHosts = {u"deezer.page.link"_s, u"link.deezer.com"_s};
const QString kVideoMusicHost = u"music.youtube.com"_s;
const QStringList kVideoHosts = {u"youtube.com"_s, u"www.youtube.com"_s, u"m.youtube.com"_s, u"youtu.be"_s};
const QStringList kSpotifyHosts = {u"open.spotify.com"_s, u"play.spotify.com"_s};

std::optional<PlaylistLink> catalogueLink(const QStringList& segments) {
  for (qsizetype i = 0; i + 1 < segments.size(); ++i) {
    const QString& word = segments[i];
    if (word != u"playlist"_s && word != u"album"_s) continue;
    if (!isCatalogueId(segments[i + 1])) continue;
    const bool atStart = i == 0 || (i == 1 && segments[0].size() <= 5);
    if (!atStart) return std::nullopt;
    return PlaylistLink{LinkService::deezer, word == u"album"_s ? LinkKind::album : LinkKind::playlist,
                        segments[i + 1], std::nullopt};
  }
  return std::nullopt;
}

std::optional<PlaylistLink> videoLink(const QUrl& url, LinkService service) {
  const QString list = QUrlQuery(url).queryItemValue(u"list"_s, QUrl::FullyDecoded);
  if (!isVideoListId(list)) return std::nullopt;
  return PlaylistLink{service, LinkKind::playlist, list, std::nullopt};
}

std::optional<PlaylistLink> spotifyWebLink(const QStringList& segments) {
  const qsizetype at = segments.indexOf(u"playlist"_s);
  if (at != 0 && at != 1) return std::nullopt;
  if (at == 1 && !segments[0].startsWith(u"intl-"_s)) return std::nullopt;
  if (at + 1 >= segments.size() || !isSpotifyId(segments[at + 1])) return std::nullopt;
  return PlaylistLink{LinkService::spotify, LinkKind::playlist, segments[at + 1], std::nullopt};
}

std::optional<PlaylistLink> spotifyUri(const QUrl& url) {
  const QStringList parts = url.path().split(u':');
  if (parts.size() != 2 || parts[0] != u"playlist"_s || !isSpotifyId(parts[1])) return std::nullopt;
  return PlaylistLink{LinkService::spotify, LinkKind::playlist, parts[1], std::nullopt};
}

}  // namespace

QString linkServiceName(LinkService service) {
  switch (service) {
    case LinkService::spotify: return u"spotify"_s;
    case LinkService::deezer: return u"deezer"_s;
    case LinkService::youtube: return u"youtube"_s;
    case LinkService::youtubeMusic: return u"youtubeMusic"_s;
  }
  return {};
}

QString linkKindName(LinkKind kind) {
  switch (kind) {
    case LinkKind::playlist: return u"playlist"_s;
    case LinkKind::album: return u"album"_s;
    case LinkKind::shortLink: return u"shortLink"_s;
  }
  return {};
}

QString PlaylistLink::toString() const {
  return u"PlaylistLink("_s + linkServiceName(service) + u", "_s + linkKindName(kind) + u", "_s + id + u")"_s;
}

size_t qHash(const PlaylistLink& link, size_t seed) {
  return qHashMulti(seed, int(link.service), int(link.kind), link.id,
                    link.shortUri ? link.shortUri->toString() : QString());
}

bool isSpotifyId(const QString& text) { return text.size() == 22 && allOf(text, isAsciiAlnum); }
bool isCatalogueId(const QString& text) {
  return !text.isEmpty() && text.size() <= 18 && allOf(text, isAsciiDigit);
}
bool isVideoListId(const QString& text) {
  return text.size() >= 2 && text.size() <= 64 && allOf(text, isListChar);
}

std::optional<PlaylistLink> PlaylistLink::parse(const QString& text) {
  const QUrl url(candidateIn(text), QUrl::StrictMode);
  if (!url.isValid()) return std::nullopt;
  const QString scheme = url.scheme().toLower();
  if (scheme == u"spotify"_s) return spotifyUri(url);
  if (scheme != u"http"_s && scheme != u"https"_s) return std::nullopt;

  const QString host = url.host().toLower();
  const QStringList segments = url.path().split(u'/', Qt::SkipEmptyParts);
  if (kCatalogueHosts.contains(host)) return catalogueLink(segments);
  if (kCatalogueShortHosts.contains(host)) {
    if (segments.isEmpty()) return std::nullopt;
    QUrl secure = url;
    secure.setScheme(u"https"_s);
    return PlaylistLink{LinkService::deezer, LinkKind::shortLink, QString(), secure};
  }
  if (host == kVideoMusicHost) return videoLink(url, LinkService::youtubeMusic);
  if (kVideoHosts.contains(host)) return videoLink(url, LinkService::youtube);
  if (kSpotifyHosts.contains(host)) return spotifyWebLink(segments);
  return std::nullopt;
}

}  // namespace pylo
