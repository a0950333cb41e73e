#include "ui/shell/shell_prompts.h"

#include <utility>

#include "core/storage/preferences.h"
#include "core/stores/quarantine_notice.h"
#include "core/stores/settings_store.h"
#include "core/stores/system_notices.h"
#include "l10n/messages.h"
#include "playback/player_controller.h"

namespace pylo {

namespace {

const QString damagedDataKey = QStringLiteral("damagedData");

QString noticeKey(SystemNotice notice) {
  switch (notice) {
    case SystemNotice::keyringMissing:
      return QStringLiteral("keyringMissing");
    case SystemNotice::soundEngineMissing:
      return QStringLiteral("soundEngineMissing");
  }
  return {};
}

}  // namespace

ShellPrompts::ShellPrompts(Preferences& preferences, SystemNotices& notices, PromptScreen screen,
                           TimerSource& timers, QObject* parent)
    : QObject(parent),
      preferences_(preferences),
      notices_(notices),
      screen_(std::move(screen)),
      queue_([this] { return shown() && !(screen_.covered && screen_.covered()); }, timers) {}

ShellPrompts::~ShellPrompts() { end(); }

bool ShellPrompts::shown() const { return !ended_ && (!screen_.shown || screen_.shown()); }

void ShellPrompts::start() {
  if (ended_) return;
  QObject::disconnect(quarantineChanges_);
  QObject::disconnect(noticeChanges_);
  quarantineChanges_ = connect(&QuarantineNotice::of(preferences_), &QuarantineNotice::changesChanged, this,
                               [this] { scheduleQuarantineNotice(); });
  noticeChanges_ = connect(&notices_, &SystemNotices::changed, this, [this] { scheduleSystemNotices(); });
  scheduleQuarantineNotice();
  scheduleSystemNotices();
}

void ShellPrompts::askOneTimeQuestions() {
  if (!shown()) return;
  for (const auto& question : oneTimeQuestions) {
    if (!question) continue;
    std::optional<LaunchStep> step = question();
    if (!step) continue;
    step->turn = LaunchTurn::question;
    queue_.add(std::move(*step));
  }
}

void ShellPrompts::end() {
  if (ended_) return;
  ended_ = true;
  *alive_ = false;
  queue_.close();
  QObject::disconnect(quarantineChanges_);
  QObject::disconnect(noticeChanges_);
  releasePlayer();
  if (letCloseNoticeGo) std::exchange(letCloseNoticeGo, nullptr)();
}

void ShellPrompts::scheduleQuarantineNotice() {
  if (!shown() || QuarantineNotice::pending(preferences_).isEmpty()) return;
  LaunchStep step;
  step.turn = LaunchTurn::damagedData;
  step.key = damagedDataKey;
  step.run = [this] { return showQuarantineNotice(); };
  queue_.add(std::move(step));
}

QCoro::Task<LaunchStep::RunResult> ShellPrompts::showQuarantineNotice() {
  if (screen_.backupShowing && screen_.backupShowing()) co_return std::nullopt;
  if (screen_.writesHeld && screen_.writesHeld()) co_return std::nullopt;
  const QStringList names = QuarantineNotice::pending(preferences_);
  if (names.isEmpty() || !screen_.confirm) co_return std::nullopt;
  const L& l = L::of();
  const QuarantineWords words = QuarantineWords::of(l);
  const std::optional<QString> lostSignIns = lostSignInsBody(words, names);
  const bool otherDamage = !quarantineGroupsOf(names).isEmpty();
  // The names are let go however the dialog ends, even when the shell went meanwhile; only the
  // screen is left alone then.
  Preferences& preferences = preferences_;
  const std::shared_ptr<bool> alive = alive_;
  // Without a place to go the dialog only tells: no button that would lead nowhere.
  if (otherDamage || !lostSignIns) {
    QString body = quarantineNoticeBody(words, names);
    if (lostSignIns) body += QStringLiteral("\n\n") + *lostSignIns;
    const bool restore = co_await tellOrAsk(l.qnTitle(), body, l.qnRestore(), bool(screen_.openBackup));
    co_await QuarantineNotice::dismiss(preferences, names);
    if (!*alive) co_return std::nullopt;
    if (restore && shown() && screen_.openBackup) screen_.openBackup();
  } else {
    const bool open = co_await tellOrAsk(l.qnSignInTitle(), *lostSignIns, l.taOpenSettings(), bool(screen_.openSettings));
    co_await QuarantineNotice::dismiss(preferences, names);
    if (!*alive) co_return std::nullopt;
    if (open && shown() && screen_.openSettings) screen_.openSettings();
  }
  // Names recorded while the dialog was up get their own turn.
  scheduleQuarantineNotice();
  co_return std::nullopt;
}

QCoro::Task<bool> ShellPrompts::tellOrAsk(QString title, QString body, QString confirmLabel, bool canGo) {
  if (canGo) co_return co_await screen_.confirm(std::move(title), std::move(body), std::move(confirmLabel));
  if (screen_.showError) co_await screen_.showError(std::move(title), std::move(body));
  co_return false;
}

void ShellPrompts::scheduleSystemNotices() {
  if (!shown()) return;
  for (SystemNotice notice : notices_.notices()) {
    LaunchStep step;
    step.turn = LaunchTurn::systemNotice;
    step.key = noticeKey(notice);
    step.run = [this, notice] { return showNotice(notice); };
    // A notice settled while it waited has nothing left to say.
    step.ready = [this, notice] { return notices_.holds(notice); };
    queue_.add(std::move(step));
  }
}

QCoro::Task<LaunchStep::RunResult> ShellPrompts::showNotice(SystemNotice notice) {
  SystemNoticeScreen noticeScreen;
  noticeScreen.stillShown = [this] { return shown(); };
  noticeScreen.showError = screen_.showError;
  co_await showSystemNotice(std::move(noticeScreen), preferences_, notices_, notice);
  co_return std::nullopt;
}

void ShellPrompts::attachPlayer(PlayerController& player) {
  if (ended_) return;
  releasePlayer();
  player_ = &player;
  player.say = [this](const QString& text) {
    if (shown() && screen_.toast) screen_.toast(text);
  };
  player.sayFailure = [this](const Track& song, const QString& message, const QString& code) {
    if (!shown()) return;
    if (!screen_.failure) {
      if (screen_.toast) screen_.toast(message);
      return;
    }
    FailureReport report;
    report.area = QStringLiteral("playback");
    report.code = QStringLiteral("playback.") + code;
    report.where = message;
    screen_.failure(message, report, song);
  };
}

void ShellPrompts::releasePlayer() {
  if (!player_) return;
  player_->say = nullptr;
  player_->sayFailure = nullptr;
  player_ = nullptr;
}

bool ShellPrompts::wantsCloseNotice() const { return !ended_ && !SettingsStore(preferences_).closeNoticeSeen(); }

QCoro::Task<std::optional<bool>> ShellPrompts::closeNotice() {
  if (!shown() || !askKeepPlayingOnFirstClose) co_return true;
  const std::shared_ptr<bool> alive = alive_;
  const std::optional<bool> answer = co_await askKeepPlayingOnFirstClose();
  if (answer && *alive && letCloseNoticeGo) std::exchange(letCloseNoticeGo, nullptr)();
  co_return answer;
}

}  // namespace pylo
