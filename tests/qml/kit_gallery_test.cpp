#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include "support/async.h"
#include "support/quick_items.h"
#include "ui/kit/kit_dialogs.h"
#include "ui/kit/sheet_stack.h"
#include "ui/kit/toast_queue.h"
#include "ui/shell/screen_objects.h"

namespace pylo {
namespace {

// The kit's gallery: every component in both presets, in one window; the test opens the
// dialogs it shows. With PYLO_GALLERY_PNG set, its picture is saved there (scripts/kit-gallery
// does that under Xvfb).
class KitGalleryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    screens.provideTo(engine);
    QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(PYLO_GALLERY_QML)));
    window.reset(qobject_cast<QQuickWindow*>(component.create()));
    ASSERT_TRUE(window) << component.errorString().toStdString();
    dialogs = engine.singletonInstance<KitDialogs*>(qmlTypeId("Pylo.Ui", 1, 0, "KitDialogs"));
    ASSERT_TRUE(dialogs);
  }
  void TearDown() override {
    window.reset();
    // No sheet host draws these panels, so nothing would release them after their close.
    auto& stack = screens.sheets;
    for (int id : opened) {
      stack.dismiss(id);
      stack.released(id);
    }
  }

  // Opens a panel without a host to draw it; the gallery shows its content by the id.
  int open(const std::function<void()>& show) {
    show();
    opened.append(screens.sheets.top());
    return opened.last();
  }

  ScreenObjects screens;
  QQmlEngine engine;
  KitDialogs* dialogs = nullptr;
  std::unique_ptr<QQuickWindow> window;
  QList<int> opened;
};

TEST_F(KitGalleryTest, ShowsEveryComponentInTheDarkAndTheLightPreset) {
  const int choice = open([&] {
    dialogs->choice(QStringLiteral("Delete"), QStringLiteral("The song leaves your library for good."),
                    QStringLiteral("Delete this song?"), {}, true, {});
  });
  const int prompt = open([&] {
    dialogs->textPrompt(QStringLiteral("Rename"), QStringLiteral("Rename playlist"),
                        {{QStringLiteral("initial"), QStringLiteral("Road trip")}}, {});
  });
  const int error = open([&] {
    dialogs->error(QStringLiteral("Sync failed"), QStringLiteral("The server did not answer in time."),
                   Failure{QStringLiteral("HttpException"), QStringLiteral("503"), QStringLiteral("Service unavailable")},
                   std::nullopt, {}, {}, [] {}, {});
  });
  const int playlist = open([&] { dialogs->showCreatePlaylistPrompt(QJSValue(), true); });
  // Under accessible navigation the toast waits for its close button instead of a timer.
  screens.toasts.setAccessibleNavigation(true);
  screens.toasts.show(QStringLiteral("Removed from the queue"), [] {}, QStringLiteral("Undo"));

  window->setProperty("choiceId", choice);
  window->setProperty("promptId", prompt);
  window->setProperty("errorId", error);
  window->setProperty("playlistId", playlist);
  ASSERT_TRUE(test::spinUntil([&] { return window->isExposed(); }));
  ASSERT_GT(window->height(), 1000) << "every section is laid out";

  // The toast has finished its entrance.
  ASSERT_TRUE(test::spinUntil([&] {
    QQuickItem* toast = test::findItem(window->contentItem(), QStringLiteral("toast"));
    return toast && toast->isVisible() && toast->opacity() == 1;
  }));
  const QImage picture = window->grabWindow();
  ASSERT_FALSE(picture.isNull());
  ASSERT_EQ(picture.width(), int(window->width() * window->devicePixelRatio()));

  // The left half is the dark preset, the right half the light one.
  const QColor dark = picture.pixelColor(4, 4);
  const QColor light = picture.pixelColor(picture.width() - 4, 4);
  EXPECT_LT(dark.lightnessF(), 0.3);
  EXPECT_GT(light.lightnessF(), 0.7);

  const QByteArray target = qgetenv("PYLO_GALLERY_PNG");
  if (!target.isEmpty()) {
    EXPECT_TRUE(picture.save(QString::fromLocal8Bit(target), "PNG", 9));
  }
}

}  // namespace
}  // namespace pylo
