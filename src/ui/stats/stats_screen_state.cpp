#include "ui/stats/stats_screen_state.h"

#include <QVariantMap>
#include <algorithm>
#include <chrono>
#include <tuple>

#include "core/theme/pylo_type.h"
#include "l10n/messages.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

constexpr int kPickableDays = 1825;
constexpr int kLargeTextLines = 2;

QVariantMap tileValue(const StatsTile& tile) {
  return {{u"label"_s, tile.label}, {u"value"_s, tile.value},   {u"sub"_s, tile.sub},
          {u"extra"_s, tile.extra}, {u"flame"_s, tile.flame}, {u"tappable"_s, tile.tap != StatsTile::Tap::none}};
}

QVariantList rowValues(const QList<RankRow>& rows) {
  QVariantList out;
  for (const RankRow& row : rows) {
    const auto [filled, rest] = barShares(row.value, row.maximum);
    out.append(QVariantMap{{u"title"_s, row.title},
                           {u"sub"_s, row.sub},
                           {u"valueText"_s, row.valueText},
                           {u"muted"_s, row.muted},
                           {u"filled"_s, filled},
                           {u"rest"_s, rest},
                           {u"tap"_s, row.tap == RankRow::Tap::details ? u"details"_s
                                      : row.tap == RankRow::Tap::album ? u"album"_s
                                                                        : QString()},
                           {u"trackId"_s, row.trackId},
                           {u"album"_s, row.album},
                           {u"albumArtist"_s, row.albumArtist}});
  }
  return out;
}

std::optional<QDate> readDay(const QString& text) {
  const QDate day = QDate::fromString(text, Qt::ISODate);
  if (!day.isValid()) return std::nullopt;
  return day;
}

}  // namespace

StatsScreenState::StatsScreenState(StatsScreenInputs inputs, QObject* parent)
    : QObject(parent), inputs_(std::move(inputs)), heat_(new HeatMapModel(this)), strip_(new HeatMapModel(this)) {
  connect(strip_, &HeatMapModel::weekTapped, this,
          [this](const QDate& weekStart) { emit weekOpened(weekStart.toString(Qt::ISODate)); });
  refresh();
}

QDate StatsScreenState::today() const { return inputs_.today ? inputs_.today() : QDate::currentDate(); }

UiLocale StatsScreenState::locale() const { return inputs_.locale ? inputs_.locale() : UiLocale{u"en"_s, {}, {}}; }

HeatWords StatsScreenState::heatWords() const { return {&L::of(), locale()}; }

const StatsWords& StatsScreenState::wordsFor(const UiLocale& locale) {
  const QString name = stats_page::localeName(locale);
  if (!words_ || wordsLocale_ != name) {
    words_ = stats_page::wordsFor(L::of(), locale);
    wordsLocale_ = name;
  }
  return *words_;
}

void StatsScreenState::refresh() {
  const auto before = std::tuple(period_, pills_, periodTitle_, sections_, tiles_, sources_, skipped_, sessions_,
                                 topSongs_, topAlbums_, genres_, heatLines_, historyLine_, stats_.chart,
                                 stats_.chartLabels, stats_.listenedMs, stats_.filtered, stats_.topArtist,
                                 sourcesWithData(stats_));
  const L& texts = L::of();
  const UiLocale ui = locale();
  const QDate day = today();
  const int firstWeekday = firstWeekdayOf(ui);
  const PeriodRange range = stats_page::rangeOf(period_, custom_, day, firstWeekday);
  StatsQuery query;
  query.start = range.start;
  query.end = range.end;
  query.previous = previousRange(period_, range.start, range.end);
  QStringList chosen = inputs_.chosenSources ? inputs_.chosenSources() : QStringList{stats_sources::kPylo};
  query.sources = stats_sources::queryText(chosen);
  query.locale = stats_page::localeName(ui);
  query.words = wordsFor(ui);
  query_ = query;
  stats_ = inputs_.statsFor ? inputs_.statsFor(query_) : ListeningStats{};

  const QString custom = stats_page::customLabel(texts, ui, period_, custom_);
  pills_ = stats_page::pillLabels(texts, custom);
  periodTitle_ = stats_page::periodTitle(texts, ui, period_, range, custom);
  sections_.clear();
  for (const stats_page::Section section :
       stats_page::sectionsFor(stats_, period_, activeWithData(stats_, chosen)))
    sections_ << stats_page::nameOf(section);

  const StatsTileWords words{&texts, ScreenFormatWords::of(texts)};
  const QString todayKey = listen_days::dayKey(day);
  tiles_.clear();
  for (const StatsTile& tile : statsTiles(words, stats_, inputs_.hasBucket && inputs_.hasBucket(todayKey)))
    tiles_.append(tileValue(tile));
  sources_.clear();
  for (const SourceRow& row : sourceRows(words, stats_, chosen)) {
    const auto [filled, rest] = barShares(row.percent, 100);
    sources_.append(QVariantMap{{u"key"_s, row.key}, {u"name"_s, row.name}, {u"text"_s, row.text},
                                {u"filled"_s, filled}, {u"rest"_s, rest}});
  }
  skipped_ = rowValues(skippedRows(words, stats_));
  topSongs_ = rowValues(topSongRows(words, stats_));
  topAlbums_ = rowValues(topAlbumRows(words, stats_));
  genres_ = rowValues(genreRows(words, stats_));
  sessions_.clear();
  for (const ListenSession& session : stats_.recentSessions)
    sessions_.append(QVariantMap{
        {u"start"_s, stats_page::sessionStart(texts, ui, QDateTime::fromMSecsSinceEpoch(session.startMs), day)},
        {u"length"_s, words.time(session.endMs - session.startMs)}});
  historyLine_ = stats_page::historyLine(texts, inputs_.playCount ? inputs_.playCount() : 0);

  const HeatWords heatTexts = heatWords();
  const stats_page::HeatSection section = stats_page::heatSection(texts, heatTexts, stats_, period_, day, firstWeekday);
  heatLines_ = section.lines;
  heat_->setWords(heatTexts);
  heat_->setInput(section.input);
  HeatInput strip;
  strip.kind = HeatInput::Kind::strip;
  strip.today = day;
  strip.firstWeekday = 1;
  if (stats_.listenedMs > 0 && inputs_.logDays) strip.days = inputs_.logDays();
  strip_->setWords(heatTexts);
  strip_->setInput(strip);
  const auto after = std::tuple(period_, pills_, periodTitle_, sections_, tiles_, sources_, skipped_, sessions_,
                                topSongs_, topAlbums_, genres_, heatLines_, historyLine_, stats_.chart,
                                stats_.chartLabels, stats_.listenedMs, stats_.filtered, stats_.topArtist,
                                sourcesWithData(stats_));
  if (after != before) emit changed();
}

