#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace pylo {

enum class LinkService { spotify, deezer, youtube, youtubeMusic };
enum class LinkKind { playlist, album, shortLink };

QString linkServiceName(LinkService service);
QString linkKindName(LinkKind kind);

// A playlist or album of a streaming or video service, found in pasted text.
struct PlaylistLink {
  LinkService service = LinkService::deezer;
  LinkKind kind = LinkKind::playlist;
  // A 22-character Spotify id, a catalogue id of 1 to 18 digits or a video-site list id;
  // empty for a short link.
  QString id;
  // A short link only: the link itself over https.
  std::optional<QUrl> shortUri;

  bool operator==(const PlaylistLink&) const = default;

  // "PlaylistLink(service, kind, id)".
  QString toString() const;

  // The first link in `text`, or none.
  static std::optional<PlaylistLink> parse(const QString& text);
};

size_t qHash(const PlaylistLink& link, size_t seed = 0);

bool isSpotifyId(const QString& text);
bool isCatalogueId(const QString& text);
bool isVideoListId(const QString& text);

}  // namespace pylo
