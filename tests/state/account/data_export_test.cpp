#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <gtest/gtest.h>

#include "data/cloud/cloud_fixture.h"
#include "data/cloud/functions_rest.h"
#include "data/cloud/identity_rest.h"
#include "state/account/data_export.h"
#include "support/async.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::await;

TEST(SafeExportNameTest, KeepsOnlyAPlainJsonName) {
  struct Case {
    QJsonValue given;
    QString proposed;
  };
  const QString eighty(80, u'a');
  const Case cases[] = {
      {u"pylo-data_2026.01.json"_s, u"pylo-data_2026.01.json"_s},
      {u"../etc/passwd.json"_s, u"pylo-data.json"_s},
      {eighty + u".json"_s, eighty + u".json"_s},
      {eighty + u"a.json"_s, u"pylo-data.json"_s},
      {u".json"_s, u"pylo-data.json"_s},
      {u".hidden.json"_s, u"pylo-data.json"_s},
      {u"data.JSON"_s, u"pylo-data.json"_s},
      {QJsonValue(), u"pylo-data.json"_s},
  };
  for (const Case& c : cases) EXPECT_EQ(safeExportName(c.given), c.proposed) << c.given.toString().toStdString();
}

class DataExportTest : public test::CloudTest {
 protected:
  void SetUp() override {
    test::CloudTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    auth_ = std::make_unique<IdentityRest>(options_, &network_);
    functions_ = std::make_unique<FunctionsRest>(options_, auth_.get(), &network_);
  }

  void signIn() {
    ASSERT_TRUE(await(auth_->signInWithCredential(test::providerCredential(u"g-ada"_s, u"ada@example.org"_s))));
  }

  // What the stand-in's function answers next.
  void answerWith(int status, const QByteArray& body) {
    const QByteArray canned = QJsonDocument(QJsonObject{{u"status"_s, status}, {u"body"_s, QString::fromUtf8(body)}})
                                  .toJson(QJsonDocument::Compact);
    QNetworkRequest request(QUrl(emulators_->standins().toString() + u"/answers/exportMyData"_s));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    std::unique_ptr<QNetworkReply> reply(network_.post(request, canned));
    ASSERT_TRUE(test::spinUntil([&] { return reply->isFinished(); }));
  }

  Expected<DataExportFile, DataExportFailure> fetch() {
    DataExportClient client(*functions_, [this](QUrl url) -> QCoro::Task<DataExportClient::Download> {
      fetched_ << url;
      co_return DataExportClient::Download{downloadStatus_, "downloaded"};
    });
    return await(client.fetch());
  }

  QNetworkAccessManager network_;
  std::unique_ptr<IdentityRest> auth_;
  std::unique_ptr<FunctionsRest> functions_;
  QList<QUrl> fetched_;
  int downloadStatus_ = 200;
};

TEST_F(DataExportTest, TheFileComesInTheAnswer) {
  signIn();
  const auto file = fetch();
  ASSERT_TRUE(file) << file.error().detail.toStdString();
  EXPECT_EQ(file->name, u"pylo-data.json"_s);
  EXPECT_TRUE(file->bytes.contains(auth_->currentUser()->uid.toUtf8()));
  EXPECT_TRUE(fetched_.isEmpty());
}

TEST_F(DataExportTest, TheFileIsDownloadedFromAnHttpsAddressOnly) {
  signIn();
  answerWith(200, R"({"result": {"name": "mine.json", "url": "https://files.example/export?sig=1"}})");
  auto file = fetch();
  ASSERT_TRUE(file);
  EXPECT_EQ(file->name, u"mine.json"_s);
  EXPECT_EQ(file->bytes, "downloaded");
  EXPECT_EQ(fetched_.value(0).host(), u"files.example"_s);
  downloadStatus_ = 403;
  file = fetch();
  ASSERT_FALSE(file);
  EXPECT_EQ(file.error().problem, DataExportProblem::failed);
  EXPECT_EQ(file.error().detail, u"download 403"_s);
  answerWith(200, R"({"result": {"url": "http://files.example/export"}})");
  file = fetch();
  ASSERT_FALSE(file);
  EXPECT_EQ(file.error().detail, u"no file"_s);
  EXPECT_EQ(fetched_.size(), 2);
}

TEST_F(DataExportTest, EachRefusalHasItsProblem) {
  signIn();
  struct Case {
    int status;
    const char* body;
    DataExportProblem problem;
  };
  const Case cases[] = {
      {429, R"({"error": {"status": "RESOURCE_EXHAUSTED", "message": "three an hour"}})", DataExportProblem::tooSoon},
      {401, R"({"error": {"status": "UNAUTHENTICATED", "message": "no"}})", DataExportProblem::signedOut},
      {500, "not json", DataExportProblem::failed},
      {200, R"({"result": "no object"})", DataExportProblem::failed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    answerWith(c.status, c.body);
    const auto file = fetch();
    ASSERT_FALSE(file);
    EXPECT_EQ(file.error().problem, c.problem);
  }
}

TEST_F(DataExportTest, SignedOutAsksNothing) {
  const auto file = fetch();
  ASSERT_FALSE(file);
  EXPECT_EQ(file.error().problem, DataExportProblem::signedOut);
}

}  // namespace
}  // namespace pylo
