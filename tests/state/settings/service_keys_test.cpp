#include "state/settings/service_keys.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include "support/async.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

ServicesFile fileWithKeys() {
  ServicesFile file;
  file.services.insert(QString::fromLatin1(service::acoustId), {QUrl(), u"file-print"_s, {}});
  file.services.insert(QString::fromLatin1(service::podcastIndex), {QUrl(), u"file-key"_s, u"file-secret"_s});
  return file;
}

TEST(ServiceKeys, TheUsersOwnKeysComeBeforeTheFilesAndAHalfKeyIsNotOne) {
  MemorySecretStore store;
  store.secrets = {{u"serviceKey.acoustId"_s, u"own-print"_s}, {u"serviceKey.podcastIndex"_s, u"own-key"_s}};
  ServiceKeys keys(fileWithKeys(), &store);
  QSignalSpy changed(&keys, &ServiceKeys::changed);
  test::await(keys.load());
  EXPECT_TRUE(keys.loaded());
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(keys.keyOf(KeyedService::fingerprint).key, u"own-print"_s);
  EXPECT_TRUE(keys.own(KeyedService::fingerprint));
  // A key without its secret is left aside: the file's pair stays in force.
  EXPECT_EQ(keys.keyOf(KeyedService::podcastDirectory), (ServiceKey{u"file-key"_s, u"file-secret"_s}));
  EXPECT_FALSE(keys.own(KeyedService::podcastDirectory));
}

TEST(ServiceKeys, WithoutAnyKeyNothingIsReady) {
  MemorySecretStore store;
  ServiceKeys keys(ServicesFile{}, &store);
  test::await(keys.load());
  EXPECT_FALSE(keys.ready(KeyedService::fingerprint));
  EXPECT_FALSE(keys.ready(KeyedService::podcastDirectory));
  EXPECT_FALSE(keys.failure());
}

TEST(ServiceKeys, SavedKeysGoToTheStoreTrimmedAndClearingTakesThemOut) {
  MemorySecretStore store;
  ServiceKeys keys(ServicesFile{}, &store);
  test::await(keys.load());
  ASSERT_TRUE(test::await(keys.set(KeyedService::podcastDirectory, {u" key \n"_s, u"\tsecret "_s})));
  EXPECT_EQ(store.secrets.value(u"serviceKey.podcastIndex"_s), u"key"_s);
  EXPECT_EQ(store.secrets.value(u"serviceSecret.podcastIndex"_s), u"secret"_s);
  EXPECT_TRUE(keys.ready(KeyedService::podcastDirectory));

  // The next run reads them back.
  ServiceKeys later(ServicesFile{}, &store);
  test::await(later.load());
  EXPECT_EQ(later.keyOf(KeyedService::podcastDirectory), (ServiceKey{u"key"_s, u"secret"_s}));

  ASSERT_TRUE(test::await(keys.clear(KeyedService::podcastDirectory)));
  EXPECT_TRUE(store.secrets.isEmpty());
  EXPECT_FALSE(keys.ready(KeyedService::podcastDirectory));
}

TEST(ServiceKeys, AKeyWithoutItsSecretIsRefused) {
  MemorySecretStore store;
  ServiceKeys keys(ServicesFile{}, &store);
  EXPECT_FALSE(test::await(keys.set(KeyedService::podcastDirectory, {u"key"_s, u"  "_s})));
  EXPECT_TRUE(store.secrets.isEmpty());
}

struct FailureCase {
  const char* name;
  bool withStore;
  SecretFailure failure;
};

class ServiceKeysFailures : public testing::TestWithParam<FailureCase> {};

// A store that is missing, locked or refusing leaves the file's keys in force and says why.
TEST_P(ServiceKeysFailures, TheFilesKeysStayAndTheFailureIsKept) {
  MemorySecretStore store;
  store.failing = GetParam().failure;
  ServiceKeys keys(fileWithKeys(), GetParam().withStore ? &store : nullptr);
  test::await(keys.load());
  EXPECT_TRUE(keys.loaded());
  EXPECT_EQ(keys.keyOf(KeyedService::fingerprint).key, u"file-print"_s);
  const SecretDone saved = test::await(keys.set(KeyedService::fingerprint, {u"own"_s, {}}));
  ASSERT_FALSE(saved);
  EXPECT_EQ(saved.error(), GetParam().failure);
  EXPECT_EQ(keys.keyOf(KeyedService::fingerprint).key, u"file-print"_s);
  EXPECT_FALSE(keys.own(KeyedService::fingerprint));
}

INSTANTIATE_TEST_SUITE_P(Cases, ServiceKeysFailures,
                         testing::Values(FailureCase{"noStore", false, SecretFailure::unavailable},
                                         FailureCase{"unavailable", true, SecretFailure::unavailable},
                                         FailureCase{"locked", true, SecretFailure::timedOut},
                                         FailureCase{"denied", true, SecretFailure::denied}),
                         [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pylo
