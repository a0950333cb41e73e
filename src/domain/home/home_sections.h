#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

#include "domain/listening/day_part.h"

namespace pylo {

// The sections of the home screen; the declaration order is the default order.
enum class HomeSection {
  continueListening, pinned, spotify, discover, recent, onThisDay, rotation, mostPlayed, taste, dayParts,
  recentlyAdded, playlists, radio,
};
inline constexpr int homeSectionCount = int(HomeSection::radio) + 1;

QList<HomeSection> allHomeSections();
// The stored name ("recentlyAdded").
QString nameOf(HomeSection section);
std::optional<HomeSection> homeSectionNamed(const QString& name);
// Sections that stay at the top: they can be switched off but never moved.
bool fixedHomeSection(HomeSection section);

// A full order from a stored list: the known names in their stored order, each once, then
// every section not named, in the default order.
QList<HomeSection> parseHomeOrder(const QStringList& names);
// The order without the fixed sections.
QList<HomeSection> movableSections(const QList<HomeSection>& order);
// The item at `from` moved so that it ends at `to` (clamped); an unknown `from` changes nothing.
QList<HomeSection> moveSection(QList<HomeSection> list, int from, int to);
// The sections the home screen and its layout sheet offer, in the user's order: the movable
// ones whose features this build has (never the streaming service's, discovery or taste).
QList<HomeSection> homeMovableOf(const QStringList& storedOrder);
// The hidden sections from their stored names, each once; names of no section are dropped.
QList<HomeSection> homeHiddenOf(const QStringList& storedHidden);
// What the section list shows, in order: the movable sections that are on.
QList<HomeSection> homeShownOf(const QStringList& storedOrder, const QStringList& storedHidden);
// The hidden list after switching one section: in the default order, known names only.
QStringList toggledHiddenNames(const QStringList& storedHidden, HomeSection section);
// The stored order after a move within the movable list.
QStringList movedOrderNames(const QStringList& storedOrder, int from, int to);

}  // namespace pylo

namespace pylo {

// The full lists behind the home screen's "More" links and day-part tiles.
enum class HomeListKind { recent, rotation, most, added, morning, afternoon, evening, night };

QString nameOf(HomeListKind kind);
// None for an unknown name.
std::optional<HomeListKind> homeListKindNamed(const QString& name);
// The part of the day of the four day-part lists.
std::optional<DayPart> dayPartOf(HomeListKind kind);

}  // namespace pylo
