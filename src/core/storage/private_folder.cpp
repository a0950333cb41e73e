#include "core/storage/private_folder.h"

#include <QTemporaryDir>

namespace pylo {

QString privateTempFolder() {
  static QTemporaryDir folder;
  return folder.isValid() ? folder.path() : QString();
}

}  // namespace pylo
