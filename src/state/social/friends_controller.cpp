#include "state/social/friends_controller.h"

#include "core/storage/preferences.h"
#include "data/cloud/cloud_auth.h"
#include "data/cloud/listener_stream.h"
#include "l10n/lookup.h"
#include "state/social/profile_controller.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

QString seenKey(const QString& uid) { return u"seenFriendRequests."_s + uid; }

QString withError(const QString& sentence, const CloudError& error) {
  return sentence + u": "_s + errorShape(error);
}

QString textOf(const CloudFields& data, const QString& key, const QString& otherwise) {
  const QVariant value = data.value(key);
  return value.typeId() == QMetaType::QString ? value.toString() : otherwise;
}

}  // namespace

FriendsController::FriendsController(Ports ports, QObject* parent)
    : QObject(parent), ports_(ports), watch_(u"friendships"_s, *ports.timers) {
  connect(&ports_.auth, &CloudAuth::userChanged, this, &FriendsController::userStep);
  userStep();
}

FriendsController::~FriendsController() { *alive_ = false; }

QString FriendsController::pairIdFor(const QString& a, const QString& b) {
  return a < b ? a + u'_' + b : b + u'_' + a;
}

QString FriendsController::path(const QString& pairId) { return u"friendships/"_s + pairId; }

void FriendsController::userStep() {
  const auto user = ports_.auth.currentUser();
  const QString next = user ? user->uid : QString();
  const bool moved = watch_.follow(
      next,
      [this](const QString& followed, OnStreamEvent<QList<CloudDoc>> onDocs, OnStreamError onError) {
        const CloudQuery mine = CloudQuery::of(u"friendships"_s).where(u"users"_s, FilterOp::arrayContains, followed);
        return streamOf(ports_.db.listen(mine), std::move(onDocs), std::move(onError));
      },
      [this](const QList<CloudDoc>& docs) { snapshot(docs); });
  if (!moved) return;
  ++generation_;
  friendships_.clear();
  const QStringList seen = next.isEmpty() ? QStringList() : ports_.preferences.getStringList(seenKey(next)).value_or(QStringList());
  seen_ = QSet<QString>(seen.begin(), seen.end());
  emit changed();
}

void FriendsController::snapshot(const QList<CloudDoc>& docs) {
  const QString me = uid();
  QList<Friendship> next;
  for (const CloudDoc& doc : docs) {
    Friendship friendship;
    for (const QVariant& user : doc.data.value(u"users"_s).toList()) {
      if (user.typeId() == QMetaType::QString && user.toString() != me) {
        friendship.otherUid = user.toString();
        break;
      }
    }
    if (friendship.otherUid.isEmpty()) continue;
    friendship.id = doc.id();
    friendship.requestedBy = textOf(doc.data, u"requestedBy"_s, QString());
    friendship.status = textOf(doc.data, u"status"_s, u"pending"_s);
    // Profiles already read stay shown while the new list's are fetched.
    if (auto known = ports_.profiles.cachedProfile(friendship.otherUid)) friendship.profile = known;
    next.append(friendship);
  }
  friendships_ = next;
  ++generation_;
  emit changed();
  QCoro::Task<> resolving = resolveProfiles(next, generation_, false);
  announceNewRequests();
}

QCoro::Task<> FriendsController::resolveProfiles(QList<Friendship> list, quint64 generation, bool fresh) {
  const InFlight::Hold held = inFlightCalls_.hold();
  const auto alive = alive_;
  for (const Friendship& friendship : list) {
    std::optional<PyloProfile> profile = co_await ports_.profiles.fetchProfile(friendship.otherUid, fresh);
    if (!*alive) co_return;
    if (generation != generation_) co_return;
    for (Friendship& held : friendships_)
      if (held.id == friendship.id && profile) held.profile = profile;
  }
  if (generation == generation_) emit changed();
}

QCoro::Task<> FriendsController::refreshProfiles() {
  co_await resolveProfiles(friendships_, generation_, true);
}

void FriendsController::announceNewRequests() {
  const QString me = uid();
  const QList<Friendship> incoming = incomingRequests();
  QSet<QString> current;
  for (const Friendship& request : incoming) current.insert(request.id);
  QList<Friendship> fresh;
  for (const Friendship& request : incoming)
    if (!seen_.contains(request.id)) fresh.append(request);
  seen_.intersect(current);
  for (const Friendship& request : fresh) {
    seen_.insert(request.id);
    if (onNewRequest) onNewRequest(request);
  }
  const QStringList stored(seen_.begin(), seen_.end());
  QCoro::Task<> saving = ports_.preferences.setStringList(seenKey(me), stored);
}

QList<Friendship> FriendsController::visible() const {
  const QSet<QString> blocked = blockedIds ? blockedIds() : QSet<QString>();
  QList<Friendship> shown;
  for (const Friendship& friendship : friendships_)
    if (!blocked.contains(friendship.otherUid)) shown.append(friendship);
  return shown;
}

QList<Friendship> FriendsController::friends() const {
  QList<Friendship> out;
  for (const Friendship& friendship : visible())
    if (friendship.accepted()) out.append(friendship);
  return out;
}

QList<Friendship> FriendsController::incomingRequests() const {
  QList<Friendship> out;
  for (const Friendship& friendship : visible())
    if (!friendship.accepted() && friendship.requestedBy != uid()) out.append(friendship);
  return out;
}

QList<Friendship> FriendsController::outgoingRequests() const {
  QList<Friendship> out;
  for (const Friendship& friendship : visible())
    if (!friendship.accepted() && friendship.requestedBy == uid()) out.append(friendship);
  return out;
}

std::optional<Friendship> FriendsController::friendshipWith(const QString& otherUid) const {
  for (const Friendship& friendship : friendships_)
    if (friendship.otherUid == otherUid) return friendship;
  return std::nullopt;
}

QCoro::Task<std::optional<QString>> FriendsController::sendRequest(QString otherUid) {
  const InFlight::Hold held = inFlightCalls_.hold();
  const L& words = L::of();
  const QString me = uid();
  if (me.isEmpty()) co_return words.awSignInFirst();
  if (otherUid == me) co_return words.awThatsYou();
  const QString pairId = pairIdFor(me, otherUid);
  for (const Friendship& friendship : friendships_) {
    if (friendship.id != pairId) continue;
    if (friendship.accepted()) co_return words.awAlreadyFriends();
    if (friendship.requestedBy == me) co_return words.awRequestAlreadySent();
    // A request crossing theirs becomes the friendship.
    co_return co_await accept(pairId);
  }
  const QVariantList users = me < otherUid ? QVariantList{me, otherUid} : QVariantList{otherUid, me};
  const auto written = co_await ports_.db.set(path(pairId), {{u"users"_s, users},
                                                             {u"requestedBy"_s, me},
                                                             {u"status"_s, u"pending"_s},
                                                             {u"createdAt"_s, FieldOp::serverTimestamp()}});
  if (!written) co_return withError(words.awRequestSendFailed(), written.error());
  co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> FriendsController::accept(QString pairId) {
  const InFlight::Hold held = inFlightCalls_.hold();
  const auto done = co_await ports_.db.update(path(pairId), {{u"status"_s, u"accepted"_s}});
  if (!done) co_return withError(L::of().awRequestAcceptFailed(), done.error());
  co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> FriendsController::remove(QString pairId) {
  const InFlight::Hold held = inFlightCalls_.hold();
  const auto done = co_await ports_.db.remove(path(pairId));
  if (!done) co_return withError(L::of().awUpdateFailed(), done.error());
  co_return std::nullopt;
}

}  // namespace pylo
