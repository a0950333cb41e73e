#include <gtest/gtest.h>

#include "ui/queue/queue_rows.h"

namespace pylo {
namespace {

using Kind = QueueRowChange::Kind;

// Letters name entries; the same letter is the same entry.
QList<QueueEntryPtr> entriesOf(const QString& letters, QHash<QChar, QueueEntryPtr>& pool) {
  QList<QueueEntryPtr> out;
  for (QChar c : letters) {
    if (!pool.contains(c)) {
      Track track;
      track.id = QStringLiteral("local:") + c;
      pool.insert(c, makeEntry(makeTrack(track)));
    }
    out.append(pool.value(c));
  }
  return out;
}

struct DiffCase {
  const char* before;
  const char* after;
  QueueRowChange change;
};

class QueueRowDiff : public testing::TestWithParam<DiffCase> {};

TEST_P(QueueRowDiff, FindsTheOneEdit) {
  QHash<QChar, QueueEntryPtr> pool;
  const QList<QueueEntryPtr> before = entriesOf(QString::fromLatin1(GetParam().before), pool);
  const QList<QueueEntryPtr> after = entriesOf(QString::fromLatin1(GetParam().after), pool);
  EXPECT_EQ(diffQueueRows(before, after), GetParam().change);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, QueueRowDiff,
    testing::Values(DiffCase{"abcd", "abcd", {}}, DiffCase{"", "", {}},
                    DiffCase{"abcd", "abxcd", {Kind::inserted, 2, 2, -1}},
                    DiffCase{"abcd", "abcdxy", {Kind::inserted, 4, 5, -1}},
                    DiffCase{"", "ab", {Kind::inserted, 0, 1, -1}},
                    DiffCase{"abcd", "acd", {Kind::removed, 1, 1, -1}},
                    DiffCase{"abcd", "", {Kind::removed, 0, 3, -1}},
                    // Carried down: b ends after d; carried up: d ends before b.
                    DiffCase{"abcde", "acdbe", {Kind::moved, 1, 1, 3}},
                    DiffCase{"abcde", "adbce", {Kind::moved, 3, 3, 1}},
                    DiffCase{"ab", "ba", {Kind::moved, 0, 0, 1}},
                    DiffCase{"abcd", "xycd", {Kind::replaced, 0, 1, 1}},
                    DiffCase{"abc", "xyzw", {Kind::replaced, 0, 2, 3}}));

TEST(QueueRowDiff, TwoEntriesOfOneSongStayApart) {
  Track track;
  track.id = QStringLiteral("local:same");
  const TrackPtr song = makeTrack(track);
  const QueueEntryPtr first = makeEntry(song);
  const QueueEntryPtr second = makeEntry(song);
  EXPECT_EQ(diffQueueRows({first, second}, {second}), (QueueRowChange{Kind::removed, 0, 0, -1}));
}

TEST(QueueRowKey, IsTheIndexAndTheId) {
  EXPECT_EQ(queueRowKey(3, QStringLiteral("local|C:\\a.mp3")), QStringLiteral("q3local|C:\\a.mp3"));
}

struct RowOfCase {
  QStringList ids;
  int index;
  QString id;
  std::optional<int> row;
};

class QueueRowOf : public testing::TestWithParam<RowOfCase> {};

TEST_P(QueueRowOf, FindsTheSongAtOrNearTheIndex) {
  TrackList tracks;
  for (const QString& id : GetParam().ids) {
    Track track;
    track.id = id;
    tracks.append(makeTrack(track));
  }
  EXPECT_EQ(queueRowOf(tracks, GetParam().index, GetParam().id), GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(Cases, QueueRowOf,
                         testing::Values(RowOfCase{{"a", "b", "c"}, 1, "b", 1},
                                         // Nearest, the lower on a tie (2 and 6 around 4).
                                         RowOfCase{{"x", "x", "s", "x", "x", "x", "s"}, 4, "s", 2},
                                         RowOfCase{{"s", "x", "x", "s"}, 2, "s", 3},
                                         RowOfCase{{"a", "b"}, 9, "b", 1},
                                         RowOfCase{{"a", "b"}, 0, "gone", std::nullopt},
                                         RowOfCase{{}, 0, "a", std::nullopt}));

}  // namespace
}  // namespace pylo
