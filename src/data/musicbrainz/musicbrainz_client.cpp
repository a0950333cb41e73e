#include "data/musicbrainz/musicbrainz_client.h"

#include <QDebug>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QUrlQuery>
#include <cmath>

#include <boost/json/parse.hpp>
#include <qcoro/qcoronetworkreply.h>

#include "core/async/timer_wait.h"
#include "core/util/timer_source.h"
#include "domain/library/tag_agreement.h"
#include "domain/library/tag_text.h"
#include "core/stores/stored_json.h"

namespace pylo {

using namespace Qt::StringLiterals;
using boost::json::value;

namespace {

constexpr int attempts = 3;
constexpr int maxSearches = 6;
const QString variousArtistsId = u"89ad4ac3-39f7-470e-963a-56509c546377"_s;

const value* member(const value& json, const char* key) {
  return json.is_object() ? json.as_object().if_contains(key) : nullptr;
}

std::optional<QString> textOf(const value* v) {
  if (!v || !v->is_string()) return std::nullopt;
  return QString::fromUtf8(v->as_string().data(), qsizetype(v->as_string().size()));
}

std::optional<qint64> integerOf(const value* v) {
  if (!v) return std::nullopt;
  return jsonTruncatedInt(*v);
}

bool nonEmptyList(const value* v) { return v && v->is_array() && !v->as_array().empty(); }

std::optional<QString> clean(const value* v) {
  const auto text = textOf(v);
  if (!text || text->trimmed().isEmpty()) return std::nullopt;
  return text->trimmed();
}

QString escape(const QString& text) {
  static const QString special = u"+-&|!(){}[]^~*?:\\/\""_s;
  QString out = u"\""_s;
  for (QChar c : text) {
    if (special.contains(c)) out += u'\\';
    out += c;
  }
  return out + u'"';
}

std::optional<QString> artistCredit(const value* credits) {
  if (!nonEmptyList(credits)) return std::nullopt;
  QString out;
  for (const value& entry : credits->as_array()) {
    if (!entry.is_object()) continue;
    std::optional<QString> name = textOf(member(entry, "name"));
    if (!name || name->isEmpty()) {
      const value* artist = member(entry, "artist");
      name = artist ? textOf(member(*artist, "name")) : std::nullopt;
    }
    if (name && !name->isEmpty()) out += *name;
    if (const auto join = textOf(member(entry, "joinphrase")); join && !join->isEmpty()) out += *join;
  }
  out = out.trimmed();
  return out.isEmpty() ? std::nullopt : std::optional<QString>(out);
}

bool isVarious(const value& release) {
  const value* credits = member(release, "artist-credit");
  if (!credits || !credits->is_array()) return false;
  for (const value& entry : credits->as_array()) {
    const value* artist = member(entry, "artist");
    if (artist && textOf(member(*artist, "id")) == variousArtistsId) return true;
    std::optional<QString> name = textOf(member(entry, "name"));
    if (!name && artist) name = textOf(member(*artist, "name"));
    if (name && name->compare(u"various artists"_s, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

std::optional<int> leadingYear(const std::optional<QString>& text) {
  if (!text || text->size() < 4) return std::nullopt;
  bool ok = false;
  const int year = text->left(4).toInt(&ok);
  return ok && year > 1000 ? std::optional<int>(year) : std::nullopt;
}

std::optional<int> yearOf(const value& release) {
  if (const auto year = leadingYear(textOf(member(release, "date")))) return year;
  const value* group = member(release, "release-group");
  return group ? leadingYear(textOf(member(*group, "first-release-date"))) : std::nullopt;
}

std::optional<int> trackNumberOf(const value& release) {
  const value* media = member(release, "media");
  if (!media || !media->is_array()) return std::nullopt;
  for (const value& medium : media->as_array()) {
    if (!medium.is_object()) continue;
    const value* tracks = member(medium, "track");
    if (!tracks) tracks = member(medium, "tracks");
    if (!tracks || !tracks->is_array()) continue;
    for (const value& track : tracks->as_array()) {
      if (!track.is_object()) continue;
      if (const value* number = member(track, "number")) {
        bool ok = false;
        const QString text = number->is_string() ? *textOf(number) : QString::number(integerOf(number).value_or(0));
        const int n = text.toInt(&ok);
        if (ok) return n;
      }
      if (const auto position = integerOf(member(track, "position"))) return int(*position);
    }
  }
  return std::nullopt;
}

int releaseRank(const value& release, const QString& artist) {
  const bool official = textOf(member(release, "status")) == u"Official"_s;
  int rank = 0;
  if (isVarious(release)) {
    rank = official ? 60 : -40;
  } else {
    rank = official ? 100 : 0;
    if (official) {
      if (const auto credit = artistCredit(member(release, "artist-credit"))) {
        if (TagText::credited(*credit, artist)) rank += 60;
      }
    }
  }
  if (const value* group = member(release, "release-group"); group && group->is_object()) {
    const auto type = textOf(member(*group, "primary-type"));
    rank += type == u"Album"_s ? 40 : type == u"EP"_s ? 25 : type == u"Single"_s ? 20 : 0;
    if (nonEmptyList(member(*group, "secondary-types"))) rank -= 60;
  }
  if (const auto year = yearOf(release)) rank += std::min(std::max(2100 - *year, 0), 120) / 4;
  if (const auto note = textOf(member(release, "disambiguation")); note && !note->trimmed().isEmpty()) rank -= 1;
  if (trackNumberOf(release)) rank += 1;
  return rank;
}

std::optional<value> bestRelease(const value* releases, const QString& artist) {
  if (!releases || !releases->is_array()) return std::nullopt;
  std::optional<value> best;
  int bestRank = 0;
  for (const value& release : releases->as_array()) {
    if (!release.is_object()) continue;
    const int rank = releaseRank(release, artist);
    if (rank >= 0 && (!best || rank > bestRank)) {
      best = release;
      bestRank = rank;
    }
  }
  return best;
}

bool isStudio(const std::optional<value>& release, const QString& artist) {
  if (!release || textOf(member(*release, "status")) != u"Official"_s || isVarious(*release)) return false;
  if (const auto credit = artistCredit(member(*release, "artist-credit")); credit && !TagText::credited(*credit, artist)) {
    return false;
  }
  const value* group = member(*release, "release-group");
  if (!group || !group->is_object()) return false;
  const auto type = textOf(member(*group, "primary-type"));
  if (type != u"Album"_s && type != u"Single"_s && type != u"EP"_s) return false;
  return !nonEmptyList(member(*group, "secondary-types"));
}

TagSuggestion fromRecording(const value& recording, int score, const std::optional<value>& release) {
  TagSuggestion s;
  s.title = clean(member(recording, "title"));
  s.artist = artistCredit(member(recording, "artist-credit"));
  if (release) {
    s.albumArtist = artistCredit(member(*release, "artist-credit"));
    if (!s.albumArtist) s.albumArtist = s.artist;
    s.album = clean(member(*release, "title"));
    s.year = yearOf(*release);
    s.trackNumber = trackNumberOf(*release);
  }
  s.score = score;
  return s;
}

MusicBrainzClient::Votes votesOf(const value* list) {
  MusicBrainzClient::Votes votes;
  if (!list || !list->is_array()) return votes;
  for (const value& entry : list->as_array()) {
    const auto name = textOf(member(entry, "name"));
    const auto count = member(entry, "count");
    if (!name || !count || !count->is_number()) continue;
    const qint64 n = integerOf(count).value_or(0);
    if (!name->trimmed().isEmpty() && n > 0) votes.add(name->trimmed().toLower(), int(n));
  }
  return votes;
}

MusicBrainzClient::Votes artistGenres(const value* credits) {
  MusicBrainzClient::Votes votes;
  if (!credits || !credits->is_array()) return votes;
  for (const value& entry : credits->as_array()) {
    const value* artist = member(entry, "artist");
    if (!artist) continue;
    const MusicBrainzClient::Votes one = votesOf(member(*artist, "genres"));
    for (const QString& name : one.order) votes.add(name, one.count.value(name));
  }
  return votes;
}

std::optional<QString> topGenre(const value* genres, const QList<MusicBrainzClient::Votes>& tieBreakers) {
  const MusicBrainzClient::Votes votes = votesOf(genres);
  if (votes.order.isEmpty()) return std::nullopt;
  int top = 0;
  for (const QString& name : votes.order) top = std::max(top, votes.count.value(name));
  QStringList candidates;
  for (const QString& name : votes.order) {
    if (votes.count.value(name) == top) candidates << name;
  }
  for (const MusicBrainzClient::Votes& breaker : tieBreakers) {
    if (candidates.size() < 2) break;
    int best = 0;
    for (const QString& name : candidates) best = std::max(best, breaker.count.value(name));
    if (best <= 0) continue;
    QStringList kept;
    for (const QString& name : candidates) {
      if (breaker.count.value(name) == best) kept << name;
    }
    candidates = kept;
  }
  return MusicBrainzClient::titleCaseGenre(candidates.front());
}

std::optional<QString> firstWorkId(const value* relations) {
  if (!relations || !relations->is_array()) return std::nullopt;
  for (const value& relation : relations->as_array()) {
    if (textOf(member(relation, "target-type")) != u"work"_s) continue;
    const value* work = member(relation, "work");
    return work ? textOf(member(*work, "id")) : std::nullopt;
  }
  return std::nullopt;
}

QString writersOf(const value& work) {
  QStringList composers;
  QStringList others;
  const value* relations = member(work, "relations");
  if (!relations || !relations->is_array()) return {};
  for (const value& relation : relations->as_array()) {
    if (textOf(member(relation, "target-type")) != u"artist"_s) continue;
    const value* artist = member(relation, "artist");
    const auto name = artist ? textOf(member(*artist, "name")) : std::nullopt;
    if (!name || name->isEmpty()) continue;
    const auto type = textOf(member(relation, "type"));
    if (type == u"composer"_s && !composers.contains(*name)) composers << *name;
  }
  for (const value& relation : relations->as_array()) {
    if (textOf(member(relation, "target-type")) != u"artist"_s) continue;
    const value* artist = member(relation, "artist");
    const auto name = artist ? textOf(member(*artist, "name")) : std::nullopt;
    if (!name || name->isEmpty()) continue;
    const auto type = textOf(member(relation, "type"));
    if ((type == u"lyricist"_s || type == u"writer"_s) && !composers.contains(*name) && !others.contains(*name)) {
      others << *name;
    }
  }
  return (composers + others).join(u"; "_s);
}

}  // namespace

void MusicBrainzClient::Votes::add(const QString& name, int votes) {
  if (!count.contains(name)) order << name;
  count[name] += votes;
}

QString musicBrainzUserAgent(const QString& version, const QString& contact) {
  QString kept;
  for (QChar c : version) {
    if ((c.unicode() < 128 && c.isLetterOrNumber()) || c == u'.' || c == u'+' || c == u'-') kept += c;
  }
  return kept.isEmpty() ? u"Pylo ("_s + contact + u')' : u"Pylo/"_s + kept + u" ("_s + contact + u')';
}

MusicBrainzClient::MusicBrainzClient(Options options, QNetworkAccessManager* network)
    : options_(std::move(options)),
      own_(network ? nullptr : std::make_unique<QNetworkAccessManager>()),
      network_(network ? network : own_.get()),
      pacer_(options_.gap, options_.timers, options_.now) {}

MusicBrainzClient::~MusicBrainzClient() = default;

void MusicBrainzClient::close() {
  closed_ = true;
  network_->clearConnectionCache();
}

std::chrono::milliseconds MusicBrainzClient::estimateFor(int songs, int albums, bool includeComposer) {
  const int requests = songs * (includeComposer ? 3 : 1) + std::clamp(albums, 0, std::max(songs, 0));
  return std::chrono::milliseconds(1100LL * requests);
}

QString MusicBrainzClient::titleCaseGenre(const QString& text) {
  static const QStringList upper = {u"r&b"_s, u"edm"_s, u"idm"_s, u"ebm"_s, u"uk"_s,
                                    u"us"_s,  u"dj"_s,  u"aor"_s, u"mpb"_s, u"ccm"_s};
  static const QStringList small = {u"and"_s, u"or"_s, u"of"_s, u"the"_s, u"n"_s, u"in"_s, u"de"_s, u"y"_s};
  static const QRegularExpression space(u"\\s+"_s);
  const QStringList words = text.trimmed().split(space, Qt::SkipEmptyParts);
  QStringList out;
  for (qsizetype w = 0; w < words.size(); ++w) {
    QStringList parts = words[w].split(u'-');
    for (QString& part : parts) {
      part = part.toLower();
      if (upper.contains(part)) {
        part = part.toUpper();
      } else if (!(small.contains(part) && w > 0) && !part.isEmpty()) {
        part[0] = part[0].toUpper();
      }
    }
    out << parts.join(u'-');
  }
  return out.join(u' ');
}

QCoro::Task<std::optional<value>> MusicBrainzClient::get(QString path, QList<QPair<QString, QString>> query) {
  QUrl url = options_.base;
  url.setPath(url.path() + path);
  QUrlQuery q;
  for (const auto& [key, text] : query) q.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(text)));
  q.addQueryItem(u"fmt"_s, u"json"_s);
  url.setQuery(q);
  const QByteArray agent = musicBrainzUserAgent(options_.version, options_.contact).toUtf8();
  for (int attempt = 0; attempt < attempts; ++attempt) {
    co_await pacer_.take();
    if (closed_) co_return std::nullopt;
    QNetworkRequest request(url);
    request.setRawHeader("User-Agent", agent);
    request.setTransferTimeout(int(options_.requestLimit.count()));
    std::unique_ptr<QNetworkReply> reply(network_->get(request));
    QNetworkReply* pending = reply.get();
    co_await pending;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0) {
      const char* name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error());
      qDebug().noquote() << u"Pylo: MusicBrainz request failed ("_s + (name ? QString::fromLatin1(name) : u"network error"_s) + u')';
      co_return std::nullopt;
    }
    if (status == 503) {
      co_await restFor(options_.timers ? *options_.timers : TimerSource::system(),
                       std::chrono::milliseconds(1100 * (attempt + 2)));
      continue;
    }
    if (status != 200) co_return std::nullopt;
    const QByteArray body = reply->readAll();
    boost::system::error_code error;
    value json = boost::json::parse(std::string_view(body.constData(), size_t(body.size())), error);
    if (error) {
      qDebug().noquote() << u"Pylo: MusicBrainz request failed (not JSON: "_s + QString::fromStdString(error.message()) + u')';
      co_return std::nullopt;
    }
    co_return json;
  }
  co_return std::nullopt;
}

QCoro::Task<std::optional<MusicBrainzClient::Found>> MusicBrainzClient::trySearch(const Track& track, QString title,
                                                                                   QString artist, bool strict,
                                                                                   bool withDuration) {
  QString query = u"recording:"_s + escape(title) + u" AND artist:"_s + escape(artist);
  if (withDuration) {
    query += u" AND dur:["_s + QString::number(track.durationMs - 7000) + u" TO "_s +
             QString::number(track.durationMs + 7000) + u']';
  }
  if (strict) query += u" AND status:official AND primarytype:album AND NOT secondarytype:live"_s;
  const std::optional<value> answer = co_await get(u"/recording"_s, {{u"query"_s, query}, {u"limit"_s, u"25"_s}});
  const value* recordings = answer ? member(*answer, "recordings") : nullptr;
  if (!recordings || !recordings->is_array()) co_return std::nullopt;

  std::optional<Found> best;
  int bestRank = -1000000;
  qint64 bestGap = 2147483648LL;
  for (const value& recording : recordings->as_array()) {
    const int score = int(integerOf(member(recording, "score")).value_or(0));
    if (score < 80) break;
    const auto id = textOf(member(recording, "id"));
    if (!id) continue;
    const QString credit = artistCredit(member(recording, "artist-credit")).value_or(QString());
    if (!TagText::credited(credit, artist)) continue;
    const std::optional<value> release = bestRelease(member(recording, "releases"), artist);
    const QString recordingTitle = textOf(member(recording, "title")).value_or(QString()).trimmed();
    const bool titleAgrees = TagText::agree(recordingTitle, title);
    if (!titleAgrees) {
      const QString wanted = TagText::normalize(title);
      const QString got = TagText::normalize(recordingTitle);
      if (wanted.isEmpty() || got.size() <= wanted.size() || !got.startsWith(wanted) || !isStudio(release, artist)) continue;
    }
    const int rank = (release ? releaseRank(*release, artist) : -1000) - (titleAgrees ? 0 : 50);
    const auto length = integerOf(member(recording, "length"));
    const qint64 gap = length && *length > 0 && track.durationMs > 0 ? std::abs(*length - track.durationMs) : 2147483648LL;
    if (rank > bestRank || (rank == bestRank && gap < bestGap)) {
      best = Found{fromRecording(recording, score, release), *id, release};
      bestRank = rank;
      bestGap = gap;
    }
  }
  co_return best;
}

QCoro::Task<std::optional<MusicBrainzClient::Found>> MusicBrainzClient::searchRecording(TrackPtr track) {
  const QList<TitleArtist> pairs = TagText::queryPairs(track->title, track->artist, track->albumArtist);
  QList<bool> durations = track->durationMs > 0 ? QList<bool>{true, false} : QList<bool>{false};
  int searches = 0;
  for (const TitleArtist& pair : pairs) {
    for (bool withDuration : durations) {
      for (bool strict : {true, false}) {
        if (searches++ >= maxSearches) co_return std::nullopt;
        if (auto found = co_await trySearch(*track, pair.title, pair.artist, strict, withDuration)) co_return found;
      }
    }
  }
  co_return std::nullopt;
}

QCoro::Task<MusicBrainzClient::Details> MusicBrainzClient::detailsFor(value release) {
  const auto id = textOf(member(release, "id"));
  if (!id) co_return Details{};
  const value* group = member(release, "release-group");
  const QString key = group ? textOf(member(*group, "id")).value_or(*id) : *id;
  // A copy: returned as it stands, the coroutine library would move it out of the cache.
  if (const auto cached = details_.constFind(key); cached != details_.constEnd()) co_return Details(*cached);
  const std::optional<value> answer =
      co_await get(u"/release/"_s + *id, {{u"inc"_s, u"genres+release-groups+artist-credits"_s}});
  if (!answer || !answer->is_object()) co_return Details{};
  Details details;
  details.artistGenres = artistGenres(member(*answer, "artist-credit"));
  const value* answerGroup = member(*answer, "release-group");
  if (answerGroup && answerGroup->is_object()) {
    details.genre = topGenre(member(*answerGroup, "genres"), {votesOf(member(*answer, "genres")), details.artistGenres});
  }
  if (!details.genre) details.genre = topGenre(member(*answer, "genres"), {details.artistGenres});
  const value* text = member(*answer, "text-representation");
  details.language = text ? tagLanguageFromMusicBrainz(textOf(member(*text, "language"))) : std::nullopt;
  details_.insert(key, details);
  co_return details;
}

QCoro::Task<std::optional<QString>> MusicBrainzClient::composerForWork(QString workId) {
  if (workId.isEmpty()) co_return std::nullopt;
  if (!works_.contains(workId)) {
    // A request that failed is not remembered: the next song of the work asks again.
    const std::optional<value> answer = co_await get(u"/work/"_s + workId, {{u"inc"_s, u"artist-rels"_s}});
    if (!answer) co_return std::nullopt;
    works_.insert(workId, writersOf(*answer));
  }
  const QString writers = works_.value(workId);
  co_return writers.isEmpty() ? std::nullopt : std::optional<QString>(writers);
}

QCoro::Task<std::optional<TagSuggestion>> MusicBrainzClient::lookup(TrackPtr track, bool withComposer, bool withDetails) {
  if (track->title.trimmed().isEmpty()) co_return std::nullopt;
  const std::optional<Found> found = co_await searchRecording(track);
  if (!found) co_return std::nullopt;
  TagSuggestion suggestion = found->fields;
  Votes artistVotes;
  if (withDetails && found->release) {
    const Details details = co_await detailsFor(*found->release);
    artistVotes = details.artistGenres;
    suggestion.genre = details.genre;
    suggestion.language = details.language;
  }
  if (withComposer) {
    QList<QPair<QString, QString>> query{{u"inc"_s, withDetails && !suggestion.genre ? u"work-rels+genres"_s : u"work-rels"_s}};
    const std::optional<value> answer = co_await get(u"/recording/"_s + found->id, query);
    if (answer && answer->is_object()) {
      if (const auto work = firstWorkId(member(*answer, "relations"))) suggestion.composer = co_await composerForWork(*work);
      if (withDetails && !suggestion.genre) suggestion.genre = topGenre(member(*answer, "genres"), {artistVotes});
    }
  }
  suggestion.bySound = false;
  co_return suggestion;
}

QCoro::Task<std::optional<TagSuggestion>> MusicBrainzClient::recording(QString recordingId, int score, bool withComposer,
                                                                      bool withDetails) {
  QString inc = u"artist-credits+releases+release-groups+media"_s;
  if (withComposer) inc += u"+work-rels"_s;
  if (withDetails) inc += u"+genres"_s;
  const std::optional<value> answer = co_await get(u"/recording/"_s + recordingId, {{u"inc"_s, inc}});
  if (!answer || !answer->is_object()) co_return std::nullopt;
  const QString ownCredit = artistCredit(member(*answer, "artist-credit")).value_or(QString());
  const std::optional<value> release = bestRelease(member(*answer, "releases"), ownCredit);
  TagSuggestion suggestion = fromRecording(*answer, score, release);
  if (!suggestion.title) co_return std::nullopt;
  if (withDetails) {
    const Details details = release ? co_await detailsFor(*release) : Details{};
    suggestion.genre = details.genre ? details.genre : topGenre(member(*answer, "genres"), {details.artistGenres});
    suggestion.language = details.language;
  }
  if (withComposer) {
    if (const auto work = firstWorkId(member(*answer, "relations"))) suggestion.composer = co_await composerForWork(*work);
  }
  suggestion.bySound = true;
  co_return suggestion;
}

std::optional<QString> TagSuggestion::valueFor(TagField field) const {
  switch (field) {
    case TagField::title: return title;
    case TagField::artist: return artist;
    case TagField::albumArtist: return albumArtist;
    case TagField::album: return album;
    case TagField::composer: return composer;
    case TagField::year: return year ? std::optional<QString>(QString::number(*year)) : std::nullopt;
    case TagField::trackNumber: return trackNumber ? std::optional<QString>(QString::number(*trackNumber)) : std::nullopt;
    case TagField::genre: return genre;
    case TagField::language: return language;
  }
  return std::nullopt;
}

QString currentValue(const Track& track, TagField field) {
  switch (field) {
    case TagField::title: return track.title;
    case TagField::artist: return track.artist;
    case TagField::albumArtist: return track.albumArtist;
    case TagField::album: return track.album;
    case TagField::composer: return track.composer;
    case TagField::year: return track.year && *track.year > 0 ? QString::number(*track.year) : QString();
    case TagField::trackNumber: return track.trackNumber ? QString::number(*track.trackNumber) : QString();
    case TagField::genre: return track.genre;
    case TagField::language: return track.language;
  }
  return {};
}

}  // namespace pylo
