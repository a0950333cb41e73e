#include "core/system/portal_image_chooser.h"

#include <QDBusArgument>
#include <QDBusMetaType>


#include "core/system/portal_folder_chooser.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

// One entry of the chooser's file-type list: a name and its (kind, pattern) pairs, where
// kind 1 is a MIME type.
struct PortalFilter {
  QString name;
  QList<QPair<uint, QString>> patterns;
};

QDBusArgument& operator<<(QDBusArgument& out, const PortalFilter& filter) {
  out.beginStructure();
  out << filter.name;
  out.beginArray(qMetaTypeId<QPair<uint, QString>>());
  for (const auto& [kind, pattern] : filter.patterns) {
    out.beginStructure();
    out << kind << pattern;
    out.endStructure();
  }
  out.endArray();
  out.endStructure();
  return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, PortalFilter& filter) {
  in.beginStructure();
  in >> filter.name;
  in.beginArray();
  filter.patterns.clear();
  while (!in.atEnd()) {
    QPair<uint, QString> pattern;
    in.beginStructure();
    in >> pattern.first >> pattern.second;
    in.endStructure();
    filter.patterns.append(pattern);
  }
  in.endArray();
  in.endStructure();
  return in;
}

}  // namespace

}  // namespace pylo

Q_DECLARE_METATYPE(pylo::PortalFilter)

namespace pylo {

namespace {

PortalFilter imagesFilter() {
  return {u"Images"_s, {{1u, u"image/jpeg"_s}, {1u, u"image/png"_s}, {1u, u"image/webp"_s}, {1u, u"image/bmp"_s},
                        {1u, u"image/gif"_s}}};
}

}  // namespace

PortalImageChooser::PortalImageChooser(ImageChooser* fallback, QDBusConnection bus)
    : fallback_(fallback), bus_(std::move(bus)) {
  qDBusRegisterMetaType<QPair<uint, QString>>();
  qDBusRegisterMetaType<PortalFilter>();
  qDBusRegisterMetaType<QList<PortalFilter>>();
}

QCoro::Task<QString> PortalImageChooser::chooseImage() {
  ImageChooser* fallback = fallback_;
  const QVariantMap options{{u"multiple"_s, false},
                            {u"modal"_s, true},
                            {u"filters"_s, QVariant::fromValue(QList<PortalFilter>{imagesFilter()})},
                            {u"current_filter"_s, QVariant::fromValue(imagesFilter())}};
  const std::optional<QString> chosen = co_await askPortalFileChooser(
      bus_, u"OpenFile"_s, QString(), u"pylo_image_%1"_s.arg(++requests_), options, u"picture"_s);
  if (chosen) co_return *chosen;
  if (!fallback) co_return QString();
  co_return co_await fallback->chooseImage();
}

}  // namespace pylo
