#include "ui/playlists/playlist_lines_model.h"

#include <QColor>

#include "core/text/formatting.h"

namespace pylo {

int PlaylistLinesModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant PlaylistLinesModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
  const PlaylistLine& line = lines_.at(index.row());
  if (role == KeyRole) return line.key();
  if (role == PlaceholderRole) return line.placeholder();
  if (role == EntryIdRole) return line.id;
  if (line.placeholder()) {
    const MissingSong& song = *line.missing;
    switch (role) {
      case Qt::DisplayRole:
      case TitleRole: return song.title;
      case ArtistRole: return song.artist.trimmed();
      case SubtitleRole: return placeholderSubtitle(song);
      case SpokenRole: return placeholderSpoken(song);
      case DurationMsRole: return song.durationMs;
      case DurationTextRole: return song.durationMs > 0 ? fmtMs(song.durationMs) : QString();
      case CurrentRole:
      case SelectedRole: return false;
      case TrackIdRole:
      case AlbumRole:
      case CoverPathRole:
      case CoverUrlRole: return QString();
      case GradientStartRole:
      case GradientEndRole: return QColor(Qt::transparent);
      default: return {};
    }
  }
  const Track& track = *line.track;
  switch (role) {
    case Qt::DisplayRole:
    case TitleRole: return track.title;
    case TrackIdRole: return track.id;
    case ArtistRole: return track.displayArtist();
    case AlbumRole: return track.displayAlbum();
    case SubtitleRole: return QString();
    case SpokenRole: return track.title;
    case DurationMsRole: return track.durationMs;
    case DurationTextRole: return track.durationMs >= 1 ? fmtMs(track.durationMs) : QString();
    case CurrentRole: return !currentId_.isEmpty() && track.id == currentId_;
    case SelectedRole: return selected_.contains(track.id);
    case CoverPathRole: return track.artPath.value_or(QString());
    case CoverUrlRole: return track.artUrl.value_or(QString());
    case GradientStartRole: return QColor::fromRgba(track.gradient().first);
    case GradientEndRole: return QColor::fromRgba(track.gradient().second);
    default: return {};
  }
}

QHash<int, QByteArray> PlaylistLinesModel::roleNames() const {
  return {{KeyRole, "lineKey"},         {PlaceholderRole, "placeholder"},
          {EntryIdRole, "entryId"},     {TrackIdRole, "trackId"},
          {TitleRole, "title"},         {ArtistRole, "artist"},
          {AlbumRole, "album"},         {SubtitleRole, "subtitle"},
          {SpokenRole, "spoken"},       {DurationMsRole, "durationMs"},
          {DurationTextRole, "durationText"}, {CurrentRole, "current"},
          {SelectedRole, "selected"},   {CoverPathRole, "coverPath"},
          {CoverUrlRole, "coverUrl"},   {GradientStartRole, "gradientStart"},
          {GradientEndRole, "gradientEnd"}};
}

void PlaylistLinesModel::setLines(QList<PlaylistLine> lines) {
  const int before = count();
  QStringList nextKeys;
  nextKeys.reserve(lines.size());
  for (const PlaylistLine& line : lines) nextKeys.append(line.key());
  moveTo(lines_, std::move(lines), keys_, std::move(nextKeys), false);
  if (count() != before) emit countChanged();
}

void PlaylistLinesModel::setMarks(const QString& currentId, const QSet<QString>& selected) {
  if (currentId == currentId_ && selected == selected_) return;
  currentId_ = currentId;
  selected_ = selected;
  if (!lines_.isEmpty()) emit dataChanged(index(0), index(count() - 1), {CurrentRole, SelectedRole});
}

}  // namespace pylo
