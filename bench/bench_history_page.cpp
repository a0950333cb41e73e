// The history page of a heavy listener: five years of 100 plays a day. The log keeps the last
// 5000 plays and a bucket for every day; the page's first screenful is built and read with no
// filter, with a search, and for one day. The same opening over every play of the five years
// shows the first page does not grow with the length of the history.
#include <benchmark/benchmark.h>

#include "ui/history/history_screen_state.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

constexpr int kYears = 5;
constexpr int kPlaysPerDay = 100;
constexpr int kSongs = 3000;

struct HeavyListener {
  explicit HeavyListener(bool everyPlay) {
    for (int i = 0; i < kSongs; ++i) {
      Track track;
      track.id = u"local|%1"_s.arg(i);
      track.sourceId = u"local"_s;
      track.title = u"Song %1"_s.arg(i);
      track.artist = u"Artist %1"_s.arg(i % 200);
      track.album = u"Album %1"_s.arg(i % 400);
      library.insert(track.id, makeTrack(track));
    }
    const QDate first = today.addYears(-kYears);
    const int days = int(first.daysTo(today)) + 1;
    QList<PlayEvent> plays;
    plays.reserve(qsizetype(days) * kPlaysPerDay);
    for (int day = 0; day < days; ++day) {
      const QDate date = first.addDays(day);
      const qint64 start = date.startOfDay().toMSecsSinceEpoch() + 8 * 3600000LL;
      DayListening bucket;
      for (int n = 0; n < kPlaysPerDay; ++n) {
        const QString id = u"local|%1"_s.arg((day * 37 + n * 11) % kSongs);
        plays.append({id, start + n * 200000LL, 190000});
        bucket.partMs[2] += 190000;
        const qint64* heard = bucket.trackMs.find(id);
        bucket.trackMs.set(id, (heard ? *heard : 0) + 190000);
      }
      log.days.set(listen_days::dayKey(date), std::move(bucket));
    }
    log.playsTrimmed = !everyPlay;
    log.plays = everyPlay ? plays : plays.mid(plays.size() - kHistoryPlaysKept);
  }

  HistoryInputs inputs() {
    HistoryInputs in;
    in.log = [this]() -> const ListenLogData& { return log; };
    in.trackFor = [this](const QString& id) { return library.value(id); };
    in.today = [this] { return today; };
    in.locale = [] { return UiLocale{u"en"_s, {}, {}}; };
    return in;
  }

  QDate today{2026, 12, 16};
  ListenLogData log;
  QHash<QString, TrackPtr> library;
};

// The page opened and its first screenful of rows read, as the list draws them.
void openAndRead(HeavyListener& listener, std::optional<QString> day, const QString& query,
                 benchmark::State& state) {
  for (auto _ : state) {
    HistoryScreenState page(listener.inputs(), day);
    if (!query.isEmpty()) page.setQuery(query);
    HistoryListModel& rows = *page.rows();
    const int shown = std::min(rows.count(), 20);
    for (int row = 0; row < shown; ++row)
      for (int role : {HistoryListModel::HeadingRole, HistoryListModel::TitleRole, HistoryListModel::SubtitleRole,
                       HistoryListModel::TimeRole})
        benchmark::DoNotOptimize(rows.data(rows.index(row), role));
    benchmark::DoNotOptimize(page.footer());
    if (rows.count() == 0) state.SkipWithError("the page listed nothing");
  }
}

void BM_HistoryFirstPage(benchmark::State& state) {
  HeavyListener listener(false);
  openAndRead(listener, std::nullopt, {}, state);
}
BENCHMARK(BM_HistoryFirstPage)->Unit(benchmark::kMicrosecond);

void BM_HistoryFirstPageEveryPlay(benchmark::State& state) {
  HeavyListener listener(true);
  openAndRead(listener, std::nullopt, {}, state);
}
BENCHMARK(BM_HistoryFirstPageEveryPlay)->Unit(benchmark::kMicrosecond);

// A search that a few songs match: the walk runs over every kept play.
void BM_HistoryFirstPageSearch(benchmark::State& state) {
  HeavyListener listener(false);
  openAndRead(listener, std::nullopt, u"song 17"_s, state);
}
BENCHMARK(BM_HistoryFirstPageSearch)->Unit(benchmark::kMicrosecond);

// The oldest day the kept plays reach, opened from the week sheet.
void BM_HistoryFirstPageOneDay(benchmark::State& state) {
  HeavyListener listener(false);
  const QString day = listen_days::dayKeyOfMs(listener.log.plays.first().endMs);
  openAndRead(listener, day, {}, state);
}
BENCHMARK(BM_HistoryFirstPageOneDay)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pylo
