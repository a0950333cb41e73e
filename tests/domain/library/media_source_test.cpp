#include "domain/library/media_source.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <qcoro/qcorotimer.h>

#include "domain/library/external_media_source.h"
#include "domain/library/saved_sign_in.h"
#include "support/async.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class FakeSource : public MediaSource {
 public:
  explicit FakeSource(QString id) : id_(std::move(id)) {}
  QString id() const override { return id_; }
  TrackActionSet supportedActions() const override { return {TrackAction::queue}; }
  QCoro::Task<ResolveResult> resolvePlayableUri(TrackPtr) override { co_return ResolveResult(QUrl(u"x:y"_s)); }

 private:
  QString id_;
};

Track trackOf(const QString& sourceId, const QString& ref = u"/a"_s) {
  Track t;
  t.id = sourceId + u'|' + ref;
  t.sourceId = sourceId;
  t.ref = ref;
  return t;
}

TEST(TrackActionSet, AllMembersInDeclarationOrder) {
  const TrackActionSet all = allTrackActions();
  EXPECT_EQ(all.size(), 17u);
  EXPECT_EQ(*all.begin(), TrackAction::queue);
  EXPECT_EQ(*all.rbegin(), TrackAction::trim);
  EXPECT_EQ(int(TrackAction::findElsewhere), 9);
}

TEST(MediaSourceRegistry, UnknownIdIsAnErrorNamingIt) {
  MediaSourceRegistry registry;
  const auto found = registry.of(u"x"_s);
  ASSERT_FALSE(found);
  EXPECT_EQ(found.error().message, uR"(No MediaSource registered for "x")"_s);
  EXPECT_FALSE(registry.forTrack(trackOf(u"x"_s)));
  EXPECT_TRUE(registry.actionsFor(trackOf(u"x"_s)).empty());
  EXPECT_FALSE(registry.isInstant(trackOf(u"x"_s)));
}

TEST(MediaSourceRegistry, LaterSourceWithSameIdReplacesInPlace) {
  MediaSourceRegistry registry;
  auto first = registry.registerSource(std::make_shared<FakeSource>(u"a"_s));
  registry.registerSource(std::make_shared<FakeSource>(u"b"_s));
  auto again = registry.registerSource(std::make_shared<FakeSource>(u"a"_s));
  EXPECT_EQ(registry.ids(), (QStringList{u"a"_s, u"b"_s}));
  EXPECT_EQ(registry.of(u"a"_s).value(), again);
  EXPECT_NE(registry.of(u"a"_s).value(), first);
}

TEST(MediaSourceRegistry, InstantOnlyForMarkedSources) {
  MediaSourceRegistry registry;
  registry.registerSource(std::make_shared<FakeSource>(u"deezer"_s));
  registry.registerSource(std::make_shared<ExternalMediaSource>());
  EXPECT_FALSE(registry.isInstant(trackOf(u"deezer"_s)));
  EXPECT_TRUE(registry.isInstant(trackOf(u"external"_s)));
  EXPECT_EQ(registry.actionsFor(trackOf(u"external"_s)).size(), 7u);
}

TEST(ExternalMediaSource, ActionsAreTheFixedSeven) {
  const TrackActionSet actions = ExternalMediaSource().supportedActions();
  EXPECT_EQ(actions, (TrackActionSet{TrackAction::queue, TrackAction::fileDetails, TrackAction::songRecord,
                                   TrackAction::poster, TrackAction::findElsewhere, TrackAction::share,
                                   TrackAction::trim}));
}

TEST(ExternalMediaSource, ResolvesTheRefAsAUri) {
  ExternalMediaSource source;
  const auto ok = test::await(source.resolvePlayableUri(makeTrack(trackOf(u"external"_s, u"file:///m/a%20b.mp3"_s))));
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->toLocalFile(), u"/m/a b.mp3"_s);
  const auto bad = test::await(source.resolvePlayableUri(makeTrack(trackOf(u"external"_s, u"::not a uri"_s))));
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().kind, ResolveFailure::badReference);
}

QCoro::Task<SignInResult> signInAfter(std::chrono::milliseconds delay, SignInResult result, int* finished = nullptr) {
  QTimer timer;
  timer.setSingleShot(true);
  timer.start(delay);
  co_await timer;
  if (finished) ++*finished;
  co_return result;
}

TEST(SavedSignIn, NothingLoadingCompletesAtOnce) {
  SavedSignIn signIn(u"Jellyfin"_s, 10s);
  EXPECT_TRUE(test::await(signIn.wait()));
  EXPECT_EQ(signIn.stillLoadingText(), u"Jellyfin sign-in still loading after 10000 ms"_s);
}

TEST(SavedSignIn, SlowSignInFailsWithStillLoadingThenLaterWaitsPass) {
  SavedSignIn signIn(u"Subsonic"_s, 30ms);
  signIn.setLoading(signInAfter(300ms, SignInResult()));
  const auto late = test::await(signIn.wait());
  ASSERT_FALSE(late);
  EXPECT_EQ(late.error().kind, SignInError::Kind::stillLoading);
  EXPECT_EQ(late.error().message, u"Subsonic sign-in still loading after 30 ms"_s);
  ASSERT_TRUE(test::spinUntil([&] { return signIn.done(); }));
  EXPECT_TRUE(test::await(signIn.wait()));
}

TEST(SavedSignIn, FailingSignInPassesItsErrorAndMarksDone) {
  SavedSignIn signIn(u"Jellyfin"_s, 5s);
  signIn.setLoading(signInAfter(20ms, Unexpected{SignInError{SignInError::Kind::failed, u"bad password"_s}}));
  const auto result = test::await(signIn.wait());
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind, SignInError::Kind::failed);
  EXPECT_EQ(result.error().message, u"bad password"_s);
  EXPECT_TRUE(signIn.done());
}

TEST(SavedSignIn, WaitersShareOneBoundedWaitUntilANewTask) {
  SavedSignIn signIn(u"Jellyfin"_s, 50ms);
  int finished = 0;
  signIn.setLoading(signInAfter(400ms, SignInResult(), &finished));
  auto a = signIn.wait();
  auto b = signIn.wait();
  EXPECT_FALSE(test::await(std::move(a)));
  EXPECT_FALSE(test::await(std::move(b)));
  signIn.setLoading(signInAfter(10ms, SignInResult()));
  EXPECT_FALSE(signIn.done());
  EXPECT_TRUE(test::await(signIn.wait())) << "a new task gets a new wait";
  EXPECT_TRUE(test::spinUntil([&] { return finished == 1; }));
}

}  // namespace
}  // namespace pylo
