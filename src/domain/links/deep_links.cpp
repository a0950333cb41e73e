#include "domain/links/deep_links.h"

#include <QRegularExpression>
#include <QUrlQuery>

#include "core/text/app_lines.h"
#include "domain/posters/song_poster.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

const QString appScheme = u"pylo"_s;

bool isSiteLink(const QUrl& link, const QStringList& hosts) {
  return link.scheme() == u"https"_s && hosts.contains(link.host().toLower());
}

QStringList segmentsOf(const QUrl& link) {
  return link.path(QUrl::FullyDecoded).split(u'/', Qt::SkipEmptyParts);
}

// Form-encoded too: a "+" is a blank, an encoded "%2B" stays a plus.
QString queryValue(const QUrl& link, const QString& name) {
  QString encoded = QUrlQuery(link).queryItemValue(name, QUrl::FullyEncoded);
  encoded.replace(u'+', u' ');
  return QUrl::fromPercentEncoding(encoded.toUtf8()).trimmed();
}

bool isListenToken(const QString& token) {
  static const QRegularExpression pattern(u"^[A-Za-z0-9_-]{22}$"_s);
  return pattern.match(token).hasMatch();
}

std::optional<qint64> numberOf(const QString& text) {
  bool ok = false;
  const qint64 number = text.toLongLong(&ok, 10);
  return ok ? std::optional(number) : std::nullopt;
}

}  // namespace

std::optional<SharedSongLink> SharedSongLink::parse(const QUrl& link, const QStringList& siteHosts) {
  const QStringList segments = segmentsOf(link);
  std::optional<QString> numberText;
  if (link.scheme() == appScheme && link.host() == u"t"_s) {
    numberText = segments.value(0);
  } else if (isSiteLink(link, siteHosts) && segments.size() >= 2 && segments[0] == u"t"_s) {
    numberText = segments[1];
  } else {
    return std::nullopt;
  }
  SharedSongLink song{numberOf(*numberText), queryValue(link, u"t"_s), queryValue(link, u"a"_s)};
  if (!song.number && song.title.isEmpty()) return std::nullopt;
  return song;
}

std::optional<QString> shortcutName(const QUrl& link) {
  if (link.scheme() != appScheme || link.host() != u"shortcut"_s) return std::nullopt;
  const QString name = segmentsOf(link).value(0);
  static const QStringList names{u"shuffle"_s, u"liked"_s, u"search"_s, u"radio"_s};
  return names.contains(name) ? std::optional(name) : std::nullopt;
}

std::optional<QString> listenLinkToken(const QUrl& link, const QStringList& siteHosts) {
  const QStringList segments = segmentsOf(link);
  QString token;
  if (link.scheme() == appScheme && link.host() == u"l"_s) {
    token = segments.value(0);
  } else if (isSiteLink(link, siteHosts) && segments.size() >= 2 && segments[0] == u"l"_s) {
    token = segments[1];
  }
  return isListenToken(token) ? std::optional(token) : std::nullopt;
}

bool isPyloLink(const QUrl& link, const QStringList& siteHosts) {
  return link.scheme() == appScheme || SharedSongLink::parse(link, siteHosts) || listenLinkToken(link, siteHosts);
}

QString normLinkText(const QString& text) { return text.simplified().toLower(); }

TrackPtr resolveSharedSong(const TrackList& tracks, const SharedSongLink& song) {
  if (song.number) {
    for (const TrackPtr& track : tracks) {
      if (PosterDerived::catalogFor(*track) == *song.number) return track;
    }
  }
  const QString title = normLinkText(song.title);
  if (title.isEmpty()) return nullptr;
  const QString artist = normLinkText(song.artist);
  TrackPtr first;
  int matches = 0;
  for (const TrackPtr& track : tracks) {
    if (normLinkText(track->title) != title) continue;
    if (!artist.isEmpty() && normLinkText(track->artist) == artist) return track;
    if (!first) first = track;
    ++matches;
  }
  return matches == 1 ? first : nullptr;
}

QString sharedSongNotFound(const AppLines& lines, const SharedSongLink& song) {
  return lines.songNotInLibrary(song.title, song.artist);
}

}  // namespace pylo
