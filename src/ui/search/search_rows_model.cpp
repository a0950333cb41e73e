#include "ui/search/search_rows_model.h"

#include <QColor>

#include "l10n/messages.h"

namespace pylo {

namespace {

QString kindName(SearchRowKind kind) {
  switch (kind) {
    case SearchRowKind::recents: return QStringLiteral("recents");
    case SearchRowKind::busy: return QStringLiteral("busy");
    case SearchRowKind::noMatches: return QStringLiteral("noMatches");
    case SearchRowKind::sectionHead: return QStringLiteral("sectionHead");
    case SearchRowKind::groupLabel: return QStringLiteral("groupLabel");
    // Server songs look like the library's; the state tells them apart on a tap.
    case SearchRowKind::song:
    case SearchRowKind::subsonicSong:
    case SearchRowKind::jellyfinSong: return QStringLiteral("song");
    case SearchRowKind::artist: return QStringLiteral("artist");
    case SearchRowKind::album: return QStringLiteral("album");
    case SearchRowKind::filterEmpty: return QStringLiteral("filterEmpty");
  }
  return {};
}

QString groupLabel(SearchGroup group) {
  switch (group) {
    case SearchGroup::songs: return L::of().searchSongsLabel();
    case SearchGroup::subsonic: return L::of().ssOnServer();
    case SearchGroup::jellyfin: return L::of().jfOnServer();
    case SearchGroup::artists: return L::of().searchArtists();
    case SearchGroup::albums: return L::of().secAlbums();
  }
  return {};
}

const QString kDot = QStringLiteral(" · ");

}  // namespace

SearchRowsModel::SearchRowsModel(QObject* parent) : QAbstractListModel(parent) {}

int SearchRowsModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  if (next_) return splitNew_ + int(rows_.rows.size()) - splitOld_;
  return int(rows_.rows.size());
}

const SearchRow& SearchRowsModel::shownRow(int row, const SearchRows** from) const {
  if (next_ && row < splitNew_) {
    *from = next_;
    return next_->rows[size_t(row)];
  }
  *from = &rows_;
  return rows_.rows[size_t(next_ ? row - splitNew_ + splitOld_ : row)];
}

const SearchRow* SearchRowsModel::rowAt(int row) const {
  if (next_ || row < 0 || row >= int(rows_.rows.size())) return nullptr;
  return &rows_.rows[size_t(row)];
}

QVariant SearchRowsModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
  const SearchRows* from = nullptr;
  const SearchRow& row = shownRow(index.row(), &from);
  if (role == KindRole) return kindName(row.kind);
  if (role == RowKeyRole) return from->keyOf(row);
  switch (row.kind) {
    case SearchRowKind::song:
    case SearchRowKind::subsonicSong:
    case SearchRowKind::jellyfinSong:
      return songData(*from, row, role);
    case SearchRowKind::artist:
    case SearchRowKind::album:
      return groupData(*from, row, role);
    case SearchRowKind::groupLabel:
      if (role == LabelRole || role == Qt::DisplayRole) return groupLabel(SearchGroup(row.index));
      return {};
    case SearchRowKind::sectionHead:
      if (role == LabelRole || role == Qt::DisplayRole) return L::of().searchInLibrary();
      if (role == SeeAllRole) return from->seeAll;
      if (role == SeeAllNameRole) return L::of().searchSeeAll() + kDot + L::of().searchInLibrary();
      return {};
    case SearchRowKind::noMatches:
      if (role == TitleRole || role == Qt::DisplayRole) return L::of().srNoMatchesFor(from->query);
      if (role == BodyRole) return L::of().seCheckSpelling();
      return {};
    case SearchRowKind::busy:
      if (role == TitleRole || role == Qt::DisplayRole) return L::of().searchStillReading();
      return {};
    case SearchRowKind::filterEmpty:
      if (role == TitleRole || role == Qt::DisplayRole) return L::of().libNoMatches();
      if (role == LabelRole) return L::of().libResetFilters();
      return {};
    case SearchRowKind::recents:
      return {};
  }
  return {};
}

QVariant SearchRowsModel::songData(const SearchRows& from, const SearchRow& row, int role) const {
  const Track& track = *from.trackOf(row);
  switch (role) {
    case Qt::DisplayRole:
    case TitleRole: return track.title;
    case TrackIdRole: return track.id;
    case ArtistRole: return track.displayArtist();
    case AlbumRole: return track.displayAlbum();
    case DurationRole: return int(track.durationMs);
    case CoverPathRole: return track.artPath.value_or(QString());
    case CoverUrlRole: return track.artUrl.value_or(QString());
    case GradientStartRole: return QColor::fromRgba(track.gradient().first);
    case GradientEndRole: return QColor::fromRgba(track.gradient().second);
    case CurrentRole: return track.id == currentId_;
    case PlayingRole: return playing_ && track.id == currentId_;
    default: return {};
  }
}

