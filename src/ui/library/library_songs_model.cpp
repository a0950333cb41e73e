#include "ui/library/library_songs_model.h"

#include <QColor>
#include <algorithm>

#include "state/library/library_controller.h"
#include "state/library/selection_controller.h"

namespace pylo {

namespace {

const QString kLibraryScope = QStringLiteral("library");

QString kindName(SongRowKind kind) {
  switch (kind) {
    case SongRowKind::toolbar:
      return QStringLiteral("toolbar");
    case SongRowKind::tableHeader:
      return QStringLiteral("tableHeader");
    case SongRowKind::noMatches:
      return QStringLiteral("noMatches");
    case SongRowKind::group:
      return QStringLiteral("group");
    case SongRowKind::song:
      return QStringLiteral("song");
  }
  return {};
}

}  // namespace

LibrarySongsModel::LibrarySongsModel(LibraryController& library, SelectionController& selection, PlayerLook player,
                                     QObject* parent)
    : QAbstractListModel(parent), library_(library), selection_(selection), player_(std::move(player)) {
  selecting_ = selection_.ownedBy(kLibraryScope);
  if (selecting_) {
    const QStringList ids = selection_.ids();
    selected_ = QSet<QString>(ids.begin(), ids.end());
  }
  if (player_.currentId) currentId_ = player_.currentId();
  if (player_.songPlaying) playing_ = player_.songPlaying();
  stamp_ = viewStamp();
  rows_ = buildRows();
}

int LibrarySongsModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  if (next_) return splitNew_ + int(rows_.rows.size()) - splitOld_;
  return int(rows_.rows.size());
}

const SongRow& LibrarySongsModel::rowAt(int row, const SongRows** from) const {
  if (next_ && row < splitNew_) {
    *from = next_;
    return next_->rows[size_t(row)];
  }
  *from = &rows_;
  return rows_.rows[size_t(next_ ? row - splitNew_ + splitOld_ : row)];
}

QVariant LibrarySongsModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
  const SongRows* from = nullptr;
  const SongRow& row = rowAt(index.row(), &from);
  if (role == KindRole) return kindName(row.kind);
  if (role == RowKeyRole) return from->keyOf(row);
  if (row.kind == SongRowKind::group) {
    const SongGroupRow& group = from->groups.at(row.index);
    switch (role) {
      case Qt::DisplayRole:
      case GroupTitleRole:
        return group.title;
      case GroupCountRole:
        return group.count;
      case GroupExpandedRole:
        return group.expanded;
      default:
        return {};
    }
  }
  if (row.kind != SongRowKind::song) return {};
  const Track& track = *from->trackOf(row);
  switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
      return track.title;
    case TrackIdRole:
      return track.id;
    case ArtistRole:
      return track.displayArtist();
    case AlbumRole:
      return track.displayAlbum();
    case DurationRole:
      return int(track.durationMs);
    case CoverPathRole:
      return track.artPath.value_or(QString());
    case CoverUrlRole:
      return track.artUrl.value_or(QString());
    case GradientStartRole:
      return QColor::fromRgba(track.gradient().first);
    case GradientEndRole:
      return QColor::fromRgba(track.gradient().second);
    // While the library selects, the ticks speak and no row is marked as playing.
    case CurrentRole:
      return !selecting_ && track.id == currentId_;
    case PlayingRole:
      return !selecting_ && playing_ && track.id == currentId_;
    case SelectedRole:
      return selecting_ && selected_.contains(track.id);
    default:
      return {};
  }
}

QHash<int, QByteArray> LibrarySongsModel::roleNames() const {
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
          {SelectedRole, "selected"},
          {GroupTitleRole, "groupTitle"},
          {GroupCountRole, "groupCount"},
          {GroupExpandedRole, "groupExpanded"}};
}

