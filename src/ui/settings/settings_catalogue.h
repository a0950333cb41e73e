#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <functional>

namespace pylo {

// One element of the settings catalogue. Labels start a section; toggle and nav rows are the
// plain row kinds; a searchable row wraps an element with a screen element of its own (or one
// that follows a controller of its own) and gives search its words; plain elements (notes, the
// about block, live rows) are grouped like the rest but never found by search.
struct SettingsElement {
  enum class Kind { label, toggle, nav, searchable, plain };
  Kind kind = Kind::plain;
  QString key;       // unique in the catalogue: the section id for a label, else the row's action
  QString view;      // what draws it: "toggle", "nav", "language", "accent", "empty"…
  QString title;     // what is drawn
  QString subtitle;
  bool value = false;
  QString trailing;      // the trailing icon of a nav row
  QVariantList choices;  // a picker's swatches or a stepper's facts
  QString searchTitle;   // a searchable row's words for search
  QString searchSub;
  QString spoken;        // what a screen reader says of a row drawn without its own labels
  bool operator==(const SettingsElement&) const = default;
};

using SettingsCatalogue = QList<SettingsElement>;

// One shown line: a section header (one pane, collapsible), a section label (search results),
// or an element.
struct SettingsLine {
  enum class Kind { header, label, element };
  Kind kind = Kind::element;
  SettingsElement element;
  bool open = false;  // a header's section is open
  bool operator==(const SettingsLine&) const = default;
};

// What the one-pane list shows: with a query, the rows it finds under their sections' labels;
// without one, the sections as headers and the rows of the open ones.
QList<SettingsLine> groupSettings(const SettingsCatalogue& catalogue, const std::function<bool(const QString&)>& isOpen,
                                  const QString& query);
// The rows a query finds, each first row of a section after its label. A blank query finds
// nothing.
QList<SettingsLine> searchSettings(const SettingsCatalogue& catalogue, const QString& query);
// The section labels, in their order.
QList<SettingsElement> settingsSections(const SettingsCatalogue& catalogue);
// The elements after the label of that id up to the next label; none for an unknown id.
QList<SettingsElement> settingsSectionRows(const SettingsCatalogue& catalogue, const QString& id);
// The id of the section the two panes show: the stored one when it is shown, else the first.
QString selectedSettingsSection(const SettingsCatalogue& catalogue, const QString& stored);

}  // namespace pylo
