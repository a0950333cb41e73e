#include "data/social/profile_calls.h"

#include <memory>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// Ends a transaction's body without writing: the handle is someone else's.
const CloudError kTaken{CloudFailure::failedPrecondition, u"the handle belongs to another user"_s};

QString ownerIn(const CloudDoc& doc) {
  const QVariant uid = doc.data.value(u"uid"_s);
  return doc.exists && uid.typeId() == QMetaType::QString ? uid.toString() : QString();
}

Expected<std::optional<CloudFields>, CloudError> fieldsOf(const Expected<CloudDoc, CloudError>& read) {
  if (!read) return Unexpected{read.error()};
  if (!read->exists) return std::optional<CloudFields>();
  return std::optional<CloudFields>(read->data);
}

CloudFields stamped(CloudFields fields) {
  fields.insert(u"updatedAt"_s, FieldOp::serverTimestamp());
  return fields;
}


}  // namespace

QString ProfileCalls::profilePath(const QString& uid) { return u"users/"_s + uid + u"/profile/public"_s; }
QString ProfileCalls::historyPath(const QString& uid) { return u"users/"_s + uid + u"/history/top"_s; }
QString ProfileCalls::handlePath(const QString& handle) { return u"handles/"_s + handle; }

QCoro::Task<Expected<std::optional<CloudFields>, CloudError>> ProfileCalls::readProfile(QString uid) {
  co_return fieldsOf(co_await db_->get(profilePath(uid)));
}

QCoro::Task<Expected<std::optional<CloudFields>, CloudError>> ProfileCalls::readHistory(QString uid) {
  co_return fieldsOf(co_await db_->get(historyPath(uid)));
}

QCoro::Task<Expected<void, CloudError>> ProfileCalls::mergeProfile(QString uid, CloudFields fields) {
  co_return co_await db_->merge(profilePath(uid), stamped(std::move(fields)));
}

QCoro::Task<Expected<std::optional<QString>, CloudError>> ProfileCalls::findHandle(QString uid) {
  const auto found =
      co_await db_->query(CloudQuery::of(u"handles"_s).where(u"uid"_s, FilterOp::equal, uid).limitTo(1));
  if (!found) co_return Unexpected{found.error()};
  if (found->isEmpty()) co_return std::optional<QString>();
  co_return std::optional<QString>(found->first().id());
}

QCoro::Task<Expected<std::optional<QString>, CloudError>> ProfileCalls::ownerOf(QString handle) {
  const auto read = co_await db_->get(handlePath(handle));
  if (!read) co_return Unexpected{read.error()};
  const QString owner = ownerIn(*read);
  co_return owner.isEmpty() ? std::optional<QString>() : std::optional<QString>(owner);
}

// The transaction's end as the caller sees it: a refused claim is no database failure. A
// commit that lost the handle to another writer may be refused by the rules rather than
// retried, so the registry says who holds it.
QCoro::Task<Expected<HandleClaim, CloudError>> ProfileCalls::claimEnd(Expected<void, CloudError> done, bool taken,
                                                                      QString uid, QString handle) {
  if (done) co_return HandleClaim::done;
  if (taken) co_return HandleClaim::taken;
  if (done.error().kind == CloudFailure::permissionDenied) {
    const auto owner = co_await ownerOf(handle);
    if (owner && *owner && **owner != uid) co_return HandleClaim::taken;
  }
  co_return Unexpected{done.error()};
}

QCoro::Task<Expected<HandleClaim, CloudError>> ProfileCalls::claimHandle(QString uid, QString handle,
                                                                         CloudFields fields, CloudFields fieldsIfNew) {
  auto taken = std::make_shared<bool>(false);
  const auto done = co_await db_->runTransaction(
      [uid, handle, fields, fieldsIfNew, taken](CloudTransaction& tx) -> QCoro::Task<Expected<void, CloudError>> {
        *taken = false;
        const auto wanted = co_await tx.get(handlePath(handle));
        if (!wanted) co_return Unexpected{wanted.error()};
        if (wanted->exists && ownerIn(*wanted) != uid) {
          *taken = true;
          co_return Unexpected{kTaken};
        }
        const auto profile = co_await tx.get(profilePath(uid));
        if (!profile) co_return Unexpected{profile.error()};
        const QVariant named = profile->data.value(u"handle"_s);
        const QString oldHandle = named.typeId() == QMetaType::QString ? named.toString() : QString();
        if (!oldHandle.isEmpty() && oldHandle != handle) {
          const auto old = co_await tx.get(handlePath(oldHandle));
          if (!old) co_return Unexpected{old.error()};
          if (ownerIn(*old) == uid) tx.write(CloudWrite::remove(handlePath(oldHandle)));
        }
        if (!wanted->exists) tx.write(CloudWrite::set(handlePath(handle), {{u"uid"_s, uid}}));
        CloudFields merged = stamped(fields);
        merged.insert(u"handle"_s, handle);
        if (!profile->exists) merged.insert(fieldsIfNew);
        tx.write(CloudWrite::merge(profilePath(uid), merged));
        co_return {};
      });
  co_return co_await claimEnd(done, *taken, uid, handle);
}

QCoro::Task<Expected<HandleClaim, CloudError>> ProfileCalls::changeHandle(QString uid, QString oldHandle,
                                                                          QString handle) {
  auto taken = std::make_shared<bool>(false);
  const auto done = co_await db_->runTransaction(
      [uid, oldHandle, handle, taken](CloudTransaction& tx) -> QCoro::Task<Expected<void, CloudError>> {
        *taken = false;
        const auto wanted = co_await tx.get(handlePath(handle));
        if (!wanted) co_return Unexpected{wanted.error()};
        if (wanted->exists && ownerIn(*wanted) != uid) {
          *taken = true;
          co_return Unexpected{kTaken};
        }
        std::optional<CloudDoc> old;
        if (!oldHandle.isEmpty()) {
          const auto read = co_await tx.get(handlePath(oldHandle));
          if (!read) co_return Unexpected{read.error()};
          old = *read;
        }
        if (!wanted->exists) tx.write(CloudWrite::set(handlePath(handle), {{u"uid"_s, uid}}));
        if (old && ownerIn(*old) == uid) tx.write(CloudWrite::remove(handlePath(oldHandle)));
        tx.write(CloudWrite::merge(profilePath(uid), stamped({{u"handle"_s, handle}})));
        co_return {};
      });
  co_return co_await claimEnd(done, *taken, uid, handle);
}

CancelSubscription ProfileCalls::watchProfile(const QString& uid, OnStreamEvent<std::optional<CloudFields>> onData,
                                              OnStreamError onError) {
  std::shared_ptr<CloudListener> listener = db_->listenDocument(profilePath(uid));
  QObject::connect(listener.get(), &CloudListener::snapshot, listener.get(),
                   [onData = std::move(onData)](const QList<CloudDoc>& docs) {
                     onData(docs.isEmpty() || !docs.first().exists ? std::optional<CloudFields>()
                                                                  : std::optional<CloudFields>(docs.first().data));
                   });
  QObject::connect(listener.get(), &CloudListener::failed, listener.get(),
                   [onError = std::move(onError)](const CloudError& error) { onError(errorShape(error)); });
  return [listener]() mutable { listener.reset(); };
}

}  // namespace pylo
