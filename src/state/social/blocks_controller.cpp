#include "state/social/blocks_controller.h"

#include <QDebug>

#include "data/cloud/cloud_auth.h"
#include "data/cloud/listener_stream.h"
#include "l10n/lookup.h"
#include "state/social/friends_controller.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

QString collection(const QString& uid) { return u"users/"_s + uid + u"/blocks"_s; }

}  // namespace

BlocksController::BlocksController(Ports ports, QObject* parent)
    : QObject(parent), ports_(ports), watch_(u"blocks"_s, *ports.timers) {
  connect(&ports_.auth, &CloudAuth::userChanged, this, &BlocksController::userStep);
  userStep();
}

BlocksController::~BlocksController() { *alive_ = false; }

QString BlocksController::path(const QString& uid, const QString& other) { return collection(uid) + u'/' + other; }

void BlocksController::userStep() {
  const auto user = ports_.auth.currentUser();
  const bool moved = watch_.follow(
      user ? user->uid : QString(),
      [this](const QString& followed, OnStreamEvent<QList<CloudDoc>> onDocs, OnStreamError onError) {
        return streamOf(ports_.db.listen(CloudQuery::of(collection(followed))), std::move(onDocs), std::move(onError));
      },
      [this](const QList<CloudDoc>& docs) { snapshot(docs); });
  if (!moved) return;
  blocked_.clear();
  order_.clear();
  emit changed();
}

void BlocksController::snapshot(const QList<CloudDoc>& docs) {
  QStringList next;
  for (const CloudDoc& doc : docs) next.append(doc.id());
  if (next == order_) return;
  order_ = next;
  blocked_ = QSet<QString>(next.begin(), next.end());
  emit changed();
}

QCoro::Task<std::optional<QString>> BlocksController::block(QString other) {
  const InFlight::Hold held = inFlightCalls_.hold();
  const L& words = L::of();
  const QString me = uid();
  if (me.isEmpty()) co_return words.awSignInFirst();
  if (other.isEmpty() || other == me) co_return words.awThatsYou();
  const auto alive = alive_;
  const QString pair = FriendsController::path(FriendsController::pairIdFor(me, other));
  // Only a friendship that exists is deleted: the rules refuse deleting a missing one.
  const auto friendship = co_await ports_.db.get(pair);
  if (!*alive) co_return std::nullopt;
  if (!friendship) co_return words.blkBlockFailed() + u": "_s + errorShape(friendship.error());
  QList<CloudWrite> writes{CloudWrite::set(path(me, other), {{u"at"_s, FieldOp::serverTimestamp()}})};
  if (friendship->exists) writes.append(CloudWrite::remove(pair));
  const auto done = co_await ports_.db.commit(writes);
  if (!*alive) co_return std::nullopt;
  if (!done) co_return words.blkBlockFailed() + u": "_s + errorShape(done.error());
  if (me == uid() && !blocked_.contains(other)) {
    blocked_.insert(other);
    order_.append(other);
    emit changed();
  }
  co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> BlocksController::unblock(QString other) {
  const InFlight::Hold held = inFlightCalls_.hold();
  const QString me = uid();
  if (me.isEmpty()) co_return L::of().awSignInFirst();
  const auto alive = alive_;
  const auto done = co_await ports_.db.remove(path(me, other));
  if (!*alive) co_return std::nullopt;
  if (!done) {
    qWarning().noquote() << u"Pylo: unblock failed ("_s + errorShape(done.error()) + u')';
    co_return L::of().awUpdateFailed() + u": "_s + errorShape(done.error());
  }
  if (me == uid() && blocked_.remove(other)) {
    order_.removeAll(other);
    emit changed();
  }
  co_return std::nullopt;
}

}  // namespace pylo
