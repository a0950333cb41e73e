#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "l10n/messages.h"
#include "qml/kit_window_test.h"
#include "core/storage/preferences.h"
#include "state/library/tags_controller.h"
#include "state/tagfill/tag_fill_controller.h"
#include "support/async.h"
#include "ui/actions/edit_sheets.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/sheet_stack.h"
#include "ui/tagfill/edit_tags_sheet_state.h"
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
  int show(const QString& file, QObject* state, const QString& name = u"fill"_s) {
    SheetStack* sheets = EngineObjects::find<SheetStack>(&engine);
    SheetStack::Options options;
    options.properties = {{name, QVariant::fromValue(state)}};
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

TEST_F(TagFillSheetsTest, TheEditTagsSheetShowsAChipPerLabelAndAddsTheTypedOne) {
  Preferences prefs;
  TagsStore store{prefs};
  TagsController tags{store};
  EditTagsSheetState state(tags, song());
  show(u"EditTagsSheet.qml"_s, &state, u"tags"_s);
  QQuickItem* chips = waitFor("editTagsChips");
  ASSERT_TRUE(chips);
  const int offered = int(TagsController::genres().size());
  EXPECT_TRUE(test::spinUntil([&] { return chips->childItems().size() >= offered; }));
  QQuickItem* field = item("editTagsField");
  ASSERT_TRUE(field);
  field->setProperty("text", u"road trip"_s);
  QMetaObject::invokeMethod(field, "accepted");
  EXPECT_EQ(tags.tagsOf(u"s"_s), QStringList{u"road trip"_s});
  EXPECT_EQ(field->property("text").toString(), QString()) << "the field empties";
}

}  // namespace
}  // namespace pylo
