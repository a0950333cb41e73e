#include "data/discord/discord_activity.h"

#include <QTextBoundaryFinder>
#include <QUrl>

#include "core/json/json_writer.h"
#include "core/text/app_words.h"
#include "core/text/word_joiners.h"
#include "domain/library/track.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr int kLongestLine = 128;
constexpr int kLongestLabel = 32;

// The UTF-16 offsets where the text's grapheme clusters end.
QList<qsizetype> clusterEnds(const QString& text) {
  QList<qsizetype> ends;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  while (finder.toNextBoundary() > 0) ends << finder.position();
  return ends;
}

QString firstClusters(const QString& text, int count) {
  const QList<qsizetype> ends = clusterEnds(text);
  return ends.size() <= count ? text : text.left(ends[count - 1]);
}

int clusterCount(const QString& text) { return int(clusterEnds(text).size()); }

bool privateHost(const QString& host) {
  const QStringList groups = host.split(u'.');
  if (groups.size() != 4) return false;
  for (const QString& group : groups) {
    if (group.isEmpty() || !std::all_of(group.begin(), group.end(), [](QChar c) { return c.isDigit(); })) return false;
  }
  if (host.startsWith(u"10."_s) || host.startsWith(u"127."_s) || host.startsWith(u"192.168."_s)) return true;
  const int second = groups[1].toInt();
  return groups[0] == u"172"_s && second >= 16 && second <= 31;
}

boost::json::array buttons(const QString& siteAddress) {
  const QString label = firstClusters(withoutWordJoiners(appWords()->awGetPylo).trimmed(), kLongestLabel);
  return boost::json::array{boost::json::object{{"label", toJsonString(label)}, {"url", toJsonString(siteAddress)}}};
}

boost::json::object assetsFor(const std::optional<QString>& cover, const QString& caption) {
  const QString text = DiscordActivity::line(caption);
  boost::json::object assets;
  if (DiscordActivity::usableArtUrl(cover)) {
    assets["large_image"] = toJsonString(*cover);
    if (!text.isEmpty()) assets["large_text"] = toJsonString(text);
    assets["small_image"] = "pylo";
    assets["small_text"] = "Pylo";
  } else {
    assets["large_image"] = "pylo";
    assets["large_text"] = text.isEmpty() ? boost::json::string("Pylo") : toJsonString(text);
  }
  return assets;
}

}  // namespace

QString DiscordActivity::line(const QString& text) {
  QString out = text.trimmed();
  if (clusterCount(out) > kLongestLine) out = firstClusters(out, kLongestLine - 1).trimmed() + u"…"_s;
  if (!out.isEmpty() && clusterCount(out) == 1) out += QChar(0x3164);
  return out;
}

bool DiscordActivity::usableArtUrl(const std::optional<QString>& address) {
  if (!address || address->isEmpty() || address->size() > 200) return false;
  const QUrl url(*address, QUrl::StrictMode);
  if (!url.isValid() || url.scheme() != u"https"_s || url.host().isEmpty()) return false;
  const QString host = url.host().toLower();
  if (host == u"localhost"_s || host.endsWith(u".local"_s)) return false;
  return !privateHost(host);
}

boost::json::object DiscordActivity::forTrack(const Track& track, const std::optional<QString>& cover, bool hideNames,
                                              const std::optional<QString>& extra, qint64 nowMs, qint64 positionMs,
                                              const QString& siteAddress) {
  boost::json::object activity;
  activity["type"] = 2;
  activity["name"] = "Pylo";
  if (hideNames) {
    activity["details"] = toJsonString(line(withoutWordJoiners(appWords()->awMusicOnPylo)));
    activity["status_display_type"] = 2;
    activity["assets"] = boost::json::object{{"large_image", "pylo"}, {"large_text", "Pylo"}};
    activity["instance"] = false;
    activity["buttons"] = buttons(siteAddress);
    return activity;
  }
  const QString above = extra.value_or(QString()).trimmed();
  const QString title = track.title.trimmed();
  QString details;
  QString state;
  QString caption;
  if (!above.isEmpty()) {
    details = line(above);
    state = line(title);
    caption = title;
  } else {
    details = line(title);
    const QString album = track.album.trimmed();
    const QString artist = track.artist.trimmed();
    caption = album;
    QString second = artist;
    const QString joined = artist + u" · "_s + album;
    if (!album.isEmpty() && !artist.isEmpty() && album.compare(artist, Qt::CaseInsensitive) != 0 &&
        album.compare(title, Qt::CaseInsensitive) != 0 && clusterCount(joined) <= kLongestLine) {
      second = joined;
    }
    state = line(second);
  }
  if (!details.isEmpty()) activity["details"] = toJsonString(details);
  if (!state.isEmpty()) activity["state"] = toJsonString(state);
  activity["status_display_type"] = details.isEmpty() ? 0 : 2;
  activity["assets"] = assetsFor(cover, caption);
  activity["instance"] = false;
  const qint64 start = nowMs - positionMs;
  boost::json::object timestamps{{"start", start}};
  if (track.durationMs >= 1) timestamps["end"] = start + track.durationMs;
  activity["timestamps"] = std::move(timestamps);
  activity["buttons"] = buttons(siteAddress);
  return activity;
}

boost::json::object DiscordActivity::setActivity(const QString& nonce, qint64 pid,
                                                 const std::optional<boost::json::object>& activity) {
  boost::json::object args{{"pid", pid}};
  if (activity) args["activity"] = *activity;
  return boost::json::object{{"cmd", "SET_ACTIVITY"}, {"args", std::move(args)}, {"nonce", toJsonString(nonce)}};
}

}  // namespace pylo
