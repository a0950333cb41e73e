#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <chrono>
#include <optional>

#include <boost/json/value.hpp>
#include <qcoro/qcorotask.h>

#include "core/expected.h"

class QNetworkAccessManager;

namespace pylo {

// How calls prove who is asking. `token` sends a salted digest of the password (protocol 1.13
// on); `password` is for servers that predate tokens and sends the password itself, hex-encoded,
// which the client only does over https or inside the home network.
enum class SubsonicAuth { token, password };

// A saved sign-in to a Subsonic-protocol server. The protocol needs the password on every call,
// so it is kept, in the secret store only.
struct SubsonicAccount {
  QString url;  // the base address that answered, without a trailing slash
  QString user;
  QString pass;
  SubsonicAuth auth = SubsonicAuth::token;

  bool configured() const { return !url.isEmpty() && !user.isEmpty() && !pass.isEmpty(); }
  boost::json::value toJson() const;
  // None unless an object whose "url", "user" and "pass" are non-empty texts.
  static std::optional<SubsonicAccount> fromJson(const boost::json::value& value);
};

struct SubsonicSong {
  QString id;
  QString title;
  QString artist;
  QString album;
  QString albumArtist;
  qint64 durationMs = 0;
  std::optional<int> year;
  std::optional<int> trackNumber;
  std::optional<QString> coverArtId;
  std::optional<QString> suffix;
};

// What the connection probe found. `error` is a failure text: "unreachable", "refused" or the
// server's own message.
struct SubsonicProbe {
  std::optional<QString> error;
  bool ok = false;
  bool tryNext = false;
  bool wantsPassword = false;  // the server lacks token authentication
};

enum class SubsonicProblem {
  unreachable,  // no answer, an unexpected status, or not a protocol answer
  credentials,  // the server refused the user name and password
  refused,      // the server answered the call with a failed status
};

struct SubsonicListingError {
  SubsonicProblem problem = SubsonicProblem::unreachable;
  QString detail;  // the server's message, or the failure's shape
};

struct SubsonicLimits {
  std::chrono::milliseconds request{20000};
};

using SubsonicParams = QList<QPair<QString, QString>>;

// The Subsonic REST protocol (1.16.1, JSON answers) for one account: the probe, the listing
// album by album, and the stream and cover addresses.
class SubsonicClient {
 public:
  static constexpr int kAlbumPage = 100;
  static constexpr int kAlbumCap = 500;
  static constexpr int kAlbumsAtOnce = 5;

  SubsonicClient(SubsonicAccount account, QNetworkAccessManager& network, SubsonicLimits limits = {});

  const SubsonicAccount& account() const { return account_; }
  // The last listing stopped at its 500-album cap.
  bool capped() const { return capped_; }

  // 12 characters of [a-z0-9], drawn evenly from the system's secure source.
  static QString randomSalt();
  // The address of one call: the base path, "/rest/", the method, the credentials and `params`.
  QUrl uri(const QString& method, const SubsonicParams& params = {}) const;
  QUrl streamUri(const QString& songId, const std::optional<QString>& format = std::nullopt) const;
  QUrl coverUri(const QString& coverArtId) const;

  // Checks the address and the credentials with "ping"; redirects are not followed.
  QCoro::Task<SubsonicProbe> probe();
  // Every song of the first 500 albums, in album order. A call that fails fails the listing:
  // a server that goes away mid-list never reads as a smaller complete library.
  QCoro::Task<Expected<QList<SubsonicSong>, SubsonicListingError>> songs();

 private:
  QCoro::Task<Expected<boost::json::object, SubsonicListingError>> get(QString method, SubsonicParams params);
  QCoro::Task<Expected<QList<SubsonicSong>, SubsonicListingError>> album(QString id);

  SubsonicAccount account_;
  QNetworkAccessManager* network_;
  SubsonicLimits limits_;
  bool capped_ = false;
};

// One "song" entry; none without a non-empty "id". A number field holding something else fails.
Expected<std::optional<SubsonicSong>, QString> subsonicSongFrom(const boost::json::object& entry);
// The objects under `key`.`itemKey` of an answer; a single object reads as a list of one.
QList<boost::json::object> subsonicList(const boost::json::object& answer, std::string_view key,
                                        std::string_view itemKey);
// Whether the server lacks token authentication: protocol error 41, or a server of a protocol
// before 1.13 that misses the password parameter (error 10).
bool wantsPassword(const boost::json::object& answer);

// Whether the password itself may be sent to `base`: over https, or inside the home network.
bool mayAskWithPassword(const QUrl& base);

// Finds the base address that answers for the typed one and probes the credentials there:
// the account to keep, or the failure text ("unreachable", "refused" or the server's words).
// A server without token authentication is asked with the password only over https or inside
// the home network.
QCoro::Task<Expected<SubsonicAccount, QString>> connectSubsonic(QNetworkAccessManager& network, QString address,
                                                               QString user, QString password,
                                                               SubsonicLimits limits = {});

}  // namespace pylo
