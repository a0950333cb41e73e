#pragma once

#include <QDBusConnection>

#include "core/system/image_chooser.h"

namespace pylo {

// The file chooser of the desktop portal, asked for one picture and showing pictures only.
// Where no portal answers, the fallback chooser is asked instead.
class PortalImageChooser : public ImageChooser {
 public:
  explicit PortalImageChooser(ImageChooser* fallback, QDBusConnection bus = QDBusConnection::sessionBus());

  QCoro::Task<QString> chooseImage() override;

 private:
  ImageChooser* fallback_;
  QDBusConnection bus_;
  int requests_ = 0;
};

}  // namespace pylo
