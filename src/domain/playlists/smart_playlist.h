#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include "domain/library/track.h"

namespace pylo {

// The rule language of smart playlists. The order of every enumeration is the order shown on
// screen, and the names are the stored ones.
enum class SmartKind { text, number, date, flag };
enum class SmartOp { is_, isNot, contains, atLeast, atMost, inLastDays, notInLastDays };
enum class SmartField {
  title, artist, album, genre, tag, source, year, rating, plays, skips, duration, added, lastPlayed, liked, neverPlay
};
enum class SmartSort { added, plays, leastPlayed, rating, lastPlayed, title, artist, year, duration, random };

namespace Smart {
const QList<SmartField>& fields();
const QList<SmartSort>& sorts();
SmartKind kindOf(SmartField field);
// In their order; the first is the kind's default.
const QList<SmartOp>& opsFor(SmartKind kind);
bool allows(SmartField field, SmartOp op);

QString nameOf(SmartField field);
QString nameOf(SmartOp op);
QString nameOf(SmartSort sort);
std::optional<SmartField> fieldNamed(const QString& name);
std::optional<SmartOp> opNamed(const QString& name);
std::optional<SmartSort> sortNamed(const QString& name);
}  // namespace Smart

// What a copy changes; an absent member keeps the old value.
struct SmartRuleChanges {
  std::optional<SmartField> field;
  std::optional<SmartOp> op;
  std::optional<QString> value;
};

struct SmartRule {
  SmartField field = SmartField::artist;
  SmartOp op = SmartOp::is_;
  // Numbers and yes/no are kept as typed.
  QString value;

  // An operator the new field's kind does not allow becomes the kind's first.
  SmartRule copyWith(const SmartRuleChanges& changes) const;
  boost::json::object toJson() const;
  // None unless the field and operator are named and go together.
  static std::optional<SmartRule> fromJson(const boost::json::value& value);

  bool operator==(const SmartRule&) const = default;
};

struct SmartPlaylistChanges {
  std::optional<QString> name;
  std::optional<QList<SmartRule>> rules;
  std::optional<bool> matchAll;
  std::optional<SmartSort> sort;
  std::optional<int> cap;
  bool clearCap = false;
};

struct SmartPlaylist {
  qint64 id = 0;
  QString name;
  QList<SmartRule> rules;
  bool matchAll = true;
  SmartSort sort = SmartSort::added;
  std::optional<int> cap;
  // Stored rules this build cannot read (another version's field, a damaged entry), as their
  // JSON text. They are written back as they came; while there are any the playlist is not
  // evaluated, because leaving them out would let through songs they were there to keep out.
  QStringList unreadableRules;

  // New rules drop the unreadable ones: the new list is the whole of what the user sees.
  SmartPlaylist copyWith(const SmartPlaylistChanges& changes) const;
  bool readable() const { return unreadableRules.isEmpty(); }
  boost::json::object toJson() const;
  // None unless the entry is an object with a number "id" and a text "name" and its other
  // members have their types.
  static std::optional<SmartPlaylist> fromJson(const boost::json::value& value);

  bool operator==(const SmartPlaylist&) const = default;
};

// A track id (or a tag) with its hash worked out once: an evaluation looks facts up by the id
// of every song of the library, and the shared string hash would cost more than the rules.
struct SmartId {
  QString id;
  size_t hash = 0;

  SmartId() = default;
  SmartId(const QString& text);  // NOLINT: an id reads as its key
  friend bool operator==(const SmartId& a, const SmartId& b) { return a.hash == b.hash && a.id == b.id; }
};
inline size_t qHash(const SmartId& key, size_t seed) noexcept { return key.hash ^ seed; }

template <typename V>
using SmartIdMap = QHash<SmartId, V>;
using SmartIdSet = QSet<SmartId>;

// The listening facts of one evaluation, taken once when it starts.
struct SmartContext {
  QDateTime now;
  SmartIdMap<int> plays;
  SmartIdMap<int> skips;
  // The start of the latest day with listening time, in milliseconds since the epoch.
  SmartIdMap<qint64> lastPlayed;
  // Stars 0..10 (half stars) of the songs that have a rating.
  SmartIdMap<int> ratings;
  SmartIdSet liked;
  SmartIdSet neverPlay;
  SmartIdMap<QStringList> trackTags;
  // The built-in genre words of the active language.
  SmartIdSet genres;
  // The active language's word for hip-hop, which a "hip-hop" tag rule reads as; none leaves
  // the rule's value as typed.
  QString hipHopWord;
};

// The songs the playlist shows: the tracks (in the order given) that match, sorted by the
// playlist's order and cut to its cap.
TrackList evaluateSmart(const SmartPlaylist& playlist, const TrackList& tracks, const SmartContext& context);

}  // namespace pylo
