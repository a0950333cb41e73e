#include <QBuffer>
#include <QImage>
#include <QQuickItem>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "l10n/messages.h"
#include "qml/kit_window_test.h"
#include "support/async.h"
#include "ui/actions/edit_form_state.h"
#include "ui/actions/edit_sheets.h"
#include "ui/actions/image_crop_state.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

QByteArray pngPicture(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// The edit and crop sheets drawn by a sheet host in a real (offscreen) window.
class EditSheetsTest : public test::KitWindowTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(openWindow(
        "import QtQuick\nimport Pylo\nWindow { width: 1000; height: 800; visible: true\n"
        "  SheetHost { objectName: 'host'; anchors.fill: parent } }",
        1000));
  }
  QQuickItem* waitFor(const char* name) {
    QQuickItem* found = nullptr;
    test::spinUntil([&] { return (found = item(name)) != nullptr; });
    return found;
  }
  void edit(EditForm form) {
    [](EditSheetsTest* self, EditForm form) -> QCoro::Task<> {
      self->saved = co_await showEditSheet(&self->engine, std::move(form));
      self->closed = true;
    }(this, std::move(form));
  }

  void crop(QByteArray picture) {
    [](EditSheetsTest* self, QByteArray picture) -> QCoro::Task<> {
      self->cropped = co_await showImageCropSheet(&self->engine, std::move(picture));
      self->closed = true;
    }(this, std::move(picture));
  }

  std::optional<QStringList> saved;
  std::optional<QByteArray> cropped = QByteArray("unset");
  bool closed = false;
};

TEST_F(EditSheetsTest, TheSheetShowsItsFieldsAndSavesWhatWasTyped) {
  Track song;
  song.ref = u"/music/a.mp3"_s;
  song.title = u"Wind"_s;
  song.year = 2001;
  edit(songEditForm(song, std::nullopt, [](const Track&, TagField) { return true; }));
  QQuickItem* sheet = waitFor("editInfoSheet");
  ASSERT_TRUE(sheet);
  auto* form = sheet->property("form").value<EditFormState*>();
  ASSERT_TRUE(form);
  EXPECT_EQ(item("editTitle")->property("text").toString(), L::of().menuEditInfo());
  EXPECT_FALSE(item("editSubtitle")->isVisible());
  ASSERT_TRUE(waitFor("editField8"));
  EXPECT_EQ(item("editField0")->property("text").toString(), u"Wind"_s);
  EXPECT_EQ(item("editField5")->property("text").toString(), u"2001"_s);
  EXPECT_TRUE(item("editField5")->property("validator").value<QObject*>()) << "the year takes digits only";
  EXPECT_FALSE(item("editField0")->property("validator").value<QObject*>());
  EXPECT_TRUE(item("editLanguageMenu")->isVisible());

  QQuickItem* title = item("editField0");
  title->forceActiveFocus();
  QTest::keyClick(window.get(), Qt::Key_End);
  QTest::keyClick(window.get(), Qt::Key_Y, Qt::NoModifier);
  EXPECT_EQ(form->texts().first(), u"Windy"_s);
  EXPECT_TRUE(form->changed());

  // Cancel after typing asks; keeping on editing keeps the sheet and its text.
  QMetaObject::invokeMethod(item("editCancel"), "activate");
  QQuickItem* keep = waitFor("cancel");
  ASSERT_TRUE(keep);
  QMetaObject::invokeMethod(keep, "activate");
  test::settle();
  EXPECT_FALSE(closed);
  EXPECT_EQ(item("editField0")->property("text").toString(), u"Windy"_s);

  form->chooseLanguage(8, u"eng"_s);
  EXPECT_EQ(item("editField8")->property("text").toString(), u"eng"_s);
  QMetaObject::invokeMethod(item("editSave"), "activate");
  ASSERT_TRUE(test::spinUntil([&] { return closed; }));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->first(), u"Windy"_s);
  EXPECT_EQ(saved->last(), u"eng"_s);
}

TEST_F(EditSheetsTest, TheBulkSheetHasItsSubtitleAndNoLanguageMenu) {
  edit(bulkEditForm(3));
  ASSERT_TRUE(waitFor("editInfoSheet"));
  EXPECT_EQ(item("editTitle")->property("text").toString(), L::of().icuEditSongs(3));
  EXPECT_TRUE(item("editSubtitle")->isVisible());
  EXPECT_EQ(item("editSubtitle")->property("text").toString(), L::of().taEmptyUnchanged());
  ASSERT_TRUE(waitFor("editField1"));
  EXPECT_FALSE(item("editField2"));
  EXPECT_FALSE(item("editLanguageMenu"));
}

TEST_F(EditSheetsTest, TheCropSheetFramesThePictureAndCancels) {
  crop(pngPicture(800, 400));
  QQuickItem* frame = waitFor("cropFrame");
  ASSERT_TRUE(frame);
  QQuickItem* area = item("cropArea");
  EXPECT_EQ(area->height(), 320);
  ASSERT_TRUE(test::spinUntil([&] { return frame->height() > 0; }));
  EXPECT_EQ(frame->width(), frame->height());
  EXPECT_DOUBLE_EQ(frame->height(), 400 * std::min(area->width() / 800.0, 320 / 400.0));
  const qreal side = frame->width();
  frame->forceActiveFocus();
  QTest::keyClick(window.get(), Qt::Key_Minus);
  EXPECT_LT(frame->width(), side) << "the keyboard resizes the frame";
  EXPECT_EQ(frame->width(), frame->height());
  QMetaObject::invokeMethod(item("cropCancel"), "activate");
  ASSERT_TRUE(test::spinUntil([&] { return closed; }));
  EXPECT_FALSE(cropped);
}

}  // namespace
}  // namespace pylo
