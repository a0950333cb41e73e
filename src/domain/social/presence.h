#pragma once

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace pylo {

// How present a friend is, best first.
enum class FriendTier { listening, online, away, offline };

// A friend's presence, read from users/{uid}/presence/now.
struct FriendPresence {
  static constexpr qint64 kFreshMs = 180 * 1000;
  static constexpr qint64 kRecentMs = 1800 * 1000;

  QString trackTitle;
  QString artist;
  QString album;
  QString trackUri;
  QString ref;
  bool playing = false;
  std::optional<QString> platform;
  std::optional<QDateTime> updatedAt;
  std::optional<qint64> posMs;
  std::optional<qint64> durMs;
  std::optional<QString> artUrl;
  QString listenAlong = QStringLiteral("friends");

  bool operator==(const FriendPresence&) const = default;

  static FriendPresence fromDoc(const QVariantMap& data);

  bool fresh(const QDateTime& now) const;
  bool recent(const QDateTime& now) const;
  bool listening(const QDateTime& now) const { return fresh(now) && playing && !trackTitle.isEmpty(); }
  bool canListenAlong(const QDateTime& now) const;
  // Where the song is now: the written position, moved on by the time since while playing.
  std::optional<qint64> progressMs(const QDateTime& now) const;
};

FriendTier tierOf(const std::optional<FriendPresence>& presence, const QDateTime& now);

// How the friends' presence is watched: pages of friends read by one live query each, and
// friends watched one by one.
struct PresenceWatchPlan {
  static constexpr int kPageSize = 10;

  QList<QStringList> pages;
  QStringList singles;

  bool operator==(const PresenceWatchPlan&) const = default;
};

// Keeps the existing pages as far as they still hold wanted friends, so a change of friends
// re-subscribes few pages; the newcomers, sorted, top up the short pages first. Not grouped,
// everyone is a single; the single set's friends are singles anyway.
PresenceWatchPlan planPresenceWatch(const QList<QStringList>& existingPages, bool grouped, const QSet<QString>& singleSet,
                                    const QSet<QString>& wanted);

}  // namespace pylo
