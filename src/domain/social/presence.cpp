#include "domain/social/presence.h"

#include <algorithm>
#include <limits>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

QString textOf(const QVariantMap& data, const QString& key) {
  const QVariant value = data.value(key);
  return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

std::optional<QString> optionalTextOf(const QVariantMap& data, const QString& key) {
  const QVariant value = data.value(key);
  if (value.typeId() != QMetaType::QString) return std::nullopt;
  return value.toString();
}

std::optional<qint64> wholeOf(const QVariantMap& data, const QString& key) {
  const QVariant value = data.value(key);
  switch (value.typeId()) {
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
    case QMetaType::Double:
      return static_cast<qint64>(value.toDouble());
    default:
      return std::nullopt;
  }
}

qint64 ageMs(const std::optional<QDateTime>& at, const QDateTime& now) {
  return at ? at->msecsTo(now) : std::numeric_limits<qint64>::max();
}

}  // namespace

FriendPresence FriendPresence::fromDoc(const QVariantMap& data) {
  FriendPresence presence;
  presence.trackTitle = textOf(data, u"trackTitle"_s);
  presence.artist = textOf(data, u"artist"_s);
  presence.album = textOf(data, u"album"_s);
  presence.trackUri = textOf(data, u"trackUri"_s);
  presence.ref = textOf(data, u"ref"_s);
  presence.playing = data.value(u"playing"_s).typeId() == QMetaType::Bool && data.value(u"playing"_s).toBool();
  presence.platform = optionalTextOf(data, u"platform"_s);
  if (const QVariant at = data.value(u"updatedAt"_s); at.typeId() == QMetaType::QDateTime) presence.updatedAt = at.toDateTime();
  presence.posMs = wholeOf(data, u"posMs"_s);
  presence.durMs = wholeOf(data, u"durMs"_s);
  presence.artUrl = optionalTextOf(data, u"artUrl"_s);
  if (textOf(data, u"listenAlong"_s) == u"nobody"_s) presence.listenAlong = u"nobody"_s;
  return presence;
}

bool FriendPresence::fresh(const QDateTime& now) const { return updatedAt && ageMs(updatedAt, now) < kFreshMs; }
bool FriendPresence::recent(const QDateTime& now) const { return updatedAt && ageMs(updatedAt, now) < kRecentMs; }

bool FriendPresence::canListenAlong(const QDateTime& now) const {
  return listening(now) && platform.value_or(QString()).isEmpty() && trackUri.isEmpty() && listenAlong != u"nobody"_s;
}

std::optional<qint64> FriendPresence::progressMs(const QDateTime& now) const {
  if (!posMs || !durMs || *durMs <= 0 || !updatedAt) return std::nullopt;
  const qint64 moved = playing ? std::max<qint64>(0, updatedAt->msecsTo(now)) : 0;
  return std::clamp<qint64>(*posMs + moved, 0, *durMs);
}

FriendTier tierOf(const std::optional<FriendPresence>& presence, const QDateTime& now) {
  if (!presence) return FriendTier::offline;
  if (presence->listening(now)) return FriendTier::listening;
  if (presence->fresh(now)) return FriendTier::online;
  if (presence->recent(now)) return FriendTier::away;
  return FriendTier::offline;
}

PresenceWatchPlan planPresenceWatch(const QList<QStringList>& existingPages, bool grouped, const QSet<QString>& singleSet,
                                    const QSet<QString>& wanted) {
  PresenceWatchPlan plan;
  QStringList sortedWanted(wanted.begin(), wanted.end());
  sortedWanted.sort();
  if (!grouped) {
    plan.singles = sortedWanted;
    return plan;
  }
  QSet<QString> placed;
  for (const QString& uid : sortedWanted) {
    if (!singleSet.contains(uid)) continue;
    plan.singles.append(uid);
    placed.insert(uid);
  }
  for (const QStringList& page : existingPages) {
    QStringList kept;
    for (const QString& uid : page) {
      if (!wanted.contains(uid) || placed.contains(uid)) continue;
      kept.append(uid);
      placed.insert(uid);
    }
    if (!kept.isEmpty()) plan.pages.append(kept);
  }
  QStringList rest;
  for (const QString& uid : sortedWanted)
    if (!placed.contains(uid)) rest.append(uid);
  qsizetype next = 0;
  for (QStringList& page : plan.pages)
    while (page.size() < PresenceWatchPlan::kPageSize && next < rest.size()) page.append(rest.at(next++));
  while (next < rest.size()) {
    plan.pages.append(rest.mid(next, PresenceWatchPlan::kPageSize));
    next += PresenceWatchPlan::kPageSize;
  }
  return plan;
}

}  // namespace pylo
