#include "ui/settings/service_rows.h"

#include "l10n/lookup.h"
#include "state/discord/discord_controller.h"
#include "state/scrobble/scrobble_controller.h"

namespace pylo {

QString scrobbleRowSubtitle(const L& words, const ScrobbleController& scrobble) {
  if (!scrobble.configured()) return words.setScrobbleSub();
  if (!scrobble.enabled()) return words.setScrobbleOff();
  if (!scrobble.token().isEmpty()) return words.stListenBrainzAs(scrobble.username());
  return words.sbLastFmConnected(scrobble.lastFmUser());
}

QString discordSwitchSubtitle(const L& words, const DiscordController& discord) {
  if (!discord.enabled()) return words.dcBody();
  if (!discord.hasAppId()) return words.dcNeedsId();
  if (discord.linked()) return words.dcConnected();
  if (!discord.refusal()) return words.dcWaiting();
  return discordRefusalLine(discord.refusal());
}

QString discordAdvancedSubtitle(const L& words, const DiscordController& discord) {
  if (discord.usingOwnAppId()) return words.dcAsOwn();
  return discord.hasBuiltInAppId() ? words.dcAsPylo() : words.dcNoBuiltIn();
}

}  // namespace pylo
