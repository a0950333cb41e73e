#include "ui/settings/settings_catalogue.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using Kind = SettingsElement::Kind;

SettingsElement label(const QString& id) {
  SettingsElement element{Kind::label, id, u"label"_s, id.toUpper()};
  return element;
}

SettingsElement row(Kind kind, const QString& key, const QString& title, const QString& subtitle = {}) {
  SettingsElement element{kind, key, u"toggle"_s, title, subtitle};
  return element;
}

SettingsElement searchable(const QString& key, const QString& words, const QString& sub = {}) {
  SettingsElement element{Kind::searchable, key, u"swatches"_s, u"drawn"_s};
  element.searchTitle = words;
  element.searchSub = sub;
  return element;
}

// Two sections: playback with a switch, a joined title and a live row; about with its block.
SettingsCatalogue catalogue() {
  return {label(u"playback"_s),
          row(Kind::toggle, u"gapless"_s, u"Gapless playback"_s, u"No silence between songs"_s),
          row(Kind::nav, u"joined"_s, u"Fade\u2060out"_s),
          row(Kind::plain, u"fullScreen"_s, u"Full screen gapless"_s),
          searchable(u"crossfade"_s, u"Crossfade"_s, u"overlap"_s),
          label(u"about"_s),
          row(Kind::plain, u"about"_s, u"Pylo"_s, u"Gapless version"_s)};
}

QStringList keysOf(const QList<SettingsLine>& lines) {
  QStringList keys;
  for (const SettingsLine& line : lines)
    keys.append((line.kind == SettingsLine::Kind::header  ? u"header:"_s
                 : line.kind == SettingsLine::Kind::label ? u"label:"_s
                                                          : QString()) +
                line.element.key);
  return keys;
}

struct SearchCase {
  const char* name;
  const char* query;
  QStringList keys;
};

class SettingsSearchTest : public testing::TestWithParam<SearchCase> {};

TEST_P(SettingsSearchTest, FindsRowsByTheirWordsUnderTheirLabels) {
  const QList<SettingsLine> lines =
      groupSettings(catalogue(), [](const QString&) { return false; }, QString::fromUtf8(GetParam().query));
  EXPECT_EQ(keysOf(lines), GetParam().keys);
}

INSTANTIATE_TEST_SUITE_P(
    Queries, SettingsSearchTest,
    testing::Values(SearchCase{"capitals", "GAPLESS", {u"label:playback"_s, u"gapless"_s}},
                    SearchCase{"subtitle", "silence", {u"label:playback"_s, u"gapless"_s}},
                    SearchCase{"withoutJoiner", "fadeout", {u"label:playback"_s, u"joined"_s}},
                    SearchCase{"searchWords", "overlap", {u"label:playback"_s, u"crossfade"_s}},
                    SearchCase{"drawnWordsAreNotSearched", "drawn", {}},
                    SearchCase{"nothing", "zebra", {}},
                    SearchCase{"spacesOnly", "   ", {u"header:playback"_s, u"header:about"_s}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsGroupTest, OpeningASectionShowsItsRowsAndLeavesTheOthers) {
  const auto open = [](const QString& id) { return id == u"about"_s; };
  const QList<SettingsLine> lines = groupSettings(catalogue(), open, QString());
  EXPECT_EQ(keysOf(lines), (QStringList{u"header:playback"_s, u"header:about"_s, u"about"_s}));
  EXPECT_FALSE(lines.at(0).open);
  EXPECT_TRUE(lines.at(1).open);
}

TEST(SettingsGroupTest, SectionRowsRunToTheNextLabel) {
  EXPECT_EQ(settingsSectionRows(catalogue(), u"playback"_s).size(), 4);
  EXPECT_EQ(settingsSectionRows(catalogue(), u"about"_s).size(), 1);
  EXPECT_TRUE(settingsSectionRows(catalogue(), u"account"_s).isEmpty());
  EXPECT_EQ(settingsSections(catalogue()).size(), 2);
}

TEST(SettingsGroupTest, AStoredSectionNotShownSelectsTheFirst) {
  EXPECT_EQ(selectedSettingsSection(catalogue(), u"account"_s), u"playback"_s);
  EXPECT_EQ(selectedSettingsSection(catalogue(), u"about"_s), u"about"_s);
  EXPECT_EQ(selectedSettingsSection({}, u"about"_s), QString());
}

}  // namespace
}  // namespace pylo
