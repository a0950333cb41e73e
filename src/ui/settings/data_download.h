#pragma once

#include <qcoro/qcorotask.h>

namespace pylo {

struct ActionScope;

// The settings row's download of the account's data: the back end's export is written into
// the run's private folder (mode 0700) and handed to the save sheet. Signed out and the quota
// have their own toasts; every other failure toasts with a retry, its shape in the log.
QCoro::Task<> downloadMyData(ActionScope scope);

}  // namespace pylo
