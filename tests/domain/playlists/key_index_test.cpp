#include "domain/playlists/key_index.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// Every key in one bucket, so that only the equality tells them apart.
TEST(KeyIndexTest, EqualKeysChainInOrderAndCollidingOnesStayApart) {
  const QStringList keys = {u"a"_s, u"b"_s, u""_s, u"a"_s, u"c"_s, u"a"_s};
  const KeyIndex index(
      keys.size(), [&](qint32 i) { return keys[i].isEmpty() ? std::nullopt : std::optional<size_t>(7); },
      [&](qint32 x, qint32 y) { return keys[x] == keys[y]; });
  const auto positions = [&](const QString& key) {
    QList<qint32> out;
    for (qint32 i = index.find(7, [&](qint32 at) { return keys[at] == key; }); i >= 0; i = index.next(i)) out.append(i);
    return out;
  };
  EXPECT_EQ(positions(u"a"_s), (QList<qint32>{0, 3, 5}));
  EXPECT_EQ(positions(u"c"_s), (QList<qint32>{4}));
  EXPECT_TRUE(positions(u""_s).isEmpty());
  EXPECT_TRUE(positions(u"z"_s).isEmpty());
  EXPECT_EQ(index.find(8, [](qint32) { return true; }), -1);
  EXPECT_EQ(KeyIndex().find(7, [](qint32) { return true; }), -1);
}

}  // namespace
}  // namespace pylo
