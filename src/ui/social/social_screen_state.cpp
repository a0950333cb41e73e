#include "ui/social/social_screen_state.h"

#include <algorithm>

#include "core/text/formatting.h"
#include "l10n/lookup.h"
#include "state/account/auth_controller.h"
#include "state/social/blocks_controller.h"
#include "state/social/presence_controller.h"
#include "state/social/profile_controller.h"
#include "ui/social/blocked_users_state.h"
#include "ui/social/profile_sheets_state.h"

namespace pylo {

using namespace Qt::StringLiterals;

QVariant PeopleRowsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rows_.size()) return {};
  const Friendship& row = rows_.at(index.row());
  switch (role) {
    case UidRole: return row.otherUid;
    case PairIdRole: return row.id;
    case NameRole: return nameOf(row);
    case HandleLineRole: return row.profile ? u"@"_s + row.profile->handle : QString();
    case InitialRole: return avatarInitialOf(row.profile ? row.profile->displayName : QString());
    case PhotoUrlRole: return row.profile ? row.profile->photoUrl.value_or(QString()) : QString();
    case IncomingRole: return !row.accepted() && row.requestedBy != me_;
    default: return seenData(index.row(), role);
  }
}

namespace {

QString tierWord(FriendTier tier) {
  switch (tier) {
    case FriendTier::listening: return L::of().scTierListening();
    case FriendTier::online: return L::of().scOnline();
    case FriendTier::away: return L::of().scAway();
    case FriendTier::offline: return L::of().scOffline();
  }
  return {};
}

}  // namespace

std::optional<qint64> PeopleRowsModel::progressOf(int row) const {
  const Seen& seen = seen_.at(row);
  if (!seen.presence || !seen.presence->durMs || !now_) return std::nullopt;
  return seen.presence->progressMs(now_());
}

QVariant PeopleRowsModel::seenData(int row, int role) const {
  if (row >= seen_.size()) return {};
  const Seen& seen = seen_.at(row);
  const bool listening = seen.tier == FriendTier::listening && seen.presence;
  switch (role) {
    case TierRole: return int(seen.tier);
    case TierHeadRole: return seen.head;
    case TierTitleRole: return tierWord(seen.tier);
    case TierCountRole: return L::of().scFriendCount(seen.tierCount);
    case StatusLineRole: {
      if (listening) {
        const QString& artist = seen.presence->artist;
        return u"\u266A "_s + seen.presence->trackTitle + (artist.isEmpty() ? QString() : u" \u2014 "_s + artist);
      }
      const Friendship& friendship = rows_.at(row);
      const QString status = friendship.profile ? friendship.profile->status : QString();
      return status.isEmpty() ? tierWord(seen.tier) : status;
    }
    case ListeningRole: return listening;
    case TrackTitleRole: return listening ? seen.presence->trackTitle : QString();
    case ArtistRole: return listening ? seen.presence->artist : QString();
    case ProgressRole: {
      const auto progress = listening ? progressOf(row) : std::nullopt;
      return progress ? std::clamp(double(*progress) / double(*seen.presence->durMs), 0.0, 1.0) : -1.0;
    }
    case ElapsedRole: {
      const auto progress = listening ? progressOf(row) : std::nullopt;
      return progress ? fmtMs(*progress) : QString();
    }
    case DurationRole: return listening && seen.presence->durMs ? fmtMs(*seen.presence->durMs) : QString();
    default: return {};
  }
}

