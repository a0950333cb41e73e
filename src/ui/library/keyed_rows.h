#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QStringList>
#include <optional>
#include <utility>

namespace pylo {

// One step that turns a list of rows into another: rows `first`..`last` removed from the list
// as it stands, or inserted at those positions.
struct RowEdit {
  enum class Kind { remove, insert };
  Kind kind;
  int first;
  int last;
  bool operator==(const RowEdit&) const = default;
};

// The removals (last first) and then the insertions (first first) that turn the rows keyed
// `before` into those keyed `after`; none when the rows both hold change their order or a key
// repeats, so the list is better reset.
std::optional<QList<RowEdit>> keyedRowEdits(const QStringList& before, const QStringList& after);

// A list model whose rows carry keys: a new list of rows arrives as inserts and removals when
// the rows it keeps stay in order, so a view keeps its place; only a new order resets it.
class KeyedListModel : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

 protected:
  // `keys` and `rows` are the model's own, row for row. With `reorder` the list resets at once.
  template <typename Row>
  void moveTo(QList<Row>& rows, QList<Row> next, QStringList& keys, QStringList nextKeys, bool reorder) {
    const std::optional<QList<RowEdit>> edits =
        reorder ? std::nullopt : keyedRowEdits(keys, nextKeys);
    if (!edits) {
      beginResetModel();
      rows = std::move(next);
      keys = std::move(nextKeys);
      endResetModel();
      return;
    }
    // Rows move into place from `next`: removals first, then each insert takes its rows.
    for (const RowEdit& edit : *edits) {
      if (edit.kind == RowEdit::Kind::remove) {
        beginRemoveRows({}, edit.first, edit.last);
        rows.remove(edit.first, edit.last - edit.first + 1);
        keys.remove(edit.first, edit.last - edit.first + 1);
        endRemoveRows();
      } else {
        beginInsertRows({}, edit.first, edit.last);
        for (int i = edit.first; i <= edit.last; ++i) {
          rows.insert(i, next.at(i));
          keys.insert(i, nextKeys.at(i));
        }
        endInsertRows();
      }
    }
    // The rows kept may hold new facts (a count, a cover).
    rows = std::move(next);
    if (!rows.isEmpty()) emit dataChanged(index(0), index(int(rows.size()) - 1));
  }
};

}  // namespace pylo
