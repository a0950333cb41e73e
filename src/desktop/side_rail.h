#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "desktop/close_notice.h"
#include "state/nav/frame_measures.h"

namespace pylo {

class L;

// The pages the rail knows, by the navigation's screen numbers (its order of screens).
namespace rail_screen {
inline constexpr int settings = 11;
inline constexpr int stats = 15;
inline constexpr int dj = 18;
inline constexpr int beats = 19;
inline constexpr int radio = 22;
inline constexpr int podcasts = 23;
}  // namespace rail_screen

// One entry of the side rail: a tab, a place opened from the rail, the settings item, or
// the divider between tabs and places.
struct RailItem {
  enum class Kind { tab, divider, place, settings };
  Kind kind = Kind::tab;
  QString label;
  // The glyph's name; the selected look uses its filled form.
  QString icon;
  // The tab (by its number) a tab item chooses, or the screen a place opens.
  int target = -1;
  // Screen readers hear it after the label ("Tab 2 of 5"); empty for places.
  QString hint;
  std::optional<KeyCommand> command;
  bool selected = false;

  bool operator==(const RailItem&) const = default;
};

// The rail's two widths (`railWideWidth`, `railNarrowWidth`).
double railWidth(bool expanded);

// The rail place the current tab shows: that of the topmost page of its stack that is the
// settings page, one of the rail's places or a page of one of them (a show, the themes, the
// library tools, the listening history); none when no such page is on it.
std::optional<int> sectionShowing(const QList<int>& stackScreens);

// The rail's items for the current tab and its stack, with their texts in `words`.
QList<RailItem> railItems(const L& words, int currentTab, const QList<int>& stackScreens);

// A narrow rail names every item in a tooltip; a wide one only those with a key.
bool railTooltip(bool expanded, bool hasCommand);

// The side rail for QML: bound to the navigation state's current tab and stack (as
// `nav.tab` and `nav.history` give them: numbers or names, entries with a `screen`). Each
// item says whether it shows a tooltip on this rail.
class SideRailModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY inputsChanged)
  Q_PROPERTY(double width READ width NOTIFY inputsChanged)
  Q_PROPERTY(QVariant currentTab READ currentTab WRITE setCurrentTab NOTIFY inputsChanged)
  Q_PROPERTY(QVariant stack READ stack WRITE setStack NOTIFY inputsChanged)
  Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY inputsChanged)
  Q_PROPERTY(QVariantList items READ items NOTIFY itemsChanged)
 public:
  explicit SideRailModel(QObject* parent = nullptr);

  bool expanded() const { return expanded_; }
  void setExpanded(bool value);
  double width() const { return railWidth(expanded_); }
  QVariant currentTab() const { return currentTab_; }
  void setCurrentTab(const QVariant& value);
  QVariant stack() const { return stack_; }
  void setStack(const QVariant& value);
  QString language() const { return language_; }
  void setLanguage(const QString& value);
  QVariantList items() const { return items_; }

  // A screen or tab given as a number, or by its name in the navigation's lists.
  static int screenNumber(const QVariant& screen);
  static int tabNumber(const QVariant& tab);

 signals:
  void inputsChanged();
  void itemsChanged();

 private:
  void rebuild();

  bool expanded_ = false;
  QVariant currentTab_;
  QVariant stack_;
  QString language_;
  QVariantList items_;
};

}  // namespace pylo
