#include "ui/library/keyed_rows.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

using Kind = RowEdit::Kind;

struct EditCase {
  const char* name;
  QStringList before;
  QStringList after;
  std::optional<QList<RowEdit>> edits;
};

class KeyedRowEditsTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(KeyedRowEditsTest, TurnsOneListIntoTheOther) {
  EXPECT_EQ(keyedRowEdits(GetParam().before, GetParam().after), GetParam().edits);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyedRowEditsTest,
    ::testing::Values(
        EditCase{"same", {"a", "b"}, {"a", "b"}, QList<RowEdit>{}},
        EditCase{"insertsInRuns", {"a", "d"}, {"a", "b", "c", "d", "e"},
                 QList<RowEdit>{{Kind::insert, 1, 2}, {Kind::insert, 4, 4}}},
        EditCase{"removalsLastFirst", {"a", "b", "c", "d"}, {"b"},
                 QList<RowEdit>{{Kind::remove, 2, 3}, {Kind::remove, 0, 0}}},
        EditCase{"bothRemovalsFirst", {"s:all", "a:x", "a:y"}, {"s:liked", "l:y", "s:all", "a:x"},
                 QList<RowEdit>{{Kind::remove, 2, 2}, {Kind::insert, 0, 1}}},
        EditCase{"aMoveResets", {"a", "b", "c"}, {"c", "a", "b"}, std::nullopt},
        EditCase{"aRepeatedKeyResets", {"a", "a"}, {"a"}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pylo
