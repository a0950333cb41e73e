#include <gtest/gtest.h>

#include "domain/changelog/changelog.h"

namespace pylo {
namespace {

using Kind = ChangelogBlockKind;

struct ParseCase {
  const char* name;
  QString text;
  QList<ChangelogBlock> blocks;
};

class ChangelogParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ChangelogParse, GivesTheBlocksInTextOrder) {
  EXPECT_EQ(parseChangelog(GetParam().text), GetParam().blocks);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ChangelogParse,
    ::testing::Values(
        ParseCase{"Empty", QString(), {}},
        ParseCase{"BlankLines", QStringLiteral("\n  \n\t\n"), {}},
        ParseCase{"Section", QStringLiteral("**New**"), {{Kind::section, QStringLiteral("New")}}},
        ParseCase{"FourStars", QStringLiteral("****"), {{Kind::paragraph, QStringLiteral("****")}}},
        ParseCase{"StarsInside", QStringLiteral("**a**b**"), {{Kind::paragraph, QStringLiteral("**a**b**")}}},
        ParseCase{"SectionKeepsInnerBlanks", QStringLiteral("** Bold **"), {{Kind::section, QStringLiteral(" Bold ")}}},
        ParseCase{"BareHeadingMark", QStringLiteral("## "), {{Kind::paragraph, QStringLiteral("##")}}},
        ParseCase{"BareBulletMark", QStringLiteral("- "), {{Kind::paragraph, QStringLiteral("-")}}},
        ParseCase{"HeadingWithoutBlank", QStringLiteral("##1.2"), {{Kind::paragraph, QStringLiteral("##1.2")}}},
        ParseCase{"BulletGoesOn", QStringLiteral("- first\n  second line"),
                  {{Kind::bullet, QStringLiteral("first second line")}}},
        ParseCase{"BlankEndsTheBullet", QStringLiteral("- first\n\nsecond line"),
                  {{Kind::bullet, QStringLiteral("first")}, {Kind::paragraph, QStringLiteral("second line")}}},
        ParseCase{"BulletsApart", QStringLiteral("- one\n- two"),
                  {{Kind::bullet, QStringLiteral("one")}, {Kind::bullet, QStringLiteral("two")}}},
        ParseCase{"CrLf", QStringLiteral("## 1.0 \r\n**Fixed**\r\n- a thing\r\n"),
                  {{Kind::version, QStringLiteral("1.0")}, {Kind::section, QStringLiteral("Fixed")},
                   {Kind::bullet, QStringLiteral("a thing")}}},
        ParseCase{"OtherMarkdownIsText", QStringLiteral("### Deep\n1. first *em* [link](x)"),
                  {{Kind::paragraph, QStringLiteral("### Deep 1. first *em* [link](x)")}}}),
    [](const auto& info) { return std::string(info.param.name); });

const QString kChangelog = QStringLiteral(
    "Intro text\n\n"
    "## 2.0.0-beta — 9 May 2025\n- beta\n\n"
    "## 1.4.0 — 2 March 2025\n**New**\n- one\n\n"
    "## v1.3.0\n- older\n");

TEST(ChangelogVersions, AVersionsBlocksRunToTheNextHeading) {
  const QList<ChangelogBlock> blocks = versionBlocks(kChangelog, QStringLiteral(" 1.4.0 "));
  ASSERT_EQ(blocks.size(), 3);
  EXPECT_EQ(blocks[0], (ChangelogBlock{Kind::version, QStringLiteral("1.4.0 — 2 March 2025")}));
  EXPECT_EQ(blocks[2], (ChangelogBlock{Kind::bullet, QStringLiteral("one")}));
}

TEST(ChangelogVersions, HeadingsAreComparedExactly) {
  EXPECT_TRUE(versionBlocks(kChangelog, QStringLiteral("2.0.0-beta")).isEmpty());
  EXPECT_TRUE(versionBlocks(kChangelog, QStringLiteral("1.3.0")).isEmpty());
  EXPECT_EQ(versionBlocks(kChangelog, QStringLiteral("v1.3.0")).size(), 2);
  EXPECT_TRUE(versionBlocks(kChangelog, QString()).isEmpty());
}

TEST(ChangelogVersions, TheNewestIsTheFirstHeadingAndTextBeforeItNeverShows) {
  const QList<ChangelogBlock> newest = newestVersionBlocks(kChangelog);
  ASSERT_EQ(newest.size(), 2);
  EXPECT_EQ(newest[0].kind, Kind::version);
  EXPECT_EQ(newest[1].text, QStringLiteral("beta"));
  EXPECT_TRUE(newestVersionBlocks(QStringLiteral("just text")).isEmpty());
}

TEST(ChangelogVersions, TheVersionWordOfAHeading) {
  EXPECT_EQ(headingVersion(QStringLiteral("1.4.0 — 2 March 2025")), QStringLiteral("1.4.0"));
  EXPECT_EQ(headingVersion(QStringLiteral(" 2.0.0-beta")), QStringLiteral("2.0.0"));
  EXPECT_EQ(headingVersion(QStringLiteral("1.2\u20141.3")), QStringLiteral("1.2"));
}

TEST(ChangelogVersions, ALongTextIsCutInTheDiagnosticForm) {
  EXPECT_EQ((ChangelogBlock{Kind::bullet, QString(40, u'x')}).toString(),
            QStringLiteral("bullet(") + QString(30, u'x') + QChar(0x2026) + u')');
}

}  // namespace
}  // namespace pylo
