#include "ui/library/artist_list_model.h"

#include <QColor>
#include <QHash>
#include <algorithm>

#include "l10n/messages.h"

namespace pylo {

int ArtistListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant ArtistListModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
  const Row& row = rows_.at(index.row());
  if (role == KindRole) return row.section ? QStringLiteral("section") : QStringLiteral("artist");
  if (role == FirstRole) return index.row() == 0;
  if (row.section) {
    if (role != SectionTextRole && role != Qt::DisplayRole) return {};
    return row.sectionKey == u"liked" ? L::of().artLikedSection() : L::of().artAllSection();
  }
  const ArtistGroup& artist = row.artist;
  const TrackPtr first = artist.tracks.isEmpty() ? nullptr : artist.tracks.first();
  switch (role) {
    case Qt::DisplayRole:
    case NameRole: return artist.name;
    case CountLineRole:
      return L::of().countSongs(artist.tracks.size()) + QStringLiteral(" · ") + L::of().countAlbums(artist.albumCount);
    case LikedRole: return row.liked;
    case CoverPathRole: return first ? first->artPath.value_or(QString()) : QString();
    case CoverUrlRole: return first ? first->artUrl.value_or(QString()) : QString();
    case GradientStartRole: return first ? QColor::fromRgba(first->gradient().first) : QColor();
    case GradientEndRole: return first ? QColor::fromRgba(first->gradient().second) : QColor();
    default: return {};
  }
}

QHash<int, QByteArray> ArtistListModel::roleNames() const {
  return {{KindRole, "kind"},
          {SectionTextRole, "sectionText"},
          {FirstRole, "first"},
          {NameRole, "name"},
          {CountLineRole, "countLine"},
          {LikedRole, "liked"},
          {CoverPathRole, "coverPath"},
          {CoverUrlRole, "coverUrl"},
          {GradientStartRole, "gradientStart"},
          {GradientEndRole, "gradientEnd"}};
}

void ArtistListModel::setArtists(const QList<ArtistGroup>& sorted, const QStringList& liked, bool reorder) {
  QHash<QString, int> likedAt;
  likedAt.reserve(liked.size());
  for (int i = 0; i < liked.size(); ++i) likedAt.insert(liked.at(i), i);
  QList<Row> likedRows, otherRows;
  for (const ArtistGroup& artist : sorted) {
    const bool isLiked = likedAt.contains(artist.name.trimmed());
    (isLiked ? likedRows : otherRows).append(Row{false, isLiked, {}, artist});
  }
  // The most recently liked first; names that share one mark keep their sorted order.
  std::stable_sort(likedRows.begin(), likedRows.end(), [&](const Row& a, const Row& b) {
    return likedAt.value(a.artist.name.trimmed()) < likedAt.value(b.artist.name.trimmed());
  });

  QList<Row> next;
  QStringList keys;
  next.reserve(likedRows.size() + otherRows.size() + 2);
  keys.reserve(next.capacity());
  auto section = [&](const QString& key) {
    next.append(Row{true, false, key, {}});
    keys.append(QStringLiteral("s:") + key);
  };
  if (!likedRows.isEmpty()) section(QStringLiteral("liked"));
  for (Row& row : likedRows) {
    keys.append(QStringLiteral("l:") + row.artist.name);
    next.append(std::move(row));
  }
  if (!likedRows.isEmpty() && !otherRows.isEmpty()) section(QStringLiteral("all"));
  for (Row& row : otherRows) {
    keys.append(QStringLiteral("a:") + row.artist.name);
    next.append(std::move(row));
  }
  const int before = count();
  moveTo(rows_, std::move(next), keys_, std::move(keys), reorder);
  if (count() != before) emit countChanged();
}

QStringList ArtistListModel::artistNames() const {
  QStringList names;
  for (const Row& row : rows_)
    if (!row.section) names.append(row.artist.name);
  return names;
}

QStringList ArtistListModel::sectionTexts() const {
  QStringList texts;
  for (int i = 0; i < rows_.size(); ++i)
    if (rows_.at(i).section) texts.append(data(index(i), SectionTextRole).toString());
  return texts;
}

}  // namespace pylo
