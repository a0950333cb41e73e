#pragma once

#include <QString>
#include <optional>

namespace pylo::ArtRules {

// The width covers are decoded at: the first of 128, 256 and 512 physical pixels that covers
// the shown size; none (the picture's own width) above 512.
std::optional<int> decodeWidth(double size, double pixelRatio);

// Whether an address is a cover of the music catalogue's image server (always drawn filling
// the square). `imageHost` comes from configuration; empty matches nothing.
bool isCatalogCover(const QString& url, const QString& imageHost);

// The side of a web picture drawn whole and centred because it is much smaller than its
// square; none when it fills the square (no width yet, a catalogue cover, or large enough).
// Below about 38.7 px the two bounds cross; the floor of 24 then wins.
std::optional<double> smallPictureSide(std::optional<int> pictureWidth, double size, double pixelRatio,
                                       bool catalogCover);

// Only web addresses over http(s) are fetched for remote art.
bool isFetchable(const QString& url);

}  // namespace pylo::ArtRules
