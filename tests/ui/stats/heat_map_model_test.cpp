#include <gtest/gtest.h>

#include <QSignalSpy>

#include "domain/listening/listen_records.h"
#include "l10n/messages.h"
#include "ui/stats/heat_map_model.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

HeatInput strip(const QDate& today) {
  HeatInput input;
  input.kind = HeatInput::Kind::strip;
  input.today = today;
  input.days.insert(listen_days::dayKey(today), 60000);
  return input;
}

TEST(HeatMapModel, ColoursCellsAndMirrorsThemForRightToLeft) {
  HeatMapModel model;
  model.setAccent(QColor(255, 0, 0));
  model.setEmpty(QColor(10, 10, 10));
  model.setWidth(600);
  model.setInput(strip(QDate(2024, 6, 12)));
  ASSERT_EQ(model.kind(), u"strip"_s);
  const QVariantList cells = model.cells();
  ASSERT_FALSE(cells.isEmpty());
  EXPECT_EQ(cells.first().toMap().value(u"fill"_s).value<QColor>(), QColor(10, 10, 10));
  const QVariantMap today = cells.last().toMap();
  EXPECT_EQ(today.value(u"fill"_s).value<QColor>(), QColor(255, 0, 0));
  const double x = today.value(u"x"_s).toDouble();
  model.setMirrored(true);
  const QVariantMap mirrored = model.cells().last().toMap();
  EXPECT_DOUBLE_EQ(mirrored.value(u"x"_s).toDouble(), model.contentWidth() - x - mirrored.value(u"w"_s).toDouble());
}

TEST(HeatMapModel, TappingAStripColumnOpensItsWeek) {
  HeatMapModel model;
  model.setWidth(600);
  model.setInput(strip(QDate(2024, 6, 12)));
  QSignalSpy opened(&model, &HeatMapModel::weekTapped);
  model.tapColumn(52);
  model.tapColumn(99);
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0][0].toDate(), QDate(2024, 6, 10));
}

TEST(HeatMapModel, YearGridOpensWithTheNewestWeeksInSight) {
  HeatMapModel model;
  model.setWidth(300);
  HeatInput input;
  input.kind = HeatInput::Kind::yearGrid;
  input.first = QDate(2024, 1, 1);
  input.last = QDate(2024, 12, 31);
  input.today = QDate(2024, 6, 12);
  model.setInput(input);
  // 53 weeks of 15 in 300: today's week (column 23) second from the view's end edge.
  EXPECT_DOUBLE_EQ(model.openingContentX(), (53 * 15.0 - 300) - (53 - 23 - 2) * 15.0);
  model.setMirrored(true);
  EXPECT_DOUBLE_EQ(model.openingContentX(), (53 - 23 - 2) * 15.0);
  EXPECT_EQ(model.marginLabels().size(), 3);
}

TEST(HeatMapModel, LegendStartsEmpty) {
  EXPECT_EQ(HeatMapModel::legend(), (QList<qreal>{0, 0.35, 0.55, 0.8, 1.0}));
}

}  // namespace
}  // namespace pylo
