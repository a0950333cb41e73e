#include "ui/update/update_texts.h"

#include "l10n/messages.h"

namespace pylo {

QString updateCheckFailureText(const L& l, std::optional<UpdateCheckFailure> failure, int status) {
  if (!failure) return l.abCheckFailed();
  switch (*failure) {
    case UpdateCheckFailure::offline: return l.abCheckFailedWhy(l.abWhyOffline());
    case UpdateCheckFailure::timedOut: return l.abCheckFailedWhy(l.abWhyTimedOut());
    case UpdateCheckFailure::server: return l.abCheckFailedWhy(l.abWhyServer(status));
    case UpdateCheckFailure::unreadable: return l.abCheckFailedWhy(l.abWhyUnreadable());
    case UpdateCheckFailure::unknownVersion: return l.abCheckFailedWhy(l.abWhyNoVersion());
    case UpdateCheckFailure::other: break;
  }
  return l.abCheckFailed();
}

QString updateFailureText(const L& l, const UpdateFailure& failure) {
  switch (failure.kind) {
    case UpdateFailureKind::status: return l.upFailStatus(failure.status);
    case UpdateFailureKind::offline: return l.upFailOffline();
    case UpdateFailureKind::stoppedEarly: return l.upFailStoppedEarly();
    case UpdateFailureKind::stalled: return l.upFailStalled();
    case UpdateFailureKind::mismatch: return l.upFailMismatch();
    // The catalogue's refusal names the phone's installer; on a desktop the plain sentence holds.
    case UpdateFailureKind::refused: return l.upFailGeneric();
    case UpdateFailureKind::unsupported: return l.upFailUnsupported();
    case UpdateFailureKind::notWritable: return l.upFailNotWritable();
    case UpdateFailureKind::unknown: return l.upFailGeneric();
  }
  return l.upFailGeneric();
}

QString updateRetryText(const L& l) {
  switch (l.language()) {
    case l10n::Language::tr: return l.commonTryAgainAlt();
    case l10n::Language::ru: return l.pvRetry();
    default: return l.commonTryAgain();
  }
}

}  // namespace pylo
