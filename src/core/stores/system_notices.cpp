#include "core/stores/system_notices.h"

#include "core/stores/settings_store.h"

namespace pylo {

SystemNotices& SystemNotices::instance() {
  static SystemNotices notices;
  return notices;
}

void SystemNotices::raise(SystemNotice notice) {
  if (holds(notice)) return;
  notices_ << notice;
  std::sort(notices_.begin(), notices_.end());
  emit changed();
}

void SystemNotices::settle(SystemNotice notice) {
  if (notices_.removeAll(notice) > 0) emit changed();
}

void settleSystemNotice(SystemNotice notice) { SystemNotices::instance().settle(notice); }

QCoro::Task<> showSystemNotice(SystemNoticeScreen screen, Preferences& preferences, SystemNotice notice) {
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
  settleSystemNotice(notice);
}

}  // namespace pylo
