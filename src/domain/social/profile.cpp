#include "domain/social/profile.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include "core/text/vocabulary.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

constexpr int kNameUnits = 40;

Unexpected<QString> wrongType(const QString& key) { return Unexpected{u"the field "_s + key + u" has the wrong type"_s}; }

bool isText(const QVariant& value) { return value.typeId() == QMetaType::QString; }
bool isNumber(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
    case QMetaType::Double:
      return true;
    default:
      return false;
  }
}
qint64 whole(const QVariant& value) { return static_cast<qint64>(value.toDouble()); }

// A text field: empty when absent or null, a failure when of another type.
Expected<QString, QString> textField(const QVariantMap& data, const QString& key) {
  const QVariant value = data.value(key);
  if (!value.isValid() || value.isNull()) return QString();
  if (!isText(value)) return wrongType(key);
  return value.toString();
}

Expected<qint64, QString> numberField(const QVariantMap& data, const QString& key) {
  const QVariant value = data.value(key);
  if (!value.isValid() || value.isNull()) return qint64{0};
  if (!isNumber(value)) return wrongType(key);
  return whole(value);
}

Expected<QList<TopTrack>, QString> tracksOf(const QVariantMap& data) {
  const QVariant value = data.value(u"topTracks"_s);
  QList<TopTrack> tracks;
  if (!value.isValid() || value.isNull()) return tracks;
  if (value.typeId() != QMetaType::QVariantList) return wrongType(u"topTracks"_s);
  for (const QVariant& entry : value.toList()) {
    auto track = TopTrack::fromMap(entry);
    if (!track) return Unexpected{track.error()};
    if (*track) tracks.append(**track);
  }
  return tracks;
}

}  // namespace

Expected<std::optional<TopTrack>, QString> TopTrack::fromMap(const QVariant& value) {
  if (value.typeId() != QMetaType::QVariantMap) return std::optional<TopTrack>();
  const QVariantMap map = value.toMap();
  const auto title = textField(map, u"title"_s);
  if (!title) return Unexpected{title.error()};
  if (title->isEmpty()) return std::optional<TopTrack>();
  TopTrack track;
  track.title = *title;
  for (auto [key, field] : {std::pair{u"artist"_s, &track.artist}, {u"ref"_s, &track.ref},
                            {u"platform"_s, &track.platform}, {u"artUrl"_s, &track.artUrl}}) {
    const auto text = textField(map, key);
    if (!text) return Unexpected{text.error()};
    *field = *text;
  }
  for (auto [key, field] : {std::pair{u"durationMs"_s, &track.durationMs}, {u"plays"_s, &track.plays}}) {
    const auto number = numberField(map, key);
    if (!number) return Unexpected{number.error()};
    *field = *number;
  }
  const auto uri = textField(map, u"uri"_s);
  if (!uri) return Unexpected{uri.error()};
  if (spotifyTrackIdOf(*uri)) track.uri = *uri;
  return std::optional<TopTrack>(track);
}

Expected<std::optional<PyloProfile>, QString> PyloProfile::fromDoc(const QString& uid, const QVariantMap& data) {
  const auto handle = textField(data, u"handle"_s);
  if (!handle) return Unexpected{handle.error()};
  if (handle->isEmpty()) return std::optional<PyloProfile>();
  PyloProfile profile;
  profile.uid = uid;
  profile.handle = *handle;
  for (auto [key, field] : {std::pair{u"displayName"_s, &profile.displayName}, {u"status"_s, &profile.status},
                            {u"bio"_s, &profile.bio}}) {
    const auto text = textField(data, key);
    if (!text) return Unexpected{text.error()};
    *field = *text;
  }
  const QVariant photo = data.value(u"photoPath"_s);
  if (photo.isValid() && !photo.isNull()) {
    if (!isText(photo)) return wrongType(u"photoPath"_s);
    profile.photoPath = photo.toString();
  }
  auto tracks = tracksOf(data);
  if (!tracks) return Unexpected{tracks.error()};
  profile.topTracks = *tracks;
  const QVariant platforms = data.value(u"platforms"_s);
  if (platforms.isValid() && !platforms.isNull()) {
    if (platforms.typeId() != QMetaType::QVariantList) return wrongType(u"platforms"_s);
    for (const QVariant& entry : platforms.toList())
      if (isText(entry)) profile.platforms.append(entry.toString());
  }
  const QVariant web = data.value(u"webProfile"_s);
  if (web.isValid() && !web.isNull()) {
    if (web.typeId() != QMetaType::Bool) return wrongType(u"webProfile"_s);
    profile.webProfile = web.toBool();
  }
  return std::optional<PyloProfile>(profile);
}

