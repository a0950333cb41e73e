#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include "data/cloud/cloud_auth.h"
#include "data/cloud/cloud_options.h"
#include "support/cloud_emulators.h"

namespace pylo::test {

inline CloudOptions emulatorOptions(const CloudEmulators& emulators) {
  CloudOptions options;
  options.projectId = QString::fromLatin1(CloudEmulators::kProject);
  options.apiKey = QStringLiteral("emulator-key");
  options.firestore = emulators.firestore();
  options.identityToolkit = QUrl(emulators.auth().toString() + QStringLiteral("/identitytoolkit.googleapis.com"));
  options.secureToken = QUrl(emulators.auth().toString() + QStringLiteral("/securetoken.googleapis.com"));
  options.storage = emulators.standins();
  options.storageBucket = QStringLiteral("local");
  options.functions = QUrl(emulators.standins().toString() + QStringLiteral("/functions"));
  options.callLimit = std::chrono::seconds(10);
  return options;
}

// A provider's ID token as the accounts emulator takes it: unsigned, naming the provider's user.
inline IdpCredential providerCredential(const QString& subject, const QString& email,
                                        const QString& provider = QStringLiteral("google.com"), bool verified = true) {
  const auto part = [](const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toBase64(QByteArray::Base64UrlEncoding |
                                                                         QByteArray::OmitTrailingEquals);
  };
  const QString issuer = provider == QStringLiteral("apple.com") ? QStringLiteral("https://appleid.apple.com")
                                                                  : QStringLiteral("https://accounts.google.com");
  const QByteArray token = part({{QStringLiteral("alg"), QStringLiteral("none")}}) + '.' +
                           part({{QStringLiteral("sub"), subject},
                                 {QStringLiteral("email"), email},
                                 {QStringLiteral("email_verified"), verified},
                                 {QStringLiteral("iss"), issuer},
                                 {QStringLiteral("aud"), QStringLiteral("pylo-test")}}) +
                           '.';
  return IdpCredential{provider, QString::fromLatin1(token), {}, {}};
}

// The emulator's administrator: the rules do not apply to it, so the adapter's own tests do
// not depend on them.
class AdminAuth final : public CloudAuth {
 public:
  std::optional<CloudUser> currentUser() const override { return CloudUser{QStringLiteral("owner"), {}, {}, {}, {}}; }
  QCoro::Task<Expected<QString, CloudError>> idToken(bool) override { co_return QStringLiteral("owner"); }
  QCoro::Task<Expected<CloudUser, CloudError>> signInWithCredential(IdpCredential) override { co_return refused(); }
  QCoro::Task<Expected<CloudUser, CloudError>> linkWithCredential(IdpCredential) override { co_return refused(); }
  QCoro::Task<Expected<void, CloudError>> reauthenticate(IdpCredential) override { co_return refused(); }
  QCoro::Task<Expected<CloudUser, CloudError>> reload() override { co_return refused(); }
  QCoro::Task<Expected<void, CloudError>> setDisplayName(QString) override { co_return refused(); }
  QCoro::Task<Expected<void, CloudError>> deleteUser() override { co_return refused(); }
  void signOut() override {}

 private:
  static Unexpected<CloudError> refused() { return Unexpected{CloudError{CloudFailure::invalidArgument, {}}}; }
};

// Each test starts on empty engines.
class CloudTest : public ::testing::Test {
 protected:
  void SetUp() override {
    emulators_ = CloudEmulators::shared();
    if (!emulators_) {
      if (!qEnvironmentVariableIsEmpty("CI")) FAIL() << CloudEmulators::problem().toStdString();
      GTEST_SKIP() << CloudEmulators::problem().toStdString();
    }
    ASSERT_TRUE(emulators_->clear());
    options_ = emulatorOptions(*emulators_);
  }

  CloudEmulators* emulators_ = nullptr;
  CloudOptions options_;
};

}  // namespace pylo::test
