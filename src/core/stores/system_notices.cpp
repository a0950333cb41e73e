#include "core/stores/system_notices.h"

#include "core/stores/settings_store.h"

namespace pylo {

void SystemNotices::raise(SystemNotice notice) {
  if (holds(notice)) return;
  notices_ << notice;
  std::sort(notices_.begin(), notices_.end());
  emit changed();
}

void SystemNotices::settle(SystemNotice notice) {
  if (notices_.removeAll(notice) > 0) emit changed();
}

QCoro::Task<> showSystemNotice(SystemNoticeScreen screen, Preferences& preferences, SystemNotices& notices,
                               SystemNotice notice) {
  const SystemNoticeWords& words = screen.words;
  switch (notice) {
    case SystemNotice::soundEngineMissing:
      if (screen.showError) co_await screen.showError(words.soundEngineMissingTitle, words.soundEngineMissingBody);
      break;
    case SystemNotice::keyringMissing: {
      SettingsStore settings(preferences);
      const bool shown = !screen.stillShown || screen.stillShown();
      if (!settings.keyringNoticeSeen() && shown && screen.showError) {
        co_await screen.showError(words.keyringMissingTitle, words.keyringMissingBody);
        settings.setKeyringNoticeSeen(true);
      }
      break;
    }
  }
  notices.settle(notice);
}

}  // namespace pylo
