#pragma once

#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/expected.h"
#include "core/util/retry_watch.h"
#include "data/cloud/cloud_db.h"

namespace pylo {

// How a handle claim or change ended when the database did not fail.
enum class HandleClaim { done, taken };

// The documents of public profiles and the handle registry: users/{uid}/profile/public,
// users/{uid}/history/top and handles/{handle}.
class ProfileCalls {
 public:
  explicit ProfileCalls(CloudDb& db) : db_(&db) {}

  static QString profilePath(const QString& uid);
  static QString historyPath(const QString& uid);
  static QString handlePath(const QString& handle);

  // The document's fields; none when there is no document.
  QCoro::Task<Expected<std::optional<CloudFields>, CloudError>> readProfile(QString uid);
  QCoro::Task<Expected<std::optional<CloudFields>, CloudError>> readHistory(QString uid);
  // Merges the fields and stamps `updatedAt`.
  QCoro::Task<Expected<void, CloudError>> mergeProfile(QString uid, CloudFields fields);
  // The handle the registry names for the uid, if any.
  QCoro::Task<Expected<std::optional<QString>, CloudError>> findHandle(QString uid);
  // The uid that owns the handle, if any.
  QCoro::Task<Expected<std::optional<QString>, CloudError>> ownerOf(QString handle);
  // Claims the handle for a new or existing profile in one transaction: the handle the profile
  // named before is released, `fieldsIfNew` go only into a profile that did not exist.
  QCoro::Task<Expected<HandleClaim, CloudError>> claimHandle(QString uid, QString handle, CloudFields fields,
                                                             CloudFields fieldsIfNew);
  // Moves the profile from `oldHandle` to `handle` in one transaction.
  QCoro::Task<Expected<HandleClaim, CloudError>> changeHandle(QString uid, QString oldHandle, QString handle);
  // Every confirmed state of the profile document (none while it is missing).
  CancelSubscription watchProfile(const QString& uid, OnStreamEvent<std::optional<CloudFields>> onData,
                                  OnStreamError onError);

 private:
  QCoro::Task<Expected<HandleClaim, CloudError>> claimEnd(Expected<void, CloudError> done, bool taken, QString uid,
                                                          QString handle);

  CloudDb* db_;
};

}  // namespace pylo
