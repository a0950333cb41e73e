#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>
#include <chrono>
#include <optional>

#include <boost/json/value.hpp>
#include <qcoro/qcorotask.h>

#include "core/expected.h"

class QNetworkAccessManager;
class QNetworkRequest;

namespace pylo {

// A saved sign-in to a Jellyfin server. The password is never part of it: the token is.
struct JellyfinAccount {
  QString url;  // the base address that answered, without a trailing slash
  QString user;
  QString uid;
  QString token;
  QString device;  // 32 lower-case hexadecimal digits

  bool configured() const { return !url.isEmpty() && !uid.isEmpty() && !token.isEmpty(); }
  boost::json::value toJson() const;
  // None unless an object with text "url", "uid" and "token" that makes a configured account.
  static std::optional<JellyfinAccount> fromJson(const boost::json::value& value);
};

enum class JellyfinFailure {
  unreachable,  // no server answered, or the address gave no candidate
  notJellyfin,  // something answered, but not as a Jellyfin server (a redirect included)
  credentials,  // the user name and password were refused
  storage,      // signed in, but the sign-in could not be kept (set by the controller)
};

enum class JellyfinProblem {
  unreachable,   // transport failure, time-out, unexpected status or unreadable answer
  unauthorized,  // no complete account, or the server answered 401 or 403
  empty,         // the listing came back empty (set by the controller)
};

struct JellyfinListingError {
  JellyfinProblem problem = JellyfinProblem::unreachable;
  QString detail;
};

// One audio item of the server.
struct JellyfinSong {
  QString id;
  QString title;
  QString artist;
  QString album;
  QString albumArtist;
  qint64 durationMs = 0;
  std::optional<int> year;
  std::optional<int> trackNumber;
  QString container;             // lower case, empty when the server named none
  std::optional<QString> codec;  // the first audio stream's, lower case
  std::optional<QString> imageItemId;
};

struct JellyfinPage {
  int count = 0;  // entries of the item list, whatever they were
  QList<JellyfinSong> songs;
  std::optional<qint64> total;
};

enum class JellyfinReportKind { start, progress, stopped };

struct JellyfinReport {
  JellyfinReportKind kind = JellyfinReportKind::start;
  std::optional<QString> event;  // "Pause", "Unpause", "TimeUpdate"
  QString itemId;
  QString playMethod;  // "DirectPlay" or "Transcode"
  bool paused = false;
  QString sessionId;
  qint64 positionMs = 0;
};

struct JellyfinLimits {
  std::chrono::milliseconds request{20000};
  std::chrono::milliseconds report{8000};  // reports and the sign-out
};

// The item mapping of one "/Items" entry; none without a non-empty "Id". A number field holding
// something else is an error of the whole listing.
Expected<std::optional<JellyfinSong>, QString> jellyfinSongFrom(const boost::json::object& item);
// One "/Items" answer; none when it is not a JSON object in strict UTF-8.
Expected<std::optional<JellyfinPage>, QString> parseJellyfinPage(const QByteArray& body);

// The Jellyfin server's HTTP API for one account: sign-in by name, sign-out, the paged song
// listing, playback reports and the addresses the player and the covers use.
class JellyfinClient {
 public:
  static constexpr int kPageSize = 500;
  static constexpr int kSongCap = 10000;
  // Pages at least this long are read off the UI thread.
  static constexpr qsizetype kWorkerPageBytes = 51200;

  // `osName` names the device kind in the authorization value.
  JellyfinClient(JellyfinAccount account, QNetworkAccessManager& network, QString osName,
                 JellyfinLimits limits = {});

  const JellyfinAccount& account() const { return account_; }
  // The last listing stopped at its cap while the server had more.
  bool capped() const { return capped_; }

  // The "Authorization" value: MediaBrowser Client, Device, DeviceId, Version (default "0") and
  // the token when given; quotes and commas are taken out of the values.
  static QString authorization(const QString& osName, const QString& deviceId, const QString& version,
                               const QString& token = {});
  static QString newDeviceId();
  static QStringList addressCandidates(const QString& address);

  struct SignIn {
    QString address;
    QString deviceId;
    QString password;
    QString user;
    QString version;
    QString osName;
  };
  // Tries the candidates in order; only a network failure or a redirect moves on. A password is
  // never sent over plain http after a secure connection to the same host failed on its
  // certificate: that is someone else answering, not a server without https.
  static QCoro::Task<Expected<JellyfinAccount, JellyfinFailure>> signIn(QNetworkAccessManager& network, SignIn in,
                                                                        JellyfinLimits limits = {});
  // True when the server ended the session; nothing is sent without a configured account.
  QCoro::Task<bool> signOut(QString version);

  QUrl streamUri(const QString& itemId) const;
  // An HLS playlist of the item converted to AAC; a new play session each time.
  QUrl transcodeUri(const QString& itemId) const;
  QUrl coverUri(const QString& itemId) const;

  // Every song, 500 per page, up to 10,000.
  QCoro::Task<Expected<QList<JellyfinSong>, JellyfinListingError>> songs();
  // Whether the server took the report.
  QCoro::Task<bool> reportPlayback(JellyfinReport report, QString version);

 private:
  QUrl uri(const QString& path, const QUrlQuery& query = {}) const;
  void authorise(QNetworkRequest& request, const QString& version) const;
  QCoro::Task<Expected<QByteArray, JellyfinListingError>> getItems(QUrlQuery query);

  JellyfinAccount account_;
  QNetworkAccessManager* network_;
  QString osName_;
  JellyfinLimits limits_;
  bool capped_ = false;
};

// Hexadecimal digits of `bytes` random bytes from the system's secure source.
QString randomHex(int bytes);

}  // namespace pylo
