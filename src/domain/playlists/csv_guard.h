#pragma once

#include <QString>

namespace pylo {

// A cell that a spreadsheet would run as a formula gets a leading apostrophe; the playlist
// table reader takes it off again.
inline QString guardCsvCell(const QString& cell) {
  return !cell.isEmpty() && QStringView(u"=+-@\t\r").contains(cell.front()) ? u'\'' + cell : cell;
}

}  // namespace pylo
