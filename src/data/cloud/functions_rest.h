#pragma once

#include <memory>

#include "data/cloud/cloud_functions.h"
#include "data/cloud/cloud_options.h"

class QNetworkAccessManager;

namespace pylo {

class CloudAuth;

// Callable functions over HTTPS: POST {"data": …} with the signed-in user's ID token.
class FunctionsRest final : public CloudFunctions {
 public:
  FunctionsRest(CloudOptions options, CloudAuth* auth, QNetworkAccessManager* network = nullptr);
  ~FunctionsRest() override;

  QCoro::Task<Expected<QJsonValue, CloudError>> call(QString name, QJsonValue data,
                                                     std::chrono::milliseconds limit = {}) override;

 private:
  QUrl endpoint(const QString& name) const;

  CloudOptions options_;
  CloudAuth* auth_;
  std::unique_ptr<QNetworkAccessManager> ownNetwork_;
  QNetworkAccessManager* network_;
};

}  // namespace pylo
