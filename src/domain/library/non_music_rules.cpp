#include "domain/library/non_music_rules.h"

#include <algorithm>

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

struct AnchoredRule {
  NonMusicKind kind;
  QStringList names;  // lower case
};

bool isSeparator(QChar c) { return c == u'/' || c == u'\\'; }

PathSegments split(const QString& path) {
  PathSegments out;
  qsizetype start = 0;
  for (qsizetype i = 0; i <= path.size(); ++i) {
    if (i == path.size() || isSeparator(path[i])) {
      if (i > start) out.append({path.mid(start, i - start).toLower(), i});
      start = i + 1;
    }
  }
  return out;
}

QList<PathSegments> splitAll(const QStringList& paths) {
  QList<PathSegments> out;
  out.reserve(paths.size());
  for (const QString& path : paths) out.append(split(path));
  return out;
}

bool covers(const PathSegments& a, const PathSegments& b) {
  if (a.size() > b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    if (a[i].lower != b[i].lower) return false;
  }
  return true;
}

const QStringList& chatApps() {
  static const QStringList apps{u"WhatsApp"_s, u"WhatsApp Business"_s};
  return apps;
}

QList<AnchoredRule> makeAnchored() {
  QList<AnchoredRule> rules;
  for (const QString& app : chatApps()) {
    const QString a = app.toLower();
    rules.append({NonMusicKind::whatsapp, {a, u"media"_s, a + u" audio"_s}});
    rules.append({NonMusicKind::whatsapp, {a, u"media"_s, a + u" voice notes"_s}});
    rules.append({NonMusicKind::whatsapp, {a, u"media"_s, a + u" video notes"_s}});
    rules.append({NonMusicKind::whatsapp, {a, u"media"_s, u".statuses"_s}});
    rules.append({NonMusicKind::whatsapp, {a}});
  }
  const QList<AnchoredRule> fixed{
      {NonMusicKind::whatsapp, {u"android"_s, u"media"_s, u"com.whatsapp"_s}},
      {NonMusicKind::whatsapp, {u"android"_s, u"media"_s, u"com.whatsapp.w4b"_s}},
      {NonMusicKind::telegram, {u"telegram"_s, u"telegram audio"_s}},
      {NonMusicKind::samsung, {u"samsung"_s}},
      {NonMusicKind::samsung, {u"music"_s, u"samsung"_s}},
      {NonMusicKind::recordings, {u"recordings"_s}},
      {NonMusicKind::recordings, {u"music"_s, u"recordings"_s}},
      {NonMusicKind::recordings, {u"voice recorder"_s}},
      {NonMusicKind::recordings, {u"call"_s}},
      {NonMusicKind::recordings, {u"sounds"_s}},
      {NonMusicKind::recordings, {u"miui"_s, u"sound_recorder"_s}},
      {NonMusicKind::recordings, {u"record"_s}},
      {NonMusicKind::recordings, {u"recorder"_s}},
      {NonMusicKind::phoneSounds, {u"ringtones"_s}},
      {NonMusicKind::phoneSounds, {u"notifications"_s}},
      {NonMusicKind::phoneSounds, {u"alarms"_s}},
  };
  rules.append(fixed);
  return rules;
}

const QList<AnchoredRule>& anchored() {
  static const QList<AnchoredRule> rules = makeAnchored();
  return rules;
}

std::optional<NonMusicKind> anywhereKind(const QString& lowerName) {
  for (const QString& app : chatApps()) {
    const QString a = app.toLower();
    if (lowerName == a + u" audio"_s || lowerName == a + u" voice notes"_s || lowerName == a + u" video notes"_s) {
      return NonMusicKind::whatsapp;
    }
  }
  if (lowerName == u"telegram audio"_s) return NonMusicKind::telegram;
  return std::nullopt;
}

std::optional<NonMusicKind> markKind(const QString& mark) {
  if (mark == u"recording"_s) return NonMusicKind::recordings;
  if (mark == u"ringtone"_s || mark == u"notification"_s || mark == u"alarm"_s) return NonMusicKind::phoneSounds;
  return std::nullopt;
}

bool startsWithRule(const PathSegments& segments, qsizetype at, const QStringList& names) {
  if (at + names.size() > segments.size()) return false;
  for (qsizetype i = 0; i < names.size(); ++i) {
    if (segments[at + i].lower != names[i]) return false;
  }
  return true;
}

std::optional<int> volumeTop(const PathSegments& s) {
  if (s.isEmpty()) return std::nullopt;
  const QString& first = s[0].lower;
  const QString second = s.size() > 1 ? s[1].lower : QString();
  if (first == u"storage"_s) return (second == u"emulated"_s || second == u"self"_s) ? 3 : 2;
  if (first == u"sdcard"_s) return 1;
  if (first == u"mnt"_s) return second == u"media_rw"_s ? 3 : 2;
  if (first == u"data"_s && second == u"media"_s) return 3;
  return std::nullopt;
}

}  // namespace

QString nonMusicKindName(NonMusicKind kind) {
  switch (kind) {
    case NonMusicKind::whatsapp: return u"whatsapp"_s;
    case NonMusicKind::telegram: return u"telegram"_s;
    case NonMusicKind::samsung: return u"samsung"_s;
    case NonMusicKind::recordings: return u"recordings"_s;
    case NonMusicKind::phoneSounds: return u"phoneSounds"_s;
  }
  return {};
}

