#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "domain/library/track.h"

namespace pylo {

class L;

// What the details page says of where a song lives, beyond its file path.
struct LocationFacts {
  std::optional<QString> path;  // the song's file path, when known
  QString episodeAddress;       // a podcast episode's audio address
  QString feedAddress;          // a podcast show's feed address
  QString catalogueWebHost;     // the outside catalogue's web host, for its previews
};

// How a card lays out its rows: label beside value, or the label above a full-width value.
struct CardLabelLayout {
  bool stacked = false;
  double labelWidth = 0;
  bool operator==(const CardLabelLayout&) const = default;
};

// The plain rules of the song details page.
namespace DetailsRules {

inline constexpr double labelLeast = 96;
inline constexpr double labelShare = 0.4;
inline constexpr double labelSize = 12;

// The "Source" value by the song's source, with the servers' names while they are connected.
QString sourceLine(const L& words, const Track& track, const std::optional<QString>& jellyfinServer,
                   const std::optional<QString>& subsonicServer);
// The host of an address, with ":" and the port when the port is not its scheme's default;
// none for an address that is missing, does not parse or has no host.
std::optional<QString> serverName(const std::optional<QString>& address);
// Host and decoded path of an http or https address; the host alone for the path "/".
std::optional<QString> readableAddress(const QString& text);
// The "Location" value; none when the song's source has nothing to show.
std::optional<QString> locationLine(const Track& track, const LocationFacts& facts);
// The "Format" value: the reference's extension of at most 5 characters upper-cased, else an
// em dash for a local song and the stream word for any other.
QString format(const L& words, const Track& track);

QString sampleRateText(int hz);
QString bitRateText(int kbps);
QString sizeText(qint64 bytes);

// Stacked when the widest word of the labels is more than 0.4 of the screen's width; the
// label column is at least 96 px.
CardLabelLayout labelLayout(const QList<double>& labelWidestWords, double screenWidth);

}  // namespace DetailsRules

}  // namespace pylo
