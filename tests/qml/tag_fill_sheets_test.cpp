#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "l10n/messages.h"
#include "qml/kit_window_test.h"
#include "state/tagfill/tag_fill_controller.h"
#include "support/async.h"
#include "ui/actions/edit_sheets.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/sheet_stack.h"
#include "ui/tagfill/library_fill_sheet_state.h"
#include "ui/tagfill/tag_fill_sheet_state.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TrackPtr song() {
  Track t;
  t.id = u"s"_s;
  t.ref = u"/music/a.mp3"_s;
  t.title = u"Wind"_s;
  return makeTrack(std::move(t));
}

// The tag fill's sheets drawn by a sheet host in a real (offscreen) window; a controller
// without lookup clients finds nothing.
class TagFillSheetsTest : public test::KitWindowTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(openWindow(
        "import QtQuick\nimport Pylo\nWindow { width: 1000; height: 800; visible: true\n"
        "  SheetHost { objectName: 'host'; anchors.fill: parent } }",
        1000));
  }
  QQuickItem* waitFor(const char* name) {
    QQuickItem* found = nullptr;
    test::spinUntil([&] { return (found = item(name)) != nullptr && found->isVisible(); });
    return found;
  }
  int show(const QString& file, QObject* state) {
    SheetStack* sheets = EngineObjects::find<SheetStack>(&engine);
    SheetStack::Options options;
    options.properties = {{u"fill"_s, QVariant::fromValue(state)}};
    return sheets->showSheet(sheetComponent(engine, file), [this](std::optional<QVariant>) { closed = true; },
                             std::move(options));
  }

  TagFillController fill{TagFillParts{}};
  bool closed = false;
};

TEST_F(TagFillSheetsTest, ASongNotFoundShowsWhyAndCloses) {
  TagFillSheetState state(fill, song());
  bool told = false;
  state.finished = [&](std::optional<TagFillPlan> plan) { told = !plan; };
  show(u"TagFillSheet.qml"_s, &state);
  state.start();
  QQuickItem* message = waitFor("tagFillMessage");
  ASSERT_TRUE(message);
  EXPECT_EQ(message->property("text").toString(), L::of().tfNoMatch());
  QQuickItem* close = item("tagFillClose");
  ASSERT_TRUE(close && close->isVisible());
  QMetaObject::invokeMethod(close, "tapped");
  EXPECT_TRUE(told);
}

TEST_F(TagFillSheetsTest, TheLibraryFillWithNothingEditableOffersNoStart) {
  Track ogg = *song();
  ogg.ref = u"/music/a.ogg"_s;
  LibraryFillSheetState state(fill, {makeTrack(ogg)});
  show(u"LibraryFillSheet.qml"_s, &state);
  ASSERT_TRUE(waitFor("libraryFillSetup"));
  EXPECT_FALSE(item("libraryFillStart")->isVisible());
}

}  // namespace
}  // namespace pylo
