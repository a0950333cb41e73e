#include "core/startup/restart.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "support/async.h"

namespace pylo {
namespace {

using test::await;

class PreferenceHold : public testing::Test {
 protected:
  QTemporaryDir dir;
  QString path() const { return dir.filePath(QStringLiteral("preferences.json")); }

  // The values a fresh start would read.
  std::optional<QString> afterRestart(const QString& key) {
    Preferences reread(path());
    await(reread.load());
    return reread.getString(key);
  }
};

TEST_F(PreferenceHold, HeldWritesAreSeenNowButNotAfterARestartAndSayHeld) {
  auto prefs = std::make_unique<Preferences>(path());
  await(prefs->load());
  EXPECT_EQ(await(prefs->write(QStringLiteral("language"), PrefValue(QStringLiteral("fr")))), PrefWrite::saved);
  holdPreferenceWrites(*prefs);
  EXPECT_EQ(await(prefs->write(QStringLiteral("language"), PrefValue(QStringLiteral("de")))), PrefWrite::held);
  EXPECT_EQ(prefs->getString(QStringLiteral("language")), QStringLiteral("de"));
  auto restore = [&]() -> QCoro::Task<bool> {
    const PrefWrite written = co_await prefs->write(QStringLiteral("accent"), PrefValue(QStringLiteral("rose")));
    co_return written == PrefWrite::saved;
  };
  EXPECT_TRUE(await(asRestoreWrite(*prefs, restore)));
  prefs->flush();
  prefs.reset();
  EXPECT_EQ(afterRestart(QStringLiteral("language")), QStringLiteral("fr"));
  EXPECT_EQ(afterRestart(QStringLiteral("accent")), QStringLiteral("rose"));
}

TEST_F(PreferenceHold, ASecondHoldChangesNothing) {
  Preferences prefs(path());
  await(prefs.load());
  holdPreferenceWrites(prefs);
  await(prefs.write(QStringLiteral("a"), PrefValue(QStringLiteral("1"))));
  holdPreferenceWrites(prefs);
  auto restore = [&]() -> QCoro::Task<bool> {
    co_await prefs.write(QStringLiteral("b"), PrefValue(QStringLiteral("2")));
    co_return true;
  };
  await(asRestoreWrite(prefs, restore));
  prefs.flush();
  EXPECT_EQ(afterRestart(QStringLiteral("a")), std::nullopt);
  EXPECT_EQ(afterRestart(QStringLiteral("b")), QStringLiteral("2"));
}

TEST_F(PreferenceHold, AFailedRestoreReleasesTheHold) {
  Preferences prefs(path());
  await(prefs.load());
  holdPreferenceWrites(prefs);
  await(prefs.write(QStringLiteral("language"), PrefValue(QStringLiteral("de"))));
  auto fails = []() -> QCoro::Task<bool> {
    throw std::runtime_error("backup unreadable");
    co_return true;
  };
  EXPECT_FALSE(await(asRestoreWrite(prefs, fails)));
  EXPECT_FALSE(prefs.writesHeld());
  EXPECT_EQ(await(prefs.write(QStringLiteral("accent"), PrefValue(QStringLiteral("rose")))), PrefWrite::saved);
  EXPECT_EQ(afterRestart(QStringLiteral("language")), QStringLiteral("de"));
  EXPECT_EQ(afterRestart(QStringLiteral("accent")), QStringLiteral("rose"));
}

TEST_F(PreferenceHold, AWriteThatCannotReachTheDiskSaysFailed) {
  QFile blocker(dir.filePath(QStringLiteral("file")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  Preferences prefs(dir.filePath(QStringLiteral("file/preferences.json")));
  await(prefs.load());
  EXPECT_EQ(await(prefs.write(QStringLiteral("a"), PrefValue(true))), PrefWrite::failed);
}

struct LinkCase {
  const char* address;
  bool site;
};

class SiteLinks : public testing::TestWithParam<LinkCase> {};

TEST_P(SiteLinks, AreHttpsOnTheProductsHosts) {
  EXPECT_EQ(isPyloSiteLink(QUrl(QString::fromLatin1(GetParam().address))), GetParam().site) << GetParam().address;
}

INSTANTIATE_TEST_SUITE_P(Cases, SiteLinks,
                         testing::Values(LinkCase{"https://pylo.org/s/abc", true},
                                         LinkCase{"https://PYLO.org/listen?x=1", true},
                                         LinkCase{"https://pylo-cloud.web.app/s/1", true},
                                         LinkCase{"http://pylo.org/s/abc", false},
                                         LinkCase{"https://pylo.org.evil.example/s", false},
                                         LinkCase{"https://example.org/s", false}));

TEST(PageUtilities, AreInertOutsideABrowser) {
  EXPECT_TRUE(communityLinks().isEmpty());
  EXPECT_FALSE(communityAvailable());
  const auto reload = reloadPage();
  ASSERT_FALSE(reload);
  EXPECT_EQ(reload.error(), QStringLiteral("There is no page to reload outside a browser."));
  bool called = false;
  watchInstalled([&] { called = true; })();
  EXPECT_FALSE(called);
  EXPECT_EQ(pageAddressWithout(QStringLiteral("song")), std::nullopt);
}

TEST(PageUtilities, AddressWithoutDropsOneParameter) {
  EXPECT_EQ(addressWithout(QUrl(QStringLiteral("https://pylo.org/p?song=1&x=2#top")), QStringLiteral("song")),
            QUrl(QStringLiteral("https://pylo.org/p?x=2#top")));
  EXPECT_EQ(addressWithout(QUrl(QStringLiteral("https://pylo.org/p?song=1")), QStringLiteral("song")),
            QUrl(QStringLiteral("https://pylo.org/p")));
  EXPECT_EQ(addressWithout(QUrl(QStringLiteral("https://pylo.org/p?x=2")), QStringLiteral("song")), std::nullopt);
}

}  // namespace
}  // namespace pylo
