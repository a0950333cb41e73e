#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "state/library/tags_controller.h"
#include "ui/tagfill/edit_tags_sheet_state.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TrackPtr song() {
  Track t;
  t.id = u"s1"_s;
  t.title = u"Wind"_s;
  t.artist = u"The Band"_s;
  return makeTrack(std::move(t));
}

QStringList selected(const EditTagsSheetState& state) {
  QStringList out;
  for (const QVariant& chip : state.chips()) {
    if (chip.toMap().value(u"selected"_s).toBool()) out << chip.toMap().value(u"label"_s).toString();
  }
  return out;
}

class EditTagsSheet : public testing::Test {
 protected:
  Preferences prefs;
  TagsStore store{prefs};
  TagsController tags{store};
  EditTagsSheetState state{tags, song()};
};

TEST_F(EditTagsSheet, OffersTheGenreWordsThenTheUsersOwnAndTicksTheSongs) {
  EXPECT_EQ(state.chips().size(), TagsController::genres().size());
  state.add(u"  road trip "_s);
  EXPECT_EQ(state.chips().size(), TagsController::genres().size() + 1);
  EXPECT_EQ(selected(state), QStringList{u"road trip"_s});
  state.toggle(u"road trip"_s);
  EXPECT_TRUE(selected(state).isEmpty());
  EXPECT_EQ(tags.customTags(), QStringList{u"road trip"_s}) << "the label stays offered";
}

TEST_F(EditTagsSheet, AnExistingLabelInOtherCapitalsIsReusedAndABlankOneIgnored) {
  state.add(u"Focus"_s);
  EditTagsSheetState other(tags, [] {
    Track t = *song();
    t.id = u"s2"_s;
    return makeTrack(t);
  }());
  other.add(u" FOCUS "_s);
  other.add(u"   "_s);
  EXPECT_EQ(tags.customTags(), QStringList{u"Focus"_s});
  EXPECT_EQ(selected(other), QStringList{u"Focus"_s});
  const QString genre = TagsController::genres().front();
  other.add(genre.toLower());
  EXPECT_TRUE(selected(other).contains(genre));
  EXPECT_EQ(tags.customTags(), QStringList{u"Focus"_s});
}

}  // namespace
}  // namespace pylo
