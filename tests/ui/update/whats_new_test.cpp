#include <gtest/gtest.h>

#include "core/async/completion.h"
#include "l10n/messages.h"
#include "support/async.h"
#include "support/manual_timers.h"
#include "ui/update/changelog_rows.h"
#include "ui/update/whats_new.h"

namespace pylo {
namespace {

const QString kChangelog = QStringLiteral(
    "## 1.4.0 — 2 March 2025\n**New**\n- one\n- two\n\n"
    "## 1.3.0 — 1 February 2025\n- older\n");

QCoro::Task<AppVersion> versionOf(QString name) { co_return AppVersion{std::move(name), 1}; }
QCoro::Task<QList<ReleaseNote>> notesOf(QList<ReleaseNote> notes) { co_return notes; }
QCoro::Task<QList<ReleaseNote>> notesWhen(Completion<QList<ReleaseNote>> later) { co_return co_await later; }

WhatsNewSources sources(const QString& changelog, const QString& running, QList<ReleaseNote> notes = {}) {
  WhatsNewSources s;
  s.changelog = [changelog] { return changelog; };
  s.version = [running] { return versionOf(running); };
  s.releaseNotes = [notes] { return notesOf(notes); };
  return s;
}

TEST(WhatsNewResolve, TheRunningVersionsSectionOfTheChangelog) {
  const WhatsNewNotes notes = test::await(resolveWhatsNew(sources(kChangelog, QStringLiteral("1.3.0"))));
  ASSERT_EQ(notes.thisVersion.size(), 2);
  EXPECT_EQ(notes.thisVersion[1].text, QStringLiteral("older"));
  EXPECT_EQ(notes.all.size(), 6);
}

TEST(WhatsNewResolve, TheSitesNotesStandInForAVersionTheChangelogLacks) {
  const WhatsNewNotes notes = test::await(resolveWhatsNew(sources(
      kChangelog, QStringLiteral("1.5.0"),
      {{7, QStringLiteral("1.5.0"), QString()}, {7, QStringLiteral("1.5.0"), QStringLiteral("- from the site")}})));
  ASSERT_EQ(notes.thisVersion.size(), 2);
  EXPECT_EQ(notes.thisVersion[0], (ChangelogBlock{ChangelogBlockKind::version, QStringLiteral("1.5.0")}));
  EXPECT_EQ(notes.thisVersion[1].text, QStringLiteral("from the site"));
}

TEST(WhatsNewResolve, WithoutEitherTheNewestSectionShows) {
  const WhatsNewNotes notes = test::await(resolveWhatsNew(sources(kChangelog, QStringLiteral("9.9"))));
  ASSERT_FALSE(notes.thisVersion.isEmpty());
  EXPECT_EQ(notes.thisVersion[0].text, QStringLiteral("1.4.0 — 2 March 2025"));
}

TEST(WhatsNewResolve, ASlowSourceIsGivenUpAfterEightSeconds) {
  test::ManualTimers timers;
  Completion<QList<ReleaseNote>> never;
  WhatsNewSources s = sources(kChangelog, QStringLiteral("1.5.0"));
  s.releaseNotes = [never] { return notesWhen(never); };
  s.timers = &timers;
  QCoro::Task<WhatsNewNotes> resolving = resolveWhatsNew(std::move(s));
  ASSERT_TRUE(test::spinUntil([&timers] { return timers.pending() > 0; }));
  while (timers.fireNext()) test::settle();
  const WhatsNewNotes notes = test::await(std::move(resolving));
  EXPECT_EQ(timers.started().back(), std::chrono::milliseconds(8000));
  EXPECT_EQ(notes.thisVersion[0].text, QStringLiteral("1.4.0 — 2 March 2025"));
  never.complete({});
  test::settle();
}

TEST(WhatsNewResolve, TheVersionOfTheChangelogIsItsFirstHeadingAtTheLineStart) {
  EXPECT_EQ(versionFromChangelog(QStringLiteral("  ## 0.1\n## 1.4.0 — 2 March 2025\n")), QStringLiteral("1.4.0"));
  EXPECT_EQ(versionFromChangelog(QStringLiteral("none")), QString());
  EXPECT_FALSE(bundledChangelog().trimmed().isEmpty()) << "the program ships its changelog";
  EXPECT_FALSE(versionFromChangelog(bundledChangelog()).isEmpty());
}

TEST(WhatsNewHeading, ADateIsWordedInTheLocaleButEnglishStaysAsWritten) {
  const QString heading = QStringLiteral("1.4.0 — 2 March 2025");
  EXPECT_EQ(changelogHeading(heading, QStringLiteral("en")), heading);
  EXPECT_EQ(changelogHeading(heading, QStringLiteral("de")), QStringLiteral("1.4.0 — 2. März 2025"));
  EXPECT_EQ(changelogHeading(QStringLiteral("1.4.0 — someday"), QStringLiteral("de")), QStringLiteral("1.4.0 — someday"));
}

TEST(WhatsNewSheet, ShowsThisVersionThenEverythingAfterEarlierVersions) {
  WhatsNewSheetState sheet([] { return L(l10n::Language::de); }, QStringLiteral("de"));
  EXPECT_TRUE(sheet.loading());
  sheet.setNotes({versionBlocks(kChangelog, QStringLiteral("1.4.0")), parseChangelog(kChangelog)});
  EXPECT_FALSE(sheet.loading());
  EXPECT_EQ(sheet.rows().size(), 4);
  EXPECT_EQ(sheet.englishNote(), L(l10n::Language::de).abNotesInEnglish());
  EXPECT_TRUE(sheet.offersEarlier());
  sheet.showAll();
  EXPECT_EQ(sheet.rows().size(), 6);
  EXPECT_FALSE(sheet.offersEarlier());
}

TEST(WhatsNewSheet, NoBlocksShowOnlyTheUnavailableLine) {
  WhatsNewSheetState sheet([] { return L(l10n::Language::en); }, QStringLiteral("en"));
  sheet.setNotes({});
  EXPECT_TRUE(sheet.empty());
  EXPECT_FALSE(sheet.offersEarlier());
  EXPECT_EQ(sheet.englishNote(), QString());
}

QCoro::Task<QString> versionText(QString v) { co_return v; }

class WhatsNewCard : public ::testing::Test {
 protected:
  std::unique_ptr<WhatsNewCardState> make(const QString& newest) {
    WhatsNewCardInputs inputs;
    inputs.newestVersion = [newest] { return versionText(newest); };
    inputs.seen = [this] { return seen; };
    inputs.noteSeen = [this](const QString& v) { seen = v; };
    inputs.words = [] { return L(l10n::Language::en); };
    auto card = std::make_unique<WhatsNewCardState>(std::move(inputs));
    test::await(card->start());
    return card;
  }
  QString seen;
};

TEST_F(WhatsNewCard, TheFirstRunOnlyRecordsTheVersion) {
  const auto card = make(QStringLiteral("1.4.0"));
  EXPECT_FALSE(card->shown());
  EXPECT_EQ(seen, QStringLiteral("1.4.0"));
}

TEST_F(WhatsNewCard, ANewVersionShowsUntilItsSheetClosedOrItWasDismissed) {
  seen = QStringLiteral("1.3.0");
  auto card = make(QStringLiteral("1.4.0"));
  ASSERT_TRUE(card->shown());
  EXPECT_EQ(card->title(), QStringLiteral("What’s new in 1.4.0"));
  card->sheetClosed();
  EXPECT_FALSE(card->shown());
  EXPECT_EQ(seen, QStringLiteral("1.4.0"));
  seen = QStringLiteral("1.3.0");
  card = make(QStringLiteral("1.4.0"));
  card->dismiss();
  EXPECT_FALSE(make(QStringLiteral("1.4.0"))->shown());
}

}  // namespace
}  // namespace pylo
