#pragma once

#include <QJsonValue>
#include <QString>
#include <chrono>

#include <qcoro/qcorotask.h>

#include "core/expected.h"
#include "data/cloud/cloud_error.h"

namespace pylo {

// The back end's callable functions, called as the signed-in user with its ID token.
class CloudFunctions {
 public:
  virtual ~CloudFunctions() = default;
  // The function's "result"; its "error" becomes the failure kind of its status. `limit` 0
  // keeps the client's own call limit.
  virtual QCoro::Task<Expected<QJsonValue, CloudError>> call(QString name, QJsonValue data,
                                                             std::chrono::milliseconds limit = {}) = 0;
};

}  // namespace pylo
