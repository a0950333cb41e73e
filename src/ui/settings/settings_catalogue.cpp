#include "ui/settings/settings_catalogue.h"

namespace pylo {
namespace {

constexpr QChar wordJoiner(0x2060);

QString searchable(QString text) { return text.toLower().remove(wordJoiner); }

bool found(const SettingsElement& element, const QString& needle) {
  switch (element.kind) {
    case SettingsElement::Kind::toggle:
    case SettingsElement::Kind::nav:
      return searchable(element.title).contains(needle) || searchable(element.subtitle).contains(needle);
    case SettingsElement::Kind::searchable:
      return searchable(element.searchTitle).contains(needle) || searchable(element.searchSub).contains(needle);
    case SettingsElement::Kind::label:
    case SettingsElement::Kind::plain: break;
  }
  return false;
}

SettingsLine lineOf(const SettingsElement& element) { return {SettingsLine::Kind::element, element, false}; }

}  // namespace

QList<SettingsLine> searchSettings(const SettingsCatalogue& catalogue, const QString& query) {
  const QString needle = searchable(query.trimmed());
  QList<SettingsLine> lines;
  if (needle.isEmpty()) return lines;
  const SettingsElement* pending = nullptr;
  for (const SettingsElement& element : catalogue) {
    if (element.kind == SettingsElement::Kind::label) {
      pending = &element;
      continue;
    }
    if (!found(element, needle)) continue;
    if (pending) lines.append({SettingsLine::Kind::label, *pending, false});
    pending = nullptr;
    lines.append(lineOf(element));
  }
  return lines;
}

QList<SettingsLine> groupSettings(const SettingsCatalogue& catalogue, const std::function<bool(const QString&)>& isOpen,
                                  const QString& query) {
  if (!query.trimmed().isEmpty()) return searchSettings(catalogue, query);
  QList<SettingsLine> lines;
  bool inSection = false;
  bool open = false;
  for (const SettingsElement& element : catalogue) {
    if (element.kind == SettingsElement::Kind::label) {
      inSection = true;
      open = isOpen && isOpen(element.key);
      lines.append({SettingsLine::Kind::header, element, open});
    } else if (!inSection || open) {
      lines.append(lineOf(element));
    }
  }
  return lines;
}

QList<SettingsElement> settingsSections(const SettingsCatalogue& catalogue) {
  QList<SettingsElement> labels;
  for (const SettingsElement& element : catalogue)
    if (element.kind == SettingsElement::Kind::label) labels.append(element);
  return labels;
}

QList<SettingsElement> settingsSectionRows(const SettingsCatalogue& catalogue, const QString& id) {
  QList<SettingsElement> rows;
  bool inside = false;
  for (const SettingsElement& element : catalogue) {
    if (element.kind == SettingsElement::Kind::label) {
      if (inside) break;
      inside = element.key == id;
    } else if (inside) {
      rows.append(element);
    }
  }
  return rows;
}

QString selectedSettingsSection(const SettingsCatalogue& catalogue, const QString& stored) {
  const QList<SettingsElement> labels = settingsSections(catalogue);
  for (const SettingsElement& label : labels)
    if (label.key == stored) return stored;
  return labels.isEmpty() ? QString() : labels.first().key;
}

}  // namespace pylo