QString StatsScreenState::emptyAction() const {
  return emptyChoosesFolders() ? L::of().libChooseFolders() : L::of().cmnPlaySomething();
}

bool StatsScreenState::emptyChoosesFolders() const { return !(inputs_.librarySongs && inputs_.librarySongs()); }

QString StatsScreenState::customStart() const { return custom_ ? custom_->start.toString(Qt::ISODate) : QString(); }

QString StatsScreenState::customEnd() const { return custom_ ? custom_->end.toString(Qt::ISODate) : QString(); }

void StatsScreenState::choose(int period) {
  if (period < 0 || period > int(StatsPeriod::all) || period == int(period_)) return;
  period_ = StatsPeriod(period);
  refresh();
}

bool StatsScreenState::pickCustom(const QString& start, const QString& end) {
  const std::optional<QDate> from = readDay(start);
  const std::optional<QDate> to = readDay(end);
  const QDate day = today();
  if (!from || !to || *from > *to || *to > day || from->daysTo(day) > kPickableDays) return false;
  custom_ = DayRange{*from, *to};
  period_ = StatsPeriod::custom;
  refresh();
  return true;
}

QString StatsScreenState::earliestPick() const { return today().addDays(-kPickableDays).toString(Qt::ISODate); }

QString StatsScreenState::todayText() const { return today().toString(Qt::ISODate); }

void StatsScreenState::setShown(bool shown) {
  if (inputs_.shown) inputs_.shown(shown);
  if (shown) refresh();
}

int StatsScreenState::tileColumns(double width, double textScale) const {
  const PyloTextContext context{textScale};
  if (PyloType::titleLines(context) >= kLargeTextLines) return 1;
  const PyloTextStyle label = PyloType::eyebrow();
  const PyloTextStyle value = PyloTextStyle{PyloType::brand(), 20.0, 700};
  const PyloTextStyle sub = PyloTextStyle{std::nullopt, 11.0, std::nullopt};
  QList<std::array<double, 3>> widest;
  for (const QVariant& tile : tiles_) {
    const QVariantMap map = tile.toMap();
    const QString subText = map.value(u"sub"_s).toString();
    widest.append({PyloType::widestWord(context, map.value(u"label"_s).toString(), label),
                   PyloType::widestWord(context, map.value(u"value"_s).toString(), value),
                   subText.isEmpty() ? 0.0 : PyloType::widestWord(context, subText, sub)});
  }
  return pylo::tileColumns(width, false, [&](int columns) {
    const double room = tileRoom(width, columns);
    return std::all_of(widest.cbegin(), widest.cend(), [room](const std::array<double, 3>& words) {
      return std::all_of(words.cbegin(), words.cend(), [room](double w) { return w <= room; });
    });
  });
}

double StatsScreenState::tileMinHeight(double width, int columns) const {
  return pylo::tileMinHeight(width, std::max(1, columns));
}

QVariantList StatsScreenState::weekDays(const QString& weekText) const {
  const QDate weekStart = QDate::fromString(weekText, Qt::ISODate);
  if (!weekStart.isValid()) return {};
  QVariantList out;
  const DayTotals days = inputs_.logDays ? inputs_.logDays() : DayTotals{};
  for (const stats_page::WeekDay& day : stats_page::weekDays(heatWords(), weekStart, days, today()))
    out.append(QVariantMap{{u"key"_s, listen_days::dayKey(day.day)},
                           {u"label"_s, day.label},
                           {u"detail"_s, day.detail},
                           {u"enabled"_s, day.enabled}});
  return out;
}

QString StatsScreenState::weekTitle(const QString& weekText) const {
  const QDate weekStart = QDate::fromString(weekText, Qt::ISODate);
  if (!weekStart.isValid()) return {};
  return L::of().stWeekOf(heatWords().dayMonth(weekStart));
}

void StatsScreenState::runEmptyAction() const {
  const std::function<void()>& go = emptyChoosesFolders() ? inputs_.openFolders : inputs_.playSomething;
  if (go) go();
}

void StatsScreenState::tagASong() const {
  const QString top = stats_.topTracks.isEmpty() ? QString() : stats_.topTracks.first().trackId.value_or(QString());
  if (!top.isEmpty() && inputs_.trackKnown && inputs_.trackKnown(top) && inputs_.editTags) {
    inputs_.editTags(top);
    return;
  }
  if (inputs_.browseSongs) inputs_.browseSongs();
}

bool StatsScreenState::songOpens(const QString& trackId) const {
  if (inputs_.trackKnown && inputs_.trackKnown(trackId)) return true;
  if (inputs_.toast) inputs_.toast(L::of().toastNotInLibrary());
  return false;
}

}  // namespace pylo
