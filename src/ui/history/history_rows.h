#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "core/text/dates.h"
#include "core/text/fuzzy_match.h"
#include "domain/library/track.h"
#include "domain/listening/listen_records.h"

namespace pylo {

// The plays the history page lists: newest first, under a heading for each local day, cut to
// one day and to a search.

// How many plays the log keeps; the footer names it.
inline constexpr int kHistoryPlaysKept = 5000;

struct HistoryFilter {
  std::optional<QString> day;  // a day key; none lists every day
  QString query;               // trimmed; empty lists every play

  bool operator==(const HistoryFilter&) const = default;
};

// The page's day unless "All days" was pressed, and the search text without its outer spaces.
HistoryFilter historyFilter(const std::optional<QString>& pageDay, bool allDays, const QString& typed);

// A day's heading: "Today", "Yesterday" or the date, by calendar days before `today`; a key
// that does not parse is its own title.
QString historyDayTitle(const QString& dayKey, const QDate& today, const UiLocale& locale);

// The closing note: how many plays the log holds, or that older ones were dropped.
QString historyFooter(const ListenLogData& log);

// One play the page lists. `track` is none when no source knows the song any more.
struct HistoryRow {
  QString key;  // the same play keeps its key from one build to the next
  PlayEvent play;
  TrackPtr track;
  QString dayKey;
  bool startsDay = false;  // the first row of its day: a heading goes above it
};

// Walks the log's plays from the newest, a page at a time, keeping those the filter lets
// through. Holds its own copy of the plays (shared, not copied), so a later change of the log
// does not reach a walk begun before it.
class HistoryCursor {
 public:
  using TrackLookup = std::function<TrackPtr(const QString& id)>;

  HistoryCursor() = default;
  HistoryCursor(QList<PlayEvent> plays, HistoryFilter filter, TrackLookup trackFor);

  // Up to `count` further rows; fewer only at the end.
  QList<HistoryRow> next(qsizetype count);
  bool atEnd() const { return position_ < 0; }

 private:
  bool passes(const PlayEvent& play, const TrackPtr& track);
  QString dayKeyOf(qint64 endMs);

  QList<PlayEvent> plays_;
  HistoryFilter filter_;
  TrackLookup trackFor_;
  std::optional<FuzzyQuery> query_;
  QHash<QString, bool> matched_;  // by track id: a heavy listener's plays repeat songs
  // The local day the filter keeps, as [from, to) in ms; an empty span keeps nothing.
  std::optional<std::pair<qint64, qint64>> daySpan_;
  // The local day of the last row handed out, to find the day of the next one cheaply.
  qint64 dayFrom_ = 0;
  qint64 dayTo_ = 0;
  QString dayKey_;
  QString lastDay_;
  QHash<QString, int> keysSeen_;
  qsizetype position_ = -1;  // the next play to look at; -1 at the end
};

}  // namespace pylo
