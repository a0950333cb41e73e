#include "ui/actions/find_elsewhere_sheet.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TEST(FindElsewhereSheet, APickedServiceClosesTheSheetsBeforeItsAddressOpens) {
  Track track;
  track.id = u"deezer|42"_s;
  track.artist = u"Band"_s;
  track.title = u"Song"_s;
  FindElsewhereState state(track, FindHosts{}, false);
  QStringList labels;
  for (const QVariant& row : state.rows()) labels.append(row.toMap().value(u"label"_s).toString());
  EXPECT_EQ(labels, (QStringList{u"Spotify"_s, u"YouTube Music"_s, u"Apple Music"_s, u"Deezer"_s}));
  EXPECT_EQ(state.rows().at(3).toMap().value(u"icon"_s), u"assets/icons/link_deezer.svg"_s);

  QStringList steps;
  state.closeSheets = [&steps] { steps.append(u"closed"_s); };
  state.openUrl = [&steps](const QUrl& address) { steps.append(address.toString()); };
  state.open(3);
  state.open(4);
  state.open(-1);
  EXPECT_EQ(steps, (QStringList{u"closed"_s, u"https://www.deezer.com/track/42"_s}));
}

}  // namespace
}  // namespace pylo
