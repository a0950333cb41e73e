#include "desktop/tray_menu.h"

namespace pylo {
namespace {

const QString separator = QStringLiteral(" \u00b7 ");

TrayMenuItem normal(const QString& key, const QString& label) { return {key, TrayMenuItem::Kind::normal, label}; }
TrayMenuItem divider() { return {QString(), TrayMenuItem::Kind::separator}; }

}  // namespace

QString NowPlayingWords::windowTitle() const {
  return artist.isEmpty() ? title + QStringLiteral(" \u00b7 Pylo") : title + separator + artist + QStringLiteral(" \u00b7 Pylo");
}

QString NowPlayingWords::line() const { return artist.isEmpty() ? title : title + QStringLiteral(" \u2014 ") + artist; }

QString repeatName(RepeatSetting mode) {
  switch (mode) {
    case RepeatSetting::off: return QStringLiteral("off");
    case RepeatSetting::all: return QStringLiteral("all");
    case RepeatSetting::one: return QStringLiteral("one");
  }
  return {};
}

std::optional<RepeatSetting> repeatNamed(const QString& name) {
  for (RepeatSetting mode : {RepeatSetting::off, RepeatSetting::all, RepeatSetting::one})
    if (repeatName(mode) == name) return mode;
  return std::nullopt;
}

QList<TrayMenuItem> trayMenuItems(const TrayWords& words, const TrayMenuState& state, bool doubleAmpersands) {
  QList<TrayMenuItem> items;
  if (!state.line.isEmpty()) {
    QString line = state.line;
    if (doubleAmpersands) line.replace(QLatin1Char('&'), QStringLiteral("&&"));
    TrayMenuItem nowPlaying = normal(QStringLiteral("nowPlaying"), line);
    nowPlaying.disabled = true;
    items << nowPlaying << divider();
  }
  items << normal(QStringLiteral("playPause"), state.playing ? words.pause : words.play)
        << normal(QStringLiteral("next"), words.next) << normal(QStringLiteral("previous"), words.previous)
        << divider();
  if (state.liked) items << normal(QStringLiteral("like"), *state.liked ? words.unlike : words.like);
  items << TrayMenuItem{QStringLiteral("shuffle"), TrayMenuItem::Kind::checkbox, words.shuffle, state.shuffled};
  TrayMenuItem repeat{QStringLiteral("repeat"), TrayMenuItem::Kind::submenu, words.repeat};
  const std::pair<RepeatSetting, QString> modes[] = {
      {RepeatSetting::off, words.repeatOff}, {RepeatSetting::all, words.repeatAll}, {RepeatSetting::one, words.repeatOne}};
  for (const auto& [mode, label] : modes)
    repeat.items << TrayMenuItem{QStringLiteral("repeat.") + repeatName(mode), TrayMenuItem::Kind::checkbox, label,
                                 state.repeat == mode};
  items << repeat << divider() << normal(QStringLiteral("settings"), words.settings)
        << normal(QStringLiteral("window"), state.visible ? words.hide : words.show)
        << normal(QStringLiteral("quit"), words.quit);
  return items;
}

}  // namespace pylo
