#include <QQmlComponent>
#include <QSignalSpy>

#include "ui/actions/track_actions_fixture.h"
#include "ui/actions/track_actions_view.h"
#include "ui/shell/pylo_app.h"

namespace pylo {
namespace {

using namespace test;

// The actions as a screen starts them from QML: an item below the app's scope.
class TrackActionsViewTest : public TrackActionsTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(TrackActionsTest::SetUp());
    app = std::make_unique<PyloApp>(*services);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Pylo.Ui\n"
                      "AppScope { TrackActionsView { objectName: 'actions' } }",
                      QUrl());
    scopeItem.reset(qobject_cast<QQuickItem*>(
        component.createWithInitialProperties({{u"app"_s, QVariant::fromValue(app.get())}})));
    ASSERT_TRUE(scopeItem) << component.errorString().toStdString();
    view = scopeItem->findChild<TrackActionsView*>(u"actions"_s);
    ASSERT_TRUE(view && view->ready());
  }
  void TearDown() override {
    TrackActionsTest::TearDown();
    scopeItem.reset();
  }

  // The outcomes the view told, as "action:result".
  QStringList told(const QSignalSpy& spy) {
    QStringList out;
    for (const QList<QVariant>& args : spy)
      out.append(args.at(0).toString() + u':' + (args.at(1).toBool() ? u"true"_s : u"false"_s));
    return out;
  }

  std::unique_ptr<PyloApp> app;
  std::unique_ptr<QQuickItem> scopeItem;
  TrackActionsView* view = nullptr;
};

TEST_F(TrackActionsViewTest, ADeletionAskedFromQmlTellsItsOutcome) {
  files.trashes = false;
  QSignalSpy finished(view, &TrackActionsView::finished);
  view->deleteTracks({song(u"alpha.wav"_s)->id, u"missing:0"_s});
  EXPECT_EQ(waitForPanel().value(u"title"_s).toString(), u"Delete \u201Calpha\u201D?"_s)
      << "ids without a song are left out";
  answer(true);
  ASSERT_TRUE(spinUntil([&] { return finished.count() == 1; }));
  EXPECT_EQ(told(finished), QStringList{u"delete:true"_s});
  EXPECT_EQ(library().tracks().size(), 2);
}

TEST_F(TrackActionsViewTest, ShareMoveAndRevealReachTheirActions) {
  QSignalSpy finished(view, &TrackActionsView::finished);
  view->shareTrack(song(u"bravo.wav"_s)->id);
  waitForPanel();
  dismiss();
  ASSERT_TRUE(spinUntil([&] { return finished.count() == 1; }));
  view->moveToFolder({song(u"bravo.wav"_s)->id});
  ASSERT_TRUE(spinUntil([&] { return finished.count() == 2; }));
  EXPECT_EQ(told(finished), (QStringList{u"share:false"_s, u"move:false"_s})) << "no folder was chosen";
  view->revealFile(song(u"charlie.wav"_s)->id);
  EXPECT_TRUE(spinUntil([&] { return files.revealed.size() == 1; }));
}

TEST_F(TrackActionsViewTest, AnActionWhoseViewWentStopsQuietly) {
  files.trashes = false;
  files.deleteFailure = u"Couldn’t delete alpha.wav (Busy)."_s;
  view->deleteTracks({song(u"alpha.wav"_s)->id});
  waitForPanel();
  scopeItem.reset();
  answer(true);
  EXPECT_TRUE(spinUntil([&] { return files.deleted.size() == 1; }));
  EXPECT_TRUE(noPanel()) << "no error dialog for a screen that is gone";
}

}  // namespace
}  // namespace pylo
