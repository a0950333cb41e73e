#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <optional>

class QQuickWindow;

namespace pylo {

// The window's own picture as a PNG for a report: at the window's pixel ratio capped at 1.5,
// else at 1.0, else at 0.6, whichever first fits in the report's 5 MiB; none when none does.
std::optional<QByteArray> reportShotOf(const QImage& grab, QSize logicalSize, qreal pixelRatio);
// The same, grabbed from the window; none before it has been laid out.
std::optional<QByteArray> captureReportScreenshot(QQuickWindow* window);

}  // namespace pylo
