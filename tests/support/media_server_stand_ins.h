#pragma once

#include <QCryptographicHash>
#include <QFile>
#include <QString>
#include <QUrlQuery>
#include <algorithm>
#include <string>

#include <boost/json.hpp>

#include "support/fake_http_server.h"

namespace pylo::test {

inline QUrl requestUrl(const HttpRequest& r) { return QUrl(QString::fromLatin1(r.path)); }
inline QUrlQuery requestQuery(const HttpRequest& r) { return QUrlQuery(requestUrl(r).query()); }

// A Subsonic protocol answer with the given status.
inline HttpResponse subsonicAnswer(boost::json::object inner, const char* status = "ok") {
  inner["status"] = status;
  inner["version"] = "1.16.1";
  return {200, "application/json",
          QByteArray::fromStdString(boost::json::serialize(boost::json::object{{"subsonic-response", inner}}))};
}

inline HttpResponse subsonicFailure(int code, const char* message) {
  return subsonicAnswer({{"error", boost::json::object{{"code", code}, {"message", message}}}}, "failed");
}

// A Subsonic-protocol stand-in with token authentication (what supysonic lacks): `albums`
// albums "al<i>" of `songsPerAlbum` songs "al<i>s1", "al<i>s2"…, for user "ann" with password "pw".
struct SubsonicStandIn {
  int albums = 0;
  int songsPerAlbum = 2;
  QString user = QStringLiteral("ann");
  QString pass = QStringLiteral("pw");
  FakeHttpServer server;

  explicit SubsonicStandIn(int albumCount) : albums(albumCount) {
    server.setHandler([this](const HttpRequest& r) { return serve(r); });
  }

  bool signedIn(const QUrlQuery& q) const {
    const QString token = QString::fromLatin1(
        QCryptographicHash::hash((pass + q.queryItemValue(QStringLiteral("s"))).toUtf8(), QCryptographicHash::Md5)
            .toHex());
    return q.queryItemValue(QStringLiteral("u")) == user && q.queryItemValue(QStringLiteral("t")) == token;
  }

  HttpResponse serve(const HttpRequest& r) {
    const QUrlQuery q = requestQuery(r);
    if (!signedIn(q)) return subsonicFailure(40, "Wrong username or password");
    const QString method = requestUrl(r).path().section(u'/', -1);
    if (method == QStringLiteral("ping")) return subsonicAnswer({});
    if (method == QStringLiteral("getAlbumList2")) {
      const int offset = q.queryItemValue(QStringLiteral("offset")).toInt();
      const int size = q.queryItemValue(QStringLiteral("size")).toInt();
      boost::json::array list;
      for (int i = offset; i < std::min(albums, offset + size); ++i) {
        list.push_back(boost::json::object{{"id", "al" + std::to_string(i)}});
      }
      return subsonicAnswer({{"albumList2", boost::json::object{{"album", list}}}});
    }
    if (method == QStringLiteral("getAlbum")) {
      const std::string id = q.queryItemValue(QStringLiteral("id")).toStdString();
      boost::json::array songs;
      for (int n = 1; n <= songsPerAlbum; ++n) {
        songs.push_back(boost::json::object{{"id", id + "s" + std::to_string(n)},
                                            {"title", "T" + std::to_string(n)},
                                            {"duration", 215},
                                            {"track", n},
                                            {"suffix", "flac"},
                                            {"coverArt", "c" + id}});
      }
      return subsonicAnswer({{"album", boost::json::object{{"id", id}, {"song", songs}}}});
    }
    return {404, "text/plain", {}};
  }
};

// `count` Jellyfin audio items from `start`, with the total the server reports (none: -1).
inline QByteArray jellyfinItemsPage(int start, int count, qint64 total) {
  boost::json::array items;
  for (int i = start; i < start + count; ++i) {
    items.push_back(boost::json::object{
        {"Id", "item" + std::to_string(i)},
        {"Name", "Song " + std::to_string(i)},
        {"Artists", boost::json::array{"A", 7, "B"}},
        {"Album", "Album " + std::to_string(i / 10)},
        {"RunTimeTicks", 2150000000LL},
        {"Container", "FLAC"},
        {"MediaStreams", boost::json::array{boost::json::object{{"Type", "Video"}},
                                            boost::json::object{{"Type", "Audio"}, {"Codec", "FLAC"}}}}});
  }
  boost::json::object page{{"Items", items}};
  if (total >= 0) page["TotalRecordCount"] = total;
  return QByteArray::fromStdString(boost::json::serialize(page));
}

// A Jellyfin stand-in: sign-in by name for "ann" with password "pw", `songs` audio items paged
// as asked, the play reports taken (204) and recorded in the server's requests. Every item's
// direct stream answers `directStatus` with `direct`, and its converted stream is the HLS
// playlist "main.m3u8" with its segments in `hlsFolder`; both ask for the token as "ApiKey".
struct JellyfinStandIn {
  int songs = 0;
  int directStatus = 404;
  QByteArray direct;
  QString hlsFolder;
  FakeHttpServer server;

  explicit JellyfinStandIn(int songCount) : songs(songCount) {
    server.setHandler([this](const HttpRequest& r) { return serve(r); });
  }

  HttpResponse serve(const HttpRequest& r) const {
    const QString path = requestUrl(r).path();
    if (path == QStringLiteral("/Users/AuthenticateByName")) {
      const boost::json::value body = boost::json::parse(r.body.toStdString());
      if (body.at("Username") != "ann" || body.at("Pw") != "pw") return {401, "text/plain", {}};
      return {200, "application/json", R"({"AccessToken":"t0k","User":{"Id":"u1","Name":"Ann"}})"};
    }
    if (path.startsWith(QStringLiteral("/Audio/"))) return audio(r, path);
    if (!r.headers.value("authorization").contains("Token=\"t0k\"")) return {401, "text/plain", {}};
    if (path == QStringLiteral("/Items")) {
      const QUrlQuery q = requestQuery(r);
      const int start = q.queryItemValue(QStringLiteral("StartIndex")).toInt();
      const int limit = q.queryItemValue(QStringLiteral("Limit")).toInt();
      return {200, "application/json", jellyfinItemsPage(start, std::max(0, std::min(limit, songs - start)), songs)};
    }
    if (path.startsWith(QStringLiteral("/Sessions/"))) return {204, "application/json", {}};
    return {404, "text/plain", {}};
  }

  HttpResponse audio(const HttpRequest& r, const QString& path) const {
    const QString name = path.section(u'/', -1);
    // The playlist's segments are named relative to it, without the query.
    if (name.endsWith(QStringLiteral(".ts"))) return hlsFile(name, "video/mp2t");
    if (requestQuery(r).queryItemValue(QStringLiteral("ApiKey")) != QStringLiteral("t0k")) return {401, "text/plain", {}};
    if (name == QStringLiteral("stream")) return {directStatus, "audio/mpeg", direct};
    if (name == QStringLiteral("main.m3u8")) return hlsFile(name, "application/vnd.apple.mpegurl");
    return {404, "text/plain", {}};
  }

  HttpResponse hlsFile(const QString& name, const QByteArray& type) const {
    QFile file(hlsFolder + u'/' + name);
    if (hlsFolder.isEmpty() || !file.open(QIODevice::ReadOnly)) return {404, "text/plain", {}};
    return {200, type, file.readAll()};
  }
};

}  // namespace pylo::test
