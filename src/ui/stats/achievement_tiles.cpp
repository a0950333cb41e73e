#include "ui/stats/achievement_tiles.h"

#include <algorithm>
#include <cmath>

#include "l10n/messages.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

// In the kinds' order.
constexpr const char16_t* kGlyphs[] = {
    u"ml_hourglass", u"ml_headphones", u"ml_ribbon", u"ml_medal",    u"ml_play_circle", u"ml_disc",
    u"ml_library",   u"repeat_one",    u"ml_flame",  u"ml_hot_flame", u"ml_timer",      u"night",
    u"ml_twilight",  u"ml_compass",    u"queue_music", u"ml_book",
};
static_assert(std::size(kGlyphs) == kMilestoneKinds);

}  // namespace

int achievementPercent(const Milestone& milestone) {
  return std::clamp(int(std::lround(milestone.progress() * 100)), 0, 100);
}

QList<Milestone> orderedAchievements(QList<Milestone> milestones) {
  std::stable_sort(milestones.begin(), milestones.end(), [](const Milestone& a, const Milestone& b) {
    if (a.unlocked() != b.unlocked()) return !a.unlocked();
    return a.progress() > b.progress();
  });
  return milestones;
}

QString achievementsHeading(const QList<Milestone>& milestones) {
  const auto unlocked =
      std::count_if(milestones.cbegin(), milestones.cend(), [](const Milestone& m) { return m.unlocked(); });
  return L::of().stUnlockedClosest(unlocked, milestones.size());
}

QString achievementGlyph(MilestoneKind kind) {
  const auto index = size_t(kind);
  return u"glyphs/"_s + QString::fromUtf16(index < std::size(kGlyphs) ? kGlyphs[index] : u"star_outline") + u".svg"_s;
}

QString achievementTitle(MilestoneKind kind) { return milestoneTitleIn(L::of(), kind); }

QString achievementBlurb(MilestoneKind kind) { return milestoneBlurbIn(L::of(), kind); }

QString achievementShareText(MilestoneKind kind) { return achievementTitle(kind) + u" — Pylo"_s; }

}  // namespace pylo
