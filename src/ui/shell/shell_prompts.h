#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <qcoro/qcorotask.h>

#include "core/stores/system_notices.h"
#include "core/util/timer_source.h"
#include "domain/library/track.h"
#include "playback/launch_queue.h"
#include "ui/kit/failure_report.h"

namespace pylo {

class Preferences;
class PlayerController;

// What the prompts need of the screens. Filled from the kit's dialogs and toasts by the start-up;
// tests fill it with fakes.
struct PromptScreen {
  // Whether the root shell is still on screen.
  std::function<bool()> shown;
  // Whether a sheet or dialog stands above the shell.
  std::function<bool()> covered;
  std::function<void(const QString& message)> toast;
  // The failure toast with "Tell the developers", whose report names the song.
  std::function<void(const QString& message, const FailureReport& report, const Track& song)> failure;
  // A question with a confirm button: true when confirmed, false when cancelled or dismissed.
  std::function<QCoro::Task<bool>(QString title, QString body, QString confirmLabel)> confirm;
  std::function<QCoro::Task<>(QString title, QString message)> showError;
  // The backup sheet; empty while this build has none, and then the damaged-data notice only
  // tells.
  std::function<void()> openBackup;
  std::function<bool()> backupShowing;
  // Preference writes wait for a restart after a restore.
  std::function<bool()> writesHeld;
  // Empty: the lost-sign-in notice only tells.
  std::function<void()> openSettings;
};

// What the root shell tells or asks the user for the rest of the system: the start-up notices,
// queued so that one shows at a time after a quiet second, the player's messages as toasts, and
// the first-close question. Every hook and step does nothing once the shell is gone.
class ShellPrompts : public QObject {
  Q_OBJECT
 public:
  ShellPrompts(Preferences& preferences, SystemNotices& notices, PromptScreen screen,
               TimerSource& timers = TimerSource::system(), QObject* parent = nullptr);
  ~ShellPrompts() override;

  // Queues the notices due now and follows their changes.
  void start();
  // The one-time questions of the controllers that have one, each giving a step or none;
  // asked once the first frame is up.
  std::vector<std::function<std::optional<LaunchStep>()>> oneTimeQuestions;
  void askOneTimeQuestions();
  // Puts the shell's hooks into this player; a previous player's hooks are taken back.
  void attachPlayer(PlayerController& player);
  // The shell has gone: nothing waiting shows, and the hooks it installed are taken back.
  void end();

  // Whether the first close should ask (the question was never answered).
  bool wantsCloseNotice() const;
  // The desktop shell's first-close hook. True at once when the shell is gone; a definite answer
  // is remembered, so the question comes once.
  QCoro::Task<std::optional<bool>> closeNotice();
  // The desktop shell's first-close question: true keeps playing in the notification area,
  // false quits, none when it was dismissed. Filled by the desktop's wiring.
  std::function<QCoro::Task<std::optional<bool>>()> askKeepPlayingOnFirstClose;
  // Clears the desktop shell's hook; set by whoever installed `closeNotice` there.
  std::function<void()> letCloseNoticeGo;

  LaunchQueue& queue() { return queue_; }

 private:
  bool shown() const;
  void scheduleQuarantineNotice();
  QCoro::Task<LaunchStep::RunResult> showQuarantineNotice();
  // The question with its confirm button when `canGo`, else the same words as a notice (false).
  QCoro::Task<bool> tellOrAsk(QString title, QString body, QString confirmLabel, bool canGo);
  void scheduleSystemNotices();
  QCoro::Task<LaunchStep::RunResult> showNotice(SystemNotice notice);
  void releasePlayer();

  Preferences& preferences_;
  SystemNotices& notices_;
  PromptScreen screen_;
  LaunchQueue queue_;
  QPointer<PlayerController> player_;
  QMetaObject::Connection quarantineChanges_;
  QMetaObject::Connection noticeChanges_;
  bool ended_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pylo
