#include "ui/history/history_list_model.h"

#include <QColor>
#include <QDateTime>
#include <limits>

#include "core/text/formatting.h"
#include "l10n/messages.h"

namespace pylo {

int HistoryListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant HistoryListModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
  const HistoryRow& row = rows_.at(index.row());
  const Track* track = row.track.get();
  switch (role) {
    case KeyRole: return row.key;
    case HeadingRole:
      return row.startsDay ? historyDayTitle(row.dayKey, words_.today, words_.locale) : QString();
    case Qt::DisplayRole:
    case TitleRole: return track ? track->title : L::of().hsNotInLibrary();
    case SubtitleRole:
      return track ? L::of().hsArtistListened(track->displayArtist(), fmtSeconds(row.play.ms / 1000))
                   : row.play.trackId;
    case TimeRole: return clockTime(words_.locale, QDateTime::fromMSecsSinceEpoch(row.play.endMs));
    case MissingRole: return track == nullptr;
    case TrackIdRole: return row.play.trackId;
    case CoverPathRole: return track ? track->artPath.value_or(QString()) : QString();
    case CoverUrlRole: return track ? track->artUrl.value_or(QString()) : QString();
    case GradientStartRole: return track ? QColor::fromRgba(track->gradient().first) : QColor(Qt::transparent);
    case GradientEndRole: return track ? QColor::fromRgba(track->gradient().second) : QColor(Qt::transparent);
    default: return {};
  }
}

QHash<int, QByteArray> HistoryListModel::roleNames() const {
  return {{KeyRole, "rowKey"},           {HeadingRole, "heading"},      {TitleRole, "title"},
          {SubtitleRole, "subtitle"},    {TimeRole, "time"},            {MissingRole, "missing"},
          {TrackIdRole, "trackId"},      {CoverPathRole, "coverPath"},  {CoverUrlRole, "coverUrl"},
          {GradientStartRole, "gradientStart"}, {GradientEndRole, "gradientEnd"}};
}

bool HistoryListModel::canFetchMore(const QModelIndex& parent) const { return !parent.isValid() && !complete(); }

void HistoryListModel::fetchMore(const QModelIndex& parent) {
  if (!canFetchMore(parent)) return;
  QList<HistoryRow> more = cursor_.next(kPageRows);
  if (!more.isEmpty()) {
    beginInsertRows({}, count(), count() + int(more.size()) - 1);
    for (HistoryRow& row : more) {
      keys_.append(row.key);
      rows_.append(std::move(row));
    }
    endInsertRows();
    emit countChanged();
  }
  if (complete()) emit completeChanged();
}

void HistoryListModel::rebuild(HistoryCursor cursor, Words words) {
  const bool wasComplete = complete();
  const int before = count();
  cursor_ = std::move(cursor);
  words_ = std::move(words);
  // Every row stays shown once all were; else as many as were, at least a page.
  QList<HistoryRow> next = cursor_.next(wasComplete && before > 0 ? std::numeric_limits<qsizetype>::max()
                                                                   : std::max<qsizetype>(before, kPageRows));
  QStringList nextKeys;
  nextKeys.reserve(next.size());
  for (const HistoryRow& row : next) nextKeys.append(row.key);
  moveTo(rows_, std::move(next), keys_, std::move(nextKeys), false);
  if (count() != before) emit countChanged();
  if (complete() != wasComplete) emit completeChanged();
}

}  // namespace pylo