void LibrarySongsModel::setDesktop(bool desktop) {
  if (desktop == desktop_) return;
  desktop_ = desktop;
  SongRows next = buildRows();
  // Only the table header comes or goes: one row, without comparing the whole list.
  const auto headerAt = [](const SongRows& rows) -> std::optional<int> {
    for (size_t i = 0; i < rows.rows.size() && i < 2; ++i)
      if (rows.rows[i].kind == SongRowKind::tableHeader) return int(i);
    return std::nullopt;
  };
  const std::optional<int> before = headerAt(rows_);
  const std::optional<int> after = headerAt(next);
  const qsizetype grown = qsizetype(next.rows.size()) - qsizetype(rows_.rows.size());
  const bool sameSongs = next.songs.isSharedWith(rows_.songs) || (next.songs.isEmpty() && rows_.songs.isEmpty());
  if (sameSongs && after && !before && grown == 1) {
    beginInsertRows({}, *after, *after);
    rows_ = std::move(next);
    rowByIdValid_ = false;
    endInsertRows();
  } else if (sameSongs && before && !after && grown == -1) {
    beginRemoveRows({}, *before, *before);
    rows_ = std::move(next);
    rowByIdValid_ = false;
    endRemoveRows();
  } else {
    apply(std::move(next));
    return;
  }
  emit countChanged();
}

TrackPtr LibrarySongsModel::trackAt(int row) const {
  if (row < 0 || row >= rowCount()) return {};
  const SongRows* from = nullptr;
  const SongRow& at = rowAt(row, &from);
  return at.kind == SongRowKind::song ? from->trackOf(at) : TrackPtr();
}

int LibrarySongsModel::songIndexAt(int row) const {
  if (next_ || row < 0 || row >= rowCount()) return -1;
  const SongRow& at = rows_.rows[size_t(row)];
  return at.kind == SongRowKind::song ? at.index : -1;
}

int LibrarySongsModel::rowOfTrack(const QString& id) const {
  if (next_) return -1;
  if (!rowByIdValid_) {
    rowById_.clear();
    rowById_.reserve(rows_.songs.size());
    for (size_t i = 0; i < rows_.rows.size(); ++i) {
      const SongRow& row = rows_.rows[i];
      if (row.kind == SongRowKind::song) rowById_.insert(rows_.songs.at(row.index)->id, int(i));
    }
    rowByIdValid_ = true;
  }
  return rowById_.value(id, -1);
}

QString LibrarySongsModel::groupTitleAt(int row) const {
  if (next_ || row < 0 || row >= rowCount()) return {};
  const SongRow& at = rows_.rows[size_t(row)];
  return at.kind == SongRowKind::group ? rows_.groups.at(at.index).title : QString();
}

SongRows LibrarySongsModel::buildRows() {
  SongRows::Input input;
  // A source filter may keep the library's own songs out of the list altogether.
  if (library_.libraryView().sourceShown(QStringLiteral("pylo"))) {
    input.songs = library_.sortedSongs();
    if (library_.groupedSort()) input.groups = library_.songGroups();
  }
  input.collapsed = library_.collapsedGroups();
  input.desktop = desktop_;
  input.libraryHasSongs = !library_.tracks().isEmpty();
  collapsedSeen_ = input.collapsed;
  hasSongsSeen_ = input.libraryHasSongs;
  return SongRows::build(std::move(input));
}

QString LibrarySongsModel::viewStamp() const {
  const SongView& view = library_.libraryView();
  return sortKeyName(view.sortKey()) + (view.sortDesc() ? QStringLiteral("|desc|") : QStringLiteral("|asc|")) +
         view.album.stamp() + QLatin1Char('|') + view.artist.stamp() + QLatin1Char('|') + view.tag.stamp() +
         QLatin1Char('|') + view.source.stamp() + QLatin1Char('|') + view.storage.stamp();
}

