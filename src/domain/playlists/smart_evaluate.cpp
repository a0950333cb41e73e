#include <algorithm>
#include <array>
#include <cstring>
#include <random>
#include <vector>

#include "domain/playlists/smart_playlist.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kDayMs = 86'400'000;

// Eight bytes a step and a final mix: ids are long and alike at their start ("local|/music/").
size_t fastHash(QStringView id) {
  constexpr quint64 kMultiplier = 0x9E3779B97F4A7C15ull;
  quint64 h = quint64(id.size()) * kMultiplier;
  const char16_t* units = id.utf16();
  qsizetype i = 0;
  for (; i + 4 <= id.size(); i += 4) {
    quint64 chunk;
    std::memcpy(&chunk, units + i, sizeof chunk);
    h = (h ^ chunk) * kMultiplier;
    h ^= h >> 32;
  }
  for (; i < id.size(); ++i) h = (h ^ units[i]) * kMultiplier;
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  return size_t(h);
}

// Simple case folding, one UTF-16 unit for one, so that folded texts keep their lengths:
// ASCII at once, the rest through the Unicode tables.
inline char16_t foldUnit(char16_t c) {
  if (c < 0x80) return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
  return char16_t(QChar::toCaseFolded(char32_t(c)));
}

QString folded(QStringView text) {
  QString out(text.size(), Qt::Uninitialized);
  char16_t* units = reinterpret_cast<char16_t*>(out.data());
  for (qsizetype i = 0; i < text.size(); ++i) units[i] = foldUnit(text[i].unicode());
  return out;
}

bool equalFolded(QStringView text, QStringView foldedNeedle) {
  if (text.size() != foldedNeedle.size()) return false;
  for (qsizetype i = 0; i < text.size(); ++i)
    if (foldUnit(text[i].unicode()) != foldedNeedle[i].unicode()) return false;
  return true;
}

bool containsFolded(QStringView text, QStringView foldedNeedle) {
  const qsizetype last = text.size() - foldedNeedle.size();
  const char16_t first = foldedNeedle.isEmpty() ? 0 : foldedNeedle[0].unicode();
  for (qsizetype i = 0; i <= last; ++i) {
    if (foldUnit(text[i].unicode()) != first) continue;
    qsizetype j = 1;
    while (j < foldedNeedle.size() && foldUnit(text[i + j].unicode()) == foldedNeedle[j].unicode()) ++j;
    if (j == foldedNeedle.size()) return true;
  }
  return false;
}

