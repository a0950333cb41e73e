#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/stores/scrobble_store.h"
#include "core/stores/stored_value_error.h"
#include "support/async.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TEST(ScrobbleStore, KeepsItsKeys) {
  Preferences prefs;
  ScrobbleStore store(prefs);
  EXPECT_FALSE(store.enabled());
  test::await(store.setEnabled(true));
  test::await(store.setUser(u"ann"_s));
  test::await(store.setLastFmUser(u"bo"_s));
  EXPECT_EQ(prefs.getBool(u"scrobbleOn"_s), true);
  EXPECT_EQ(prefs.getString(u"scrobbleUser"_s), u"ann"_s);
  EXPECT_EQ(prefs.getString(u"lastFmUser"_s), u"bo"_s);
  test::await(store.setUser(QString()));
  EXPECT_FALSE(prefs.contains(u"scrobbleUser"_s));
}

TEST(ScrobbleStore, TheQueueAndItsCursorsChangeTogether) {
  Preferences prefs;
  ScrobbleStore store(prefs);
  QCoro::Task<> saving = store.saveQueue(u"[1]"_s, uR"({"lastfm":1})"_s);
  // Both are in memory before anything is awaited.
  EXPECT_EQ(prefs.getString(u"scrobbleQueue"_s), u"[1]"_s);
  EXPECT_EQ(prefs.getString(u"scrobbleCursors"_s), uR"({"lastfm":1})"_s);
  test::await(std::move(saving));
  store.quarantineQueue(u"[1]"_s, StoredValueError::format(u"not a list"_s));
  EXPECT_EQ(store.queueText(), std::nullopt);
  EXPECT_EQ(store.cursorsText(), QString());
}

}  // namespace
}  // namespace pylo
