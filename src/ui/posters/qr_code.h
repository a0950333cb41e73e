#pragma once

#include <QByteArray>
#include <QRectF>
#include <optional>
#include <vector>

#include "core/theme/colour.h"

class QPainter;

namespace pylo {

// A QR code of error-correction level M in the smallest version that holds the text.
struct QrCode {
  static constexpr int kQuietModules = 4;
  int modules = 0;  // per side, without the quiet zone
  std::vector<bool> dark;

  static std::optional<QrCode> encode(const QByteArray& text);
  bool at(int row, int column) const { return dark[size_t(row) * size_t(modules) + size_t(column)]; }
  // Per side, with the quiet zone readers need around it.
  int modulesWithQuietZone() const { return modules + 2 * kQuietModules; }
};

// Draws the code into `box` (the quiet zone included) as dark modules on a light plate, so
// that it reads the same way on a dark poster.
void paintQrCode(QPainter& painter, const QrCode& code, const QRectF& box, Argb dark, Argb light);

}  // namespace pylo
