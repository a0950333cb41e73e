#pragma once

#include <QString>

namespace pylo {

class DiscordController;
class L;
class ScrobbleController;

// The scrobbling row's line: what is connected, and whether it is switched on.
QString scrobbleRowSubtitle(const L& words, const ScrobbleController& scrobble);
// The presence switch's line: off, needing an id, listening, waiting, or the refusal.
QString discordSwitchSubtitle(const L& words, const DiscordController& discord);
// Which application the presence appears as.
QString discordAdvancedSubtitle(const L& words, const DiscordController& discord);

}  // namespace pylo
