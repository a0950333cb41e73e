#pragma once

#include <QString>

#include "domain/playlists/smart_playlist.h"

namespace pylo {

class L;

// The words that name smart playlist rules on screen, in the catalogue's language.
QString smartFieldLabel(const L& l, SmartField field);
QString smartOpLabel(const L& l, SmartOp op);
QString smartSortLabel(const L& l, SmartSort sort);

// One rule in words ("liked", "year is at least 2000", "added in the last 30 days").
QString smartRuleLine(const L& l, const SmartRule& rule);
// The first two rules joined by "and" or "or", and how many more there are.
QString summarizeRules(const L& l, const SmartPlaylist& playlist);

}  // namespace pylo
