#include "core/system/portal_image_chooser.h"

#include "core/system/portal_filter.h"
#include "core/system/portal_folder_chooser.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

PortalFilter imagesFilter() {
  return {u"Images"_s, {{1u, u"image/jpeg"_s}, {1u, u"image/png"_s}, {1u, u"image/webp"_s}, {1u, u"image/bmp"_s},
                        {1u, u"image/gif"_s}}};
}

}  // namespace

PortalImageChooser::PortalImageChooser(ImageChooser* fallback, QDBusConnection bus)
    : fallback_(fallback), bus_(std::move(bus)) {
  registerPortalFilterTypes();
}

QCoro::Task<QString> PortalImageChooser::chooseImage() {
  ImageChooser* fallback = fallback_;
  const QVariantMap options = openOneFileOptions(imagesFilter());
  const std::optional<QString> chosen = co_await askPortalFileChooser(
      bus_, u"OpenFile"_s, QString(), u"pylo_image_%1"_s.arg(++requests_), options, u"picture"_s);
  if (chosen) co_return *chosen;
  if (!fallback) co_return QString();
  co_return co_await fallback->chooseImage();
}

}  // namespace pylo