void PeopleRowsModel::replaceByTier(QList<Friendship> rows, const PresenceController& presence) {
  const auto nameKey = [](const Friendship& friendship) {
    return friendship.profile ? friendship.profile->displayName.toLower() : QString();
  };
  QList<std::pair<Friendship, Seen>> ranked;
  for (Friendship& friendship : rows) {
    Seen seen;
    seen.presence = presence.presenceOf(friendship.otherUid);
    seen.tier = presence.tierFor(friendship.otherUid);
    ranked.append({std::move(friendship), std::move(seen)});
  }
  std::stable_sort(ranked.begin(), ranked.end(), [&](const auto& a, const auto& b) {
    if (a.second.tier != b.second.tier) return a.second.tier < b.second.tier;
    return nameKey(a.first) < nameKey(b.first);
  });
  beginResetModel();
  rows_.clear();
  seen_.clear();
  for (qsizetype i = 0; i < ranked.size(); ++i) {
    Seen& seen = ranked[i].second;
    seen.head = i == 0 || ranked.at(i - 1).second.tier != seen.tier;
    seen.tierCount = int(std::count_if(ranked.begin(), ranked.end(), [&](const auto& other) { return other.second.tier == seen.tier; }));
    rows_.append(std::move(ranked[i].first));
    seen_.append(std::move(seen));
  }
  now_ = [&presence] { return presence.now(); };
  endResetModel();
}

bool PeopleRowsModel::anyListening() const {
  return std::any_of(seen_.begin(), seen_.end(), [](const Seen& seen) { return seen.tier == FriendTier::listening; });
}

void PeopleRowsModel::tick() {
  if (rows_.isEmpty()) return;
  emit dataChanged(index(0), index(int(rows_.size()) - 1), {ProgressRole, ElapsedRole});
}

QHash<int, QByteArray> PeopleRowsModel::roleNames() const {
  return {{UidRole, "uid"},           {PairIdRole, "pairId"},       {NameRole, "name"},
          {HandleLineRole, "handleLine"}, {InitialRole, "initial"}, {PhotoUrlRole, "photoUrl"},
          {IncomingRole, "incoming"}, {TierRole, "tier"},         {TierHeadRole, "tierHead"},
          {TierTitleRole, "tierTitle"}, {TierCountRole, "tierCount"}, {StatusLineRole, "statusLine"},
          {ListeningRole, "listening"}, {TrackTitleRole, "trackTitle"}, {ArtistRole, "artist"},
          {ProgressRole, "progress"}, {ElapsedRole, "elapsed"},     {DurationRole, "duration"}};
}

QString PeopleRowsModel::nameOf(const Friendship& friendship) {
  if (!friendship.profile || friendship.profile->handle.isEmpty()) return L::of().scThisPerson();
  const QString name = profile_rules::clampDisplayName(friendship.profile->displayName.simplified());
  return name.isEmpty() ? u"@"_s + friendship.profile->handle : name;
}

void PeopleRowsModel::replace(QList<Friendship> rows, QString me) {
  beginResetModel();
  rows_ = std::move(rows);
  seen_.clear();
  me_ = std::move(me);
  endResetModel();
}

SocialScreenState::SocialScreenState(Ports ports, QObject* parent) : QObject(parent), ports_(std::move(ports)) {
  if (ports_.profiles) connect(ports_.profiles, &ProfileController::changed, this, &SocialScreenState::changed);
  if (ports_.friends) connect(ports_.friends, &FriendsController::changed, this, &SocialScreenState::refresh);
  if (ports_.auth) connect(ports_.auth, &AuthController::changed, this, &SocialScreenState::changed);
  if (ports_.presence) {
    ports_.presence->beginWatching();
    connect(ports_.presence, &PresenceController::changed, this, &SocialScreenState::refresh);
  }
  ticker_.setInterval(1000);
  connect(&ticker_, &QTimer::timeout, this, [this] { friends_.tick(); });
  refresh();
}

SocialScreenState::~SocialScreenState() {
  if (ports_.presence) ports_.presence->endWatching();
}

