#pragma once

#include <QList>
#include <QString>

#include "domain/listening/milestones.h"

namespace pylo {

// The achievements grid's rules over the listening milestones: which card goes where, how far
// each has come, and the words and picture of each kind.

// The progress bar's accent share in whole hundredths (halves away from zero), 0..100.
int achievementPercent(const Milestone& milestone);
// Locked cards first, then unlocked ones; each group by progress, highest first, keeping the
// milestones' order among equals.
QList<Milestone> orderedAchievements(QList<Milestone> milestones);

// "{n} of {total} unlocked · closest first".
QString achievementsHeading(const QList<Milestone>& milestones);
// The kind's picture among the kit's glyphs; an outlined star for a kind without one.
QString achievementGlyph(MilestoneKind kind);
// The active catalogue's title and description of a kind.
QString achievementTitle(MilestoneKind kind);
QString achievementBlurb(MilestoneKind kind);
// What a shared milestone card says beside its picture: "First hour — Pylo".
QString achievementShareText(MilestoneKind kind);
// The stem of a shared milestone picture's file name.
inline constexpr char16_t kMilestoneShareStem[] = u"pylo_milestone";

}  // namespace pylo