QString NonMusicArea::name() const {
  qsizetype end = path.size();
  while (end > 0 && isSeparator(path[end - 1])) --end;
  const QString trimmed = path.left(end);
  const qsizetype cut = std::max(trimmed.lastIndexOf(u'/'), trimmed.lastIndexOf(u'\\'));
  return cut < 0 ? trimmed : trimmed.mid(cut + 1);
}

QString NonMusicArea::toString() const {
  return u"NonMusicArea("_s + nonMusicKindName(kind) + u", "_s + path + u')';
}

QString NonMusicGroup::nameOf(const QString& folder) const {
  qsizetype at = area.path.size();
  while (at < folder.size() && isSeparator(folder[at])) ++at;
  const QString rest = folder.mid(at);
  return rest.isEmpty() ? area.name() : rest;
}

NonMusicRules::NonMusicRules(bool hideOn, const QStringList& added, QMap<QString, QString> marked,
                             const QStringList& scanRoots, const QStringList& shown, const QStringList& shownAlone)
    : hideOn_(hideOn),
      shown_(splitAll(shown)),
      shownAlone_(splitAll(shownAlone)),
      scanRoots_(splitAll(scanRoots)),
      marked_(std::move(marked)) {
  for (const QString& folder : added) {
    bool inside = pointsIntoNonMusic(folder);
    for (auto it = marked_.cbegin(); !inside && it != marked_.cend(); ++it) inside = folderCovers(it.key(), folder);
    if (inside) addedInside_.append(split(folder));
  }
}

const NonMusicRules& NonMusicRules::off() {
  static const NonMusicRules rules(false);
  return rules;
}

QList<int> NonMusicRules::anchorsOf(const PathSegments& segments) const {
  QList<int> found;
  if (const auto top = volumeTop(segments)) found.append(*top);
  for (const PathSegments& root : scanRoots_) {
    if (covers(root, segments)) found.append(int(root.size()));
  }
  const QList<int> base = found;
  for (const int a : base) {
    if (a + 2 < segments.size() && segments[a].lower == u"android"_s && segments[a + 1].lower == u"media"_s) {
      found.append(a + 3);
    }
  }
  QList<int> kept;
  for (const int a : found) {
    if (a <= segments.size() && !kept.contains(a)) kept.append(a);
  }
  std::sort(kept.begin(), kept.end(), std::greater<>());
  return kept;
}

std::optional<NonMusicArea> NonMusicRules::areaByPath(const QString& path, const PathSegments& segments) const {
  for (const int a : anchorsOf(segments)) {
    for (const AnchoredRule& rule : anchored()) {
      if (startsWithRule(segments, a, rule.names)) {
        return NonMusicArea{rule.kind, path.left(segments[a + rule.names.size() - 1].end)};
      }
    }
  }
  for (const PathSegment& segment : segments) {
    if (const auto kind = anywhereKind(segment.lower)) return NonMusicArea{*kind, path.left(segment.end)};
  }
  return std::nullopt;
}

std::optional<NonMusicArea> NonMusicRules::areaOf(const QString& folder) const {
  const PathSegments segments = split(folder);
  std::optional<NonMusicArea> area = areaByPath(folder, segments);
  if (!area) {
    const auto mark = marked_.constFind(folder);
    if (mark != marked_.cend()) {
      if (const auto kind = markKind(*mark)) area = NonMusicArea{*kind, folder};
    }
  }
  if (!area) return std::nullopt;
  for (const PathSegments& entry : shown_) {
    if (covers(entry, segments)) return std::nullopt;
  }
  for (const PathSegments& entry : shownAlone_) {
    if (entry.size() == segments.size() && covers(entry, segments)) return std::nullopt;
  }
  for (const PathSegments& entry : addedInside_) {
    if (covers(entry, segments)) return std::nullopt;
  }
  return area;
}

bool NonMusicRules::hides(const QString& folder) const { return hideOn_ && areaOf(folder).has_value(); }

QList<NonMusicGroup> groupNonMusic(const OrderedMap<int>& counts, const NonMusicRules& rules,
                                   const std::function<bool(const QString&)>& skip) {
  QList<NonMusicGroup> groups;
  for (const QString& folder : counts.keys()) {
    if (skip && skip(folder)) continue;
    const std::optional<NonMusicArea> area = rules.areaOf(folder);
    if (!area) continue;
    auto group = std::find_if(groups.begin(), groups.end(), [&](const NonMusicGroup& g) { return g.area == *area; });
    if (group == groups.end()) {
      groups.append(NonMusicGroup{*area, {}, 0, {}});
      group = groups.end() - 1;
    }
    const int songs = counts.at(folder);
    group->folders.append(folder);
    group->songs += songs;
    group->songsByFolder.insert(folder, songs);
  }
  for (NonMusicGroup& group : groups) std::sort(group.folders.begin(), group.folders.end());
  std::stable_sort(groups.begin(), groups.end(), [](const NonMusicGroup& a, const NonMusicGroup& b) {
    if (a.songs != b.songs) return a.songs > b.songs;
    return a.area.path < b.area.path;
  });
  return groups;
}

QString parentFolder(const QString& path) {
  const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
  return cut <= 0 ? QString() : path.left(cut);
}

bool folderCovers(const QString& folder, const QString& path) { return covers(split(folder), split(path)); }

bool pointsIntoNonMusic(const QString& folder) {
  const PathSegments segments = split(folder);
  for (qsizetype i = 0; i < segments.size(); ++i) {
    if (anywhereKind(segments[i].lower)) return true;
    for (const AnchoredRule& rule : anchored()) {
      if (startsWithRule(segments, i, rule.names)) return true;
    }
  }
  return false;
}

}  // namespace pylo
