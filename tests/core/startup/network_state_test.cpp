#include "core/startup/network_state.h"

#include <gtest/gtest.h>

#include "core/startup/crash_reports.h"
#include "support/async.h"

namespace pylo {
namespace {

class FakeConnectivity : public ConnectivityService {
 public:
  std::optional<Connectivity> answer;
  QCoro::Task<std::optional<Connectivity>> current() override { co_return answer; }
  void tell(const Connectivity& kinds) { emit changedTo(kinds); }
};

struct UnmeteredCase {
  const char* name;
  std::optional<Connectivity> kinds;
  bool unmetered;
};

class Unmetered : public testing::TestWithParam<UnmeteredCase> {};

TEST_P(Unmetered, MeansWifiOrWiredOrAServiceThatCannotTell) {
  auto service = std::make_unique<FakeConnectivity>();
  service->answer = GetParam().kinds;
  NetworkState state(std::move(service));
  EXPECT_EQ(test::await(state.onUnmeteredNetwork()), GetParam().unmetered);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Unmetered,
    testing::Values(UnmeteredCase{"wifi", Connectivity{ConnectionKind::wifi}, true},
                    UnmeteredCase{"wired", Connectivity{ConnectionKind::mobile, ConnectionKind::ethernet}, true},
                    UnmeteredCase{"mobile", Connectivity{ConnectionKind::mobile}, false},
                    UnmeteredCase{"none", Connectivity{ConnectionKind::none}, false},
                    UnmeteredCase{"serviceFails", std::nullopt, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NetworkState, TellsChangesOnlyAndUpOnlyWithANetwork) {
  auto service = std::make_unique<FakeConnectivity>();
  FakeConnectivity* fake = service.get();
  NetworkState state(std::move(service));
  QList<Connectivity> changes, ups;
  QObject::connect(&state, &NetworkState::networkChanges, [&](const Connectivity& k) { changes << k; });
  QObject::connect(&state, &NetworkState::networkUp, [&](const Connectivity& k) { ups << k; });
  fake->tell({ConnectionKind::none});
  fake->tell({ConnectionKind::none});
  fake->tell({ConnectionKind::mobile});
  EXPECT_EQ(changes, (QList<Connectivity>{{ConnectionKind::none}, {ConnectionKind::mobile}}));
  EXPECT_EQ(ups, (QList<Connectivity>{{ConnectionKind::mobile}}));
}

TEST(PowerSave, StaysOffOnADesktop) {
  PowerSave powerSave;
  test::await(powerSave.refresh(Host::linux(InstallKind::deb, QString())));
  EXPECT_FALSE(powerSave.on());
}

TEST(CrashReports, HoldAndSendNothingAndCompleteOnceTheCloudAnswers) {
  CrashReports::record(QStringLiteral("boom"), QStringLiteral("stack"), true);
  Completion<bool> ready;
  int asked = 0;
  QCoro::Task<> sending = CrashReports::sendHeldOnceUp(ready, [&] { return ++asked > 0; });
  ready.complete(true);
  test::await(std::move(sending));
  EXPECT_EQ(CrashReports::heldCount(), 0);
  EXPECT_EQ(asked, 1);
}

TEST(ErrorShape, GivesFormatErrorsWithTheirOffsetAndOtherwiseOnlyTheType) {
  EXPECT_EQ(errorShape(nullptr), QStringLiteral("null"));
  EXPECT_EQ(errorShape(std::make_exception_ptr(FormatError(QStringLiteral("Unexpected character"), 12))),
            QStringLiteral("FormatException: Unexpected character at 12"));
  EXPECT_EQ(errorShape(std::make_exception_ptr(FormatError(QStringLiteral("Bad"), std::nullopt))),
            QStringLiteral("FormatException: Bad"));
  EXPECT_EQ(errorShape(std::make_exception_ptr(std::runtime_error("secret token abc"))),
            QStringLiteral("std::runtime_error"));
  EXPECT_EQ(errorShape(std::make_exception_ptr(42)), QStringLiteral("int"));
}

}  // namespace
}  // namespace pylo
