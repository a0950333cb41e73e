#include "ui/playlists/playlist_lines.h"

#include <QHash>

#include "l10n/messages.h"

namespace pylo {

using namespace Qt::StringLiterals;

QString PlaylistLine::key() const { return id + u'#' + QString::number(occurrence); }

QList<PlaylistLine> playlistLines(const QStringList& ids, const TrackLookup& tracks, const MissingLookup& missing) {
  QList<PlaylistLine> lines;
  QHash<QString, int> seen;
  int rows = 0;
  for (int i = 0; i < ids.size(); ++i) {
    const QString& id = ids.at(i);
    PlaylistLine line;
    line.entry = i;
    line.id = id;
    line.track = tracks ? tracks(id) : nullptr;
    if (line.track) {
      line.row = rows++;
    } else {
      if (!isMissingId(id) || !missing) continue;
      line.missing = missing(id);
      if (!line.missing) continue;
    }
    line.occurrence = ++seen[id];
    lines.append(std::move(line));
  }
  return lines;
}

TrackList tracksOf(const QList<PlaylistLine>& lines) {
  TrackList out;
  for (const PlaylistLine& line : lines)
    if (line.track) out.append(line.track);
  return out;
}

std::optional<int> entryToRemove(const QStringList& ids, int entry, const QString& trackId) {
  if (entry >= 0 && entry < ids.size() && ids.at(entry) == trackId) return entry;
  const qsizetype first = ids.indexOf(trackId);
  if (first < 0) return std::nullopt;
  return int(first);
}

QList<std::pair<int, QString>> entriesOf(const QStringList& ids, const QSet<QString>& wanted) {
  QList<std::pair<int, QString>> out;
  for (int i = 0; i < ids.size(); ++i)
    if (wanted.contains(ids.at(i))) out.append({i, ids.at(i)});
  return out;
}

QString playlistFileName(const QString& name) {
  QString out = name;
  for (QChar& c : out) {
    const char16_t u = c.unicode();
    const bool kept = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' ||
                      u == ' ' || u == '-';
    if (!kept) c = u'_';
  }
  return out;
}

QString coverFileName(qint64 playlistId, qint64 nowMs) {
  return u"p"_s + QString::number(playlistId) + u'-' + QString::number(nowMs) + u".img"_s;
}

QList<ImportedSong> exportRows(const QStringList& ids, const TrackLookup& tracks, const MissingLookup& missing) {
  QList<ImportedSong> rows;
  for (const QString& id : ids) {
    ImportedSong row;
    if (const TrackPtr track = tracks ? tracks(id) : nullptr) {
      row.title = track->title;
      row.artist = track->artist;
      row.album = track->album;
      row.durationMs = track->sourceId == u"deezer"_s ? 0 : track->durationMs;
      row.isrc = track->isrc;
      row.source = ImportSource::file;
    } else if (const std::optional<MissingSong> song = missing ? missing(id) : std::nullopt) {
      row.title = song->title;
      row.artist = song->artist;
      row.album = song->album;
      row.durationMs = song->durationMs;
      row.isrc = song->isrc;
      row.source = song->source;
      row.sourceId = song->sourceId;
      row.url = song->url;
    } else {
      continue;
    }
    rows.append(std::move(row));
  }
  return rows;
}

QString placeholderSubtitle(const MissingSong& song) {
  const QString artist = song.artist.trimmed();
  const QString mark = L::of().impMissingMark();
  return artist.isEmpty() ? mark : artist + u" \u00B7 "_s + mark;
}

QString placeholderSpoken(const MissingSong& song) {
  QStringList parts{song.title};
  if (!song.artist.trimmed().isEmpty()) parts.append(song.artist.trimmed());
  parts.append(L::of().impMissingMark());
  return parts.join(u", "_s);
}

}  // namespace pylo
