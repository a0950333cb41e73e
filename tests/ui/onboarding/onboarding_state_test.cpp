#include "ui/onboarding/onboarding_state.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include "support/fake_folder_chooser.h"
#include "ui/folders/folders_fixture.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// A first run over real folders: nothing is loaded until the flow starts the library.
class OnboardingTest : public test::FoldersLibrary {
 protected:
  void SetUp() override {
    FoldersLibrary::SetUp();
    wireMusicFolders(musicFolders, library);
  }

  void start() {
    OnboardingState::Ports ports{settings, library, musicFolders, &chooser,
                                 [this] {
                                   if (libraryStarts++ == 0) QCoro::Task<> loading = library.init();
                                 },
                                 [this](const QString& message) { toasts.append(message); }};
    flow = std::make_unique<OnboardingState>(std::move(ports));
  }

  test::FakeFolderChooser chooser;
  QStringList toasts;
  int libraryStarts = 0;
  std::unique_ptr<OnboardingState> flow;
};

TEST_F(OnboardingTest, TheWelcomeLeadsToTheMusicStepWhereAChosenFolderIsScanned) {
  start();
  EXPECT_EQ(flow->step(), 0);
  EXPECT_FALSE(flow->backShown()) << "a first run has nothing to go back to";
  EXPECT_EQ(flow->ctaLabel(), u"Get started"_s);
  EXPECT_TRUE(flow->skipShown());
  flow->act();
  EXPECT_EQ(flow->step(), 1);
  EXPECT_TRUE(flow->backShown());
  EXPECT_EQ(flow->ctaLabel(), u"Choose folders"_s);
  EXPECT_EQ(flow->musicTitle(), u"Find your music"_s);
  EXPECT_EQ(libraryStarts, 0) << "nothing is read before a folder is chosen";

  chooser.answers = {music};
  test::await(flow->chooseFolder());
  waitForScans();
  EXPECT_EQ(libraryStarts, 1);
  EXPECT_EQ(store.musicFolders(), QStringList{music});
  EXPECT_TRUE(flow->done());
  EXPECT_EQ(flow->musicTitle(), u"All set"_s);
  EXPECT_EQ(flow->songsFound(), 6);
  EXPECT_EQ(flow->ctaLabel(), u"Open Pylo"_s);
  EXPECT_FALSE(flow->skipShown()) << "the call to action finishes the flow now";

  flow->act();
  EXPECT_TRUE(store.onboardingDone());
  EXPECT_FALSE(store.setupTipPending());
  EXPECT_EQ(libraryStarts, 2) << "asked again, the library's one load is not started twice";
}

TEST_F(OnboardingTest, ACancelledChooserStartsNothing) {
  start();
  flow->next();
  chooser.answers = {QString()};
  test::await(flow->chooseFolder());
  EXPECT_FALSE(flow->started());
  EXPECT_EQ(libraryStarts, 0);
  EXPECT_EQ(flow->ctaLabel(), u"Choose folders"_s);
}

TEST_F(OnboardingTest, WhileTheFirstScanRunsTheCountIsSpokenAndTheButtonWaits) {
  start();
  flow->next();
  chooser.answers = {music};
  QCoro::Task<> choosing = flow->chooseFolder();
  ASSERT_TRUE(test::spinUntil([&] { return flow->busy(); }));
  EXPECT_EQ(flow->ctaLabel(), u"Scanning…"_s);
  EXPECT_FALSE(flow->ctaEnabled());
  EXPECT_TRUE(flow->songsFoundSpoken().endsWith(u" found so far"_s));
  test::await(std::move(choosing));
  waitForScans();
  EXPECT_TRUE(flow->ctaEnabled());
}

TEST_F(OnboardingTest, SkippingStoresTheAnswersLoadsTheLibraryAndSaysWhereToFinish) {
  start();
  flow->skipSetup();
  EXPECT_TRUE(store.onboardingDone());
  EXPECT_TRUE(store.setupTipPending());
  EXPECT_TRUE(settings.setupTipPending());
  EXPECT_EQ(libraryStarts, 1);
  EXPECT_EQ(toasts, QStringList{u"Setup skipped. You can finish it in Settings."_s});
}

TEST_F(OnboardingTest, ARerunGoesBackWithoutChangingTheTipAndFinishingRemovesIt) {
  test::await(store.setOnboardingDone(true));
  test::await(store.setSetupTipPending(true));
  settings.showSetupAgain();
  EXPECT_FALSE(store.onboardingDone());
  start();
  EXPECT_TRUE(flow->started()) << "a re-run never asks again to start";
  EXPECT_TRUE(flow->backShown());
  EXPECT_TRUE(flow->systemBack());
  EXPECT_TRUE(store.onboardingDone());
  EXPECT_TRUE(store.setupTipPending());

  settings.showSetupAgain();
  start();
  flow->next();
  flow->next();
  EXPECT_TRUE(store.onboardingDone());
  EXPECT_FALSE(store.setupTipPending());
}

TEST_F(OnboardingTest, TheWindowsBackRequestLeavesAFirstRunOnlyFromTheWelcome) {
  start();
  EXPECT_FALSE(flow->systemBack());
  flow->next();
  EXPECT_TRUE(flow->systemBack());
  EXPECT_EQ(flow->step(), 0);
}

TEST_F(OnboardingTest, TheLegalLinkOpensThePageOverTheWelcomeAndBackClosesItFirst) {
  start();
  QSignalSpy shown(flow.get(), &OnboardingState::legalShownChanged);
  flow->openLegal();
  flow->openLegal();
  EXPECT_TRUE(flow->legalShown());
  EXPECT_EQ(shown.size(), 1);
  EXPECT_TRUE(flow->systemBack()) << "the page takes the window's back request";
  EXPECT_FALSE(flow->legalShown());
  EXPECT_EQ(flow->step(), 0);
  EXPECT_FALSE(flow->systemBack()) << "then the welcome is the first run's first step again";
}

}  // namespace
}  // namespace pylo
