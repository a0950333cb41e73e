#include "ui/stats/achievements_grid_state.h"

namespace pylo {

using namespace Qt::StringLiterals;

int AchievementsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant AchievementsModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
  const Milestone& tile = tiles_.at(index.row());
  const MilestoneKind kind = tile.kind;
  switch (role) {
    case KindRole: return milestoneName(kind);
    case Qt::DisplayRole:
    case TitleRole: return achievementTitle(kind);
    case BlurbRole: return achievementBlurb(kind);
    case GlyphRole: return achievementGlyph(kind);
    case UnlockedRole: return tile.unlocked();
    case PercentRole: return achievementPercent(tile);
    case SpokenRole: return achievementTitle(kind) + u", "_s + achievementBlurb(kind);
    case ShareTextRole: return achievementShareText(kind);
    default: return {};
  }
}

QHash<int, QByteArray> AchievementsModel::roleNames() const {
  return {{KindRole, "kind"},         {TitleRole, "title"},       {BlurbRole, "blurb"},
          {GlyphRole, "glyph"},       {UnlockedRole, "unlocked"}, {PercentRole, "percent"},
          {SpokenRole, "spoken"},     {ShareTextRole, "shareText"}};
}

void AchievementsModel::setTiles(QList<Milestone> tiles) {
  const int before = count();
  QStringList nextKeys;
  nextKeys.reserve(tiles.size());
  for (const Milestone& tile : tiles) nextKeys.append(milestoneName(tile.kind));
  moveTo(tiles_, std::move(tiles), keys_, std::move(nextKeys), false);
  if (count() != before) emit countChanged();
}

void AchievementsModel::retell() {
  if (!tiles_.isEmpty()) emit dataChanged(index(0), index(count() - 1));
}

AchievementsGridState::AchievementsGridState(std::function<QList<Milestone>()> milestones, QObject* parent)
    : QObject(parent), milestones_(std::move(milestones)) {
  refresh();
}

bool AchievementsGridState::shareable(int row) const {
  return row >= 0 && row < tiles_.count() && tiles_.tiles().at(row).unlocked();
}

void AchievementsGridState::refresh() {
  tiles_.setTiles(orderedAchievements(milestones_ ? milestones_() : QList<Milestone>()));
  const QString heading = achievementsHeading(tiles_.tiles());
  if (heading == heading_) return;
  heading_ = heading;
  emit headingChanged();
}

void AchievementsGridState::catalogueReplaced() {
  tiles_.retell();
  heading_ = achievementsHeading(tiles_.tiles());
  emit headingChanged();
}

}  // namespace pylo