Expected<PyloProfile, QString> PyloProfile::withSummary(const QVariantMap& summary) const {
  auto tracks = tracksOf(summary);
  if (!tracks) return Unexpected{tracks.error()};
  const auto streakDays = numberField(summary, u"streak"_s);
  if (!streakDays) return Unexpected{streakDays.error()};
  const auto minutes = numberField(summary, u"weekMinutes"_s);
  if (!minutes) return Unexpected{minutes.error()};
  const auto week = textField(summary, u"week"_s);
  if (!week) return Unexpected{week.error()};
  std::optional<QDateTime> at;
  const QVariant stamp = summary.value(u"updatedAt"_s);
  if (stamp.isValid() && !stamp.isNull()) {
    if (stamp.typeId() != QMetaType::QDateTime) return wrongType(u"updatedAt"_s);
    at = stamp.toDateTime().toLocalTime();
  }
  return withHistory(*tracks, *streakDays, *week, *minutes, at);
}

PyloProfile PyloProfile::withHistory(QList<TopTrack> tracks, qint64 streakDays, QString week, qint64 minutes,
                                     std::optional<QDateTime> at) const {
  PyloProfile next = *this;
  next.topTracks = std::move(tracks);
  next.streak = streakDays;
  next.weekKey = std::move(week);
  next.weekMinutes = minutes;
  next.historyAt = std::move(at);
  next.historyFailed = false;
  return next;
}

PyloProfile PyloProfile::withHistoryFailed() const {
  PyloProfile next = *this;
  next.historyFailed = true;
  return next;
}

PyloProfile PyloProfile::withWebProfile(bool on) const {
  PyloProfile next = *this;
  next.webProfile = on;
  return next;
}

PyloProfile PyloProfile::withoutPhoto() const {
  PyloProfile next = *this;
  next.photoPath.reset();
  next.photoUrl.reset();
  return next;
}

namespace profile_rules {

QString normalizedHandle(const QString& text) { return text.trimmed().toLower(); }

bool validHandle(const QString& text) {
  static const QRegularExpression pattern(u"^[a-z0-9_]{3,20}$"_s);
  // Lower-casing must not turn a non-Latin letter (the Kelvin sign) into a Latin one.
  for (const QChar c : text.trimmed())
    if (c.unicode() > 0x7f) return false;
  return pattern.match(normalizedHandle(text)).hasMatch();
}

QString clampDisplayName(const QString& name) {
  if (name.size() <= kNameUnits) return name;
  QList<qsizetype> ends;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
  for (qsizetype at = finder.toNextBoundary(); at > 0 && ends.size() < kNameUnits; at = finder.toNextBoundary())
    ends.append(at);
  while (!ends.isEmpty() && ends.last() > kNameUnits) ends.removeLast();
  QString clamped = name.left(ends.isEmpty() ? 0 : ends.last());
  while (!clamped.isEmpty() && clamped.back().isSpace()) clamped.chop(1);
  return clamped;
}

QString avatarContentType(const QByteArray& bytes) {
  static const QByteArray png("\x89PNG", 4);
  return bytes.size() > 4 && bytes.startsWith(png) ? u"image/png"_s : u"image/jpeg"_s;
}

QString avatarPath(const QString& uid) { return u"avatars/"_s + uid; }

}  // namespace profile_rules

}  // namespace pylo
