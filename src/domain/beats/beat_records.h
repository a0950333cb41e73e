#pragma once

#include <QList>
#include <QString>
#include <optional>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include "domain/beats/beat_pattern.h"

namespace pylo {

// One drum pad: a built-in pad names its sample among the assets, a custom pad its file.
struct Pad {
  QString id;
  QString label;
  QString asset;  // empty for custom pads; never stored
  QString file;   // empty for built-in pads

  bool custom() const { return !file.isEmpty(); }
  boost::json::object toJson() const;
  // An object whose "id", "label" and "file" are text; anything else gives none.
  static std::optional<Pad> fromJson(const boost::json::value& value);
  bool operator==(const Pad&) const = default;
};

// The eight pads whose samples ship with the program, in their order on screen.
const QList<Pad>& builtInPads();

struct SavedBeat {
  QString name;
  int bpm = 120;
  BeatPattern pattern;

  boost::json::object toJson() const;
  bool operator==(const SavedBeat&) const = default;
};

// A saved beat read back: its value, none (left out quietly), or a fault to log.
struct SavedBeatRead {
  std::optional<SavedBeat> beat;
  QString fault;
};
SavedBeatRead savedBeatFromJson(const boost::json::value& value);

}  // namespace pylo
