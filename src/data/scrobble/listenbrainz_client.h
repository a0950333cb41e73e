#pragma once

#include <boost/json/object.hpp>

#include "data/scrobble/scrobble_service.h"

class QNetworkAccessManager;

namespace pylo {

// The ListenBrainz web service, authorised by the user's token. UI thread.
class ListenBrainz : public ScrobbleService {
 public:
  ListenBrainz(QString token, QUrl api, QNetworkAccessManager& network);

  int maxBatch() const override { return 1000; }
  QCoro::Task<SubmitResult> submit(QList<Listen> listens) override;
  // The user name the token belongs to; none when it is not accepted or the service fails.
  QCoro::Task<std::optional<QString>> validate();

  static boost::json::object payloadFor(const QList<Listen>& listens);

 private:
  QString token_;
  QUrl api_;
  QNetworkAccessManager& network_;
};

}  // namespace pylo
