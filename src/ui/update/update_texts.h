#pragma once

#include <QString>
#include <optional>

#include "data/update/update_installer.h"
#include "state/update/update_controller.h"

namespace pylo {

class L;

// The words for a failed forced check: "Couldn't check: {why}." with its reason, or the plain
// sentence for any other failure.
QString updateCheckFailureText(const L& l, std::optional<UpdateCheckFailure> failure, int status);
// The words for a failed installation, by its kind.
QString updateFailureText(const L& l, const UpdateFailure& failure);
// "Try again" of the update button: the common retry text of the language (Turkish and Russian
// take their own variants).
QString updateRetryText(const L& l);

}  // namespace pylo
