#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/storage/app_storage.h"
#include "data/tools/tools_history_store.h"
#include "support/async.h"
#include "support/files.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

constexpr qint64 now = 1'800'000'000'000;

HistoryEntry row(qint64 time, HistoryChange change = HistoryChange::repaired) {
  HistoryEntry e;
  e.time = time;
  e.run = time;
  e.change = change;
  e.title = u"Song"_s;
  return e;
}

class ToolsHistoryStoreTest : public testing::Test {
 protected:
  QTemporaryDir dir;
  FileAppStorage storage{[this]() -> QCoro::Task<QString> { co_return dir.path(); }};
  ToolsHistoryStore store{storage};
  QString file() const { return dir.filePath(ToolsHistoryStore::kKey); }
};

TEST_F(ToolsHistoryStoreTest, ARowWithoutArtistOrFileKeepsOnlyItsKeys) {
  ASSERT_TRUE(test::await(store.append({row(now)}, now)));
  EXPECT_EQ(test::fileBytes(file()), "{\"t\":1800000000000,\"r\":1800000000000,\"p\":\"repair\",\"c\":\"repaired\",\"n\":\"Song\"}\n");
}

TEST_F(ToolsHistoryStoreTest, ATagsRowBySoundCarriesItsFieldsAndTheFlag) {
  HistoryEntry e = row(now, HistoryChange::tagsFilled);
  e.pass = HistoryPass::tags;
  e.fields = {{u"year"_s, u"1999"_s}};
  e.bySound = true;
  ASSERT_TRUE(test::await(store.append({e}, now)));
  EXPECT_TRUE(test::fileBytes(file()).contains(",\"v\":{\"year\":\"1999\"},\"s\":1}"));
  EXPECT_EQ(*test::await(store.load()), QList<HistoryEntry>{e});
}

TEST_F(ToolsHistoryStoreTest, AppendingTrimsOldRowsAndKeepsTheNewest500) {
  QList<HistoryEntry> rows{row(now - kHistoryMaxAgeMs - 1)};
  for (int i = 0; i < 600; ++i) rows.append(row(now - 600 + i));
  ASSERT_TRUE(test::await(store.append(rows, now)));
  const QList<HistoryEntry> kept = *test::await(store.load());
  ASSERT_EQ(kept.size(), 500);
  EXPECT_EQ(kept.first().time, now - 500);
}

TEST_F(ToolsHistoryStoreTest, UnreadableLinesAreSkippedAndDroppedByTheNextAppend) {
  test::putFile(file(), "{}\n{\"t\":1,\"r\":1,\"p\":\"nope\",\"c\":\"failed\"}\n{\"t\":1,\"r\":1,\"p\":\"tags\",\"c\":\"failed\",\"d\":5}\r\n"
                        "not json\n{\"t\":" + QByteArray::number(now) + ",\"r\":1,\"p\":\"tags\",\"c\":\"failed\"}\n");
  EXPECT_EQ(test::await(store.load())->size(), 1);
  ASSERT_TRUE(test::await(store.append({row(now)}, now)));
  EXPECT_EQ(test::fileBytes(file()).count('\n'), 2);
}

TEST_F(ToolsHistoryStoreTest, MarkingRewritesOnlyWhenARowChangesAndNeverAFailedOne) {
  HistoryEntry fixed = row(now);
  fixed.file = u"a.mp3"_s;
  HistoryEntry failed = fixed;
  failed.change = HistoryChange::failed;
  ASSERT_TRUE(test::await(store.append({fixed, failed}, now)));
  EXPECT_TRUE(*test::await(store.mark(now, u"a.mp3"_s)));
  EXPECT_FALSE(*test::await(store.mark(now, u"a.mp3"_s)));
  const QList<HistoryEntry> rows = *test::await(store.load());
  EXPECT_EQ(rows[0].cloud, HistoryCloud::too);
  EXPECT_EQ(rows[1].cloud, HistoryCloud::none);
}

TEST_F(ToolsHistoryStoreTest, ClearingDeletesTheFile) {
  ASSERT_TRUE(test::await(store.append({row(now)}, now)));
  EXPECT_GT(*test::await(store.sizeBytes()), 0);
  ASSERT_TRUE(test::await(store.clear()));
  EXPECT_EQ(*test::await(store.sizeBytes()), 0);
}

}  // namespace
}  // namespace pylo
