#include "data/jellyfin/jellyfin_source.h"

#include <QDateTime>
#include <QStringList>
#include <QUrlQuery>

#include "data/servers/server_track.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

struct Decodes {
  QStringList containers;
  QStringList codecs;
};

const Decodes& decodesOf(JellyfinProfile profile) {
  static const Decodes android{{u"mp3"_s, u"flac"_s, u"ogg"_s, u"oga"_s, u"opus"_s, u"webm"_s, u"matroska"_s,
                                u"mka"_s, u"wav"_s, u"m4a"_s, u"mp4"_s, u"aac"_s, u"adts"_s},
                               {u"mp3"_s, u"aac"_s, u"flac"_s, u"opus"_s, u"vorbis"_s}};
  static const Decodes windows{
      {u"mp3"_s, u"flac"_s, u"wav"_s, u"m4a"_s, u"mp4"_s, u"aac"_s, u"adts"_s, u"asf"_s, u"wma"_s},
      {u"mp3"_s, u"aac"_s, u"alac"_s, u"flac"_s, u"wmav1"_s, u"wmav2"_s, u"wmapro"_s, u"wmalossless"_s}};
  static const Decodes apple{{u"mp3"_s, u"flac"_s, u"wav"_s, u"m4a"_s, u"mp4"_s, u"aac"_s, u"aiff"_s, u"aif"_s},
                             {u"mp3"_s, u"aac"_s, u"alac"_s, u"flac"_s}};
  static const Decodes wide{{u"mp3"_s, u"flac"_s, u"ogg"_s, u"oga"_s, u"opus"_s, u"webm"_s, u"matroska"_s, u"mka"_s,
                             u"wav"_s, u"m4a"_s, u"mp4"_s, u"aac"_s, u"adts"_s, u"asf"_s, u"wma"_s, u"aiff"_s,
                             u"aif"_s, u"wv"_s, u"ape"_s},
                            {u"mp3"_s, u"aac"_s, u"alac"_s, u"flac"_s, u"opus"_s, u"vorbis"_s, u"wmav1"_s,
                             u"wmav2"_s, u"wmapro"_s, u"wmalossless"_s, u"wavpack"_s, u"ape"_s}};
  switch (profile) {
    case JellyfinProfile::windows: return windows;
    case JellyfinProfile::android: return android;
    case JellyfinProfile::apple: return apple;
    case JellyfinProfile::wide: return wide;
  }
  return windows;
}

// Form encoding of a query value, with commas kept readable.
QString formEncoded(const QString& value) {
  QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(value, " "));
  encoded.replace(u' ', u'+');
  return encoded.replace(u"%2C"_s, u","_s);
}

QString formDecoded(QString value) { return QUrl::fromPercentEncoding(value.replace(u'+', u' ').toUtf8()); }

}  // namespace

bool isServerArt(const QString& artId) {
  return artId.startsWith(u"subsonic-art:"_s) || artId.startsWith(u"jellyfin-art:"_s) ||
         artId.startsWith(u"drive-art:"_s);
}

JellyfinSource::JellyfinSource(JellyfinProfile profile)
    : profile_(profile), signIn_(u"Jellyfin"_s, std::chrono::seconds(10)) {}

TrackActionSet JellyfinSource::supportedActions() const {
  return {TrackAction::queue,  TrackAction::playlist,   TrackAction::pin,   TrackAction::songRecord,
          TrackAction::poster, TrackAction::editLyrics, TrackAction::share, TrackAction::trim};
}

JellyfinRef JellyfinSource::parseRef(const QString& ref) {
  const qsizetype mark = ref.indexOf(u'?');
  if (mark < 0) return {std::nullopt, {}, ref};
  JellyfinRef out{std::nullopt, {}, ref.left(mark)};
  for (const QString& part : ref.mid(mark + 1).split(u'&', Qt::SkipEmptyParts)) {
    const QString name = part.section(u'=', 0, 0);
    const QString value = formDecoded(part.section(u'=', 1));
    if (name == u"container"_s) out.container = value;
    if (name == u"codec"_s) out.codec = value;
  }
  return out;
}

QString JellyfinSource::refFor(const QString& itemId, const std::optional<QString>& codec, const QString& container) {
  QStringList parts;
  if (!container.isEmpty()) parts << u"container="_s + formEncoded(container);
  if (codec && !codec->isEmpty()) parts << u"codec="_s + formEncoded(*codec);
  return parts.isEmpty() ? itemId : itemId + u"?"_s + parts.join(u'&');
}

bool JellyfinSource::playsAsIs(const QString& container, JellyfinProfile profile,
                               const std::optional<QString>& codec) {
  const Decodes& decodes = decodesOf(profile);
  bool known = false;
  for (const QString& piece : container.toLower().split(u',')) {
    const QString name = piece.trimmed();
    if (!name.isEmpty() && decodes.containers.contains(name)) known = true;
  }
  if (!known) return false;
  if (codec && !codec->isEmpty()) {
    const QString name = codec->toLower();
    return decodes.codecs.contains(name) || name.startsWith(u"pcm_"_s);
  }
  return true;
}

bool JellyfinSource::convertsFor(const Track& track) const {
  const JellyfinRef ref = parseRef(track.ref);
  return converted_.contains(ref.id) || !playsAsIs(ref.container, profile_, ref.codec);
}

QCoro::Task<Expected<std::shared_ptr<JellyfinClient>, ResolveError>> JellyfinSource::signedInClient() {
  if (!client_ || !client_->account().configured()) co_await signIn_.wait();
  const std::shared_ptr<JellyfinClient> client = client_;
  if (!client || !client->account().configured()) {
    co_return Unexpected(ResolveError{ResolveFailure::unavailable, u"Jellyfin server not connected"_s});
  }
  co_return client;
}

QCoro::Task<ResolveResult> JellyfinSource::resolvePlayableUri(TrackPtr track) {
  const auto client = co_await signedInClient();
  if (!client) co_return Unexpected(client.error());
  const QString item = parseRef(track->ref).id;
  co_return convertsFor(*track) ? client.value()->transcodeUri(item) : client.value()->streamUri(item);
}

QCoro::Task<std::optional<ResolveResult>> JellyfinSource::resolveConvertedUri(TrackPtr track) {
  const auto client = co_await signedInClient();
  if (!client) co_return ResolveResult(Unexpected(client.error()));
  if (convertsFor(*track)) co_return std::nullopt;
  const QString item = parseRef(track->ref).id;
  converted_.insert(item);
  co_return ResolveResult(client.value()->transcodeUri(item));
}

std::optional<QUrl> JellyfinSource::coverUrlFor(const QString& artId) const {
  if (!artId.startsWith(artPrefix) || !client_ || !client_->account().configured()) return std::nullopt;
  return client_->coverUri(artId.mid(artPrefix.size()));
}

Track JellyfinSource::trackFor(const JellyfinSong& song, qint64 added) {
  const std::optional<QString> art = song.imageItemId ? std::optional<QString>(artPrefix + *song.imageItemId) : std::nullopt;
  return serverTrack(sourceId, song, refFor(song.id, song.codec, song.container), art, added);
}

QCoro::Task<Expected<TrackList, JellyfinListingError>> JellyfinSource::loadTracks() {
  return serverTracks<JellyfinListingError>(client_, [](const JellyfinSong& song, qint64 added) { return trackFor(song, added); });
}

}  // namespace pylo
