#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace pylo {

// One row of a measured list: `key` names it across rebuilds, `kind` groups rows expected to
// share a height.
struct RowDescriptor {
  QString key;
  QString kind;
  bool operator==(const RowDescriptor&) const = default;
};

// Prefix sums over row extents (a Fenwick tree): offsets, the row at an offset and a changed
// extent all in log time.
class ExtentSums {
 public:
  ExtentSums() = default;
  explicit ExtentSums(const std::vector<double>& extents);
  qsizetype size() const { return qsizetype(extents_.size()); }
  double extent(qsizetype index) const { return extents_[size_t(index)]; }
  double total() const { return total_; }
  // The offset of the top of a row (the sum of the extents before it).
  double offsetOf(qsizetype index) const;
  // The row that covers `offset`: the last row whose top is at or above it; clamped to the rows.
  qsizetype rowAt(double offset) const;
  void setExtent(qsizetype index, double value);

 private:
  std::vector<double> extents_;
  std::vector<double> tree_;  // 1-based
  double total_ = 0;
};

// Where a list is scrolled, held by a row so that rows above changing height do not move it.
struct ScrollAnchor {
  qsizetype row = 0;
  double within = 0;
};

// The extents of one build of a list.
class MeasuredList {
 public:
  // A build without extents: its rows are measured as they are laid out.
  explicit MeasuredList(std::vector<RowDescriptor> rows) : rows_(std::move(rows)) {}
  MeasuredList(std::vector<RowDescriptor> rows, ExtentSums extents)
      : rows_(std::move(rows)), extents_(std::in_place, std::move(extents)) {}

  const std::vector<RowDescriptor>& rows() const { return rows_; }
  bool hasExtents() const { return extents_.has_value(); }
  double total() const { return extents_ ? extents_->total() : 0; }
  // None at or beyond the number of extents.
  std::optional<double> extentOf(qsizetype index) const;
  const ExtentSums& sums() const { return *extents_; }
  ExtentSums& sums() { return *extents_; }

  ScrollAnchor anchorAt(double offset) const;
  double offsetOf(const ScrollAnchor& anchor) const;

 private:
  std::vector<RowDescriptor> rows_;
  std::optional<ExtentSums> extents_;
};

// What a list has learnt of its rows' heights in one layout: by row and by kind. Listeners are
// told (`changed`) on the next turn of the event loop, never during layout.
class MeasuredHeights : public QObject {
  Q_OBJECT
 public:
  MeasuredHeights() = default;
  // Seeded from an earlier memory: its kinds count only until measured here.
  explicit MeasuredHeights(const MeasuredHeights& seed);

  std::shared_ptr<MeasuredList> listOf(std::vector<RowDescriptor> rows);
  // A row was laid out at `height`; true when its extent was corrected.
  bool learn(MeasuredList& list, qsizetype index, double height);
  void dispose() { disposed_ = true; }

  const QHash<QString, double>& byKey() const { return byKey_; }
  const QHash<QString, double>& byKind() const { return byKind_; }
  bool relayoutPending() const { return stale_; }

 signals:
  // New kind estimates: rebuild the list.
  void changed();
  // Extents were corrected in place: lay the list out again.
  void relayout();

 private:
  void later();
  void tellAfterFrame();
  void afterFrame();

  QHash<QString, double> byKey_;
  QHash<QString, double> byKind_;
  QSet<QString> inherited_;
  QSet<QString> asked_;
  bool stale_ = false;
  bool changed_ = false;
  bool scheduled_ = false;
  bool disposed_ = false;
};

// The memories of one list on one page, by layout and text scale: at most four, least
// recently used dropped first; a new one starts from the most recent.
class MeasuredMemories {
 public:
  static constexpr int kept = 4;
  ~MeasuredMemories();
  // `layout` names what changes row heights without changing rows.
  std::shared_ptr<MeasuredHeights> heightsFor(const QString& layout, double textScale);
  qsizetype size() const { return qsizetype(order_.size()); }

 private:
  std::vector<std::pair<QString, std::shared_ptr<MeasuredHeights>>> order_;  // least recent first
};

}  // namespace pylo
