#pragma once

#include <QDate>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

#include "core/text/dates.h"
#include "domain/listening/listening_stats.h"
#include "ui/stats/heat_map_model.h"
#include "ui/stats/stats_page.h"
#include "ui/stats/stats_tiles.h"

namespace pylo {

// What the statistics page reads around it; filled by `StatsView` from the container, by
// tests with values of their own.
struct StatsScreenInputs {
  std::function<QDate()> today;
  std::function<UiLocale()> locale;
  std::function<QStringList()> chosenSources;  // the settings' statistics sources
  std::function<ListeningStats(const StatsQuery&)> statsFor;
  std::function<DayTotals()> logDays;      // the whole log's day totals (the rolling strip)
  std::function<int()> playCount;          // play events in the log
  std::function<bool(const QString& dayKey)> hasBucket;
  std::function<bool()> librarySongs;      // the library has songs (the empty state's action)
  std::function<void(bool)> shown;         // tells the counter whether the page is shown
  std::function<bool(const QString& trackId)> trackKnown;
  std::function<void(const QString& message)> toast;
  // Where the empty state's and the genres' buttons lead: the library's songs shuffled, the
  // music folders page, the tag editor of a song, the library's songs tab.
  std::function<void()> playSomething;
  std::function<void()> openFolders;
  std::function<void(const QString& trackId)> editTags;
  std::function<void()> browseSongs;
};

// The statistics page: the chosen period and custom range, the query it hands to the counter
// and everything the page shows of the result, rebuilt by `refresh` (the counter's or the
// settings' change, a period, a language); `changed` fires only when something shown moved.
class StatsScreenState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by StatsView")
  Q_PROPERTY(int period READ period NOTIFY changed)
  Q_PROPERTY(QStringList pills READ pills NOTIFY changed)
  Q_PROPERTY(QString periodTitle READ periodTitle NOTIFY changed)
  Q_PROPERTY(bool hasListening READ hasListening NOTIFY changed)
  Q_PROPERTY(bool showFilter READ showFilter NOTIFY changed)
  Q_PROPERTY(bool filtered READ filtered NOTIFY changed)
  Q_PROPERTY(QStringList sections READ sections NOTIFY changed)
  Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
  Q_PROPERTY(QString topArtist READ topArtist NOTIFY changed)
  Q_PROPERTY(QVariantList sources READ sources NOTIFY changed)
  Q_PROPERTY(QStringList heatLines READ heatLines NOTIFY changed)
  Q_PROPERTY(pylo::HeatMapModel* heat READ heat CONSTANT)
  Q_PROPERTY(pylo::HeatMapModel* strip READ strip CONSTANT)
  Q_PROPERTY(QList<qreal> chartPoints READ chartPoints NOTIFY changed)
  Q_PROPERTY(QStringList chartLabels READ chartLabels NOTIFY changed)
  Q_PROPERTY(QVariantList skipped READ skipped NOTIFY changed)
  Q_PROPERTY(QVariantList sessions READ sessions NOTIFY changed)
  Q_PROPERTY(QVariantList topSongs READ topSongs NOTIFY changed)
  Q_PROPERTY(QVariantList topAlbums READ topAlbums NOTIFY changed)
  Q_PROPERTY(QVariantList genres READ genres NOTIFY changed)
  Q_PROPERTY(QString historyLine READ historyLine NOTIFY changed)
  Q_PROPERTY(QString emptyAction READ emptyAction NOTIFY changed)
  Q_PROPERTY(bool emptyChoosesFolders READ emptyChoosesFolders NOTIFY changed)
  Q_PROPERTY(QString customStart READ customStart NOTIFY changed)
  Q_PROPERTY(QString customEnd READ customEnd NOTIFY changed)
 public:
  explicit StatsScreenState(StatsScreenInputs inputs, QObject* parent = nullptr);

