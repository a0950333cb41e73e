#include "data/scrobble/listenbrainz_client.h"

#include <QDebug>
#include <QNetworkRequest>

#include <boost/json/parse.hpp>

#include "core/json/json_writer.h"
#include "core/net/timed_get.h"
#include "core/text/app_lines.h"
#include "core/text/app_words.h"

namespace pylo {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

QNetworkRequest authorised(const QUrl& api, const QString& path, const QString& token) {
  QNetworkRequest request(api.resolved(QUrl(path)));
  request.setRawHeader("Authorization", "Token " + token.toUtf8());
  return request;
}

}  // namespace

ListenBrainz::ListenBrainz(QString token, QUrl api, QNetworkAccessManager& network)
    : token_(std::move(token)), api_(std::move(api)), network_(network) {}

boost::json::object ListenBrainz::payloadFor(const QList<Listen>& listens) {
  boost::json::array payload;
  for (const Listen& listen : listens) {
    boost::json::object metadata;
    metadata["artist_name"] = toJsonString(listen.artist);
    metadata["track_name"] = toJsonString(listen.title);
    if (!listen.album.isEmpty()) metadata["release_name"] = toJsonString(listen.album);
    metadata["additional_info"] = boost::json::object{{"media_player", "Pylo"}};
    payload.push_back(boost::json::object{{"listened_at", listen.unix}, {"track_metadata", std::move(metadata)}});
  }
  boost::json::object body;
  body["listen_type"] = listens.size() == 1 ? "single" : "import";
  body["payload"] = std::move(payload);
  return body;
}

QCoro::Task<SubmitResult> ListenBrainz::submit(QList<Listen> listens) {
  if (listens.isEmpty()) co_return SubmitResult{};
  QNetworkRequest request = authorised(api_, u"/1/submit-listens"_s, token_);
  request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
  const TimedReply reply = co_await sendWithin(network_, request, 20s, TimedSend{"POST", writeJsonBytes(payloadFor(listens)), false});
  if (reply.status == 200) co_return SubmitResult{};
  if (reply.status == 401 || reply.status == 403) co_return SubmitResult{appWords()->awTokenRejected, true};
  if (reply.status == 0) co_return SubmitResult{appWords()->awListenBrainzUnreachable, false};
  co_return SubmitResult{appLines()->listenBrainzSaid(reply.status), false};
}

QCoro::Task<std::optional<QString>> ListenBrainz::validate() {
  const TimedReply reply = co_await getWithin(network_, authorised(api_, u"/1/validate-token"_s, token_), 12s);
  if (reply.status == 0) {
    qDebug().noquote() << u"Pylo: listenbrainz validate failed ("_s + reply.error + u")"_s;
    co_return std::nullopt;
  }
  if (reply.status != 200) co_return std::nullopt;
  boost::system::error_code error;
  const boost::json::value json =
      boost::json::parse(std::string_view(reply.body.constData(), size_t(reply.body.size())), error);
  if (error) {
    qDebug().noquote() << u"Pylo: listenbrainz validate failed (not JSON)"_s;
    co_return std::nullopt;
  }
  const auto* object = json.if_object();
  if (!object) co_return std::nullopt;
  const auto* valid = object->if_contains("valid");
  const auto* name = object->if_contains("user_name");
  if (!valid || !valid->is_bool() || !valid->get_bool() || !name || !name->is_string() || name->get_string().empty()) {
    co_return std::nullopt;
  }
  co_return fromJsonString(name->get_string());
}

}  // namespace pylo
