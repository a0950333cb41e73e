#include "data/cloud/storage_uri.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

// A percent-encoded path segment as text; none for a broken escape or bytes that are not UTF-8.
std::optional<QString> decodedSegment(const QString& segment) {
  static const QRegularExpression brokenEscape(u"%(?![0-9A-Fa-f]{2})"_s);
  if (brokenEscape.match(segment).hasMatch()) return std::nullopt;
  const QByteArray bytes = QByteArray::fromPercentEncoding(segment.toLatin1());
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(bytes);
  if (utf8.hasError()) return std::nullopt;
  return text;
}

}  // namespace

std::optional<QUrl> pyloStorageUri(const QString& text, const CloudOptions& options, const QString& objectPath,
                                   const QString& under) {
  const QUrl url(text.trimmed(), QUrl::StrictMode);
  if (!url.isValid() || url.scheme() != u"https"_s) return std::nullopt;
  if (options.storageDownloadHost.isEmpty() || url.host() != options.storageDownloadHost.toLower()) return std::nullopt;
  if (!url.userInfo().isEmpty() || (url.port() != -1 && url.port() != 443)) return std::nullopt;

  const QString path = url.path(QUrl::FullyEncoded);
  if (!path.startsWith(u'/')) return std::nullopt;
  const QStringList encoded = path.mid(1).split(u'/');
  if (encoded.size() != 5) return std::nullopt;
  QStringList segments;
  for (const QString& segment : encoded) {
    const auto decoded = decodedSegment(segment);
    if (!decoded) return std::nullopt;
    segments.append(*decoded);
  }
  if (segments[0] != u"v0"_s || segments[1] != u"b"_s || segments[3] != u"o"_s) return std::nullopt;
  if (options.storageBucket.isEmpty() || segments[2] != options.storageBucket) return std::nullopt;
  const QString& object = segments[4];
  if (object.isEmpty()) return std::nullopt;
  if (!objectPath.isEmpty() && object != objectPath) return std::nullopt;
  if (!under.isEmpty() && !object.startsWith(under)) return std::nullopt;
  return url;
}

}  // namespace pylo
