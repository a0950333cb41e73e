#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "state/nav/nav_entry.h"

namespace pylo {

class L;
struct ListenLogData;

// What the More screen's lines are made of, read from the controllers at each rebuild.
struct MoreFacts {
  bool libraryBusy = false;  // a load or a scan runs
  qsizetype localSongs = 0;
  qsizetype cloudSongs = 0;  // the signed-in user's cloud songs; none in this build
  bool eqEnabled = false;
  QString eqPreset;  // the preset in force, as its label
  std::optional<int> sleepRemainSec;
  std::optional<int> sleepTracksLeft;
  qsizetype shows = 0;
  qint64 weekMs = 0;
  QString version;  // the running version's name; empty until read
};

// What a row does when tapped: open a page of the shell, or the site's feedback page.
enum class MoreRowKind { place, feedback };

// One row of the More screen. `id` is the screen's name ("stats", "about") or "feedback".
struct MoreRow {
  MoreRowKind kind = MoreRowKind::place;
  QString id;
  QString icon;  // a bundled glyph
  QString label;
  std::optional<QString> line;
  bool versionLine = false;  // the line is the running version (a blank line until known)
  bool dividerBefore = false;
};

// "Counting your music…" while the first songs are still being found, else the songs here
// (and in the cloud, for a signed-in user).
QString moreSongLine(const L& l, const MoreFacts& facts);
// A place's status line; none for a place without one.
std::optional<QString> morePlaceLine(const L& l, AppScreen screen, const MoreFacts& facts);
// "Pausing in m:ss", "After n tracks" or "Off".
QString sleepStatusLine(const L& l, std::optional<int> remainSec, std::optional<int> tracksLeft);
// "This week · 3 hr 20 min", or "Your time in music" below 1 ms.
QString weekListenedLine(const L& l, qint64 weekMs);
// The listening of the days from the week's first day (by `firstWeekday`, 1 = Monday) up to
// and including today.
qint64 weekListenedMs(const ListenLogData& log, const QDateTime& now, int firstWeekday);

// The rows in their order: the places whose pages this build has (never the streaming
// service's), then feedback, legal and about. `built` tells whether a screen has its page.
QList<MoreRow> moreRows(const L& l, const MoreFacts& facts, const std::function<bool(AppScreen)>& built);

}  // namespace pylo
