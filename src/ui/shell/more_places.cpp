#include "ui/shell/more_places.h"

#include "l10n/messages.h"

namespace pylo {

const std::vector<MorePlace>& MorePlace::all() {
  static const std::vector<MorePlace> places = {
      {AppScreen::stats, QStringLiteral("insights"), QStringLiteral("insights_on"), true,
       QStringLiteral("cmnListeningStats"), {}},
      {AppScreen::settings, QStringLiteral("settings"), QStringLiteral("settings_on"), false,
       QStringLiteral("screenSettings"), {}},
      {AppScreen::eq, QStringLiteral("tune"), QStringLiteral("tune_on"), false, QStringLiteral("cmnEqualizer"), {}},
      {AppScreen::folders, QStringLiteral("folder"), QStringLiteral("folder_on"), false,
       QStringLiteral("commonMusicFolders"), {}},
      {AppScreen::sleep, QStringLiteral("night"), QStringLiteral("night_on"), false,
       QStringLiteral("commonSleepTimer"), {}},
      {AppScreen::podcasts, QStringLiteral("podcasts"), QStringLiteral("podcasts_on"), true,
       QStringLiteral("pcPodcasts"), {}},
      {AppScreen::radio, QStringLiteral("radio"), QStringLiteral("radio_on"), true, QStringLiteral("commonRadioAlt"),
       {}},
      {AppScreen::dj, QStringLiteral("disc"), QStringLiteral("disc_on"), true, QStringLiteral("commonDjMixer"), {}},
      {AppScreen::beats, QStringLiteral("grid"), QStringLiteral("grid_on"), true, QStringLiteral("commonBeats"), {}},
      {AppScreen::games, QStringLiteral("gamepad"), QStringLiteral("gamepad_on"), false, QStringLiteral("gmGames"),
       {}},
      {AppScreen::spotify, QStringLiteral("link"), QStringLiteral("link"), true, {}, QStringLiteral("Spotify")},
  };
  return places;
}

std::optional<QString> MorePlace::label(AppScreen screen) {
  for (const MorePlace& place : all())
    if (place.screen == screen) return place.labelKey.isEmpty() ? place.fixedLabel : L::of().textOf(place.labelKey);
  return std::nullopt;
}

MorePlaces::MorePlaces(QObject* parent) : QAbstractListModel(parent) { refill(); }

void MorePlaces::setRailOnly(bool value) {
  if (value == railOnly_) return;
  railOnly_ = value;
  refill();
  emit railOnlyChanged();
}

void MorePlaces::refill() {
  beginResetModel();
  shown_.clear();
  for (const MorePlace& place : MorePlace::all())
    if (place.screen != AppScreen::spotify && (!railOnly_ || place.inRail)) shown_.push_back(place);
  endResetModel();
}

int MorePlaces::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(shown_.size()); }

QVariant MorePlaces::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const MorePlace& place = shown_[std::size_t(index.row())];
  switch (role) {
    case ScreenRole: return nameOf(place.screen);
    case LabelRole: return MorePlace::label(place.screen).value_or(QString());
    case IconRole: return place.icon;
    case IconOnRole: return place.iconOn;
    case InRailRole: return place.inRail;
    default: return {};
  }
}

QHash<int, QByteArray> MorePlaces::roleNames() const {
  return {{ScreenRole, "screen"}, {LabelRole, "label"}, {IconRole, "icon"}, {IconOnRole, "iconOn"}, {InRailRole, "inRail"}};
}

}  // namespace pylo
