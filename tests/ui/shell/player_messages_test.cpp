#include "ui/shell/player_messages.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/startup/host.h"
#include "core/storage/preferences.h"
#include "core/text/app_lines.h"
#include "playback/player_controller.h"
#include "state/wiring/app_services.h"
#include "support/async.h"
#include "support/manual_timers.h"
#include "ui/kit/toast_queue.h"

namespace pylo {
namespace {

TEST(PlayerMessagesTest, ASongThatCannotPlayIsToldAsAToast) {
  QTemporaryDir support;
  Preferences preferences;
  const Host record = Host::linux(InstallKind::deb, QStringLiteral("Debian 12"));
  ServicesInputs inputs{Completion<bool>(), &preferences, std::nullopt};
  inputs.host = record;
  inputs.supportFolder = support.path();
  inputs.audioOutput = QStringLiteral("null");
  const std::unique_ptr<AppServices> services = test::await(AppServices::bootstrap(std::move(inputs)));
  ASSERT_TRUE(services);
  test::ManualTimers timers;
  ToastQueue toasts(timers);
  wirePlayerMessages(services->player(), toasts);

  auto gone = std::make_shared<Track>();
  gone->id = QStringLiteral("local|") + support.filePath(QStringLiteral("gone.wav"));
  gone->sourceId = QStringLiteral("local");
  gone->ref = support.filePath(QStringLiteral("gone.wav"));
  gone->title = QStringLiteral("Gone");
  test::await(services->player().playFromTracks({gone}, 0));
  ASSERT_TRUE(test::spinUntil([&] { return toasts.shown(); }, 30000));
  EXPECT_EQ(toasts.message(), AppLines::english().couldNotPlaySkipped(QStringLiteral("Gone")));
}

}  // namespace
}  // namespace pylo
