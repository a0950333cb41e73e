#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include "support/quick_items.h"
#include "ui/shell/now_playing_sources.h"

namespace pylo {
namespace {

class Sources : public testing::Test {
 protected:
  void SetUp() override {
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(R"(import QtQuick
import Pylo.Ui
Item {
    width: 400; height: 600
    Flickable {
        width: 400; height: 200; contentHeight: 1000
        Card { objectName: "scrolledOut"; y: 160; width: 100; height: 100 }
        Card { objectName: "inList"; y: 20; width: 100; height: 100 }
    }
    Card { objectName: "hidden"; y: 300; width: 50; height: 50; visible: false }
    Card { objectName: "empty"; y: 300; width: 0; height: 50 }
    NowPlayingSource { objectName: "noCover"; y: 300; width: 50; height: 50 }
    Card { objectName: "plain"; y: 400; width: 50; height: 50 }
    component Card: NowPlayingSource {
        cover: art
        Item { id: art; width: 20; height: 20 }
    }
})",
                      QUrl());
    root.reset(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(root) << component.errorString().toStdString();
    root->setParentItem(window.contentItem());
  }
  NowPlayingSource* source(const char* name) {
    return qobject_cast<NowPlayingSource*>(test::findItem(root.get(), QString::fromLatin1(name)));
  }

  QQmlEngine engine;
  QQuickWindow window;
  std::unique_ptr<QQuickItem> root;
};

TEST_F(Sources, OnlyACardShownLaidOutAndInItsViewCounts) {
  EXPECT_FALSE(NowPlayingSources::onScreen(*source("scrolledOut"))) << "its centre is below the view";
  EXPECT_TRUE(NowPlayingSources::onScreen(*source("inList")));
  EXPECT_FALSE(NowPlayingSources::onScreen(*source("hidden")));
  EXPECT_FALSE(NowPlayingSources::onScreen(*source("empty")));
  EXPECT_FALSE(NowPlayingSources::onScreen(*source("noCover"))) << "a card needs its cover laid out too";
  EXPECT_TRUE(NowPlayingSources::onScreen(*source("plain")));
}

TEST_F(Sources, TheFirstRegisteredOnScreenAnswers) {
  NowPlayingSources sources;
  EXPECT_EQ(sources.showing(), nullptr);
  for (const char* name : {"scrolledOut", "hidden", "plain", "inList"}) sources.add(source(name));
  EXPECT_EQ(sources.showing(), source("plain"));
  sources.remove(source("plain"));
  EXPECT_EQ(sources.showing(), source("inList"));
}

TEST_F(Sources, ACardOutsideAnyShellJoinsNoRegistry) {
  EXPECT_EQ(nowPlayingSourcesOf(source("plain")), nullptr);
}

}  // namespace
}  // namespace pylo
