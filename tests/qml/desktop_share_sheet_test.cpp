#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/text/shared_words.h"
#include "l10n/lookup.h"
#include "qml/kit_window_test.h"
#include "state/wiring/app_services.h"
#include "ui/actions/share_out.h"
#include "ui/actions/track_actions.h"
#include "ui/kit/engine_objects.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class CopyingActions : public DesktopShareActions {
 public:
  QCoro::Task<QString> saveLocation(QString) override { co_return QString(); }
  QCoro::Task<> openFolder(QString) override { co_return; }
  QCoro::Task<> copyText(QString text) override {
    copied.append(text);
    co_return;
  }
  QStringList copied;
};

// The desktop share sheet drawn by a sheet host in a real (offscreen) window.
class DesktopShareSheetTest : public test::KitWindowTest {
 protected:
  void SetUp() override {
    services = test::await(AppServices::bootstrap(ServicesInputs{Completion<bool>(), &preferences, std::nullopt}));
    ASSERT_TRUE(services);
    EngineObjects::provide<DesktopShareActions>(engine, actions);
    ASSERT_NO_FATAL_FAILURE(openWindow(
        "import QtQuick\nimport Pylo\nWindow { width: 1000; height: 700; visible: true\n"
        "  SheetHost { anchors.fill: parent } }",
        1000));
  }
  void TearDown() override {
    test::KitWindowTest::TearDown();
    installSharedWords(lookupL(u"en"));
  }

  Preferences preferences;
  std::unique_ptr<AppServices> services;
  CopyingActions actions;
  QObject caller;
};

TEST_F(DesktopShareSheetTest, ItsRowsAreNamedAndCloseWithTheirWay) {
  const ShareRequest request{u"Wind — Gale"_s, {ShareFile{u"/music/wind.mp3"_s, u"audio/mpeg"_s}}};
  std::optional<Expected<ShareResult, Failure>> shared;
  auto sharing = [&]() -> QCoro::Task<> {
    shared = co_await shareOut(ActionScope{services.get(), &engine, &caller}, request);
  };
  sharing();
  QQuickItem* copy = nullptr;
  ASSERT_TRUE(test::spinUntil([&] { return (copy = item("shareWay_copy")) != nullptr; }));
  ASSERT_TRUE(item("desktopShareSheet"));
  EXPECT_EQ(item("shareWay_save")->property("semanticLabel").toString(), "Save as…");
  EXPECT_EQ(item("shareWay_folder")->property("detail").toString(), "Drag it from there into a chat or an email.");
  EXPECT_EQ(copy->property("detail").toString(), "Wind — Gale");
  QMetaObject::invokeMethod(copy, "activate");
  ASSERT_TRUE(test::spinUntil([&] { return shared.has_value(); }));
  ASSERT_TRUE(*shared);
  EXPECT_EQ((*shared)->raw, "copy");
  EXPECT_EQ(actions.copied, QStringList{u"Wind — Gale"_s});
}

}  // namespace
}  // namespace pylo
