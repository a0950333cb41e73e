#include "ui/reports/report_screenshot.h"

#include <QBuffer>
#include <QDebug>
#include <QQuickWindow>

#include "domain/reports/dev_report.h"

namespace pylo {

std::optional<QByteArray> reportShotOf(const QImage& grab, QSize logicalSize, qreal pixelRatio) {
  if (grab.isNull() || logicalSize.isEmpty()) return std::nullopt;
  for (const qreal ratio : {std::min(pixelRatio, 1.5), 1.0, 0.6}) {
    QByteArray png;
    {
      // Each picture goes as soon as its PNG is made, so one full-window copy exists at a time.
      const QImage scaled = grab.scaled(logicalSize * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      QBuffer buffer(&png);
      buffer.open(QIODevice::WriteOnly);
      if (!scaled.save(&buffer, "PNG") || png.isEmpty()) return std::nullopt;
    }
    if (png.size() <= kReportShotLimit) return png;
  }
  return std::nullopt;
}

std::optional<QByteArray> captureReportScreenshot(QQuickWindow* window) {
  if (!window || !window->isExposed() || window->size().isEmpty()) return std::nullopt;
  const QImage grab = window->grabWindow();
  if (grab.isNull()) {
    qDebug().noquote() << QStringLiteral("Pylo: no screenshot for the report: the window gave no picture");
    return std::nullopt;
  }
  return reportShotOf(grab, window->size(), window->devicePixelRatio());
}

}  // namespace pylo
