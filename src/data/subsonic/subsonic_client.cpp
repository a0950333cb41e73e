#include "data/subsonic/subsonic_client.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrlQuery>
#include <vector>

#include <qcoro/qcorotask.h>

#include "core/json/json_writer.h"
#include "core/net/timed_get.h"
#include "data/servers/json_fields.h"
#include "data/servers/server_address.h"

namespace pylo {

using namespace Qt::StringLiterals;
namespace json = boost::json;

namespace {

// The answer inside a protocol reply: the object under "subsonic-response", or null.
const json::object* protocolAnswer(const std::optional<json::value>& body) {
  const json::object* object = body ? body->if_object() : nullptr;
  return object ? jsonObject(*object, "subsonic-response") : nullptr;
}

std::optional<int> errorCode(const json::object& answer) {
  const json::object* error = jsonObject(answer, "error");
  if (!error) return std::nullopt;
  const auto code = jsonNumber(*error, "code");
  if (!code || !*code) return std::nullopt;
  return int(**code);
}

SubsonicProbe judge(const json::object* answer) {
  if (!answer) return {u"unreachable"_s, false, false};
  if (jsonTextOr(*answer, "status") == u"ok"_s) return {std::nullopt, true, false};
  if (const json::object* error = jsonObject(*answer, "error")) {
    const auto message = jsonText(*error, "message");
    return {message.value_or(u"null"_s), false, false, wantsPassword(*answer)};
  }
  return {u"refused"_s, false, false};
}

}  // namespace

json::value SubsonicAccount::toJson() const {
  json::object out{{"url", toJsonString(url)}, {"user", toJsonString(user)}, {"pass", toJsonString(pass)}};
  if (auth == SubsonicAuth::password) out["auth"] = "password";
  return out;
}

std::optional<SubsonicAccount> SubsonicAccount::fromJson(const json::value& value) {
  const json::object* object = value.if_object();
  if (!object) return std::nullopt;
  SubsonicAccount account{jsonTextOr(*object, "url"), jsonTextOr(*object, "user"), jsonTextOr(*object, "pass")};
  if (!account.configured()) return std::nullopt;
  if (jsonTextOr(*object, "auth") == u"password"_s) account.auth = SubsonicAuth::password;
  return account;
}

bool wantsPassword(const json::object& answer) {
  const auto code = errorCode(answer);
  if (code == 41) return true;
  const QStringList version = jsonTextOr(answer, "version").split(u'.');
  const bool beforeTokens =
      version.size() >= 2 && (version[0].toInt() < 1 || (version[0].toInt() == 1 && version[1].toInt() < 13));
  return code == 10 && beforeTokens;
}

bool mayAskWithPassword(const QUrl& base) {
  return base.scheme() == u"https"_s || isHomeNetworkHost(base.host());
}

QCoro::Task<Expected<SubsonicAccount, QString>> connectSubsonic(QNetworkAccessManager& network, QString address,
                                                               QString user, QString password,
                                                               SubsonicLimits limits) {
  QString failure = u"unreachable"_s;
  for (const QString& base : serverAddressCandidates(address)) {
    SubsonicAccount account{base, user, password};
    SubsonicProbe probe = co_await SubsonicClient(account, network, limits).probe();
    if (probe.wantsPassword && mayAskWithPassword(QUrl(base))) {
      account.auth = SubsonicAuth::password;
      probe = co_await SubsonicClient(account, network, limits).probe();
    }
    if (probe.ok) co_return account;
    failure = probe.error.value_or(u"unreachable"_s);
    if (!probe.tryNext) break;
  }
  co_return Unexpected(failure);
}

SubsonicClient::SubsonicClient(SubsonicAccount account, QNetworkAccessManager& network, SubsonicLimits limits)
    : account_(std::move(account)), network_(&network), limits_(limits) {}

QString SubsonicClient::randomSalt() {
  static const QString alphabet = u"abcdefghijklmnopqrstuvwxyz0123456789"_s;
  QString salt;
  while (salt.size() < 12) {
    const quint32 byte = QRandomGenerator::system()->bounded(256u);
    if (byte >= 252) continue;
    salt += alphabet[int(byte % 36)];
  }
  return salt;
}

QUrl SubsonicClient::uri(const QString& method, const SubsonicParams& params) const {
  static const QRegularExpression trailing(u"/+$"_s);
  QUrl url(account_.url);
  QString path = url.path(QUrl::FullyEncoded);
  path.remove(trailing);
  url.setPath(path + u"/rest/"_s + method, QUrl::TolerantMode);
  QUrlQuery query;
  const auto add = [&query](const QString& name, const QString& value) {
    query.addQueryItem(name, QString::fromLatin1(QUrl::toPercentEncoding(value)));
  };
  add(u"u"_s, account_.user);
  if (account_.auth == SubsonicAuth::password) {
    add(u"p"_s, u"enc:"_s + QString::fromLatin1(account_.pass.toUtf8().toHex()));
  } else {
    const QString salt = randomSalt();
    add(u"t"_s, QString::fromLatin1(
                    QCryptographicHash::hash((account_.pass + salt).toUtf8(), QCryptographicHash::Md5).toHex()));
    add(u"s"_s, salt);
  }
  add(u"v"_s, u"1.16.1"_s);
  add(u"c"_s, u"pylo"_s);
  add(u"f"_s, u"json"_s);
  for (const auto& [name, value] : params) add(name, value);
  url.setQuery(query);
  return url;
}

QUrl SubsonicClient::streamUri(const QString& songId, const std::optional<QString>& format) const {
  SubsonicParams params{{u"id"_s, songId}, {u"estimateContentLength"_s, u"true"_s}};
  if (format) params.append({u"format"_s, *format});
  return uri(u"stream"_s, params);
}

QUrl SubsonicClient::coverUri(const QString& coverArtId) const {
  return uri(u"getCoverArt"_s, {{u"id"_s, coverArtId}, {u"size"_s, u"512"_s}});
}

QCoro::Task<SubsonicProbe> SubsonicClient::probe() {
  if (!account_.configured()) co_return SubsonicProbe{u"unreachable"_s, false, false};
  const TimedReply reply =
      co_await sendWithin(*network_, QNetworkRequest(uri(u"ping"_s)), limits_.request, {"GET", {}, false});
  if (reply.status == 0) {
    qDebug().noquote() << u"Pylo: subsonic ping at %1 failed: %2"_s.arg(account_.url, reply.error);
    // A secure connection that fails on its certificate is someone else answering: the
    // password is not offered to the same host over plain http next.
    co_return SubsonicProbe{u"unreachable"_s, false, !reply.tlsFailed};
  }
  if (reply.status >= 300 && reply.status <= 399) co_return SubsonicProbe{u"unreachable"_s, false, true};
  const auto body = reply.status == 200 ? parseJsonBody(reply.body) : std::nullopt;
  co_return judge(protocolAnswer(body));
}

QCoro::Task<Expected<json::object, SubsonicListingError>> SubsonicClient::get(QString method, SubsonicParams params) {
  if (!account_.configured()) co_return Unexpected(SubsonicListingError{SubsonicProblem::credentials, {}});
  const TimedReply reply = co_await sendWithin(*network_, QNetworkRequest(uri(method, params)), limits_.request, {});
  if (reply.status == 0) {
    qDebug().noquote() << u"Pylo: subsonic %1 failed: %2"_s.arg(method, reply.error);
    co_return Unexpected(SubsonicListingError{SubsonicProblem::unreachable, reply.error});
  }
  if (reply.status != 200) {
    qDebug().noquote() << u"Pylo: subsonic %1 -> %2"_s.arg(method).arg(reply.status);
    co_return Unexpected(SubsonicListingError{SubsonicProblem::unreachable, u"HTTP %1"_s.arg(reply.status)});
  }
  const auto body = parseJsonBody(reply.body);
  const json::object* answer = protocolAnswer(body);
  if (!answer) {
    qDebug().noquote() << u"Pylo: subsonic %1 failed: not a protocol answer"_s.arg(method);
    co_return Unexpected(SubsonicListingError{SubsonicProblem::unreachable, u"not a protocol answer"_s});
  }
  if (jsonTextOr(*answer, "status") != u"ok"_s) {
    const json::object* error = jsonObject(*answer, "error");
    const QString message = error ? jsonTextOr(*error, "message") : QString();
    const auto code = errorCode(*answer);
    qDebug().noquote() << u"Pylo: subsonic %1 -> failed (%2)"_s.arg(method).arg(code.value_or(-1));
    const bool credentials = code == 40 || code == 41;
    co_return Unexpected(SubsonicListingError{
        credentials ? SubsonicProblem::credentials : SubsonicProblem::refused, message});
  }
  co_return *answer;
}

Expected<std::optional<SubsonicSong>, QString> subsonicSongFrom(const json::object& entry) {
  const auto duration = jsonNumber(entry, "duration");
  const auto year = jsonNumber(entry, "year");
  const auto track = jsonNumber(entry, "track");
  for (const auto* number : {&duration, &year, &track}) {
    if (!*number) return Unexpected(number->error());
  }
  const QString id = jsonTextOr(entry, "id");
  if (id.isEmpty()) return std::optional<SubsonicSong>();
  SubsonicSong song;
  song.id = id;
  const QString title = jsonTextOr(entry, "title");
  song.title = title.isEmpty() ? id : title;
  song.artist = jsonTextOr(entry, "artist");
  song.album = jsonTextOr(entry, "album");
  song.albumArtist = jsonTextOr(entry, "albumArtist");
  song.durationMs = duration->value_or(0) * 1000;
  if (*year) song.year = int(**year);
  if (*track) song.trackNumber = int(**track);
  song.coverArtId = jsonText(entry, "coverArt");
  song.suffix = jsonText(entry, "suffix");
  return std::optional<SubsonicSong>(std::move(song));
}

QList<json::object> subsonicList(const json::object& answer, std::string_view key, std::string_view itemKey) {
  const json::object* holder = jsonObject(answer, key);
  const json::value* items = holder ? holder->if_contains(itemKey) : nullptr;
  if (!items) return {};
  if (items->is_object()) return {items->get_object()};
  QList<json::object> out;
  if (items->is_array()) {
    for (const json::value& item : items->get_array()) {
      if (item.is_object()) out.append(item.get_object());
    }
  }
  return out;
}

QCoro::Task<Expected<QList<SubsonicSong>, SubsonicListingError>> SubsonicClient::album(QString id) {
  const auto answer = co_await get(u"getAlbum"_s, {{u"id"_s, id}});
  if (!answer) co_return Unexpected(answer.error());
  QList<SubsonicSong> songs;
  for (const json::object& entry : subsonicList(*answer, "album", "song")) {
    auto song = subsonicSongFrom(entry);
    if (!song) co_return Unexpected(SubsonicListingError{SubsonicProblem::refused, song.error()});
    if (*song) songs.append(std::move(**song));
  }
  co_return songs;
}

QCoro::Task<Expected<QList<SubsonicSong>, SubsonicListingError>> SubsonicClient::songs() {
  capped_ = false;
  QList<SubsonicSong> all;
  for (int offset = 0; offset < kAlbumCap; offset += kAlbumPage) {
    const auto page = co_await get(u"getAlbumList2"_s, {{u"type"_s, u"alphabeticalByName"_s},
                                                        {u"size"_s, QString::number(kAlbumPage)},
                                                        {u"offset"_s, QString::number(offset)}});
    if (!page) co_return Unexpected(page.error());
    const QList<json::object> albums = subsonicList(*page, "albumList2", "album");
    if (albums.isEmpty()) co_return all;
    QStringList ids;
    for (const json::object& entry : albums) {
      if (const auto id = jsonText(entry, "id")) ids << *id;
    }
    for (qsizetype at = 0; at < ids.size(); at += kAlbumsAtOnce) {
      std::vector<QCoro::Task<Expected<QList<SubsonicSong>, SubsonicListingError>>> group;
      for (qsizetype i = at; i < std::min(at + kAlbumsAtOnce, ids.size()); ++i) group.push_back(album(ids[i]));
      std::optional<SubsonicListingError> failed;
      for (auto& task : group) {
        auto songs = co_await std::move(task);
        if (!songs && !failed) failed = songs.error();
        if (songs) all.append(std::move(*songs));
      }
      if (failed) co_return Unexpected(*failed);
    }
    if (albums.size() < kAlbumPage) co_return all;
  }
  capped_ = true;
  co_return all;
}

}  // namespace pylo
