#include "ui/art/art_rules.h"

#include <QUrl>
#include <algorithm>

namespace pylo::ArtRules {

std::optional<int> decodeWidth(double size, double pixelRatio) {
  const double physical = size * pixelRatio;
  for (int step : {128, 256, 512}) {
    if (step >= physical) return step;
  }
  return std::nullopt;
}

bool isCatalogCover(const QString& url, const QString& imageHost) {
  if (imageHost.isEmpty() || !url.startsWith(QLatin1String("https://"))) return false;
  return url.contains(imageHost + QLatin1String("/images/"));
}

std::optional<double> smallPictureSide(std::optional<int> pictureWidth, double size, double pixelRatio,
                                       bool catalogCover) {
  if (!pictureWidth || catalogCover) return std::nullopt;
  if (*pictureWidth >= 0.75 * size * pixelRatio) return std::nullopt;
  const double side = *pictureWidth / pixelRatio;
  return std::max(24.0, std::min(side, 0.62 * size));
}

bool isFetchable(const QString& url) {
  const QUrl parsed(url, QUrl::StrictMode);
  if (!parsed.isValid() || parsed.host().isEmpty()) return false;
  const QString scheme = parsed.scheme().toLower();
  return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

}  // namespace pylo::ArtRules
