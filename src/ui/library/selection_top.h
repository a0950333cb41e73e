#pragma once

#include <QString>
#include <functional>

#include "core/theme/pylo_type.h"

namespace pylo {

// What the selection bar's top line is made of, measured at the text scale in effect.
struct SelectionTopTexts {
  double count = 0;      // the count text on one line, 14 px weight 600
  double selectAll = 0;  // the wider of "Select all" and "Select none" on one line, 12 px weight 600, plus 16
  double done = 0;       // "Done" on one line, 12 px weight 600, plus 16
  double countLine = 0;  // a line of 14 px weight 600
  double linkLine = 0;   // a line of 12 px weight 600
  // The lines the count text takes when wrapped at that width.
  std::function<int(double width)> countLines;
};

// How the top line sits in a bar of some width: on one line, or the count above the links,
// which go one under the other only when even their row does not fit.
struct SelectionTop {
  bool stacked = false;
  int lines = 1;       // lines of the count text when stacked
  int buttonRows = 1;  // 1, or the number of links when they stack too

  static SelectionTop of(const SelectionTopTexts& texts, bool selectAllShown, double width);
  double height(const SelectionTopTexts& texts) const;
  bool operator==(const SelectionTop&) const = default;
};

// The texts measured with the theme's fonts.
SelectionTopTexts measureSelectionTop(const PyloTextContext& context, const QString& countText,
                                      const QString& selectAll, const QString& selectNone, const QString& done);

// The top line's height in a bar of that width, as if select-all showed (what the bottom chrome
// keeps clear).
double selectionTopHeight(const PyloTextContext& context, int count, double width);

}  // namespace pylo
