#pragma once

#include <QString>
#include <QStringList>

#include "core/system/image_chooser.h"

namespace pylo::test {

// A picture chooser that answers from a list, one answer per opening; empty answers cancel.
class FakeImageChooser : public ImageChooser {
 public:
  QCoro::Task<QString> chooseImage() override {
    ++opened;
    co_return answers.isEmpty() ? QString() : answers.takeFirst();
  }

  QStringList answers;
  int opened = 0;
};

}  // namespace pylo::test
