#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

#include <qcoro/qcorotask.h>

#include "domain/scrobble/scrobble_listen.h"

namespace pylo {

// What became of one batch: no error when the service took all of it; `fatal` when it refused
// the credentials, so that sending again with them is pointless.
struct SubmitResult {
  std::optional<QString> error;
  bool fatal = false;
  bool operator==(const SubmitResult&) const = default;
};

// A scrobbling service: takes batches of at most `maxBatch` listens.
class ScrobbleService {
 public:
  virtual ~ScrobbleService() = default;
  virtual int maxBatch() const = 0;
  virtual QCoro::Task<SubmitResult> submit(QList<Listen> listens) = 0;
};

// Where the two services live and the program's own Last.fm key, from the services file.
// Without a key and secret Last.fm cannot be connected.
struct ScrobbleAddresses {
  QUrl listenBrainzApi{QStringLiteral("https://api.listenbrainz.org")};
  QUrl listenBrainzSite{QStringLiteral("https://listenbrainz.org")};
  QUrl lastFmApi{QStringLiteral("https://ws.audioscrobbler.com")};
  QUrl lastFmSite{QStringLiteral("https://www.last.fm")};
  QString lastFmKey;
  QString lastFmSecret;

  bool lastFmKeyed() const { return !lastFmKey.isEmpty() && !lastFmSecret.isEmpty(); }
};

}  // namespace pylo
