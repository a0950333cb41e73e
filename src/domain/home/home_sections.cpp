#include "domain/home/home_sections.h"

#include <algorithm>
#include <array>

namespace pylo {
namespace {

constexpr std::array<const char*, homeSectionCount> kNames{
    "continueListening", "pinned", "spotify", "discover", "recent", "onThisDay", "rotation", "mostPlayed",
    "taste", "dayParts", "recentlyAdded", "playlists", "radio",
};

}  // namespace

QList<HomeSection> allHomeSections() {
  QList<HomeSection> all;
  for (int i = 0; i < homeSectionCount; ++i) all.append(HomeSection(i));
  return all;
}

QString nameOf(HomeSection section) { return QString::fromLatin1(kNames[size_t(section)]); }

std::optional<HomeSection> homeSectionNamed(const QString& name) {
  for (int i = 0; i < homeSectionCount; ++i)
    if (name == QLatin1String(kNames[size_t(i)])) return HomeSection(i);
  return std::nullopt;
}

bool fixedHomeSection(HomeSection section) { return section == HomeSection::continueListening; }

QList<HomeSection> parseHomeOrder(const QStringList& names) {
  QList<HomeSection> order;
  for (const QString& name : names)
    if (const std::optional<HomeSection> section = homeSectionNamed(name); section && !order.contains(*section))
      order.append(*section);
  for (HomeSection section : allHomeSections())
    if (!order.contains(section)) order.append(section);
  return order;
}

QList<HomeSection> movableSections(const QList<HomeSection>& order) {
  QList<HomeSection> movable;
  for (HomeSection section : order)
    if (!fixedHomeSection(section)) movable.append(section);
  return movable;
}

QList<HomeSection> moveSection(QList<HomeSection> list, int from, int to) {
  if (from < 0 || from >= list.size()) return list;
  const HomeSection moved = list.takeAt(from);
  list.insert(std::clamp(to, 0, int(list.size())), moved);
  return list;
}

QList<HomeSection> homeMovableOf(const QStringList& storedOrder) {
  QList<HomeSection> movable = movableSections(parseHomeOrder(storedOrder));
  // The streaming service is not in this build.
  movable.removeAll(HomeSection::spotify);
  return movable;
}

QList<HomeSection> homeHiddenOf(const QStringList& storedHidden) {
  QList<HomeSection> hidden;
  for (const QString& name : storedHidden)
    if (const std::optional<HomeSection> section = homeSectionNamed(name); section && !hidden.contains(*section))
      hidden.append(*section);
  return hidden;
}

QList<HomeSection> homeShownOf(const QStringList& storedOrder, const QStringList& storedHidden) {
  const QList<HomeSection> hidden = homeHiddenOf(storedHidden);
  QList<HomeSection> shown;
  for (HomeSection section : homeMovableOf(storedOrder))
    if (!hidden.contains(section)) shown.append(section);
  return shown;
}

QStringList toggledHiddenNames(const QStringList& storedHidden, HomeSection section) {
  const QList<HomeSection> hidden = homeHiddenOf(storedHidden);
  QStringList names;
  for (HomeSection each : allHomeSections()) {
    const bool hiddenAfter = each == section ? !hidden.contains(each) : hidden.contains(each);
    if (hiddenAfter) names.append(nameOf(each));
  }
  return names;
}

QStringList movedOrderNames(const QStringList& storedOrder, int from, int to) {
  QStringList names;
  for (HomeSection section : allHomeSections())
    if (fixedHomeSection(section)) names.append(nameOf(section));
  for (HomeSection section : moveSection(homeMovableOf(storedOrder), from, to)) names.append(nameOf(section));
  return names;
}

}  // namespace pylo

namespace pylo {
namespace {

constexpr std::array<const char*, 8> kListNames{"recent",  "rotation",  "most",    "added",
                                                 "morning", "afternoon", "evening", "night"};

}  // namespace

QString nameOf(HomeListKind kind) { return QString::fromLatin1(kListNames[size_t(kind)]); }

std::optional<HomeListKind> homeListKindNamed(const QString& name) {
  for (size_t i = 0; i < kListNames.size(); ++i)
    if (name == QLatin1String(kListNames[i])) return HomeListKind(i);
  return std::nullopt;
}

std::optional<DayPart> dayPartOf(HomeListKind kind) {
  switch (kind) {
    case HomeListKind::morning: return DayPart::morning;
    case HomeListKind::afternoon: return DayPart::afternoon;
    case HomeListKind::evening: return DayPart::evening;
    case HomeListKind::night: return DayPart::night;
    default: return std::nullopt;
  }
}

}  // namespace pylo