  int period() const { return int(period_); }
  QStringList pills() const { return pills_; }
  QString periodTitle() const { return periodTitle_; }
  bool hasListening() const { return stats_.listenedMs > 0; }
  bool showFilter() const { return sourcesWithData(stats_).size() > 1; }
  bool filtered() const { return stats_.filtered; }
  QStringList sections() const { return sections_; }
  QVariantList tiles() const { return tiles_; }
  QString topArtist() const { return stats_.topArtist.value_or(QString()); }
  QVariantList sources() const { return sources_; }
  QStringList heatLines() const { return heatLines_; }
  HeatMapModel* heat() const { return heat_; }
  HeatMapModel* strip() const { return strip_; }
  QList<qreal> chartPoints() const { return stats_.chart; }
  QStringList chartLabels() const { return stats_.chartLabels; }
  QVariantList skipped() const { return skipped_; }
  QVariantList sessions() const { return sessions_; }
  QVariantList topSongs() const { return topSongs_; }
  QVariantList topAlbums() const { return topAlbums_; }
  QVariantList genres() const { return genres_; }
  QString historyLine() const { return historyLine_; }
  QString emptyAction() const;
  bool emptyChoosesFolders() const;
  // The custom range as "yyyy-MM-dd", empty until one is picked (the range sheet's start).
  QString customStart() const;
  QString customEnd() const;

  const ListeningStats& stats() const { return stats_; }
  const StatsQuery& query() const { return query_; }
  const std::optional<DayRange>& customRange() const { return custom_; }

  // A tap on a pill other than custom.
  Q_INVOKABLE void choose(int period);
  // The range sheet's answer: two dates as "yyyy-MM-dd"; false (nothing changes) when they do
  // not read as a range within the last 1825 days.
  Q_INVOKABLE bool pickCustom(const QString& start, const QString& end);
  // The earliest day the range sheet offers.
  Q_INVOKABLE QString earliestPick() const;
  Q_INVOKABLE QString todayText() const;
  Q_INVOKABLE void setShown(bool shown);
  // Columns and least height of the tiles in a block `width` wide at a text scale.
  Q_INVOKABLE int tileColumns(double width, double textScale) const;
  Q_INVOKABLE double tileMinHeight(double width, int columns) const;
  // The week sheet's days for a week of the rolling strip ("yyyy-MM-dd").
  Q_INVOKABLE QVariantList weekDays(const QString& weekStart) const;
  Q_INVOKABLE QString weekTitle(const QString& weekStart) const;
  // Whether a ranked song can open its details; a song no source knows shows the toast instead.
  Q_INVOKABLE bool songOpens(const QString& trackId) const;
  // The empty state's button: plays something, or opens the music folders without songs.
  Q_INVOKABLE void runEmptyAction() const;
  // "Tag a song": the tag editor of the period's top song; without one, the library's songs.
  Q_INVOKABLE void tagASong() const;

  // Counts again with the current period, locale and sources.
  void refresh();
  void catalogueReplaced() { refresh(); }

 signals:
  void changed();
  // A week column of the rolling strip was tapped ("yyyy-MM-dd").
  void weekOpened(const QString& weekStart);

 private:
  const StatsWords& wordsFor(const UiLocale& locale);
  QDate today() const;
  UiLocale locale() const;
  HeatWords heatWords() const;

  StatsScreenInputs inputs_;
  StatsPeriod period_ = StatsPeriod::week;
  std::optional<DayRange> custom_;
  std::optional<StatsWords> words_;
  QString wordsLocale_;
  StatsQuery query_;
  ListeningStats stats_;
  HeatMapModel* heat_;
  HeatMapModel* strip_;
  QStringList pills_;
  QString periodTitle_;
  QStringList sections_;
  QVariantList tiles_, sources_, skipped_, sessions_, topSongs_, topAlbums_, genres_;
  QStringList heatLines_;
  QString historyLine_;
};

}  // namespace pylo
