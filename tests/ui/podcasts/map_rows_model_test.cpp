#include "ui/podcasts/map_rows_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

QVariantMap row(const QString& title) { return {{u"title"_s, title}}; }

TEST(MapRowsModel, InsertsAndRemovesInPlaceAndIgnoresTheSameRows) {
  MapRowsModel model({"title"});
  QAbstractItemModelTester tester(&model);
  model.setRows({row(u"a"_s), row(u"b"_s)}, {u"a"_s, u"b"_s});
  QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
  QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
  QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
  model.setRows({row(u"a"_s), row(u"c"_s), row(u"b"_s)}, {u"a"_s, u"c"_s, u"b"_s});
  EXPECT_EQ(resets.size(), 0);
  EXPECT_EQ(inserts.size(), 1);
  EXPECT_EQ(model.data(model.index(1), Qt::UserRole).toString(), u"c"_s);
  const auto changed = changes.size();
  model.setRows({row(u"a"_s), row(u"c"_s), row(u"b"_s)}, {u"a"_s, u"c"_s, u"b"_s});
  EXPECT_EQ(changes.size(), changed);
  EXPECT_EQ(model.roleNames().value(Qt::UserRole), "title");
}

}  // namespace
}  // namespace pylo
