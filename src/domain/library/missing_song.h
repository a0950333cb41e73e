#pragma once

#include <QDateTime>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

#include <boost/json/value.hpp>

namespace pylo {

// Where an imported playlist row came from, stored by name.
enum class ImportSource { file, spotifyFile, deezer, spotify, youtube };
QString importSourceName(ImportSource source);
ImportSource importSourceByName(const std::optional<QString>& name);

// A catalogue song attached to a placeholder.
struct CatalogueMatch {
  qint64 id = 0;
  QString title;
  QString artist;
  QString previewUrl;
  QString pictureUrl;
  QString isrc;
  qint64 durationMs = 0;

  static std::optional<CatalogueMatch> fromJson(const boost::json::value& value);
  boost::json::object toJson() const;
};

// What is known about a playlist song that is not in the library.
struct MissingSong {
  QString title;
  QString artist;
  QString album;
  qint64 durationMs = 0;
  QString isrc;
  ImportSource source = ImportSource::file;
  QString sourceId;
  QString url;
  QString raw;
  std::optional<qint64> at;  // ms since the epoch when the row's data was read
  std::optional<CatalogueMatch> deezer;
  QStringList candidates;

  static std::optional<MissingSong> fromJson(const boost::json::value& value);
  boost::json::object toJson() const;
  MissingSong copyWith(std::optional<QStringList> newCandidates,
                       std::optional<std::optional<CatalogueMatch>> newDeezer = std::nullopt) const;
  bool holdsYoutubeData() const;
};

MissingSong withoutYoutubeData(const MissingSong& song);

// Placeholder id → record, in insertion order.
using MissingSongMap = QList<std::pair<QString, MissingSong>>;

bool isMissingId(const QString& id);
// "missing:" and 32 lower-case hexadecimal digits.
QString newMissingId(QRandomGenerator* random = nullptr);

QString missingSongsJson(const MissingSongMap& map);
// Unreadable text gives an empty map; unreadable records are skipped.
MissingSongMap missingSongsFromJson(const std::optional<QString>& text);
// The stored map without video-site data; unreadable text is carried as it is.
QString missingSongsForBackup(const QString& text);

// Ids with video-site data older than 25 days, oldest first.
QStringList youtubeDueForRefresh(const MissingSongMap& map, qint64 nowMs);
// Records whose video-site data is older than 30 days, stripped of it.
MissingSongMap expireYoutubeData(const MissingSongMap& map, qint64 nowMs);

}  // namespace pylo
