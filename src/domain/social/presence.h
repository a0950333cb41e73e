#pragma once

#include <QDateTime>
#include <QString>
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

}  // namespace pylo
