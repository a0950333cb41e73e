#include "desktop/side_rail.h"

#include <QJSValue>
#include <QVariantMap>
#include <array>

#include "l10n/messages.h"
#include "state/nav/nav_entry.h"

namespace pylo {
namespace {

// A value given by number, or by name ("AppScreen.stats" and "stats" both name the stats page).
template <typename Named>
int numberOf(const QVariant& value, Named named) {
  if (value.typeId() == QMetaType::QString) {
    const auto found = named(value.toString().section(QLatin1Char('.'), -1));
    return found ? int(*found) : -1;
  }
  bool ok = false;
  const int number = value.toInt(&ok);
  return ok ? number : -1;
}

// The name the navigation takes for an item's target: a tab's or a page's.
QString targetName(const RailItem& item) {
  if (item.kind == RailItem::Kind::divider || item.target < 0) return {};
  if (item.kind == RailItem::Kind::tab)
    return item.target < navTabCount ? nameOf(NavTab(item.target)) : QString();
  return item.target < appScreenCount ? nameOf(AppScreen(item.target)) : QString();
}

QVariant screenOfEntry(const QVariant& entry) {
  if (auto* object = entry.value<QObject*>()) return object->property("screen");
  return entry.toMap().value(QStringLiteral("screen"));
}

QString kindName(RailItem::Kind kind) {
  switch (kind) {
    case RailItem::Kind::tab: return QStringLiteral("tab");
    case RailItem::Kind::divider: return QStringLiteral("divider");
    case RailItem::Kind::place: return QStringLiteral("place");
    case RailItem::Kind::settings: return QStringLiteral("settings");
  }
  return {};
}

// The rail place a page belongs to: a place itself, or a page that only ever belongs to one
// place (a show to the podcasts, the themes and the library tools to the settings), so its item
// lights up however the page was reached.
std::optional<int> sectionOf(int screen) {
  switch (screen) {
    case rail_screen::settings:
    case rail_screen::stats:
    case rail_screen::podcasts:
    case rail_screen::radio:
    case rail_screen::dj:
    case rail_screen::beats: return screen;
    case int(AppScreen::podcastShow): return rail_screen::podcasts;
    case int(AppScreen::themes):
    case int(AppScreen::themeEditor):
    case int(AppScreen::serverSongs):
    case int(AppScreen::libraryTools):
    case int(AppScreen::tags): return rail_screen::settings;
    case int(AppScreen::history):
    case int(AppScreen::recap): return rail_screen::stats;
    default: return std::nullopt;
  }
}

}  // namespace

double railWidth(bool expanded) { return expanded ? railWideWidth : railNarrowWidth; }

bool railTooltip(bool expanded, bool hasCommand) { return !expanded || hasCommand; }

std::optional<int> sectionShowing(const QList<int>& stackScreens) {
  for (auto it = stackScreens.crbegin(); it != stackScreens.crend(); ++it)
    if (const std::optional<int> section = sectionOf(*it)) return section;
  return std::nullopt;
}

QList<RailItem> railItems(const L& words, int currentTab, const QList<int>& stackScreens) {
  const std::optional<int> showing = sectionShowing(stackScreens);
  struct Tab {
    QString label;
    const char* icon;
    std::optional<KeyCommand> command;
  };
  const std::array<Tab, 5> tabs = {Tab{words.navHome(), "home", KeyCommand::home},
                                   Tab{words.navLibrary(), "library", KeyCommand::library},
                                   Tab{words.screenSearch(), "search", KeyCommand::searchTab},
                                   Tab{words.navSocial(), "social", KeyCommand::social},
                                   Tab{words.navMore(), "more", KeyCommand::more}};
  QList<RailItem> items;
  for (int i = 0; i < int(tabs.size()); ++i) {
    RailItem item{RailItem::Kind::tab, tabs[i].label, QString::fromLatin1(tabs[i].icon), i,
                  words.a11yTabNOfM(i + 1, int(tabs.size())), tabs[i].command};
    item.selected = !showing && currentTab == i;
    items << item;
  }
  items << RailItem{RailItem::Kind::divider};
  const std::pair<int, std::pair<QString, const char*>> places[] = {
      {rail_screen::stats, {words.railStats(), "stats"}},
      {rail_screen::podcasts, {words.pcPodcasts(), "podcasts"}},
      {rail_screen::radio, {words.commonRadioAlt(), "radio"}},
      {rail_screen::dj, {words.commonDjMixer(), "dj"}},
      {rail_screen::beats, {words.commonBeats(), "beats"}}};
  for (const auto& [screen, look] : places) {
    RailItem item{RailItem::Kind::place, look.first, QString::fromLatin1(look.second), screen};
    item.selected = showing == screen;
    items << item;
  }
  RailItem settings{RailItem::Kind::settings, words.screenSettings(), QStringLiteral("settings"),
                    rail_screen::settings, QString(), KeyCommand::settings};
  settings.selected = showing == rail_screen::settings;
  items << settings;
  return items;
}

SideRailModel::SideRailModel(QObject* parent) : QObject(parent) { rebuild(); }

void SideRailModel::setExpanded(bool value) {
  if (value == expanded_) return;
  expanded_ = value;
  emit inputsChanged();
  rebuild();
}

void SideRailModel::setCurrentTab(const QVariant& value) {
  if (value == currentTab_) return;
  currentTab_ = value;
  emit inputsChanged();
  rebuild();
}

void SideRailModel::setStack(const QVariant& value) {
  stack_ = value.canConvert<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
  emit inputsChanged();
  rebuild();
}

void SideRailModel::setLanguage(const QString& value) {
  if (value == language_) return;
  language_ = value;
  emit inputsChanged();
  rebuild();
}

int SideRailModel::screenNumber(const QVariant& screen) { return numberOf(screen, appScreenNamed); }

int SideRailModel::tabNumber(const QVariant& tab) { return numberOf(tab, navTabNamed); }

void SideRailModel::rebuild() {
  QList<int> screens;
  for (const QVariant& entry : stack_.toList()) screens << screenNumber(screenOfEntry(entry));
  const int tab = currentTab_.isValid() ? tabNumber(currentTab_) : 0;
  QVariantList items;
  for (const RailItem& item : railItems(L::of(), tab, screens)) {
    const std::optional<QString> key = item.command ? defaultKeyLabel(*item.command) : std::nullopt;
    items << QVariantMap{{QStringLiteral("kind"), kindName(item.kind)},
                         {QStringLiteral("label"), item.label},
                         {QStringLiteral("icon"), item.icon},
                         {QStringLiteral("target"), item.target},
                         {QStringLiteral("targetName"), targetName(item)},
                         {QStringLiteral("hint"), item.hint},
                         {QStringLiteral("shortcutKey"), key.value_or(QString())},
                         {QStringLiteral("selected"), item.selected},
                         {QStringLiteral("tooltip"), railTooltip(expanded_, key.has_value())}};
  }
  if (items == items_) return;
  items_ = items;
  emit itemsChanged();
}

}  // namespace pylo
