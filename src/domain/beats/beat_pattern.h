#pragma once

#include <QList>
#include <QString>
#include <array>
#include <chrono>
#include <utility>
#include <vector>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

namespace pylo {

// The step grid of the beat maker: per pad a row of sixteen on/off steps, one loop of four
// beats. Rows keep the order in which they were added; a step index is taken modulo 16.
class BeatPattern {
 public:
  static constexpr int stepCount = 16;
  using Row = std::array<bool, stepCount>;
  using Rows = std::vector<std::pair<QString, Row>>;

  BeatPattern() = default;
  // Each given list is cut to 16 entries or padded with off steps.
  explicit BeatPattern(const std::vector<std::pair<QString, std::vector<bool>>>& steps);

  const Rows& steps() const { return rows_; }
  // The rows with at least one step on.
  int liveRows() const;
  bool isEmpty() const { return liveRows() == 0; }
  bool rowLive(const QString& id) const;
  int stepsOn(const QString& id) const;
  bool isOn(const QString& id, int step) const;
  QList<QString> padsAt(int step) const;
  void toggle(const QString& id, int step);
  void removeRow(const QString& id);
  void clear() { rows_.clear(); }
  // Replaces every row by the other pattern's, in its order.
  void replaceWith(const BeatPattern& other) { rows_ = other.rows_; }

  // Pad id to an array of 16 numbers, 1 or 0; rows with every step off are left out.
  boost::json::object toJson() const;
  // Anything but an object gives an empty pattern; a step is on for 1, 1.0 or true.
  static BeatPattern fromJson(const boost::json::value& value);

  bool operator==(const BeatPattern& other) const = default;

 private:
  Row& row(const QString& id);

  Rows rows_;
};

// One step (a quarter of a beat) at a tempo clamped to 40..240 BPM.
std::chrono::microseconds stepDuration(int bpm);

int clampBpm(int bpm);

}  // namespace pylo
