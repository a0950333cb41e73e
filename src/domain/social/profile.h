#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <optional>

#include "core/expected.h"

namespace pylo {

// A song a user published among their most played.
struct TopTrack {
  QString title;
  QString artist;
  qint64 durationMs = 0;
  qint64 plays = 0;
  QString ref;
  QString platform;
  QString uri;
  QString artUrl;

  bool isStreaming() const { return !platform.isEmpty(); }
  bool operator==(const TopTrack&) const = default;

  // None for what is not a song: not a map, or no title. Fails on a title that is not text.
  static Expected<std::optional<TopTrack>, QString> fromMap(const QVariant& value);
};

// A user's public profile as every social screen reads it. Immutable: changes make copies.
struct PyloProfile {
  QString uid;
  QString displayName;
  QString handle;
  QString status;
  QString bio;
  std::optional<QString> photoPath;
  std::optional<QString> photoUrl;
  QList<TopTrack> topTracks;
  QStringList platforms;
  qint64 streak = 0;
  QString weekKey;
  qint64 weekMinutes = 0;
  std::optional<QDateTime> historyAt;
  bool webProfile = false;
  // The summary read failed for a reason other than a refusal: shown, not cached.
  bool historyFailed = false;

  bool operator==(const PyloProfile&) const = default;

  // None without a non-empty handle; fails when a present field has the wrong type.
  static Expected<std::optional<PyloProfile>, QString> fromDoc(const QString& uid, const QVariantMap& data);

  // The summary document read onto the profile; fails when one of its fields has the wrong type.
  Expected<PyloProfile, QString> withSummary(const QVariantMap& summary) const;
  PyloProfile withHistory(QList<TopTrack> tracks, qint64 streakDays, QString week = {}, qint64 minutes = 0,
                          std::optional<QDateTime> at = std::nullopt) const;
  PyloProfile withHistoryFailed() const;
  PyloProfile withWebProfile(bool on) const;
  PyloProfile withoutPhoto() const;
};

namespace profile_rules {

// The handle as stored: trimmed and lower-cased (locale-independent).
QString normalizedHandle(const QString& text);
// 3 to 20 of a-z, 0-9 and _, after normalising.
bool validHandle(const QString& text);
// At most 40 UTF-16 code units, never splitting a user-perceived character.
QString clampDisplayName(const QString& name);
QString avatarContentType(const QByteArray& bytes);
QString avatarPath(const QString& uid);

}  // namespace profile_rules

}  // namespace pylo
