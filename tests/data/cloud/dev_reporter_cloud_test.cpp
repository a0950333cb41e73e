// Developer reports on the real engines: the slots, the rules' day and the files.
#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "data/cloud/cloud_fixture.h"
#include "data/cloud/firestore_rest.h"
#include "data/cloud/identity_rest.h"
#include "data/cloud/storage_rest.h"
#include "data/reports/dev_reporter.h"
#include "support/async.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::await;

class DevReporterCloudTest : public test::CloudTest {};

TEST_F(DevReporterCloudTest, ReportsFillTheRingAndATakenSlotIsSkipped) {
  IdentityRest ada(options_);
  const auto user = await(ada.signInWithCredential(test::providerCredential(u"ada-sub"_s, u"ada@example.org"_s)));
  ASSERT_TRUE(user);
  FirestoreRest db(options_, &ada);
  StorageRest files(options_, &ada);
  CloudDevReportBackend backend(db, files);
  Preferences prefs;
  DevReporter reporter({[&] { return user->uid; },
                        []() -> QCoro::Task<DevReportEnv> { co_return DevReportEnv{u"Pylo 1"_s, u"linux"_s, u"Debian"_s}; },
                        &prefs, &backend, {}});
  DevReport report;
  report.message = u"it broke"_s;
  EXPECT_EQ(await(reporter.send(report, FilePlan::none, QByteArray("\x89PNG"))), DevSendResult::sent);
  // The preference is lost (a restore): the held slot 0 is skipped, not refused.
  await(prefs.setInt(u"devReports.nextSlot"_s, 0));
  EXPECT_EQ(await(reporter.send(report, FilePlan::none, std::nullopt)), DevSendResult::sent);
  EXPECT_EQ(prefs.getInt(u"devReports.nextSlot"_s), 2);

  const auto first = await(db.get(u"reports/app_"_s + user->uid + u"_0"_s));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->data.value(u"shot"_s).toString(), u"reports/"_s + user->uid + u"/0/shot.png"_s);
  const auto second = await(db.get(u"reports/app_"_s + user->uid + u"_1"_s));
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->exists);

  IdentityRest bo(options_);
  ASSERT_TRUE(await(bo.signInWithCredential(test::providerCredential(u"bo-sub"_s, u"bo@example.org"_s))));
  FirestoreRest boDb(options_, &bo);
  const auto peek = await(boDb.get(u"reports/app_"_s + user->uid + u"_0"_s));
  ASSERT_FALSE(peek);
  EXPECT_EQ(peek.error().kind, CloudFailure::permissionDenied);
}

}  // namespace
}  // namespace pylo
