#pragma once

#include <QList>
#include <QPair>

#include "data/scrobble/scrobble_service.h"

class QNetworkAccessManager;

namespace pylo {

// Form or query parameters in the order they are sent.
using LastFmParams = QList<QPair<QString, QString>>;

// What the approval hands back: the session key and the user's name (may be empty).
struct LastFmSession {
  QString key;
  QString user;
  bool operator==(const LastFmSession&) const = default;
};

// Last.fm's web service: every call signed with the program's key and shared secret; scrobbles
// go with the user's session key. The secret never leaves the process. UI thread.
class LastFm : public ScrobbleService {
 public:
  LastFm(QString session, ScrobbleAddresses addresses, QNetworkAccessManager& network);

  int maxBatch() const override { return 50; }
  QCoro::Task<SubmitResult> submit(QList<Listen> listens) override;

  // The "api_sig" of a set of parameters: MD5 of the names in UTF-16 order, each followed by
  // its value, then the secret; lower-case hex.
  static QString signature(const LastFmParams& params, const QString& secret);
  static LastFmParams batchParams(const QList<Listen>& listens);
  // The parameters with "api_key", "sk", "api_sig" and then "format" added.
  LastFmParams signedParams(LastFmParams params) const;

  // The approval flow: a request token, the page the user approves it on, and the session.
  static QCoro::Task<std::optional<QString>> requestToken(ScrobbleAddresses addresses, QNetworkAccessManager& network);
  static QUrl authorizeUrl(const ScrobbleAddresses& addresses, const QString& token);
  static QCoro::Task<std::optional<LastFmSession>> exchangeToken(ScrobbleAddresses addresses, QString token,
                                                                 QNetworkAccessManager& network);

 private:
  QString session_;
  ScrobbleAddresses addresses_;
  QNetworkAccessManager& network_;
};

}  // namespace pylo
