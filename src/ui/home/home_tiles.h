#pragma once

#include <QString>
#include <QVariantMap>

#include "domain/home/home_sections.h"
#include "domain/library/track.h"

namespace pylo {

// A rail tile of one song: its title, its artist (or the unknown-artist word) and its cover.
QVariantMap trackTile(const Track& track);
// A tile whose cover is a song's (none: the placeholder), with its own texts.
QVariantMap groupTile(const Track* cover, const QString& title, const QString& subtitle, int radius, bool centred);
// The sections this build draws on the home screen.
bool homeSectionBuilt(HomeSection section);

}  // namespace pylo
