#include <algorithm>
#include <random>

#include "domain/playlists/smart_playlist.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kDayMs = 86'400'000;

// One rule with everything that does not depend on the track worked out once per evaluation.
struct PreparedRule {
  SmartField field;
  SmartOp op;
  SmartKind kind;
  QString needle;                 // text: trimmed, lower-cased
  std::optional<double> number;   // number: the value parsed
  std::optional<qint64> days;     // date: the value parsed
  bool wanted = true;             // flag
  bool neverHolds = false;        // a value that makes the rule fail for every track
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
      prepared.needle = needle.trimmed().toLower();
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

class Matcher {
 public:
  Matcher(const SmartPlaylist& playlist, const SmartContext& context)
      : context_(context), matchAll_(playlist.matchAll), nowMs_(context.now.toMSecsSinceEpoch()) {
    rules_.reserve(playlist.rules.size());
    for (const SmartRule& rule : playlist.rules) {
      rules_.append(prepare(rule, context));
      if (rule.field == SmartField::neverPlay) namesNeverPlay_ = true;
    }
  }

  bool matches(const Track& track) const {
    if (rules_.isEmpty()) return false;
    if (!namesNeverPlay_ && !context_.neverPlay.isEmpty() && context_.neverPlay.contains(track.id)) return false;
    for (const PreparedRule& rule : rules_) {
      const bool holds = test(rule, track);
      if (matchAll_ && !holds) return false;
      if (!matchAll_ && holds) return true;
    }
    return matchAll_;
  }

 private:
  bool test(const PreparedRule& rule, const Track& track) const {
    if (rule.neverHolds) return false;
    switch (rule.kind) {
      case SmartKind::text: return textTest(rule, track);
      case SmartKind::number: return numberTest(rule, track);
      case SmartKind::date: return dateTest(rule, track);
      case SmartKind::flag: {
        const QSet<QString>& set = rule.field == SmartField::liked ? context_.liked : context_.neverPlay;
        return set.contains(track.id) == rule.wanted;
      }
    }
    return false;
  }

  // Values empty after trimming are skipped; `isNot` holds when none equals the needle.
  static bool textHolds(const PreparedRule& rule, QStringView value) {
    const QStringView trimmed = value.trimmed();
    if (trimmed.isEmpty()) return false;
    if (rule.op == SmartOp::contains) return trimmed.contains(rule.needle, Qt::CaseInsensitive);
    return trimmed.compare(rule.needle, Qt::CaseInsensitive) == 0;
  }

  // Whether some value holds (equals, or contains the needle); `isNot` is its opposite.
  bool textTest(const PreparedRule& rule, const Track& track) const {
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
        const auto found = context_.trackTags.constFind(track.id);
        if (found == context_.trackTags.cend()) break;
        for (const QString& tag : *found) {
          if (rule.field == SmartField::genre && !context_.genres.contains(tag)) continue;
          see(tag);
        }
        break;
      }
      default: break;
    }
    return rule.op == SmartOp::isNot ? !any : any;
  }

  std::optional<double> numberOf(SmartField field, const Track& track) const {
    switch (field) {
      case SmartField::year: return track.year ? std::optional<double>(*track.year) : std::nullopt;
      case SmartField::rating: {
        const auto found = context_.ratings.constFind(track.id);
        if (found == context_.ratings.cend()) return std::nullopt;
        return *found / 2.0;
      }
      case SmartField::plays: return context_.plays.value(track.id, 0);
      case SmartField::skips: return context_.skips.value(track.id, 0);
      case SmartField::duration: return double(track.durationMs) / 1000.0;
      default: return std::nullopt;
    }
  }

  bool numberTest(const PreparedRule& rule, const Track& track) const {
    const std::optional<double> number = numberOf(rule.field, track);
    if (!number) return false;
    switch (rule.op) {
      case SmartOp::atLeast: return *number >= *rule.number;
      case SmartOp::atMost: return *number <= *rule.number;
      default: return *number == *rule.number;
    }
  }

  bool dateTest(const PreparedRule& rule, const Track& track) const {
    std::optional<qint64> date;
    if (rule.field == SmartField::added) {
      date = track.added;
    } else if (const auto found = context_.lastPlayed.constFind(track.id); found != context_.lastPlayed.cend()) {
      date = *found;
    }
    if (!date) return rule.op == SmartOp::notInLastDays;
    const bool within = (nowMs_ - *date) / kDayMs < *rule.days;
    return rule.op == SmartOp::inLastDays ? within : !within;
  }

  const SmartContext& context_;
  QList<PreparedRule> rules_;
  bool matchAll_;
  bool namesNeverPlay_ = false;
  qint64 nowMs_;
};

// A kept track with its order worked out once: a number (smaller first) or a text, then the
// lower-cased title.
struct SortKey {
  qint64 number = 0;
  QString text;
  QString title;
  TrackPtr track;
};

SortKey keyFor(SmartSort sort, const TrackPtr& track, const SmartContext& context) {
  SortKey key{0, {}, track->title.toLower(), track};
  switch (sort) {
    case SmartSort::added: key.number = -track->added; break;
    case SmartSort::plays: key.number = -context.plays.value(track->id, 0); break;
    case SmartSort::leastPlayed: key.number = context.plays.value(track->id, 0); break;
    case SmartSort::rating: key.number = -context.ratings.value(track->id, -1); break;
    case SmartSort::lastPlayed: key.number = -context.lastPlayed.value(track->id, 0); break;
    case SmartSort::artist: key.text = track->artist.toLower(); break;
    case SmartSort::year: key.number = -track->year.value_or(0); break;
    case SmartSort::duration: key.number = -track->durationMs; break;
    case SmartSort::title: case SmartSort::random: break;
  }
  return key;
}

void sortKept(TrackList& kept, SmartSort sort, const SmartContext& context) {
  if (sort == SmartSort::random) {
    std::mt19937 generator{std::random_device{}()};
    std::shuffle(kept.begin(), kept.end(), generator);
    return;
  }
  std::vector<SortKey> keys;
  keys.reserve(std::size_t(kept.size()));
  for (const TrackPtr& track : kept) keys.push_back(keyFor(sort, track, context));
  std::sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) {
    if (a.number != b.number) return a.number < b.number;
    if (a.text != b.text) return a.text < b.text;
    return a.title < b.title;
  });
  for (qsizetype i = 0; i < kept.size(); ++i) kept[i] = std::move(keys[std::size_t(i)].track);
}

}  // namespace

TrackList evaluateSmart(const SmartPlaylist& playlist, const TrackList& tracks, const SmartContext& context) {
  TrackList kept;
  if (playlist.rules.isEmpty() || !playlist.readable()) return kept;
  const Matcher matcher(playlist, context);
  for (const TrackPtr& track : tracks)
    if (track && matcher.matches(*track)) kept.append(track);
  sortKept(kept, playlist.sort, context);
  if (playlist.cap && *playlist.cap > 0 && *playlist.cap < kept.size()) kept.resize(*playlist.cap);
  return kept;
}

}  // namespace pylo
