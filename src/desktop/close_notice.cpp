#include "desktop/close_notice.h"

#include <QKeySequence>

#include "core/stores/settings_store.h"
#include "l10n/messages.h"

namespace pylo {

ClosedTo closedTo(const Host& host, bool trayUp) {
  if (host.platform == HostPlatform::windows) return ClosedTo::notificationArea;
  if (host.platform == HostPlatform::macos) return ClosedTo::dock;
  return trayUp ? ClosedTo::trayMenu : ClosedTo::noTray;
}

QString closeNoticeBody(const L& words, ClosedTo to, const QString& quitKey) {
  switch (to) {
    case ClosedTo::notificationArea: return words.closeNoticeBody(quitKey);
    case ClosedTo::trayMenu: return words.closeNoticeBodyTrayMenu(quitKey);
    case ClosedTo::noTray: return words.closeNoticeBodyNoTray(quitKey);
    case ClosedTo::dock: return words.closeNoticeBodyDock(quitKey);
  }
  return {};
}

QString keepPlayingSub(const L& words, ClosedTo to, const QString& quitKey) {
  switch (to) {
    case ClosedTo::notificationArea: return words.setKeepPlayingSub(quitKey);
    case ClosedTo::trayMenu: return words.setKeepPlayingSubTrayMenu(quitKey);
    case ClosedTo::noTray: return words.setKeepPlayingSubNoTray(quitKey);
    case ClosedTo::dock: return words.setKeepPlayingSubDock(quitKey);
  }
  return {};
}

std::optional<QString> defaultKeyLabel(KeyCommand command) {
  QKeySequence keys;
  switch (command) {
    case KeyCommand::playPause: keys = QKeySequence(Qt::Key_Space); break;
    case KeyCommand::next: keys = QKeySequence(Qt::CTRL | Qt::Key_Right); break;
    case KeyCommand::previous: keys = QKeySequence(Qt::CTRL | Qt::Key_Left); break;
    case KeyCommand::like: keys = QKeySequence(Qt::CTRL | Qt::Key_L); break;
    case KeyCommand::shuffle: keys = QKeySequence(Qt::CTRL | Qt::Key_S); break;
    case KeyCommand::settings: keys = QKeySequence(Qt::CTRL | Qt::Key_Comma); break;
    case KeyCommand::home: keys = QKeySequence(Qt::CTRL | Qt::Key_1); break;
    case KeyCommand::library: keys = QKeySequence(Qt::CTRL | Qt::Key_2); break;
    case KeyCommand::searchTab: keys = QKeySequence(Qt::CTRL | Qt::Key_3); break;
    case KeyCommand::social: keys = QKeySequence(Qt::CTRL | Qt::Key_4); break;
    case KeyCommand::more: keys = QKeySequence(Qt::CTRL | Qt::Key_5); break;
    case KeyCommand::fullScreen: keys = QKeySequence(Qt::Key_F11); break;
    case KeyCommand::quit: keys = QKeySequence(Qt::CTRL | Qt::Key_Q); break;
  }
  // Arrow keys read as arrows.
  return keys.toString(QKeySequence::NativeText)
      .replace(QLatin1String("Right"), QStringLiteral("\u2192"))
      .replace(QLatin1String("Left"), QStringLiteral("\u2190"));
}

QString quitKeyLabel(const KeyLabelOf& labels) {
  const std::optional<QString> label = labels ? labels(KeyCommand::quit) : std::nullopt;
  return label && !label->isEmpty() ? *label : *defaultKeyLabel(KeyCommand::quit);
}

TrayWords trayWordsOf(const L& words, const KeyLabelOf& labels) {
  const auto keyed = [&labels](QString text, KeyCommand command) {
    const std::optional<QString> label = labels ? labels(command) : std::nullopt;
    if (label && !label->isEmpty()) text += QLatin1Char('\t') + *label;
    return text;
  };
  TrayWords t;
  t.play = keyed(words.commonPlay(), KeyCommand::playPause);
  t.pause = keyed(words.commonPause(), KeyCommand::playPause);
  t.next = keyed(words.kbNext(), KeyCommand::next);
  t.previous = keyed(words.kbPrevious(), KeyCommand::previous);
  t.like = keyed(words.npLike(), KeyCommand::like);
  t.unlike = keyed(words.awUnlike(), KeyCommand::like);
  t.shuffle = keyed(words.commonShuffle(), KeyCommand::shuffle);
  t.repeat = words.a11yRepeat();
  t.repeatOff = words.a11yRepeatOff();
  t.repeatAll = words.a11yRepeatAll();
  t.repeatOne = words.a11yRepeatOne();
  t.settings = keyed(words.screenSettings() + QStringLiteral("\u2026"), KeyCommand::settings);
  t.show = words.trayShow();
  t.hide = words.trayHide();
  t.quit = keyed(words.kbQuit(), KeyCommand::quit);
  return t;
}

QCoro::Task<std::optional<bool>> applyCloseChoice(CloseChoice choice, SettingsStore& settings) {
  switch (choice) {
    case CloseChoice::keep:
      co_await settings.setCloseNoticeSeen(true);
      co_return true;
    case CloseChoice::quit:
      co_await settings.setCloseNoticeSeen(true);
      co_await settings.setKeepPlayingOnClose(false);
      co_return false;
    case CloseChoice::dismissed: break;
  }
  co_return std::nullopt;
}

QCoro::Task<std::optional<bool>> askKeepPlayingOnFirstClose(SettingsStore& settings,
                                                            std::function<QCoro::Task<CloseChoice>()> ask) {
  if (settings.closeNoticeSeen()) co_return true;
  const CloseChoice choice = co_await ask();
  co_return co_await applyCloseChoice(choice, settings);
}

}  // namespace pylo
