#include "playback/mpv_loader.h"

#include <QStringList>

namespace pylo {

namespace {

PlayerError refused(const QString& message) { return PlayerError{PlayerFailure::refusedAddress, message}; }

}  // namespace

bool MpvLoader::isAllowedAddress(const QUrl& uri) {
  if (!uri.isValid()) return false;
  if (uri.isLocalFile()) return !uri.toLocalFile().isEmpty() && uri.toLocalFile().startsWith('/');
  const QString scheme = uri.scheme().toLower();
  return (scheme == "http" || scheme == "https") && !uri.host().isEmpty();
}

std::optional<PlayerError> MpvLoader::refusal(const PlayableSource& source) {
  if (!isAllowedAddress(source.uri)) return refused("not a local file or web address");
  // A comma or line break would end the header inside mpv's list of header fields.
  for (const QString& value : source.headers)
    if (value.contains(',') || value.contains('\n')) return refused("header value not accepted");
  return std::nullopt;
}

Expected<qint64, PlayerError> MpvLoader::append(const PlayableSource& source, std::optional<qint64> startMs,
                                                bool replace) {
  if (const std::optional<PlayerError> refusedWith = refusal(source)) return Unexpected{*refusedWith};
  const QByteArray target = source.uri.isLocalFile() ? source.uri.toLocalFile().toUtf8()
                                                     : source.uri.toString(QUrl::FullyEncoded).toUtf8();
  QStringList options;
  if (startMs && *startMs > 0) options.append("start=" + mpvSeconds(*startMs));
  if (!source.headers.isEmpty()) {
    QStringList fields;
    for (auto it = source.headers.cbegin(); it != source.headers.cend(); ++it)
      fields.append(it.key() + ": " + it.value());
    const QByteArray joined = fields.join(',').toUtf8();
    options.append(QString("http-header-fields=%%1%%2").arg(joined.size()).arg(QString::fromUtf8(joined)));
  }
  const QByteArray optionText = options.join(',').toUtf8();
  // A queued next starts by itself when mpv already ran out of its list: a song shorter than
  // the time the UI thread takes to hear of its end would otherwise leave playback stalled.
  const char* mode = replace ? "replace" : "append-play";
  const bool taken = optionText.isEmpty() ? mpv_.command({"loadfile", target.constData(), mode})
                                          : mpv_.command({"loadfile", target.constData(), mode, optionText.constData()});
  const Unexpected<PlayerError> notTaken{PlayerError{PlayerFailure::engine, "mpv refused the file"}};
  if (!taken) return notTaken;
  const qint64 count = mpv_.intOf("playlist-count");
  const QByteArray idName = QString("playlist/%1/id").arg(count - 1).toUtf8();
  const qint64 id = mpv_.intOf(idName.constData());
  if (id == 0) return notTaken;
  return id;
}

void MpvLoader::clearQueued() { mpv_.command({"playlist-clear"}); }

}  // namespace pylo