// Texts in lower-case order (folded unit by unit), without making the lower-cased copies.
int compareFolded(QStringView a, QStringView b) {
  const qsizetype n = std::min(a.size(), b.size());
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t x = foldUnit(a[i].unicode());
    const char16_t y = foldUnit(b[i].unicode());
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// One rule with everything that does not depend on the track worked out once per evaluation.
struct PreparedRule {
  SmartField field;
  SmartOp op;
  SmartKind kind;
  QString needle;                // text: trimmed, lower-cased, then folded
  std::optional<double> number;  // number: the value parsed
  std::optional<qint64> days;    // date: the value parsed
  bool wanted = true;            // flag
  bool neverHolds = false;       // a value that makes the rule fail for every track
};

PreparedRule prepare(const SmartRule& rule, const SmartContext& context) {
  PreparedRule prepared{rule.field, rule.op, Smart::kindOf(rule.field)};
  const QString value = rule.value.trimmed();
  switch (prepared.kind) {
    case SmartKind::text: {
      QString needle = value;
      const bool tagLike = rule.field == SmartField::tag || rule.field == SmartField::genre;
      if (tagLike && !context.hipHopWord.isEmpty() && needle.compare(u"hip-hop"_s, Qt::CaseInsensitive) == 0)
        needle = context.hipHopWord;
      prepared.needle = folded(needle.trimmed().toLower());
      prepared.neverHolds = prepared.needle.isEmpty();
      break;
    }
    case SmartKind::number: {
      bool ok = false;
      const double number = value.toDouble(&ok);
      if (ok) prepared.number = number;
      prepared.neverHolds = !ok;
      break;
    }
    case SmartKind::date: {
      bool ok = false;
      const qint64 days = value.toLongLong(&ok);
      if (ok) prepared.days = days;
      prepared.neverHolds = !ok;
      break;
    }
    case SmartKind::flag: prepared.wanted = value.toLower() != u"false"_s; break;
  }
  return prepared;
}

// The songs live apart on the heap and the loop waits on memory more than it computes: ask
// for a later song, and for the texts of a nearer one, while this one is tested.
void prefetchAhead(const TrackList& tracks, qsizetype i) {
  if (i + 8 < tracks.size()) __builtin_prefetch(tracks.at(i + 8).get());
  if (i + 4 < tracks.size()) {
    if (const Track* song = tracks.at(i + 4).get()) {
      __builtin_prefetch(song->id.constData());
      __builtin_prefetch(song->title.constData());
    }
  }
}

// Whether a rule reads the song alone; those are tested first, so that the id is hashed only
// for the songs that get as far as a rule on the listening facts.
bool readsTrackOnly(SmartField field) {
  switch (field) {
    case SmartField::title: case SmartField::artist: case SmartField::album: case SmartField::source:
    case SmartField::year: case SmartField::duration: case SmartField::added: return true;
    default: return false;
  }
}

// The id's key, worked out at most once per track.
class LazyKey {
 public:
  explicit LazyKey(const QString& id) : id_(id) {}
  const SmartId& get() const {
    if (!key_) key_.emplace(id_);
    return *key_;
  }

 private:
  const QString& id_;
  mutable std::optional<SmartId> key_;
};

class Matcher {
 public:
  Matcher(const SmartPlaylist& playlist, const SmartContext& context)
      : facts_(context), matchAll_(playlist.matchAll), nowMs_(context.now.toMSecsSinceEpoch()) {
    rules_.reserve(playlist.rules.size());
    for (const SmartRule& rule : playlist.rules) {
      rules_.append(prepare(rule, context));
      if (rule.field == SmartField::neverPlay) namesNeverPlay_ = true;
    }
    // Every rule is a test without side effects, so their order changes no answer.
    std::stable_partition(rules_.begin(), rules_.end(),
                          [](const PreparedRule& rule) { return readsTrackOnly(rule.field); });
  }

  bool matches(const Track& track, const LazyKey& key) const {
    if (rules_.isEmpty()) return false;
    bool holds = matchAll_;
    for (const PreparedRule& rule : rules_) {
      const bool one = test(rule, track, key);
      if (matchAll_ && !one) return false;
      if (!matchAll_ && one) {
        holds = true;
        break;
      }
    }
    if (!holds) return false;
    return namesNeverPlay_ || facts_.neverPlay.isEmpty() || !facts_.neverPlay.contains(key.get());
  }

 private:
  bool test(const PreparedRule& rule, const Track& track, const LazyKey& key) const {
    if (rule.neverHolds) return false;
    switch (rule.kind) {
      case SmartKind::text: return textTest(rule, track, key);
      case SmartKind::number: return numberTest(rule, track, key);
      case SmartKind::date: return dateTest(rule, track, key);
      case SmartKind::flag: {
        const SmartIdSet& set = rule.field == SmartField::liked ? facts_.liked : facts_.neverPlay;
        return set.contains(key.get()) == rule.wanted;
      }
    }
    return false;
  }

  // Values empty after trimming are skipped.
  static bool textHolds(const PreparedRule& rule, QStringView value) {
    const QStringView trimmed = value.trimmed();
    if (trimmed.isEmpty()) return false;
    if (rule.op == SmartOp::contains) return containsFolded(trimmed, rule.needle);
    return equalFolded(trimmed, rule.needle);
  }

  // Whether some value holds (equals, or contains the needle); `isNot` is its opposite.
  bool textTest(const PreparedRule& rule, const Track& track, const LazyKey& key) const {
    bool any = false;
    auto see = [&](QStringView value) {
      if (!any) any = textHolds(rule, value);
    };
    switch (rule.field) {
      case SmartField::title: see(track.title); break;
      case SmartField::artist: see(track.artist); see(track.albumArtist); break;
      case SmartField::album: see(track.album); break;
      case SmartField::source: see(track.sourceId); break;
      case SmartField::tag:
      case SmartField::genre: {
        const auto found = facts_.trackTags.constFind(key.get());
        if (found == facts_.trackTags.cend()) break;
        for (const QString& tag : *found) {
          if (rule.field == SmartField::genre && !facts_.genres.contains(SmartId(tag))) continue;
          see(tag);
        }
        break;
      }
      default: break;
    }
    return rule.op == SmartOp::isNot ? !any : any;
  }

  std::optional<double> numberOf(SmartField field, const Track& track, const LazyKey& key) const {
    switch (field) {
      case SmartField::year: return track.year ? std::optional<double>(*track.year) : std::nullopt;
      case SmartField::rating: {
        const auto found = facts_.ratings.constFind(key.get());
        if (found == facts_.ratings.cend()) return std::nullopt;
        return *found / 2.0;
      }
      case SmartField::plays: return facts_.plays.value(key.get(), 0);
      case SmartField::skips: return facts_.skips.value(key.get(), 0);
      case SmartField::duration: return double(track.durationMs) / 1000.0;
      default: return std::nullopt;
    }
  }

  bool numberTest(const PreparedRule& rule, const Track& track, const LazyKey& key) const {
    const std::optional<double> number = numberOf(rule.field, track, key);
    if (!number) return false;
    switch (rule.op) {
      case SmartOp::atLeast: return *number >= *rule.number;
      case SmartOp::atMost: return *number <= *rule.number;
      default: return *number == *rule.number;
    }
  }

  bool dateTest(const PreparedRule& rule, const Track& track, const LazyKey& key) const {
    std::optional<qint64> date;
    if (rule.field == SmartField::added) {
      date = track.added;
    } else if (const auto found = facts_.lastPlayed.constFind(key.get()); found != facts_.lastPlayed.cend()) {
      date = *found;
    }
    if (!date) return rule.op == SmartOp::notInLastDays;
    const bool within = (nowMs_ - *date) / kDayMs < *rule.days;
    return rule.op == SmartOp::inLastDays ? within : !within;
  }

  const SmartContext& facts_;
  QList<PreparedRule> rules_;
  bool matchAll_;
  bool namesNeverPlay_ = false;
  qint64 nowMs_;
};

// The first twelve folded UTF-16 units as numbers whose order is theirs: nearly every
// comparison of two texts ends there.
struct Prefix {
  std::array<quint64, 3> parts{};
  friend auto operator<=>(const Prefix&, const Prefix&) = default;
};

Prefix prefixOf(QStringView text) {
  Prefix prefix;
  for (qsizetype i = 0; i < 12; ++i) {
    const quint64 unit = i < text.size() ? foldUnit(text[i].unicode()) : 0;
    quint64& part = prefix.parts[std::size_t(i / 4)];
    part = (part << 16) | unit;
  }
  return prefix;
}

// A kept song's place in the order, worked out when it is kept, while its data are at hand:
// a number (smaller first) or the start of a text, then the start of the lower-cased title.
struct SortKey {
  qint64 number = 0;
  Prefix text;
  Prefix title;
  qsizetype index = 0;
};

SortKey sortKeyOf(SmartSort sort, const Track& song, const LazyKey& id, const SmartContext& facts, qsizetype index) {
  SortKey key;
  key.index = index;
  key.title = prefixOf(song.title);
  switch (sort) {
    case SmartSort::added: key.number = -song.added; break;
    case SmartSort::plays: key.number = -facts.plays.value(id.get(), 0); break;
    case SmartSort::leastPlayed: key.number = facts.plays.value(id.get(), 0); break;
    case SmartSort::rating: key.number = -facts.ratings.value(id.get(), -1); break;
    case SmartSort::lastPlayed: key.number = -facts.lastPlayed.value(id.get(), 0); break;
    case SmartSort::artist: key.text = prefixOf(song.artist); break;
    case SmartSort::year: key.number = -song.year.value_or(0); break;
    case SmartSort::duration: key.number = -song.durationMs; break;
    case SmartSort::title: case SmartSort::random: break;
  }
  return key;
}

// The kept songs (`keys` index `tracks`) in order, the first `keep` of them.
TrackList ordered(const TrackList& tracks, std::vector<SortKey>& keys, SmartSort sort, qsizetype keep) {
  const auto before = [&](const SortKey& a, const SortKey& b) {
    if (a.number != b.number) return a.number < b.number;
    if (a.title != b.title) return a.title < b.title;
    return compareFolded(tracks.at(a.index)->title, tracks.at(b.index)->title) < 0;
  };
  const auto beforeByArtist = [&](const SortKey& a, const SortKey& b) {
    if (a.text != b.text) return a.text < b.text;
    if (const int artist = compareFolded(tracks.at(a.index)->artist, tracks.at(b.index)->artist)) return artist < 0;
    return before(a, b);
  };
  // Only the songs within the cap need their order.
  const auto run = [&](const auto& order) {
    if (keep < qsizetype(keys.size())) std::partial_sort(keys.begin(), keys.begin() + keep, keys.end(), order);
    else std::sort(keys.begin(), keys.end(), order);
  };
  if (sort == SmartSort::artist) run(beforeByArtist);
  else run(before);
  TrackList out;
  out.reserve(keep);
  for (qsizetype i = 0; i < keep; ++i) out.append(tracks.at(keys[std::size_t(i)].index));
  return out;
}

}  // namespace

