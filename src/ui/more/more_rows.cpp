#include "ui/more/more_rows.h"

#include <chrono>

#include "core/text/dates.h"
#include "core/text/formatting.h"
#include "domain/listening/listen_records.h"
#include "l10n/messages.h"
#include "ui/shell/more_places.h"

namespace pylo {
namespace {

// The bundled glyph of each place, in the outlined style the More screen draws.
QString glyphOf(AppScreen screen) {
  switch (screen) {
    case AppScreen::stats: return QStringLiteral("glyphs/insights.svg");
    case AppScreen::settings: return QStringLiteral("glyphs/desktop/settings.svg");
    case AppScreen::eq: return QStringLiteral("glyphs/menu_tune.svg");
    case AppScreen::folders: return QStringLiteral("glyphs/folder.svg");
    case AppScreen::sleep: return QStringLiteral("glyphs/night.svg");
    case AppScreen::podcasts: return QStringLiteral("glyphs/desktop/podcasts.svg");
    case AppScreen::radio: return QStringLiteral("glyphs/desktop/radio.svg");
    case AppScreen::dj: return QStringLiteral("glyphs/ml_disc.svg");
    case AppScreen::beats: return QStringLiteral("glyphs/desktop/beats.svg");
    default: return QStringLiteral("glyphs/more.svg");
  }
}

}  // namespace

QString moreSongLine(const L& l, const MoreFacts& facts) {
  if (facts.libraryBusy && facts.localSongs == 0) return l.smCountingMusic();
  if (facts.cloudSongs == 0) return l.icuSongsOnDevice(facts.localSongs);
  return l.moreHereCloudComputer(facts.localSongs, facts.cloudSongs);
}

QString sleepStatusLine(const L& l, std::optional<int> remainSec, std::optional<int> tracksLeft) {
  if (remainSec) return l.icuPausingIn(fmtSeconds(*remainSec));
  if (tracksLeft) return l.icuAfterTracks(*tracksLeft);
  return l.pcOff();
}

QString weekListenedLine(const L& l, qint64 weekMs) {
  if (weekMs < 1) return l.smYourTimeInMusic();
  return l.lbThisWeek() + QStringLiteral(" · ") + fmtTotalTime(std::chrono::milliseconds(weekMs));
}

qint64 weekListenedMs(const ListenLogData& log, const QDateTime& now, int firstWeekday) {
  qint64 total = 0;
  for (QDate day = weekStartFrom(now, firstWeekday).date(); day.startOfDay() <= now; day = day.addDays(1))
    if (const DayListening* bucket = log.days.find(listen_days::dayKey(day))) total += bucket->totalMs();
  return total;
}

std::optional<QString> morePlaceLine(const L& l, AppScreen screen, const MoreFacts& facts) {
  switch (screen) {
    case AppScreen::stats: return weekListenedLine(l, facts.weekMs);
    case AppScreen::eq: return facts.eqEnabled ? facts.eqPreset : l.pcOff();
    case AppScreen::folders: return l.cmnChooseWhatScanned();
    case AppScreen::sleep: return sleepStatusLine(l, facts.sleepRemainSec, facts.sleepTracksLeft);
    case AppScreen::podcasts: return facts.shows > 0 ? l.countShows(facts.shows) : l.smFollowShow();
    case AppScreen::radio: return l.cmnLiveStations();
    case AppScreen::dj: return l.smTwoDecks();
    case AppScreen::beats: return l.cmnDrumPads();
    case AppScreen::games: return l.gmGamesLine();
    default: return std::nullopt;
  }
}

QList<MoreRow> moreRows(const L& l, const MoreFacts& facts, const std::function<bool(AppScreen)>& built) {
  QList<MoreRow> rows;
  for (const MorePlace& place : MorePlace::all()) {
    if (place.screen == AppScreen::spotify || !built(place.screen)) continue;
    rows.append({MoreRowKind::place, nameOf(place.screen), glyphOf(place.screen),
                 MorePlace::label(place.screen).value_or(QString()), morePlaceLine(l, place.screen, facts)});
  }
  MoreRow feedback{MoreRowKind::feedback, QStringLiteral("feedback"), QStringLiteral("glyphs/chat.svg"),
                   l.menuSendFeedback(), l.menuSendFeedbackSub()};
  feedback.dividerBefore = true;
  rows.append(feedback);
  if (built(AppScreen::legal))
    rows.append({MoreRowKind::place, nameOf(AppScreen::legal), QStringLiteral("glyphs/ml_book.svg"), l.legalTitle(),
                 l.menuLegalSub()});
  if (built(AppScreen::about)) {
    MoreRow about{MoreRowKind::place, nameOf(AppScreen::about), QStringLiteral("glyphs/menu_info.svg"), l.menuAbout(),
                  facts.version.isEmpty() ? std::nullopt : std::optional(l.menuAboutSub(facts.version))};
    about.versionLine = true;
    rows.append(about);
  }
  return rows;
}

}  // namespace pylo
