#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include "ui/library/keyed_rows.h"
#include "ui/stats/achievement_tiles.h"

namespace pylo {

// The grid's cards in their order, keyed by kind: a card that moves resets the grid, a card
// that only progresses repaints.
class AchievementsModel : public KeyedListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the achievements grid")
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  enum Role {
    KindRole = Qt::UserRole + 1,
    TitleRole,
    BlurbRole,
    GlyphRole,
    UnlockedRole,
    PercentRole,
    SpokenRole,
    ShareTextRole,
  };
  Q_ENUM(Role)

  using KeyedListModel::KeyedListModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  int count() const { return int(tiles_.size()); }
  const QList<Milestone>& tiles() const { return tiles_; }
  void setTiles(QList<Milestone> tiles);
  // The words of every card were replaced.
  void retell();

 signals:
  void countChanged();

 private:
  QList<Milestone> tiles_;
  QStringList keys_;
};

// The achievements section of the statistics page: every milestone as a card, computed anew
// on each refresh; nothing of its own is kept.
class AchievementsGridState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the achievements grid's view")
  Q_PROPERTY(pylo::AchievementsModel* tiles READ tiles CONSTANT)
  Q_PROPERTY(QString heading READ heading NOTIFY headingChanged)
  Q_PROPERTY(QString shareStem READ shareStem CONSTANT)

 public:
  explicit AchievementsGridState(std::function<QList<Milestone>()> milestones, QObject* parent = nullptr);

  AchievementsModel* tiles() { return &tiles_; }
  QString heading() const { return heading_; }
  static QString shareStem() { return QString::fromUtf16(kMilestoneShareStem); }
  // Only an unlocked card opens its share picture.
  Q_INVOKABLE bool shareable(int row) const;

  void refresh();
  void catalogueReplaced();

 signals:
  void headingChanged();

 private:
  std::function<QList<Milestone>()> milestones_;
  AchievementsModel tiles_;
  QString heading_;
};

}  // namespace pylo
