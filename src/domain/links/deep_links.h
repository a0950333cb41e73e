#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

#include "domain/library/track.h"

namespace pylo {

struct AppLines;

// A song named by a link: a poster's catalogue number, or a title (with an artist).
struct SharedSongLink {
  std::optional<qint64> number;
  QString title;
  QString artist;

  bool operator==(const SharedSongLink&) const = default;

  // "pylo://t/<number>?t=<title>&a=<artist>", or the site's "https://<host>/t/<number>?…".
  static std::optional<SharedSongLink> parse(const QUrl& link, const QStringList& siteHosts);
};

// The names "shuffle", "liked", "search" and "radio" of "pylo://shortcut/<name>".
std::optional<QString> shortcutName(const QUrl& link);
// The 22-character token of "pylo://l/<token>" or the site's "/l/<token>".
std::optional<QString> listenLinkToken(const QUrl& link, const QStringList& siteHosts);
// A link of the app's scheme, or a song or listen link of the site.
bool isPyloLink(const QUrl& link, const QStringList& siteHosts);

// Trimmed, lower-cased, each run of white space one blank.
QString normLinkText(const QString& text);

// The song by its number; else the one song of that title, preferring the artist's.
TrackPtr resolveSharedSong(const TrackList& tracks, const SharedSongLink& song);
QString sharedSongNotFound(const AppLines& lines, const SharedSongLink& song);

}  // namespace pylo
