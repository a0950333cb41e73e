#pragma once

#include <QString>
#include <optional>

#include <boost/json/value.hpp>

#include "domain/radio/station.h"

namespace pylo {

// A directory number's integer part, held to the range of an int (a broken entry may say
// 1e300); 0 for anything that is not a number.
int directoryNumber(const boost::json::value& value);

// The JSON form of a station: {"u", "n", "l", "f", "c", "t", "b", "x"}, always all of them.
boost::json::object stationToJson(const Station& station);
// Reads our short form and directory entries alike; none without a name or a stream.
std::optional<Station> stationFromJson(const boost::json::value& value);
// "Jazz · France · 128 kbps", from the parts there are; empty when none.
QString stationSubtitle(const Station& station);
// Streams the user added carry "custom:" keys.
bool isCustomStation(const Station& station);

enum class RadioOrder { clicks, votes, recent, name, bitrate };

QString radioOrderName(RadioOrder order);       // "clicks", "votes", …
QString radioOrderSortKey(RadioOrder order);    // what the directory sorts by
std::optional<RadioOrder> radioOrderNamed(const QString& name);

// What the radio list searches and how it narrows and orders it.
struct RadioFilter {
  QString query;
  QString tag;
  QString country;      // ISO 3166-1 code
  QString countryName;  // shown, never sent, never compared
  QString language;
  QString codec;  // empty or "MP3", "AAC", "AAC+", "OGG"
  int minBitrate = 0;
  RadioOrder order = RadioOrder::clicks;

  // The same query and tag, everything else as in the empty filter.
  RadioFilter withoutNarrowing() const;
  // How many of country, language, codec, bit rate and a non-default order narrow it.
  int narrowedBy() const;
  bool isEmpty() const;

  boost::json::object toMap() const;
  static RadioFilter fromMap(const boost::json::value& value);
  bool operator==(const RadioFilter& other) const;
};

}  // namespace pylo