bool SocialScreenState::cloudMissing() const { return !ports_.profiles || !ports_.auth || ports_.auth->cloudMissing(); }
bool SocialScreenState::signingIn() const { return ports_.auth && ports_.auth->busy(); }
bool SocialScreenState::signedIn() const { return ports_.profiles && ports_.profiles->signedIn(); }
bool SocialScreenState::needsSetup() const { return ports_.profiles && ports_.profiles->needsSetup(); }
bool SocialScreenState::hasProfile() const { return ports_.profiles && ports_.profiles->hasProfile(); }
QString SocialScreenState::displayName() const { return ports_.profiles ? ports_.profiles->displayName() : QString(); }
QString SocialScreenState::handleLine() const { return hasProfile() ? u"@"_s + ports_.profiles->handle() : QString(); }
QString SocialScreenState::statusLine() const { return ports_.profiles ? ports_.profiles->status() : QString(); }
QString SocialScreenState::initial() const { return avatarInitialOf(displayName()); }
QString SocialScreenState::photoUrl() const { return ports_.profiles ? ports_.profiles->photoUrl() : QString(); }

void SocialScreenState::refresh() {
  const QString me = ports_.profiles && ports_.profiles->profile() ? ports_.profiles->profile()->uid : QString();
  if (ports_.friends) {
    const QList<Friendship> friends = ports_.friends->friends();
    if (ports_.presence) {
      QStringList uids;
      for (const Friendship& friendship : friends) uids.append(friendship.otherUid);
      ports_.presence->watchFriends(uids);
      friends_.replaceByTier(friends, *ports_.presence);
    } else {
      friends_.replace(friends, me);
    }
    incoming_.replace(ports_.friends->incomingRequests(), me);
    outgoing_.replace(ports_.friends->outgoingRequests(), me);
  }
  if (friends_.anyListening()) {
    if (!ticker_.isActive()) ticker_.start();
  } else {
    ticker_.stop();
  }
  emit changed();
}

void SocialScreenState::signIn() {
  if (ports_.signIn && !signingIn()) ports_.signIn();
}

void SocialScreenState::openProfile() {
  if (!ports_.profiles || !signedIn()) return;
  if (sheet_) sheet_->deleteLater();
  auto* sheet = new ProfileSheetState(*ports_.profiles, this);
  sheet_ = sheet;
  if (hasProfile()) {
    emit editAsked(sheet);
  } else {
    emit setupAsked(sheet);
  }
}

void SocialScreenState::addFriend(const QString& handle) {
  if (!ports_.profiles || !ports_.friends || !signedIn()) return;
  // Without a profile of one's own, the setup comes first.
  if (!hasProfile()) {
    openProfile();
    return;
  }
  if (sheet_) sheet_->deleteLater();
  auto* sheet = new AddFriendState(*ports_.profiles, *ports_.friends, handle, this);
  sheet_ = sheet;
  emit addFriendAsked(sheet);
}

void SocialScreenState::accept(const QString& pairId) {
  if (ports_.friends) reportFailure(ports_.friends->accept(pairId));
}

void SocialScreenState::remove(const QString& pairId) {
  if (ports_.friends) reportFailure(ports_.friends->remove(pairId));
}

void SocialScreenState::block(const QString& uid) {
  if (ports_.blocks) reportFailure(ports_.blocks->block(uid));
}

void SocialScreenState::openBlocked() {
  if (!ports_.blocks || !ports_.profiles || !signedIn()) return;
  if (sheet_) sheet_->deleteLater();
  auto* sheet = new BlockedUsersState(*ports_.blocks, *ports_.profiles, this);
  sheet_ = sheet;
  emit blockedAsked(sheet);
}

QString SocialScreenState::unfriendTitle(const QString& name) const { return L::of().scUnfriendWhat(name); }

void SocialScreenState::reportFailure(QCoro::Task<std::optional<QString>> action) {
  QCoro::Task<> reporting = reported(std::move(action));
}

QCoro::Task<> SocialScreenState::reported(QCoro::Task<std::optional<QString>> action) {
  QPointer<SocialScreenState> self(this);
  const std::optional<QString> message = co_await std::move(action);
  if (self && message) emit self->failed(*message);
}

}  // namespace pylo
