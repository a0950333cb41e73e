#include "domain/beats/beat_pattern.h"

#include <algorithm>
#include <cmath>

#include "core/json/json_writer.h"

namespace pylo {
namespace {

int stepIndex(int step) { return step & (BeatPattern::stepCount - 1); }

bool stepOnIn(const boost::json::value& element) {
  if (element.is_bool()) return element.get_bool();
  if (element.is_int64()) return element.get_int64() == 1;
  if (element.is_uint64()) return element.get_uint64() == 1;
  if (element.is_double()) return element.get_double() == 1.0;
  return false;
}

bool anyOn(const BeatPattern::Row& row) { return std::any_of(row.begin(), row.end(), [](bool on) { return on; }); }

}  // namespace

BeatPattern::BeatPattern(const std::vector<std::pair<QString, std::vector<bool>>>& steps) {
  for (const auto& [id, given] : steps) {
    Row row{};
    for (std::size_t i = 0; i < row.size() && i < given.size(); ++i) row[i] = given[i];
    rows_.emplace_back(id, row);
  }
}

int BeatPattern::liveRows() const {
  return int(std::count_if(rows_.begin(), rows_.end(), [](const auto& r) { return anyOn(r.second); }));
}

bool BeatPattern::rowLive(const QString& id) const { return stepsOn(id) > 0; }

int BeatPattern::stepsOn(const QString& id) const {
  for (const auto& [rowId, row] : rows_)
    if (rowId == id) return int(std::count(row.begin(), row.end(), true));
  return 0;
}

bool BeatPattern::isOn(const QString& id, int step) const {
  for (const auto& [rowId, row] : rows_)
    if (rowId == id) return row[std::size_t(stepIndex(step))];
  return false;
}

QList<QString> BeatPattern::padsAt(int step) const {
  QList<QString> ids;
  for (const auto& [id, row] : rows_)
    if (row[std::size_t(stepIndex(step))]) ids.append(id);
  return ids;
}

void BeatPattern::toggle(const QString& id, int step) {
  bool& cell = row(id)[std::size_t(stepIndex(step))];
  cell = !cell;
}

void BeatPattern::removeRow(const QString& id) {
  std::erase_if(rows_, [&](const auto& r) { return r.first == id; });
}

BeatPattern::Row& BeatPattern::row(const QString& id) {
  for (auto& [rowId, row] : rows_)
    if (rowId == id) return row;
  rows_.emplace_back(id, Row{});
  return rows_.back().second;
}

boost::json::object BeatPattern::toJson() const {
  boost::json::object out;
  for (const auto& [id, row] : rows_) {
    if (!anyOn(row)) continue;
    boost::json::array steps;
    for (bool on : row) steps.emplace_back(on ? 1 : 0);
    out[toJsonString(id)] = std::move(steps);
  }
  return out;
}

BeatPattern BeatPattern::fromJson(const boost::json::value& value) {
  if (!value.is_object()) return {};
  std::vector<std::pair<QString, std::vector<bool>>> steps;
  for (const auto& member : value.get_object()) {
    if (!member.value().is_array()) continue;
    std::vector<bool> row;
    for (const boost::json::value& element : member.value().get_array()) row.push_back(stepOnIn(element));
    steps.emplace_back(fromJsonString(member.key()), std::move(row));
  }
  return BeatPattern(steps);
}

int clampBpm(int bpm) { return std::clamp(bpm, 40, 240); }

std::chrono::microseconds stepDuration(int bpm) {
  return std::chrono::microseconds(std::llround(60'000'000.0 / clampBpm(bpm) / 4.0));
}

}  // namespace pylo
