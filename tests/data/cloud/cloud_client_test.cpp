#include <gtest/gtest.h>

#include "data/cloud/cloud_client.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TEST(CloudOptionsTest, TheServicesFileNamesTheProjectAndItsAddresses) {
  const ServicesFile file = parseServicesFile(R"({"cloud": {
      "projectId": "demo-pylo", "apiKey": "k", "storageBucket": "demo-pylo.appspot.com",
      "firestore": "http://127.0.0.1:8080", "identityToolkit": "http://127.0.0.1:9099/identitytoolkit.googleapis.com"}})");
  QStringList problems;
  const CloudOptions options = cloudOptionsOf(file, &problems);
  EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
  EXPECT_TRUE(options.configured());
  EXPECT_EQ(options.storageBucket, u"demo-pylo.appspot.com"_s);
  EXPECT_EQ(options.firestore, QUrl(u"http://127.0.0.1:8080"_s));
  EXPECT_EQ(options.identityToolkit.path(), u"/identitytoolkit.googleapis.com"_s);
  // What the file leaves out keeps the hosted default.
  EXPECT_EQ(options.secureToken, QUrl(u"https://securetoken.googleapis.com"_s));
  EXPECT_EQ(CloudClient(options).describe(), u"project demo-pylo, documents at 127.0.0.1:8080"_s);
}

TEST(CloudOptionsTest, TheGoogleMemberNamesTheSignInServerAndTheClient) {
  const CloudOptions options = cloudOptionsOf(parseServicesFile(R"({"cloud": {"projectId": "p", "google": {
      "authorize": "http://127.0.0.1:9199/o/oauth2/v2/auth", "token": "http://127.0.0.1:9199/token",
      "clientId": "local", "clientSecret": "s3cret"}}})"));
  EXPECT_TRUE(options.google.configured());
  EXPECT_EQ(options.google.token, QUrl(u"http://127.0.0.1:9199/token"_s));
  EXPECT_EQ(options.google.clientSecret, u"s3cret"_s);
  EXPECT_EQ(options.google.revoke, QUrl(u"https://oauth2.googleapis.com/revoke"_s));
  // Without a client the browser sign-in is not offered.
  EXPECT_FALSE(cloudOptionsOf(parseServicesFile(R"({"cloud": {"projectId": "p"}})")).google.configured());
}

TEST(CloudOptionsTest, TheAppleMemberNamesTheServicesIdAndTheRelay) {
  const CloudOptions options = cloudOptionsOf(parseServicesFile(R"({"cloud": {"projectId": "p", "apple": {
      "authorize": "http://127.0.0.1:9199/auth/authorize", "relay": "http://127.0.0.1:9199/appleAuthRelay",
      "servicesId": "org.pylo.signin"}}})"));
  EXPECT_TRUE(options.apple.configured());
  EXPECT_EQ(options.apple.relay, QUrl(u"http://127.0.0.1:9199/appleAuthRelay"_s));
  EXPECT_EQ(options.apple.servicesId, u"org.pylo.signin"_s);
  // Without a services id, without a relay to hand the answer on, or without Apple's page,
  // Apple is not offered: none of them has a value of its own.
  EXPECT_FALSE(cloudOptionsOf(parseServicesFile(R"({"cloud": {"projectId": "p"}})")).apple.configured());
  EXPECT_FALSE(cloudOptionsOf(parseServicesFile(R"({"cloud": {"projectId": "p", "apple": {"servicesId": "s"}}})"))
                   .apple.configured());
  EXPECT_FALSE(cloudOptionsOf(parseServicesFile(R"({"cloud": {"projectId": "p", "apple": {"servicesId": "s",
      "relay": "http://127.0.0.1:9199/appleAuthRelay"}}})")).apple.configured());
}

TEST(CloudOptionsTest, WithoutASectionTheCloudIsNotConfigured) {
  EXPECT_FALSE(cloudOptionsOf(parseServicesFile("{}")).configured());
  EXPECT_FALSE(cloudOptionsOf(parseServicesFile(R"({"cloud": {"apiKey": "k"}})")).configured());
}

TEST(CloudOptionsTest, AMemberOfTheWrongShapeIsSetAsideWithoutItsValue) {
  struct Case {
    const char* file;
    const char* problem;
  };
  const Case cases[] = {
      {R"({"cloud": "secret-key"})", "Pylo: services file cloud set aside (not an object)"},
      {R"({"cloud": {"projectId": "p", "apiKey": 12345}})", "Pylo: services file cloud.apiKey set aside (not a text)"},
      {R"({"cloud": {"projectId": "p", "firestore": "ftp://secret@host"}})",
       "Pylo: services file cloud.firestore set aside (not an http or https address)"},
      {R"({"cloud": {"projectId": "p", "google": "id"}})", "Pylo: services file cloud.google set aside (not an object)"},
      {R"({"cloud": {"projectId": "p", "google": {"clientSecret": 7}}})",
       "Pylo: services file cloud.google.clientSecret set aside (not a text)"},
      {R"({"cloud": {"projectId": "p", "google": {"token": "file:///etc/secret"}}})",
       "Pylo: services file cloud.google.token set aside (not an http or https address)"},
      {R"({"cloud": {"projectId": "p", "apple": {"relay": "javascript:void"}}})",
       "Pylo: services file cloud.apple.relay set aside (not an http or https address)"},
  };
  for (const Case& c : cases) {
    QStringList problems;
    const CloudOptions options = cloudOptionsOf(parseServicesFile(c.file), &problems);
    EXPECT_EQ(problems, QStringList{QString::fromLatin1(c.problem)}) << c.file;
    EXPECT_EQ(options.firestore, QUrl(u"https://firestore.googleapis.com"_s)) << c.file;
  }
}

}  // namespace
}  // namespace pylo
