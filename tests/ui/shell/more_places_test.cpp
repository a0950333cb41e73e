#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

#include "ui/shell/more_places.h"

namespace pylo {
namespace {

QStringList screensOf(const MorePlaces& places) {
  QStringList screens;
  for (int i = 0; i < places.rowCount(); ++i) screens << places.index(i).data(MorePlaces::ScreenRole).toString();
  return screens;
}

TEST(MorePlace, ElevenPlacesWithTheirLabels) {
  EXPECT_EQ(MorePlace::all().size(), 11u);
  EXPECT_EQ(MorePlace::label(AppScreen::stats), QStringLiteral("Listening stats"));
  EXPECT_EQ(MorePlace::label(AppScreen::sleep), QStringLiteral("Sleep timer"));
  EXPECT_EQ(MorePlace::label(AppScreen::spotify), QStringLiteral("Spotify")) << "not translated";
  EXPECT_FALSE(MorePlace::label(AppScreen::album)) << "not in More";
}

TEST(MorePlaces, LeaveOutTheStreamingServiceAndKeepTheRailsOnRequest) {
  MorePlaces places;
  QAbstractItemModelTester tester(&places, QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_EQ(screensOf(places), (QStringList{"stats", "settings", "eq", "folders", "sleep", "podcasts", "radio", "dj",
                                            "beats", "games"}));
  places.setRailOnly(true);
  EXPECT_EQ(screensOf(places), (QStringList{"stats", "podcasts", "radio", "dj", "beats"}));
  EXPECT_EQ(places.index(0).data(MorePlaces::LabelRole).toString(), QStringLiteral("Listening stats"));
}

}  // namespace
}  // namespace pylo
