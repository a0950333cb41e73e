#pragma once

#include <QString>
#include <optional>

#include <boost/json/object.hpp>

namespace pylo {

struct Track;

// The "listening" activity the chat app shows for the playing song, and the command that sets
// it. Pure functions.
namespace DiscordActivity {

// One display line: trimmed, at most 128 grapheme clusters (127 and "…" when longer), and
// never a single cluster (the chat app refuses lines shorter than two characters).
QString line(const QString& text);
// Only a public https address may go to the chat app, which fetches it from the internet.
bool usableArtUrl(const std::optional<QString>& address);
// `extra` is a line above the title (a station's stream title); `nowMs` since the epoch.
boost::json::object forTrack(const Track& track, const std::optional<QString>& cover, bool hideNames,
                             const std::optional<QString>& extra, qint64 nowMs, qint64 positionMs,
                             const QString& siteAddress);
// SET_ACTIVITY; without an activity it clears the shown one.
boost::json::object setActivity(const QString& nonce, qint64 pid, const std::optional<boost::json::object>& activity);

}  // namespace DiscordActivity

}  // namespace pylo
