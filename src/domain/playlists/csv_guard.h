#pragma once

#include <QString>

namespace pylo {

// A cell that a spreadsheet would run as a formula gets a leading apostrophe; the playlist
// table reader takes it off again.
inline QString guardCsvCell(const QString& cell) {
  return !cell.isEmpty() && QStringView(u"=+-@\t\r").contains(cell.front()) ? u'\'' + cell : cell;
}

// A field holding a comma, a quotation mark or a line break goes between quotation marks,
// its own quotation marks doubled; any other field stays as it is.
inline QString quotedCsvField(QString field) {
  if (!field.contains(u'"') && !field.contains(u',') && !field.contains(u'\r') && !field.contains(u'\n')) return field;
  return u'"' + field.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

}  // namespace pylo
