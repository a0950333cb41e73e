#include "data/secrets/keychain_secret_store.h"

#include <gtest/gtest.h>

#include "support/async.h"
#include "support/needs.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// On a private bus without a secret service, as on a desktop without a keyring: every call
// ends within its limit with a failure kind, and nothing is kept elsewhere instead.
class KeychainOnBus : public testing::Test {
 protected:
  void SetUp() override { PYLO_NEED_PRIVATE_BUS(); }
  KeychainSecretStore store{std::chrono::seconds(3)};
};

TEST_F(KeychainOnBus, WithoutASecretServiceEveryCallFailsInsteadOfWaiting) {
  const SecretRead read = test::await(store.read(u"serviceKey.test"_s));
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error(), SecretFailure::unavailable);
  const SecretDone written = test::await(store.write(u"serviceKey.test"_s, u"secret"_s));
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error(), SecretFailure::unavailable);
  // Nothing fell back to a file: the read after the write still finds no secret service.
  EXPECT_FALSE(test::await(store.read(u"serviceKey.test"_s)));
}

}  // namespace
}  // namespace pylo
