#pragma once

#include <QString>
#include <QStringList>

#include "core/system/folder_chooser.h"

namespace pylo::test {

// A folder chooser that answers from a list, one answer per opening; empty answers cancel.
class FakeFolderChooser : public FolderChooser {
 public:
  QCoro::Task<QString> chooseFolder() override {
    ++opened;
    co_return answers.isEmpty() ? QString() : answers.takeFirst();
  }

  QStringList answers;
  int opened = 0;
};

}  // namespace pylo::test
