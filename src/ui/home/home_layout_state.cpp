#include "ui/home/home_layout_state.h"

#include <algorithm>
#include <cmath>

#include "l10n/messages.h"
#include "state/settings/settings_controller.h"

namespace pylo {

using namespace Qt::StringLiterals;

QString homeSectionName(const L& l, HomeSection section) {
  switch (section) {
    case HomeSection::continueListening: return l.hlContinueListening();
    case HomeSection::pinned: return l.bkPinned();
    case HomeSection::spotify: return l.hlFromSpotify();
    case HomeSection::discover: return l.hlDiscover();
    case HomeSection::recent: return l.hlRecentlyListened();
    case HomeSection::onThisDay: return l.hlOnThisDay();
    case HomeSection::rotation: return l.hlBackInRotation();
    case HomeSection::mostPlayed: return l.smMostPlayed();
    case HomeSection::taste: return l.hlForYourTaste();
    case HomeSection::dayParts: return l.hlDayParts();
    case HomeSection::recentlyAdded: return l.smRecentlyAdded();
    case HomeSection::playlists: return l.hlYourPlaylists();
    case HomeSection::radio: break;
  }
  return l.commonRadioAlt();
}

HomeLayoutState::HomeLayoutState(SettingsController& settings, QObject* parent) : QObject(parent), settings_(settings) {
  connect(&settings_, &SettingsController::changed, this, &HomeLayoutState::rowsChanged);
}

QVariantList HomeLayoutState::rows() const {
  const L& l = L::of();
  QVariantList rows;
  auto row = [&](HomeSection section, bool fixed) {
    rows.append(QVariantMap{{u"key"_s, nameOf(section)},
                            {u"name"_s, homeSectionName(l, section)},
                            {u"on"_s, settings_.homeSectionOn(section)},
                            {u"fixed"_s, fixed},
                            {u"note"_s, fixed ? l.sheetAlwaysOnTop() : QString()}});
  };
  for (HomeSection section : allHomeSections())
    if (fixedHomeSection(section)) row(section, true);
  for (HomeSection section : settings_.homeMovable()) row(section, false);
  return rows;
}

void HomeLayoutState::toggle(const QString& section) {
  if (const std::optional<HomeSection> named = homeSectionNamed(section)) settings_.toggleHomeSection(*named);
}

void HomeLayoutState::move(int from, int to) { settings_.moveHomeSection(from, to); }

int HomeLayoutState::dropIndex(int from, double shift, double rowHeight, int count) {
  if (count < 1) return 0;
  const int steps = rowHeight > 0 ? int(std::lround(shift / rowHeight)) : 0;
  return std::clamp(from + steps, 0, count - 1);
}

void HomeLayoutState::reset() { settings_.resetHomeLayout(); }

}  // namespace pylo