void LibrarySongsModel::libraryChanged() {
  const QString stamp = viewStamp();
  const bool sameView = stamp == stamp_;
  if (sameView) {
    // Most notices (scan progress, a status) leave the list as it is: nothing to rebuild.
    const TrackList& sorted = library_.libraryView().sourceShown(QStringLiteral("pylo")) ? library_.sortedSongs()
                                                                                          : TrackList();
    const bool sameSongs = sorted.isSharedWith(rows_.songs) || (sorted.isEmpty() && rows_.songs.isEmpty());
    if (sameSongs && hasSongsSeen_ == !library_.tracks().isEmpty() && library_.collapsedGroups() == collapsedSeen_)
      return;
  }
  stamp_ = stamp;
  SongRows next = buildRows();
  if (sameView) {
    apply(std::move(next));
    return;
  }
  if (sameShape(rows_, next)) {
    // A new order of as many rows of the same kinds: the rows on screen take their new
    // songs in place, with no delegate made again.
    rows_ = std::move(next);
    rowByIdValid_ = false;
    if (rowCount() > 0) emit dataChanged(index(0), index(rowCount() - 1));
    emit rowsReplaced();
    return;
  }
  beginResetModel();
  rows_ = std::move(next);
  rowByIdValid_ = false;
  endResetModel();
  emit countChanged();
  emit rowsReplaced();
}

bool LibrarySongsModel::sameShape(const SongRows& before, const SongRows& after) {
  if (before.rows.size() != after.rows.size() || !before.groups.isEmpty() || !after.groups.isEmpty()) return false;
  return std::equal(before.rows.begin(), before.rows.end(), after.rows.begin(),
                    [](const SongRow& a, const SongRow& b) { return a.kind == b.kind; });
}

void LibrarySongsModel::apply(SongRows next) {
  const std::optional<SongRowsPlan> plan = planRows(rows_, next);
  const int before = rowCount();
  if (!plan) {
    beginResetModel();
    rows_ = std::move(next);
    rowByIdValid_ = false;
    endResetModel();
    emit rowsReplaced();
  } else {
    next_ = &next;
    splitNew_ = 0;
    splitOld_ = 0;
    for (const SongRowsPlan::Step& step : plan->steps) {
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
    rowByIdValid_ = false;
    touchRows(plan->restyled, {});
  }
  if (rowCount() != before) emit countChanged();
}

void LibrarySongsModel::selectionChanged() {
  const bool selecting = selection_.ownedBy(kLibraryScope);
  const QStringList ids = selecting ? selection_.ids() : QStringList();
  QSet<QString> selected(ids.begin(), ids.end());
  if (selecting != selecting_) {
    selecting_ = selecting;
    selected_ = std::move(selected);
    // Every song row changes look: ticks show, the current mark hides.
    if (rowCount() > 0) emit dataChanged(index(0), index(rowCount() - 1), {CurrentRole, PlayingRole, SelectedRole});
    emit selectingChanged();
    return;
  }
  if (!selecting_ || selected == selected_) return;
  QSet<QString> touched;
  for (const QString& id : selected)
    if (!selected_.contains(id)) touched.insert(id);
  for (const QString& id : std::as_const(selected_))
    if (!selected.contains(id)) touched.insert(id);
  selected_ = std::move(selected);
  touchIds(touched, {SelectedRole});
}

void LibrarySongsModel::playerChanged() {
  const QString id = player_.currentId ? player_.currentId() : QString();
  const bool playing = player_.songPlaying && player_.songPlaying();
  if (id == currentId_ && playing == playing_) return;
  QSet<QString> touched{currentId_, id};
  currentId_ = id;
  playing_ = playing;
  touchIds(touched, {CurrentRole, PlayingRole});
}

void LibrarySongsModel::touchIds(const QSet<QString>& ids, const QList<int>& roles) {
  std::vector<int> rows;
  rows.reserve(size_t(ids.size()));
  for (const QString& id : ids) {
    const int row = id.isEmpty() ? -1 : rowOfTrack(id);
    if (row >= 0) rows.push_back(row);
  }
  touchRows(std::move(rows), roles);
}

void LibrarySongsModel::touchRows(std::vector<int> rows, const QList<int>& roles) {
  if (rows.empty()) return;
  std::sort(rows.begin(), rows.end());
  // Neighbouring rows go as one range: selecting all is one signal, not one per song.
  size_t first = 0;
  for (size_t i = 1; i <= rows.size(); ++i) {
    if (i < rows.size() && rows[i] == rows[i - 1] + 1) continue;
    emit dataChanged(index(rows[first]), index(rows[i - 1]), roles);
    first = i;
  }
}

}  // namespace pylo