SmartId::SmartId(const QString& text) : id(text), hash(fastHash(text)) {}

TrackList evaluateSmart(const SmartPlaylist& playlist, const TrackList& tracks, const SmartContext& context) {
  if (playlist.rules.isEmpty() || !playlist.readable()) return {};
  const Matcher matcher(playlist, context);
  const bool shuffled = playlist.sort == SmartSort::random;
  std::vector<SortKey> keys;
  TrackList kept;
  const qsizetype n = tracks.size();
  if (!shuffled) keys.reserve(std::size_t(n));
  for (qsizetype i = 0; i < n; ++i) {
    prefetchAhead(tracks, i);
    const TrackPtr& track = tracks.at(i);
    if (!track) continue;
    const LazyKey id(track->id);
    if (!matcher.matches(*track, id)) continue;
    if (shuffled) kept.append(track);
    else keys.push_back(sortKeyOf(playlist.sort, *track, id, context, i));
  }
  const qsizetype found = shuffled ? kept.size() : qsizetype(keys.size());
  const qsizetype keep = playlist.cap && *playlist.cap > 0 && *playlist.cap < found ? *playlist.cap : found;
  if (!shuffled) return ordered(tracks, keys, playlist.sort, keep);
  std::mt19937 generator{std::random_device{}()};
  std::shuffle(kept.begin(), kept.end(), generator);
  kept.resize(keep);
  return kept;
}

}  // namespace pylo
