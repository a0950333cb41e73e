#include "ui/settings/settings_rows_model.h"

namespace pylo {
namespace {

QString keyOf(const SettingsLine& line) {
  switch (line.kind) {
    case SettingsLine::Kind::header: return QStringLiteral("header:") + line.element.key;
    case SettingsLine::Kind::label: return QStringLiteral("label:") + line.element.key;
    case SettingsLine::Kind::element: break;
  }
  return line.element.key;
}

QString kindOf(const SettingsLine& line) {
  switch (line.kind) {
    case SettingsLine::Kind::header: return QStringLiteral("header");
    case SettingsLine::Kind::label: return QStringLiteral("label");
    case SettingsLine::Kind::element: break;
  }
  return line.element.view;
}

}  // namespace

void SettingsRowsModel::setLines(QList<SettingsLine> lines) {
  QStringList keys;
  keys.reserve(lines.size());
  for (const SettingsLine& line : lines) keys.append(keyOf(line));
  const int before = count();
  moveTo(lines_, std::move(lines), keys_, std::move(keys), false);
  if (count() != before) emit countChanged();
}

int SettingsRowsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant SettingsRowsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= count()) return {};
  const SettingsLine& line = lines_.at(index.row());
  switch (role) {
    case kindRole: return kindOf(line);
    case keyRole: return line.element.key;
    case titleRole: return line.element.title;
    case subtitleRole: return line.element.subtitle;
    case valueRole: return line.element.value;
    case openRole: return line.open;
    case trailingRole: return line.element.trailing;
    case choicesRole: return line.element.choices;
    case spokenRole: return line.element.spoken;
    default: return {};
  }
}

QHash<int, QByteArray> SettingsRowsModel::roleNames() const {
  return {{kindRole, "kind"},         {keyRole, "key"},   {titleRole, "title"},
          {subtitleRole, "subtitle"}, {valueRole, "value"}, {openRole, "open"},
          {trailingRole, "trailing"}, {choicesRole, "choices"}, {spokenRole, "spoken"}};
}

}  // namespace pylo
