#include "ui/posters/qr_code.h"

#include <QColor>
#include <QPainter>
#include <qrencode.h>

namespace pylo {

std::optional<QrCode> QrCode::encode(const QByteArray& text) {
  if (text.isEmpty()) return std::nullopt;
  QRcode* made = QRcode_encodeData(int(text.size()), reinterpret_cast<const unsigned char*>(text.constData()), 0,
                                   QR_ECLEVEL_M);
  if (!made) return std::nullopt;
  QrCode code;
  code.modules = made->width;
  code.dark.resize(size_t(made->width) * size_t(made->width));
  for (size_t i = 0; i < code.dark.size(); ++i) code.dark[i] = (made->data[i] & 1) != 0;
  QRcode_free(made);
  return code;
}

void paintQrCode(QPainter& painter, const QrCode& code, const QRectF& box, Argb dark, Argb light) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(box, QColor::fromRgba(light));
  const double module = box.width() / code.modulesWithQuietZone();
  const QPointF origin = box.topLeft() + QPointF(module, module) * QrCode::kQuietModules;
  const QColor ink = QColor::fromRgba(dark);
  for (int row = 0; row < code.modules; ++row)
    for (int column = 0; column < code.modules; ++column)
      if (code.at(row, column))
        painter.fillRect(QRectF(origin.x() + column * module, origin.y() + row * module, module + 0.1, module + 0.1),
                         ink);
  painter.restore();
}

}  // namespace pylo
