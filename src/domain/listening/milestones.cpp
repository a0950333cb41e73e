#include "domain/listening/milestones.h"

#include <QSet>
#include <algorithm>

#include "domain/listening/listen_queries.h"
#include "l10n/messages.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

struct KindRow {
  MilestoneKind kind;
  const char* name;
  qint64 goal;
  QString (L::*title)() const;
  QString (L::*blurb)() const;
};

const std::array<KindRow, kMilestoneKinds> kRows{{
    {MilestoneKind::firstHour, "firstHour", 1, &L::mlFirstHour, &L::mlFirstHourSub},
    {MilestoneKind::tenHours, "tenHours", 10, &L::mlTenDeep, &L::mlTenDeepSub},
    {MilestoneKind::hundredHours, "hundredHours", 100, &L::mlCenturyClub, &L::mlCenturyClubSub},
    {MilestoneKind::fiveHundredHours, "fiveHundredHours", 500, &L::mlLegend, &L::mlLegendSub},
    {MilestoneKind::hundredSpins, "hundredSpins", 100, &L::mlHundredSpins, &L::mlHundredSpinsSub},
    {MilestoneKind::thousandSpins, "thousandSpins", 1000, &L::mlThousandSpins, &L::mlThousandSpinsSub},
    {MilestoneKind::hundredSongs, "hundredSongs", 100, &L::mlHundredSongs, &L::mlHundredSongsSub},
    {MilestoneKind::onRepeat, "onRepeat", 100, &L::mlOnRepeat, &L::mlOnRepeatSub},
    {MilestoneKind::weekStreak, "weekStreak", 7, &L::mlOnARoll, &L::mlOnARollSub},
    {MilestoneKind::monthStreak, "monthStreak", 30, &L::mlUnbroken, &L::mlUnbrokenSub},
    {MilestoneKind::marathon, "marathon", 2, &L::mlMarathon, &L::mlMarathonSub},
    {MilestoneKind::nightOwl, "nightOwl", 25, &L::mlNightOwl, &L::mlNightOwlSub},
    {MilestoneKind::earlyBird, "earlyBird", 25, &L::mlEarlyBird, &L::mlEarlyBirdSub},
    {MilestoneKind::explorer, "explorer", 50, &L::mlExplorer, &L::mlExplorerSub},
    {MilestoneKind::curator, "curator", 10, &L::mlCurator, &L::mlCuratorSub},
    {MilestoneKind::wholeAlbum, "wholeAlbum", 1, &L::mlFrontToBack, &L::mlFrontToBackSub},
}};

const KindRow& rowOf(MilestoneKind kind) { return kRows[size_t(kind)]; }

double hoursOf(qint64 ms) { return double(ms) / 3600000.0; }

double valueOf(MilestoneKind kind, const MilestoneFacts& facts) {
  switch (kind) {
    case MilestoneKind::firstHour:
    case MilestoneKind::tenHours:
    case MilestoneKind::hundredHours:
    case MilestoneKind::fiveHundredHours: return hoursOf(facts.totalMs);
    case MilestoneKind::hundredSpins:
    case MilestoneKind::thousandSpins: return double(facts.plays);
    case MilestoneKind::hundredSongs: return double(facts.distinctTracks);
    case MilestoneKind::onRepeat: return double(facts.topPlays);
    case MilestoneKind::weekStreak:
    case MilestoneKind::monthStreak: return double(facts.longestStreak);
    case MilestoneKind::marathon: return hoursOf(facts.longestSessionMs);
    case MilestoneKind::nightOwl: return hoursOf(facts.nightMs);
    case MilestoneKind::earlyBird: return hoursOf(facts.morningMs);
    case MilestoneKind::explorer: return double(facts.artists);
    case MilestoneKind::curator: return double(facts.playlists);
    case MilestoneKind::wholeAlbum: break;
  }
  return double(facts.wholeAlbums);
}

const L& english() {
  static const L catalogue(l10n::Language::en);
  return catalogue;
}

}  // namespace

QString milestoneName(MilestoneKind kind) { return QString::fromLatin1(rowOf(kind).name); }

qint64 milestoneGoal(MilestoneKind kind) { return rowOf(kind).goal; }

double Milestone::progress() const {
  if (goal < 1) return 1.0;
  return std::clamp(value / double(goal), 0.0, 1.0);
}

QList<Milestone> computeMilestones(const MilestoneFacts& facts) {
  QList<Milestone> milestones;
  milestones.reserve(kMilestoneKinds);
  for (const KindRow& row : kRows) {
    milestones.append(Milestone{row.kind, milestoneTitleIn(english(), row.kind), valueOf(row.kind, facts), row.goal});
  }
  return milestones;
}

int wholeAlbumsHeard(const QList<AlbumPlay>& plays, const AlbumSizes& sizes) {
  std::optional<QString> current;
  int expected = 0;
  QSet<QString> completed;
  for (const AlbumPlay& play : plays) {
    const auto size = sizes.constFind(play.album);
    if (play.album.isEmpty() || !play.trackNumber || size == sizes.cend()) {
      current.reset();
      continue;
    }
    if (current == play.album && *play.trackNumber == expected) {
      if (++expected > *size) {
        completed.insert(play.album);
        current.reset();
      }
    } else if (*play.trackNumber == 1) {
      current = play.album;
      expected = 2;
      if (*size <= 1) {
        completed.insert(play.album);
        current.reset();
      }
    } else {
      current.reset();
    }
  }
  return int(completed.size());
}

MilestoneFacts milestoneFactsFrom(const ListenLogData& log, const OrderedMap<qint64>& playCounts,
                                  const MilestoneSources& sources) {
  MilestoneFacts facts;
  QSet<QString> heard;
  for (const QString& key : log.days.keys()) {
    const DayListening& day = log.days.at(key);
    facts.totalMs += day.totalMs();
    facts.nightMs += day.partMs[0] + day.partMs[5];
    facts.morningMs += day.partMs[1] + day.partMs[2];
    for (const QString& id : day.trackMs.keys()) heard.insert(id);
  }
  for (const QString& id : playCounts.keys()) {
    heard.insert(id);
    const qint64 count = playCounts.at(id);
    facts.plays += count;
    facts.topPlays = std::max(facts.topPlays, count);
  }
  facts.distinctTracks = heard.size();
  for (const ListenSession& session : log.sessions) {
    facts.longestSessionMs = std::max(facts.longestSessionMs, session.endMs - session.startMs);
  }
  if (sources.artistOf) {
    QSet<QString> artists;
    for (const QString& id : std::as_const(heard)) {
      const QString artist = sources.artistOf(id);
      if (!artist.isEmpty()) artists.insert(artist);
    }
    facts.artists = artists.size();
  }
  facts.longestStreak = listen_queries::longestStreak(log);
  if (sources.albumOf) {
    QList<AlbumPlay> albumPlays;
    for (const PlayEvent& play : log.plays) {
      if (std::optional<AlbumPlay> known = sources.albumOf(play.trackId)) albumPlays.append(std::move(*known));
    }
    facts.wholeAlbums = wholeAlbumsHeard(albumPlays, sources.albumSizes);
  }
  facts.playlists = sources.playlists;
  return facts;
}

QString milestoneTitleIn(const L& catalogue, MilestoneKind kind) { return (catalogue.*rowOf(kind).title)(); }

QString milestoneBlurbIn(const L& catalogue, MilestoneKind kind) { return (catalogue.*rowOf(kind).blurb)(); }

}  // namespace pylo