QVariant SearchRowsModel::groupData(const SearchRows& from, const SearchRow& row, int role) const {
  const bool artist = row.kind == SearchRowKind::artist;
  const TrackList& tracks = artist ? from.artists.at(row.index).tracks : from.albums.at(row.index).tracks;
  const TrackPtr first = tracks.value(0);
  switch (role) {
    case Qt::DisplayRole:
    case NameRole:
    case TitleRole: return artist ? from.artists.at(row.index).name : from.albums.at(row.index).name;
    case SubtitleRole: {
      if (artist) return L::of().searchArtist() + kDot + L::of().countSongs(tracks.size());
      const AlbumGroup& album = from.albums.at(row.index);
      return album.unknown ? L::of().libAlbum() : L::of().libAlbum() + kDot + album.artist;
    }
    case AlbumArtistRole: {
      if (artist) return QString();
      const AlbumGroup& album = from.albums.at(row.index);
      return album.unknown ? QString() : album.artist;
    }
    case CoverPathRole: return first ? first->artPath.value_or(QString()) : QString();
    case CoverUrlRole: return first ? first->artUrl.value_or(QString()) : QString();
    case GradientStartRole: return first ? QColor::fromRgba(first->gradient().first) : QColor();
    case GradientEndRole: return first ? QColor::fromRgba(first->gradient().second) : QColor();
    default: return {};
  }
}

QHash<int, QByteArray> SearchRowsModel::roleNames() const {
  return {{KindRole, "kind"},
          {RowKeyRole, "rowKey"},
          {TrackIdRole, "trackId"},
          {TitleRole, "title"},
          {ArtistRole, "artist"},
          {AlbumRole, "album"},
          {DurationRole, "durationMs"},
          {CoverPathRole, "coverPath"},
          {CoverUrlRole, "coverUrl"},
          {GradientStartRole, "gradientStart"},
          {GradientEndRole, "gradientEnd"},
          {CurrentRole, "current"},
          {PlayingRole, "playing"},
          {LabelRole, "label"},
          {SeeAllRole, "seeAll"},
          {SeeAllNameRole, "seeAllName"},
          {SubtitleRole, "subtitle"},
          {NameRole, "name"},
          {AlbumArtistRole, "albumArtist"},
          {BodyRole, "body"}};
}

void SearchRowsModel::apply(SearchRows next) {
  const SearchRowsPlan plan = planSearchRows(rows_, next);
  const int before = rowCount();
  next_ = &next;
  splitNew_ = 0;
  splitOld_ = 0;
  for (const SearchRowsPlan::Step& step : plan.steps) {
    splitNew_ += step.kept;
    splitOld_ += step.kept;
    if (step.insert) {
      beginInsertRows({}, splitNew_, splitNew_ + step.count - 1);
      splitNew_ += step.count;
      endInsertRows();
    } else {
      beginRemoveRows({}, splitNew_, splitNew_ + step.count - 1);
      splitOld_ += step.count;
      endRemoveRows();
    }
  }
  next_ = nullptr;
  rows_ = std::move(next);
  // Neighbouring rows repaint as one range.
  const std::vector<int>& restyled = plan.restyled;
  for (size_t first = 0, i = 1; i <= restyled.size(); ++i) {
    if (i < restyled.size() && restyled[i] == restyled[i - 1] + 1) continue;
    emit dataChanged(index(restyled[first]), index(restyled[i - 1]));
    first = i;
  }
  if (rowCount() != before) emit countChanged();
}

void SearchRowsModel::setPlayer(const QString& currentId, bool playing) {
  if (currentId == currentId_ && playing == playing_) return;
  const QString was = currentId_;
  currentId_ = currentId;
  playing_ = playing;
  touchSongs(was, {CurrentRole, PlayingRole});
  if (currentId != was) touchSongs(currentId, {CurrentRole, PlayingRole});
}

void SearchRowsModel::touchSongs(const QString& id, const QList<int>& roles) {
  if (id.isEmpty()) return;
  // A song shows once in the rows: the walk stops at it.
  for (size_t i = 0; i < rows_.rows.size(); ++i) {
    const SearchRow& row = rows_.rows[i];
    if (!isSongRow(row.kind) || rows_.trackOf(row)->id != id) continue;
    emit dataChanged(index(int(i)), index(int(i)), roles);
    return;
  }
}

void SearchRowsModel::catalogueReplaced() {
  if (rowCount() > 0) emit dataChanged(index(0), index(rowCount() - 1));
}

}  // namespace pylo
