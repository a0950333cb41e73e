#include "playback/audio_format.h"

#include <QSet>
#include <QUrl>

namespace pylo {

namespace {

const QSet<QString>& knownFormats() {
  static const QSet<QString> formats{
      // Formats browsers can probe for.
      "mp3", "m4a", "m4b", "mp4", "aac", "flac", "ogg", "oga", "opus", "wav", "webm", "weba",
      "aiff", "aif", "aifc",
      // Formats no browser plays.
      "ape", "wma", "wv", "mpc", "tta", "dsf", "dff", "alac", "caf", "mka", "ac3", "dts", "mid",
      "midi"};
  return formats;
}

}  // namespace

std::optional<QString> audioFormatOf(const QString& pathOrAddress) {
  if (pathOrAddress.isEmpty()) return std::nullopt;
  QString path = pathOrAddress;
  const QUrl url(pathOrAddress);
  // A one-letter scheme is a drive letter, not an address.
  if (url.isValid() && url.scheme().size() > 1) {
    const QString scheme = url.scheme().toLower();
    if (scheme == "data" || scheme == "blob") return std::nullopt;
    path = url.path();
  }
  const qsizetype slash = std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
  const QString name = path.mid(slash + 1);
  const qsizetype dot = name.lastIndexOf('.');
  const QString format =
      (dot <= 0 || dot == name.size() - 1) ? name.toLower() : name.mid(dot + 1).toLower();
  if (knownFormats().contains(format)) return format;
  return std::nullopt;
}

}  // namespace pylo
