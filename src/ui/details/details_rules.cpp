#include "ui/details/details_rules.h"

#include <QStringDecoder>
#include <QUrl>
#include <algorithm>

#include "core/text/letter_case.h"
#include "l10n/messages.h"

namespace pylo::DetailsRules {
namespace {

using namespace Qt::StringLiterals;

int defaultPortOf(const QString& scheme) {
  if (scheme == u"http"_s || scheme == u"ws"_s) return 80;
  if (scheme == u"https"_s || scheme == u"wss"_s) return 443;
  return -1;
}

// The path decoded; the path as it stands when its bytes are not UTF-8.
QString decodedPath(const QUrl& url) {
  const QString raw = url.path(QUrl::FullyEncoded);
  const QByteArray bytes = QByteArray::fromPercentEncoding(raw.toUtf8());
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString decoded = utf8.decode(bytes);
  return utf8.hasError() ? raw : decoded;
}

QString withBrackets(const QString& host) { return host.contains(u':') ? u'[' + host + u']' : host; }

}  // namespace

QString sourceLine(const L& words, const Track& track, const std::optional<QString>& jellyfinServer,
                   const std::optional<QString>& subsonicServer) {
  const QString& source = track.sourceId;
  if (source == u"local"_s) return words.dtOnThisDevice();
  if (source == u"subsonic"_s) return subsonicServer ? words.dtSubsonicAt(*subsonicServer) : words.dtSubsonic();
  if (source == u"jellyfin"_s) return jellyfinServer ? words.dtJellyfinAt(*jellyfinServer) : words.dtJellyfin();
  if (source == u"podcast"_s) {
    const QString show = track.album.trimmed();
    return show.isEmpty() ? words.dtPodcast() : words.dtPodcastOf(show);
  }
  if (source == u"radio"_s) {
    const QString station = track.title.trimmed();
    return station.isEmpty() ? words.dtRadio() : words.dtRadioOf(station);
  }
  if (source == u"deezer"_s) return words.dtDeezerPreview();
  return words.dtCloudStream();
}

std::optional<QString> serverName(const std::optional<QString>& address) {
  if (!address) return std::nullopt;
  const QUrl url(*address, QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
  const QString host = withBrackets(url.host());
  const int port = url.port();
  if (port < 0 || port == defaultPortOf(url.scheme())) return host;
  return host + u':' + QString::number(port);
}

std::optional<QString> readableAddress(const QString& text) {
  const QUrl url(text.trimmed(), QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
  if (url.scheme() != u"http"_s && url.scheme() != u"https"_s) return std::nullopt;
  const QString host = withBrackets(url.host());
  const QString path = decodedPath(url);
  return path == u"/"_s ? host : host + path;
}

std::optional<QString> locationLine(const Track& track, const LocationFacts& facts) {
  if (facts.path) return facts.path;
  const QString& source = track.sourceId;
  if (source == u"subsonic"_s || source == u"jellyfin"_s) return std::nullopt;
  if (source == u"podcast"_s)
    return readableAddress(facts.episodeAddress.isEmpty() ? facts.feedAddress : facts.episodeAddress);
  if (source == u"radio"_s) return readableAddress(track.ref);
  if (source == u"deezer"_s) {
    bool number = false;
    const qint64 id = track.id.mid(track.id.lastIndexOf(u'|') + 1).toLongLong(&number);
    if (!number || id <= 0 || facts.catalogueWebHost.isEmpty()) return std::nullopt;
    return facts.catalogueWebHost + u"/track/"_s + QString::number(id);
  }
  if (track.ref.isEmpty()) return std::nullopt;
  return track.ref;
}

QString format(const L& words, const Track& track) {
  const qsizetype dot = track.ref.lastIndexOf(u'.');
  if (dot >= 0 && track.ref.size() - dot <= 6) return codeUpper(QStringView(track.ref).mid(dot + 1));
  return track.sourceId == u"local"_s ? u"\u2014"_s : words.dtStream();
}

QString sampleRateText(int hz) { return QString::number(hz / 1000.0, 'f', 1) + u" kHz"_s; }

QString bitRateText(int kbps) { return QString::number(kbps) + u" kbps"_s; }

QString sizeText(qint64 bytes) { return QString::number(double(bytes) / 1048576.0, 'f', 1) + u" MB"_s; }

CardLabelLayout labelLayout(const QList<double>& labelWidestWords, double screenWidth) {
  double widest = 0;
  for (const double w : labelWidestWords) widest = std::max(widest, w);
  return {widest > labelShare * screenWidth, std::max(widest, labelLeast)};
}

}  // namespace pylo::DetailsRules
